#include "pdf_join.hpp"

#include <gtest/gtest.h>
#include <map>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

QByteArray xrefEntry(qsizetype offset, int generation) {
  return QByteArray::number(offset).rightJustified(10, '0') + ' ' +
         QByteArray::number(generation).rightJustified(5, '0') + " n \n";
}

// A PDF in the web engine's own form: numbered objects, a classic cross-reference table.
QByteArray pdfOf(const std::map<int, QByteArray> &objects, int root, int info) {
  QByteArray out("%PDF-1.4\n");
  std::map<int, qsizetype> offsets;
  for (const auto &[number, body] : objects) {
    offsets[number] = out.size();
    out += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
  }
  const int size = objects.rbegin()->first + 1;
  const qsizetype xref = out.size();
  out += "xref\n0 " + QByteArray::number(size) + "\n";
  for (int number = 0; number < size; ++number)
    out +=
        offsets.count(number) ? xrefEntry(offsets[number], 0) : QByteArray("0000000000 65535 f \n");
  out += "trailer\n<</Size " + QByteArray::number(size) + "\n/Root " + QByteArray::number(root) +
         " 0 R\n/Info " + QByteArray::number(info) + " 0 R>>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return out;
}

QByteArray streamObject(const QByteArray &data) {
  return "<</Length " + QByteArray::number(data.size()) + ">> stream\n" + data + "\nendstream";
}

// Stream bytes that look like PDF syntax must pass through untouched.
const QByteArray trickyStream("q 1 0 R endobj 2 0 R\n\x01\x02stream\nQ", 30);

// A document of `pages` pages of `width` × `height` points, each drawing `trickyStream`, with
// `pageKeys` added to every page. Object 1 is the information dictionary, page i is object
// 2 + 2i and its drawing the next object; the page tree and the catalogue come last.
QByteArray document(int pages, int width, int height, const QByteArray &pageKeys = {}) {
  std::map<int, QByteArray> objects{{1, "<</Creator (Chromium)>>"}};
  QByteArray kids;
  const int pagesNode = 2 + 2 * pages;
  for (int i = 0; i < pages; ++i) {
    const int page = 2 + 2 * i;
    objects[page] = "<</Type /Page\n/Parent " + QByteArray::number(pagesNode) +
                    " 0 R\n/MediaBox [0 0 " + QByteArray::number(width) + " " +
                    QByteArray::number(height) + "]\n/Contents " + QByteArray::number(page + 1) +
                    " 0 R" + pageKeys + ">>";
    objects[page + 1] = streamObject(trickyStream);
    kids += QByteArray::number(page) + " 0 R ";
  }
  objects[pagesNode] =
      "<</Type /Pages\n/Count " + QByteArray::number(pages) + "\n/Kids [" + kids + "]>>";
  objects[pagesNode + 1] = "<</Type /Catalog\n/Pages " + QByteArray::number(pagesNode) + " 0 R>>";
  return pdfOf(objects, pagesNode + 1, 1);
}

// A one-page document whose page takes its size and its turn from the page tree.
QByteArray inheritedSizeDocument() {
  return pdfOf(
      {{1, "<</Creator (Chromium)>>"},
       {2, "<</Type /Page\n/Parent 4 0 R\n/Contents 3 0 R>>"},
       {3, streamObject(trickyStream)},
       {4, "<</Type /Pages\n/Count 1\n/Kids [2 0 R]\n/MediaBox [0 0 595 842]\n/Rotate 90>>"},
       {5, "<</Type /Catalog\n/Pages 4 0 R>>"}},
      5, 1);
}

QByteArray bytesOf(const std::shared_ptr<Buffer> &buffer) {
  return {reinterpret_cast<const char *>(buffer->getBuffer()),
          static_cast<qsizetype>(buffer->getSize())};
}

// The same document written with its objects packed into object streams and a cross-reference
// stream in place of the table.
QByteArray withObjectStreams(const QByteArray &pdf) {
  QPDF reader;
  reader.processMemoryFile("fixture", pdf.constData(), static_cast<size_t>(pdf.size()));
  QPDFWriter writer(reader);
  writer.setOutputMemory();
  writer.setObjectStreamMode(qpdf_o_generate);
  writer.write();
  const QByteArray packed = bytesOf(writer.getBufferSharedPointer());
  EXPECT_TRUE(packed.contains("/ObjStm") && !packed.contains("\nxref\n"));
  return packed;
}

