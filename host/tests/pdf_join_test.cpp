#include "pdf_join.hpp"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace {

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
    out += offsets.count(number)
               ? QByteArray::number(offsets[number]).rightJustified(10, '0') + " 00000 n \n"
               : QByteArray("0000000000 65535 f \n");
  out += "trailer\n<</Size " + QByteArray::number(size) + "\n/Root " + QByteArray::number(root) +
         " 0 R\n/Info " + QByteArray::number(info) + " 0 R>>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return out;
}

// Stream bytes that look like PDF syntax must pass through untouched.
const QByteArray trickyStream("q 1 0 R endobj 2 0 R\n\x01\x02stream\nQ", 30);

// A document of `pages` pages of `width` × `height` points, each drawing `trickyStream`.
QByteArray document(int pages, int width, int height) {
  std::map<int, QByteArray> objects{{1, "<</Creator (Chromium)>>"}};
  QByteArray kids;
  const int pagesNode = 2 + 2 * pages;
  for (int i = 0; i < pages; ++i) {
    const int page = 2 + 2 * i;
    objects[page] = "<</Type /Page\n/Parent " + QByteArray::number(pagesNode) +
                    " 0 R\n/MediaBox [0 0 " + QByteArray::number(width) + " " +
                    QByteArray::number(height) + "]\n/Contents " + QByteArray::number(page + 1) +
                    " 0 R>>";
    objects[page + 1] = "<</Length " + QByteArray::number(trickyStream.size()) + ">> stream\n" +
                        trickyStream + "\nendstream";
    kids += QByteArray::number(page) + " 0 R ";
  }
  objects[pagesNode] =
      "<</Type /Pages\n/Count " + QByteArray::number(pages) + "\n/Kids [" + kids + "]>>";
  objects[pagesNode + 1] = "<</Type /Catalog\n/Pages " + QByteArray::number(pagesNode) + " 0 R>>";
  return pdfOf(objects, pagesNode + 1, 1);
}

QStringList mediaBoxes(const QByteArray &pdf) {
  QStringList boxes;
  static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 (\\d+ \\d+)\\]"));
  for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();)
    boxes << it.next().captured(1);
  return boxes;
}

TEST(JoinPdfs, KeepsEveryPageInOrderWithItsOwnSize) {
  const auto joined = joinPdfs({document(1, 595, 842), document(2, 842, 595)});
  ASSERT_TRUE(joined.has_value());
  EXPECT_EQ(mediaBoxes(*joined), QStringList({"595 842", "842 595", "842 595"}));
  EXPECT_EQ(joined->count(trickyStream), 3);
  // The joined document reads again, and its page tree counts all three pages.
  const auto again = joinPdfs({*joined});
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(mediaBoxes(*again), mediaBoxes(*joined));
  EXPECT_TRUE(again->contains("/Count 3"));
}

TEST(JoinPdfs, EveryCrossReferencePointsAtItsObject) {
  const QByteArray joined = joinPdfs({document(2, 595, 842), document(1, 842, 595)}).value();
  const qsizetype xref = joined.lastIndexOf("\nxref\n") + 1;
  const QList<QByteArray> lines = joined.mid(xref).split('\n');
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

TEST(JoinPdfs, RefusesWhatItCannotRead) {
  QByteArray cutStream = document(1, 595, 842);
  cutStream.replace("/Length 30", "/Length 99999");
  for (const QByteArray &bad : {QByteArray(), QByteArray("%PDF-1.4\nnot a document"),
                                QByteArray("%PDF-1.4\nstartxref\n3\n%%EOF"), cutStream})
    EXPECT_FALSE(joinPdfs({document(1, 595, 842), bad}).has_value());
}

} // namespace
