// Where the report puts things: the stability markers, the note under the drawing, the cyclo cells
// and the page breaks, read back from the PDF with pdftotext.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/indication.h"
#include "ui/common/fonts.h"
#include "ui/frame/frame_texts.h"
#include "ui/report/report_builder.h"
#include "ui/report/report_output.h"
#include "ui/report/report_pages.h"

using namespace velaro;
using namespace velaro::ui;

namespace {

// Two proposal lines, each ended by \r\n, that the stability tests set as the proposal an
// alternative's lines are compared with.
constexpr const char* kOwn = "RA Rect. lateralis Faltung 6,0 mm\r\nRA Rect. medialis Rücklagerung 6,0 mm\r\n";
// PDF coordinates count 72 points to the inch of 25.4 mm, about 2.83 points per mm, so the two
// limits below come to about 739.8 and 731.3 points.
constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kFooterLine = 261 * kPointsPerMm;     // the footer's rule, 261 mm from the top
constexpr double kContentBottom = 258 * kPointsPerMm;  // 3 mm above it

// A concomitant esotropia of 20°: 6,0 mm on both recti of the right eye.
ShownResult esotropia20() {
  ShownResult shown;
  // Walks pointers to members so that all six horizontal angles get the same 20°; the other fields
  // of the record keep their defaults.
  for (int16_t CaseRecord::*angle :
       {&CaseRecord::hdpp, &CaseRecord::hdn, &CaseRecord::hdo, &CaseRecord::hdu, &CaseRecord::hdli, &CaseRecord::hdre})
    shown.record.*angle = 20;
  shown.output = Indication(shown.record, false, {}, &shown.explanation);
  return shown;
}

// The print date is fixed, so the content does not depend on the day the test runs.
ReportContent contentOf(const ShownResult& shown) {
  return buildReportContent(shown, {limitWarningText(), reportDisclaimer()}, QDate(2026, 2, 4));
}

QStringList stabilityParagraphs(const ReportContent& content) {
  for (const ReportSection& section : content.extraSections)
    if (section.heading == QStringLiteral("Stabilität")) return section.paragraphs;
  // A missing section yields a list that differs from any expected one, so the comparison fails
  // with readable text.
  return {QStringLiteral("(no section)")};
}

// Tests ask this only after their checks on the content alone, so those still run where poppler is
// not installed.
bool pdftotextMissing() { return QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// pdftotext's output for the report of `content`, with `options` before the file.
QString pdfText(const ReportContent& content, const QStringList& options) {
  // The directory and the PDF in it are deleted on return, so the tool's output has to be read
  // completely before that.
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
  // writeReportPdf reports a failure as a non-empty string; the text is then empty.
  if (!writeReportPdf(content, pdf).isEmpty()) return {};
  QProcess process;
  process.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
  int page;  // from 0
  QString text;
  QRectF box;  // points from the page's top left
};

// Turns the output of pdftotext -bbox into words with their page and box. One expression matches
// both page starts and words, so a single pass in document order tells which page a word belongs
// to. For example, xMin 10, yMin 20, xMax 30, yMax 32 gives a box at (10, 20), 20 wide and 12
// high.
std::vector<Word> wordsOf(const QString& bboxHtml) {
  static const QRegularExpression word(QStringLiteral(
      "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
  std::vector<Word> words;
  // Each page start is counted before its words, so the first page becomes 0.
  int page = -1;
  for (const QRegularExpressionMatch& m : word.globalMatch(bboxHtml)) {
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++page;
      continue;
    }
    const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
    words.push_back({page, m.captured(5), QRectF(topLeft, bottomRight)});
  }
  return words;
}

// The first exact match, or nullptr. The pointer leads into `words` and is valid only while that
// vector lives unchanged. Text with a space in it is not found, as pdftotext splits there.
const Word* find(const std::vector<Word>& words, const QString& text) {
  for (const Word& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

}  // namespace

class ReportLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before the other slots, so the fonts are loaded before any page is laid
  // out.
  void initTestCase() { loadVelaroFonts(); }

  // "►" stands before each line of an alternative that is not a line of the proposal, and nowhere else.
  void stabilityMarksOnlyTheChangedLines() {
    ShownResult shown = esotropia20();
    Stability stability;
    stability.proposal = kOwn;
    stability.operations = shown.output.operations;
    Operations lessPlication = shown.output.operations;
    // Amount and line are changed together so that the operation and its text agree: 5,0 instead
    // of 6,0 mm, which is the difference of 1.0f given below.
    lessPlication[0].amount = 5.0f;
    lessPlication[0].line = "RA Rect. lateralis Faltung 5,0 mm";
    stability.alternatives = {{ChangeKind::Dose,
                               "RA Rect. lateralis Faltung 5,0 mm\r\nRA Rect. medialis Rücklagerung 6,0 mm\r\n",
                               1.0f,
                               {{FieldId::hdn, 20, 22, false}},
                               lessPlication},
                              {ChangeKind::Plan, "", std::nullopt, {{FieldId::raabd, 10, 9, true}}, {}}};
    shown.stability = stability;
    const ReportContent content = contentOf(shown);
    // The lines of one alternative form a single paragraph, parted by line separators instead of
    // paragraph breaks.
    const QChar separator(QChar::LineSeparator);
    // The plan alternative is expected before the dose one although it was added second. Its empty
    // proposal becomes a marked line of its own, and the true in its change shows as
    // "(Voreinstellung)".
    const QStringList expected = {QStringLiteral("Andere Vorschläge innerhalb der Messtoleranz (±2° / ±1 mm)"),
                                  QStringLiteral("Anderer Operationsplan") + separator +
                                      QStringLiteral("bei Abduktion rechtes Auge 9 mm statt 10 mm (Voreinstellung)") +
                                      separator + QStringLiteral("► Kein Indikationsvorschlag"),
                                  QStringLiteral("Andere Dosis (bis 1,0 mm)") + separator +
                                      QStringLiteral("bei HD Nähe 22° statt 20°") + separator +
                                      QStringLiteral("► RA Rect. lateralis Faltung 5,0 mm") + separator +
                                      QStringLiteral("RA Rect. medialis Rücklagerung 6,0 mm")};
    QCOMPARE(stabilityParagraphs(content), expected);

    if (pdftotextMissing()) QSKIP("pdftotext missing (poppler-utils)");
    const QString text = pdfText(content, {QStringLiteral("-layout")});
    // One marker for the missing proposal and one for the changed dose.
    QCOMPARE(text.count(QStringLiteral("►")), 2);
    // Only white space may stand between the two lines, so a marker before the unchanged second
    // line would break the match.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral(
                 "► RA Rect. lateralis Faltung 5,0 mm\\s*\\n\\s*RA Rect. medialis Rücklagerung 6,0 mm\\s*\\n"))),
             qPrintable(text));
  }

  void stableProposalHasNoMarker() {
    ShownResult shown = esotropia20();
    shown.stability = Stability{kOwn, shown.output.operations, {}, {}};
    const ReportContent content = contentOf(shown);
    // Paragraph 0 is the introduction. value() gives an empty string if there is no second
    // paragraph, so the comparison fails instead of reading past the end.
    QCOMPARE(stabilityParagraphs(content).value(1), QStringLiteral("Keine: der Vorschlag ist stabil."));
    if (pdftotextMissing()) QSKIP("pdftotext missing (poppler-utils)");
    QVERIFY(!pdfText(content, {}).contains(QStringLiteral("►")));
  }

  // Every operation of the proposal is drawn from its value, so no line is left for a note under the drawing.
  void everyOperationIsDrawn() {
    const ReportContent content = contentOf(esotropia20());
    // The marks follow the order of the proposal's operations, and their labels leave out eye and
    // muscle.
    QCOMPARE(content.marks.size(), size_t{2});
    QCOMPARE(content.marks[0].label, std::string("Faltung 6,0 mm"));
    QCOMPARE(content.marks[1].label, std::string("Rücklagerung 6,0 mm"));
    if (pdftotextMissing()) QSKIP("pdftotext missing (poppler-utils)");
    QVERIFY(!pdfText(content, {}).contains(QStringLiteral("Nicht eingezeichnet")));
  }

  // The cyclo column lists up-gaze, straight ahead and down-gaze from the top, right of both grids.
  void cycloUpAndDownInTheirCells() {
    ShownResult shown = esotropia20();
    // Three different numbers, none of them the 20 of the horizontal angles, let each cell be
    // found in the PDF by its text.
    shown.record.cdo = 37;
    shown.record.cdpp = -41;
    shown.record.cdu = 43;
    const ReportContent content = contentOf(shown);
    // The extra parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    QCOMPARE(content.cyclo, (std::array<QString, 3>{"37", "-41", "43"}));
    if (pdftotextMissing()) QSKIP("pdftotext missing (poppler-utils)");
    const std::vector<Word> words = wordsOf(pdfText(content, {QStringLiteral("-bbox")}));
    const Word* up = find(words, QStringLiteral("37"));
    const Word* ahead = find(words, QStringLiteral("-41"));
    const Word* down = find(words, QStringLiteral("43"));
    const Word* vertical = find(words, QStringLiteral("Vertikaldeviation"));
    // Has to come before the comparisons below, which dereference the pointers.
    QVERIFY(up && ahead && down && vertical);
    // y grows downwards, so a bottom smaller than the next top means the word stands higher on the
    // page.
    QVERIFY(up->box.bottom() < ahead->box.top() && ahead->box.bottom() < down->box.top());
    // 3 points are about 1 mm, which allows for numbers of slightly different width in one column.
    QVERIFY(std::abs(up->box.center().x() - down->box.center().x()) < 3);
    QVERIFY(up->box.left() > vertical->box.right());
  }

  // Long sections run over pages: every paragraph once, in order; nothing reaches into the footer;
  // every page numbered; the drawing whole on one page.
  void pagesBreakAboveTheFooterWithNothingLost() {
    ReportContent content = contentOf(esotropia20());
    QStringList paragraphs;
    // The label has no space, so it stays one word in the -bbox output and can be counted there.
    for (int i = 1; i <= 40; ++i)
      paragraphs << QStringLiteral("Absatz-%1: ").arg(i) + QStringLiteral("Begründung des Vorschlags. ").repeated(12);
    content.extraSections = {{QStringLiteral("Begründung"), paragraphs}};
    // Laid out here directly for its page count and drawing place; the PDF written further down is
    // checked against that count.
    const ReportPages pages(content);
    QVERIFY(pages.pageCount() >= 3);
    const ReportPages::Place drawing = pages.drawingPlace();
    QVERIFY(drawing.page >= 0);
    QVERIFY(drawing.rect.top() >= 150 && drawing.rect.bottom() <= 2580);  // tenths of a mm, 15 to 258 mm

    if (pdftotextMissing()) QSKIP("pdftotext missing (poppler-utils)");
    const std::vector<Word> words = wordsOf(pdfText(content, {QStringLiteral("-bbox")}));
    int lastPage = 0;
    for (int i = 1; i <= 40; ++i) {
      const QString label = QStringLiteral("Absatz-%1:").arg(i);
      const auto count = std::count_if(words.begin(), words.end(), [&](const Word& w) { return w.text == label; });
      QCOMPARE(count, 1);
      // Order is checked by page: a paragraph may share its predecessor's page but not stand on an
      // earlier one.
      QVERIFY(find(words, label)->page >= lastPage);
      lastPage = find(words, label)->page;
    }
    QCOMPARE(lastPage, pages.pageCount() - 1);
    std::vector<int> numbered(static_cast<size_t>(pages.pageCount()));
    for (const Word& w : words) {
      // A word starting above the footer's rule is content and must end by 258 mm, with 1 point of
      // tolerance; words starting below the rule belong to the footer.
      if (w.box.top() < kFooterLine) QVERIFY2(w.box.bottom() <= kContentBottom + 1, qPrintable(w.text));
      if (w.text == QStringLiteral("Seite")) ++numbered[static_cast<size_t>(w.page)];
    }
    // "Seite" has to occur exactly once on each page, so a page without a number fails as well as
    // one numbered twice.
    for (int count : numbered) QCOMPARE(count, 1);
  }
};

// Supplies main(). The .moc file is included after it because the Q_OBJECT class is defined in
// this .cpp, and moc's code needs the full class definition before it.
QTEST_MAIN(ReportLayoutTest)
#include "report_layout_test.moc"