const QByteArray updatedDrawing("0 0 m 100 100 l S");

// A one-page `document` with an incremental update appended: the page turned to landscape and
// drawn by `updatedDrawing` in object 3 reused at generation 1, the update's cross-reference
// section pointing back at the original table.
QByteArray withUpdate(const QByteArray &pdf, qsizetype previous) {
  QByteArray out = pdf;
  const qsizetype page = out.size();
  out += "2 0 obj\n<</Type /Page\n/Parent 4 0 R\n/MediaBox [0 0 842 595]\n/Contents 3 1 R>>\n"
         "endobj\n";
  const qsizetype drawing = out.size();
  out += "3 1 obj\n" + streamObject(updatedDrawing) + "\nendobj\n";
  const qsizetype xref = out.size();
  out += "xref\n0 1\n0000000000 65535 f \n2 2\n" + xrefEntry(page, 0) + xrefEntry(drawing, 1) +
         "trailer\n<</Size 6\n/Root 5 0 R\n/Info 1 0 R\n/Prev " + QByteArray::number(previous) +
         ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
  return out;
}

qsizetype lastTableAt(const QByteArray &pdf) {
  return pdf.lastIndexOf("\nxref\n") + 1;
}

QByteArray withUpdate(const QByteArray &pdf) {
  return withUpdate(pdf, lastTableAt(pdf));
}

// What a reader of the joined document sees: every page's size (with its turn when turned),
// drawing and notes, and the document's creator; plain strings, so that a failure shows text.
using Texts = std::vector<std::string>;
struct Printed {
  Texts sizes;
  Texts drawings;
  Texts notes;
  std::string creator;
};

std::string sizeOf(QPDFPageObjectHelper &page) {
  const auto box = page.getMediaBox().getArrayAsRectangle();
  std::string size =
      QStringLiteral("%1 %2").arg(box.urx - box.llx).arg(box.ury - box.lly).toStdString();
  auto turn = page.getAttribute("/Rotate", false);
  if (turn.isInteger() && turn.getIntValue() != 0)
    size += " turned " + std::to_string(turn.getIntValue());
  return size;
}

Printed printed(const QByteArray &pdf) {
  QPDF reader;
  reader.processMemoryFile("joined", pdf.constData(), static_cast<size_t>(pdf.size()));
  Printed result;
  for (auto &page : QPDFPageDocumentHelper(reader).getAllPages()) {
    result.sizes.push_back(sizeOf(page));
    auto contents = page.getObjectHandle().getKey("/Contents");
    result.drawings.push_back(bytesOf(contents.getStreamData(qpdf_dl_generalized)).toStdString());
    for (auto &note : page.getAnnotations())
      result.notes.push_back(note.getObjectHandle().getKey("/Contents").getUTF8Value());
  }
  auto info = reader.getTrailer().getKey("/Info");
  if (info.isDictionary()) result.creator = info.getKey("/Creator").getUTF8Value();
  EXPECT_FALSE(reader.anyWarnings());
  return result;
}

TEST(JoinPdfs, KeepsEveryPageInOrderWithItsOwnSize) {
  const auto joined =
      joinPdfs({document(1, 595, 842), document(2, 842, 595), document(1, 595, 842)});
  ASSERT_TRUE(joined.ok()) << joined.error.toStdString();
  const Printed sheets = printed(*joined.value);
  EXPECT_EQ(sheets.sizes, Texts({"595 842", "842 595", "842 595", "595 842"}));
  EXPECT_EQ(sheets.drawings, Texts(4, trickyStream.toStdString()));
  EXPECT_EQ(joined.value->count(trickyStream), 4); // the bytes as they were, not re-encoded
  EXPECT_EQ(sheets.creator, "Chromium");
  // The joined document reads again.
  const auto again = joinPdfs({*joined.value});
  ASSERT_TRUE(again.ok()) << again.error.toStdString();
  EXPECT_EQ(printed(*again.value).sizes, sheets.sizes);
}

