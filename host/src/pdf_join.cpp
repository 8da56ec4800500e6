#include "pdf_join.hpp"

#include <exception>
#include <memory>
#include <optional>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <vector>

namespace {

using Documents = std::vector<std::unique_ptr<QPDF>>;

// Damage is refused rather than repaired: a guessed print is worse than a failed one. qpdf's
// warnings stay off the console; anyWarnings() still tells whether there were any.
std::unique_ptr<QPDF> strictQpdf() {
  auto pdf = std::make_unique<QPDF>();
  pdf->setSuppressWarnings(true);
  pdf->setAttemptRecovery(false);
  return pdf;
}

// qpdf reads from the bytes in place, so `bytes` must outlive the document.
std::unique_ptr<QPDF> opened(const QByteArray &bytes) {
  auto pdf = strictQpdf();
  pdf->processMemoryFile("printed document", bytes.constData(), static_cast<size_t>(bytes.size()));
  return pdf;
}

// The first document's information (its creator and dates) describes the whole print.
void keepInfo(QPDF &joined, const Documents &documents) {
  for (const auto &document : documents) {
    auto info = document->getTrailer().getKey("/Info");
    if (!info.isIndirect() || !info.isDictionary()) continue;
    joined.getTrailer().replaceKey("/Info", joined.copyForeignObject(info));
    return;
  }
}

// Streams are copied byte for byte and the cross-references written as a classic table, as the
// web engine writes them; the version is the highest of the parts' and 1.4.
QByteArray written(QPDF &joined, const Documents &documents) {
  QPDFWriter writer(joined);
  writer.setOutputMemory();
  writer.setCompressStreams(false);
  writer.setDecodeLevel(qpdf_dl_none);
  writer.setObjectStreamMode(qpdf_o_disable);
  writer.setDeterministicID(true);
  writer.setMinimumPDFVersion("1.4");
  for (const auto &document : documents)
    writer.setMinimumPDFVersion(document->getVersionAsPDFVersion());
  writer.write();
  const auto buffer = writer.getBufferSharedPointer();
  return {reinterpret_cast<const char *>(buffer->getBuffer()),
          static_cast<qsizetype>(buffer->getSize())};
}

std::optional<QString> warningOf(QPDF &pdf) {
  if (!pdf.anyWarnings()) return std::nullopt;
  return QString::fromStdString(pdf.getWarnings().front().what());
}

// The first thing the join or one of its documents warned of, or nothing.
std::optional<QString> firstWarning(QPDF &joined, const Documents &documents) {
  if (auto warning = warningOf(joined)) return warning;
  for (const auto &document : documents)
    if (auto warning = warningOf(*document)) return warning;
  return std::nullopt;
}

Outcome<QByteArray> joined(const QList<QByteArray> &parts) {
  Documents documents;
  for (const QByteArray &part : parts) documents.push_back(opened(part));
  const auto joined = strictQpdf();
  joined->emptyPDF();
  QPDFPageDocumentHelper pages(*joined);
  // Pages copied from another document take their inherited size and turn with them.
  for (const auto &document : documents)
    for (auto &page : QPDFPageDocumentHelper(*document).getAllPages()) pages.addPage(page, false);
  keepInfo(*joined, documents);
  QByteArray bytes = written(*joined, documents);
  if (const auto warning = firstWarning(*joined, documents))
    return Outcome<QByteArray>::failure(*warning);
  return Outcome<QByteArray>::success(std::move(bytes));
}

} // namespace

Outcome<QByteArray> joinPdfs(const QList<QByteArray> &documents) {
  // qpdf reports a document it cannot read by throwing; nothing of that may reach Qt's loop.
  try {
    return joined(documents);
  } catch (const std::exception &error) {
    return Outcome<QByteArray>::failure(QString::fromStdString(error.what()));
  }
}
