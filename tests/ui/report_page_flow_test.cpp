// How the report's lines fall onto pages: no heading or line alone at a page's foot or top, no
// break inside a formula term.
#include <QtTest>

#include "ui/common/fonts.h"
#include "ui/report/report_pages.h"

using namespace velaro::ui;

namespace {

const QString kHeading = QStringLiteral("Prüfung");

// Paragraph `id` of `words` words, each of which names the paragraph.
QString paragraph(const QString& id, int words) {
  QStringList list;
  for (int i = 0; i < words; ++i) list << id + QStringLiteral("wort");
  return list.join(u' ');
}

// The section after `fillers` one-line diagnoses, which move it down the pages a line at a time.
ReportContent shifted(int fillers, const QStringList& paragraphs) {
  ReportContent content;
  for (int i = 0; i < fillers; ++i) content.diagnoses << QStringLiteral("Füllzeile %1").arg(i);
  content.extraSections.push_back({kHeading, paragraphs});
  return content;
}

int linesOf(const QStringList& lines, const QString& id) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(id); }));
}

}  // namespace

class ReportPageFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { loadVelaroFonts(); }

  // A one-line paragraph, a long one and a one-line paragraph closing the section, moved through
  // more than a page (some 60 lines of 4 mm against 243 mm of a page): wherever a page ends, the
  // heading has two lines below it, each paragraph two lines on either side of the break, and the
  // section's last line never stands alone at the top.
  void noLineStandsAloneAtAPageEdge() {
    const QStringList paragraphs{paragraph(QStringLiteral("A"), 3), paragraph(QStringLiteral("B"), 90),
                                 paragraph(QStringLiteral("C"), 3)};
    int breaksInside = 0;
    for (int fillers = 0; fillers < 70; ++fillers) {
      const ReportPages pages(shifted(fillers, paragraphs));
      for (int page = 0; page + 1 < pages.pageCount(); ++page) {
        const QStringList foot = pages.pageText(page);
        const QStringList top = pages.pageText(page + 1);
        const QString context = QStringLiteral("%1 fillers, page %2").arg(fillers).arg(page + 1);
        const qsizetype heading = foot.indexOf(kHeading);
        if (heading >= 0) QVERIFY2(foot.size() - heading - 1 >= 2, qPrintable(context));
        const int bottomB = linesOf(foot, QStringLiteral("Bwort"));
        const int topB = linesOf(top, QStringLiteral("Bwort"));
        if (bottomB > 0 && topB > 0) {
          ++breaksInside;
          QVERIFY2(bottomB >= 2 && topB >= 2, qPrintable(context));
        }
        QVERIFY2(!top.first().contains(QStringLiteral("Cwort")), qPrintable(context));
      }
    }
    QVERIFY(breaksInside > 0);
  }

  // Terms such as "|vdo|" and "|hdpp − hdo|" at every place along a line: each line holds whole
  // terms only, so the bars on a line come in pairs.
  void formulaTermsStayOnOneLine() {
    QStringList paragraphs;
    for (int offset = 0; offset < 40; ++offset)
      paragraphs << QString(offset, u'x') + QStringLiteral(
                                                " |vdo| ≤ 3 und |hdpp − hdo| < 3 und |cdpp| > 12 und |vdpp| ≤ 3 und "
                                                "|hdpp − hdu| < 3 und |hdli| > 4 und |hdre| > 4.");
    const ReportPages pages(shifted(0, paragraphs));
    int lines = 0;
    for (int page = 0; page < pages.pageCount(); ++page)
      for (const QString& line : pages.pageText(page)) {
        QVERIFY2(line.count(u'|') % 2 == 0, qPrintable(line));
        ++lines;
      }
    QVERIFY(lines > 80);  // each paragraph broken into two lines at least
  }
};

QTEST_MAIN(ReportPageFlowTest)
#include "report_page_flow_test.moc"