TEST(JoinPdfs, ReadsEveryFormOfCrossReferences) {
  const struct {
    const char *form;
    QByteArray pdf;
    Texts sizes;
    QByteArray drawing;
  } cases[] = {
      {"classic table", document(1, 842, 595), {"842 595"}, trickyStream},
      {"object streams and a cross-reference stream",
       withObjectStreams(document(2, 842, 595)),
       {"842 595", "842 595"},
       trickyStream},
      {"incremental update reusing an object number",
       withUpdate(document(1, 595, 842)),
       {"842 595"},
       updatedDrawing},
      {"size and turn inherited from the page tree",
       inheritedSizeDocument(),
       {"595 842 turned 90"},
       trickyStream},
  };
  for (const auto &[form, pdf, sizes, drawing] : cases) {
    SCOPED_TRACE(form);
    const auto joined = joinPdfs({document(1, 595, 842), pdf});
    EXPECT_TRUE(joined.ok()) << joined.error.toStdString();
    if (!joined.ok()) continue;
    const Printed sheets = printed(*joined.value);
    Texts allSizes{"595 842"}, allDrawings{trickyStream.toStdString()};
    allSizes.insert(allSizes.end(), sizes.begin(), sizes.end());
    allDrawings.insert(allDrawings.end(), sizes.size(), drawing.toStdString());
    EXPECT_EQ(sheets.sizes, allSizes);
    EXPECT_EQ(sheets.drawings, allDrawings);
  }
}

TEST(JoinPdfs, LeavesReferencesInsideStringsAlone) {
  const QByteArray note("\n/Annots [<</Type /Annot /Subtype /Text /Rect [0 0 10 10]"
                        " /Contents (see 1 0 R, not 3 0 R)>>]");
  const auto joined = joinPdfs({document(1, 595, 842), document(1, 842, 595, note)});
  ASSERT_TRUE(joined.ok()) << joined.error.toStdString();
  EXPECT_EQ(printed(*joined.value).notes, Texts{"see 1 0 R, not 3 0 R"});
}

TEST(JoinPdfs, EveryCrossReferencePointsAtItsObject) {
  const QByteArray joined = joinPdfs({document(2, 595, 842), document(1, 842, 595)}).value.value();
  const QList<QByteArray> lines = joined.mid(lastTableAt(joined)).split('\n');
  int checked = 0;
  for (int number = 0; number + 2 < lines.size() && lines[number + 2].size() >= 18; ++number) {
    const QByteArray &line = lines[number + 2];
    if (line.at(17) != 'n') continue;
    const qsizetype offset = line.left(10).toLongLong();
    EXPECT_TRUE(joined.mid(offset).startsWith(QByteArray::number(number) + " 0 obj")) << number;
    ++checked;
  }
  EXPECT_GT(checked, 8);
}

// A refusal says what the reader found, so that the print's failure can name it.
TEST(JoinPdfs, RefusesWhatItCannotReadAndSaysWhy) {
  QByteArray cutStream = document(1, 595, 842);
  cutStream.replace("/Length 30", "/Length 99999");
  const QByteArray packed = withObjectStreams(document(2, 842, 595));
  const struct {
    const char *damage;
    QByteArray pdf;
  } cases[] = {
      {"empty", QByteArray()},
      {"no document after the header", QByteArray("%PDF-1.4\nnot a document")},
      {"cross-references that point nowhere", QByteArray("%PDF-1.4\nstartxref\n3\n%%EOF")},
      {"a stream longer than its document", cutStream},
      {"cut in half", packed.left(packed.size() / 2)},
      {"an update pointing at no table", withUpdate(document(1, 595, 842), 7)},
  };
  for (const auto &[damage, pdf] : cases) {
    SCOPED_TRACE(damage);
    const auto joined = joinPdfs({document(1, 595, 842), pdf});
    EXPECT_FALSE(joined.ok());
    EXPECT_FALSE(joined.error.trimmed().isEmpty());
  }
}

} // namespace
