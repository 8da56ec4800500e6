#include "pdf_join.hpp"

#include <QRegularExpression>
#include <QString>
#include <map>
#include <vector>

namespace {

// One document's objects by number: the text between "obj" and "endobj", its stream's bytes
// kept apart so that only the dictionary is ever rewritten.
struct PdfObject {
  QByteArray head;   // the object up to and including "stream" and its line end, or whole
  QByteArray stream; // the raw stream bytes, from "stream" to "endstream" exclusive
  QByteArray tail;   // "endstream" and what follows, before "endobj"
};

struct PdfDocument {
  std::map<int, PdfObject> objects;
  int size = 0; // one more than the highest object number
  int root = 0;
  int info = 0;
};

std::optional<int> firstNumber(const QByteArray &text, const QString &pattern) {
  const auto match = QRegularExpression(pattern).match(QString::fromLatin1(text));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

std::optional<int> streamLength(const QByteArray &dictionary,
                                const std::map<int, qsizetype> &offsets, const QByteArray &pdf) {
  if (const auto direct =
          firstNumber(dictionary, QStringLiteral("/Length\\s+(\\d+)\\b(?!\\s+\\d+\\s+R)")))
    return direct;
  const auto ref = firstNumber(dictionary, QStringLiteral("/Length\\s+(\\d+)\\s+\\d+\\s+R"));
  if (!ref || !offsets.count(*ref)) return std::nullopt;
  const qsizetype at = pdf.indexOf("obj", offsets.at(*ref));
  return firstNumber(pdf.mid(at + 3, 32), QStringLiteral("^\\s*(\\d+)"));
}

std::optional<PdfObject> readObject(const QByteArray &pdf, qsizetype offset,
                                    const std::map<int, qsizetype> &offsets) {
  const qsizetype start = pdf.indexOf("obj", offset);
  if (start < 0) return std::nullopt;
  const qsizetype bodyStart = start + 3;
  const qsizetype end = pdf.indexOf("endobj", bodyStart);
  const qsizetype streamAt = pdf.indexOf("stream", bodyStart);
  if (end < 0) return std::nullopt;
  if (streamAt < 0 || streamAt > end) return PdfObject{pdf.mid(bodyStart, end - bodyStart), {}, {}};
  qsizetype dataStart = streamAt + 6;
  if (pdf.mid(dataStart, 2) == "\r\n")
    dataStart += 2;
  else if (pdf.mid(dataStart, 1) == "\n")
    dataStart += 1;
  const QByteArray head = pdf.mid(bodyStart, dataStart - bodyStart);
  const auto length = streamLength(head, offsets, pdf);
  if (!length || dataStart + *length > pdf.size()) return std::nullopt;
  const qsizetype tailStart = dataStart + *length;
  const qsizetype close = pdf.indexOf("endobj", tailStart);
  if (close < 0) return std::nullopt;
  return PdfObject{head, pdf.mid(dataStart, *length), pdf.mid(tailStart, close - tailStart)};
}

std::optional<PdfDocument> readDocument(const QByteArray &pdf) {
  const qsizetype startxref = pdf.lastIndexOf("startxref");
  if (startxref < 0) return std::nullopt;
  const auto xrefAt = firstNumber(pdf.mid(startxref + 9, 32), QStringLiteral("^\\s*(\\d+)"));
  if (!xrefAt || pdf.mid(*xrefAt, 4) != "xref") return std::nullopt;
  const qsizetype trailerAt = pdf.indexOf("trailer", *xrefAt);
  if (trailerAt < 0) return std::nullopt;
  const QString table = QString::fromLatin1(pdf.mid(*xrefAt, trailerAt - *xrefAt));
  std::map<int, qsizetype> offsets;
  static const QRegularExpression section(QStringLiteral("(\\d+) (\\d+)\\s*\\n"));
  static const QRegularExpression entry(QStringLiteral("(\\d{10}) (\\d{5}) ([nf])"));
  int number = 0;
  for (const QString &line : table.split('\n').mid(1)) {
    const auto item = entry.match(line);
    if (item.hasMatch()) {
      if (item.captured(3) == QLatin1String("n")) offsets[number] = item.captured(1).toLongLong();
      ++number;
    } else if (const auto head = section.match(line + '\n'); head.hasMatch()) {
      number = head.captured(1).toInt();
    }
  }
  const QByteArray trailer = pdf.mid(trailerAt, startxref - trailerAt);
  PdfDocument document;
  document.size = firstNumber(trailer, QStringLiteral("/Size\\s+(\\d+)")).value_or(0);
  document.root = firstNumber(trailer, QStringLiteral("/Root\\s+(\\d+)\\s+\\d+\\s+R")).value_or(0);
  document.info = firstNumber(trailer, QStringLiteral("/Info\\s+(\\d+)\\s+\\d+\\s+R")).value_or(0);
  if (document.size <= 0 || !offsets.count(document.root)) return std::nullopt;
  for (const auto &[objectNumber, offset] : offsets) {
    auto object = readObject(pdf, offset, offsets);
    if (!object) return std::nullopt;
    document.objects[objectNumber] = std::move(*object);
  }
  return document;
}

// References in a dictionary moved up by `shift`.
QByteArray renumbered(const QByteArray &dictionary, int shift) {
  static const QRegularExpression reference(QStringLiteral("(\\d+) (\\d+) R"));
  QString text = QString::fromLatin1(dictionary);
  QString result;
  qsizetype last = 0;
  for (auto it = reference.globalMatch(text); it.hasNext();) {
    const auto match = it.next();
    result += text.mid(last, match.capturedStart() - last);
    result +=
        QStringLiteral("%1 %2 R").arg(match.captured(1).toInt() + shift).arg(match.captured(2));
    last = match.capturedEnd();
  }
  result += text.mid(last);
  return result.toLatin1();
}

} // namespace

std::optional<QByteArray> joinPdfs(const QList<QByteArray> &documents) {
  std::vector<PdfDocument> read;
  for (const QByteArray &pdf : documents) {
    auto document = readDocument(pdf);
    if (!document) return std::nullopt;
    read.push_back(std::move(*document));
  }
  int total = 0;
  for (const auto &document : read) total += document.size;
  const int pagesNumber = total;
  const int catalogNumber = total + 1;

  QByteArray out("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
  std::map<int, qsizetype> offsets;
  QByteArrayList kids;
  int pageCount = 0;
  int info = 0;
  int shift = 0;
  for (const auto &document : read) {
    const QByteArray &catalog = document.objects.at(document.root).head;
    const auto pages = firstNumber(catalog, QStringLiteral("/Pages\\s+(\\d+)\\s+\\d+\\s+R"));
    if (!pages || !document.objects.count(*pages)) return std::nullopt;
    pageCount += firstNumber(document.objects.at(*pages).head, QStringLiteral("/Count\\s+(\\d+)"))
                     .value_or(0);
    kids << QByteArray::number(*pages + shift) + " 0 R";
    if (info == 0 && document.info > 0) info = document.info + shift;
    for (const auto &[number, object] : document.objects) {
      if (number == document.root) continue; // one catalogue for the joined document
      QByteArray head = renumbered(object.head, shift);
      if (number == *pages) {
        const qsizetype open = head.indexOf("<<");
        if (open < 0) return std::nullopt;
        head.insert(open + 2, "/Parent " + QByteArray::number(pagesNumber) + " 0 R\n");
      }
      offsets[number + shift] = out.size();
      out += QByteArray::number(number + shift) + " 0 obj" + head + object.stream + object.tail +
             "endobj\n";
    }
    shift += document.size;
  }
  offsets[pagesNumber] = out.size();
  out += QByteArray::number(pagesNumber) + " 0 obj\n<</Type /Pages\n/Count " +
         QByteArray::number(pageCount) + "\n/Kids [" + kids.join(' ') + "]>>\nendobj\n";
  offsets[catalogNumber] = out.size();
  out += QByteArray::number(catalogNumber) + " 0 obj\n<</Type /Catalog\n/Pages " +
         QByteArray::number(pagesNumber) + " 0 R>>\nendobj\n";
  const qsizetype xref = out.size();
  const int size = catalogNumber + 1;
  out += "xref\n0 " + QByteArray::number(size) + "\n";
  for (int number = 0; number < size; ++number) {
    out += offsets.count(number)
               ? QByteArray::number(offsets.at(number)).rightJustified(10, '0') + " 00000 n \n"
               : QByteArray("0000000000 65535 f \n");
  }
  out += "trailer\n<</Size " + QByteArray::number(size) + "\n/Root " +
         QByteArray::number(catalogNumber) + " 0 R";
  if (info > 0) out += "\n/Info " + QByteArray::number(info) + " 0 R";
  out += ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
  return out;
}
