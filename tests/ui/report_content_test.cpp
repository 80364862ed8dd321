// What the report takes from the window's result: the patient boxes as entered, the findings in
// words and the warnings of the run.
#include <QtTest>

#include "engine/indication.h"
#include "ui/frame/frame_texts.h"
#include "ui/report/report_builder.h"

using namespace velaro;
using namespace velaro::ui;

namespace {

// hdpp 20 at near 25 with the right axial length 23 recesses the right medial rectus by 7,0 mm, over
// the 6,5 mm limit.
ShownResult overLimit(bool hideLimitWarning) {
  ShownResult shown;
  shown.record.hdpp = 20;
  shown.record.hdn = 25;
  shown.record.alra = 23;
  shown.record.alla = 26;
  shown.output = Indication(shown.record, hideLimitWarning);
  shown.limitExceeded = shown.output.store.doseLimitExceeded;
  return shown;
}

ReportContent contentOf(const ShownResult& shown) {
  return buildReportContent(shown, {limitWarningText(), reportDisclaimer()}, QDate(2026, 2, 4));
}

QString findingOf(const ReportContent& content, const QString& label) {
  for (const LabelledValue& finding : content.findings)
    if (finding.label == label) return finding.value;
  return QStringLiteral("(missing)");
}

}  // namespace

class ReportContentTest : public QObject {
  Q_OBJECT

 private slots:
  // Placeholders and empty boxes print as a dash, the patient as "Patient nicht angegeben" without a
  // name, and stay out of the proposed file name, which takes the values as the screen copy does.
  void patientBoxesAsEntered_data() {
    QTest::addColumn<QStringList>("boxes");  // name, first name, born, examined
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QString>("patient");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("placeholders") << QStringList{"Name", "Vorname", "TT.MM.JJJJ", "TT.MM.JJJJ"}
                                  << QStringList{"–", "–", "–", "–"} << "Patient nicht angegeben"
                                  << "Befundbericht.pdf";
    QTest::newRow("empty") << QStringList{"", " ", "", ""} << QStringList{"–", "–", "–", "–"}
                           << "Patient nicht angegeben"
                           << "Befundbericht.pdf";
    QTest::newRow("first name only") << QStringList{"Name", "Erika", "TT.MM.JJJJ", "03.02.2026"}
                                     << QStringList{"–", "Erika", "–", "03.02.2026"} << "Erika"
                                     << "Befundbericht_03.02.2026.pdf";
    QTest::newRow("entered") << QStringList{"Müller-Lüdenscheidt ", "Erika", "12.08.1964", "03.02.2026"}
                             << QStringList{"Müller-Lüdenscheidt", "Erika", "12.08.1964", "03.02.2026"}
                             << "Müller-Lüdenscheidt, Erika"
                             << "Befundbericht_Müller-Lüdenscheidt_03.02.2026.pdf";
  }

  void patientBoxesAsEntered() {
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, printed);
    QFETCH(QString, patient);
    QFETCH(QString, fileName);
    ShownResult shown = overLimit(false);
    shown.name = boxes[0];
    shown.firstname = boxes[1];
    shown.dateOfBirth = boxes[2];
    shown.dateOfExamination = boxes[3];
    // The values the boxes' texts stand for.
    shown.record.name = boxes[0].toStdString();
    if (const QDate examined = QDate::fromString(boxes[3], QStringLiteral("dd.MM.yyyy")); examined.isValid())
      shown.record.doexam = velaro::Date{examined.year(), examined.month(), examined.day()};
    const ReportContent content = contentOf(shown);
    QCOMPARE((QStringList{content.name, content.firstname, content.dateOfBirth, content.dateOfExamination}), printed);
    QCOMPARE(content.patient, patient);
    QCOMPARE(reportTitle(content), QStringLiteral("Befundbericht – ") + patient);
    QCOMPARE(content.fileName, fileName);
    QCOMPARE(content.printedOn, QStringLiteral("04.02.2026"));
  }

  void findingsInWords() {
    ShownResult shown = overLimit(false);
    shown.record.sqe = "B";
    shown.record.nrc = "J";
    shown.record.diagGroup = DiagGroup::optN6Par;
    shown.record.hdlio = -7;
    shown.record.vdreu = 4;
    const ReportContent content = contentOf(shown);
    QCOMPARE(findingOf(content, QStringLiteral("Schielendes Auge")), QStringLiteral("beide"));
    QCOMPARE(findingOf(content, QStringLiteral("NRK")), QStringLiteral("ja"));
    QCOMPARE(findingOf(content, QStringLiteral("Diagnosegruppe")), QStringLiteral("N6-Parese"));
    QCOMPARE(findingOf(content, QStringLiteral("Achsenlänge [mm]")), QStringLiteral("RA 23, LA 26"));
    // Left up-gaze is the grid's top left cell, right down-gaze its bottom right, as on screen.
    QCOMPARE(content.horizontal[0], QStringLiteral("-7"));
    QCOMPARE(content.horizontal[4], QStringLiteral("20"));
    QCOMPARE(content.vertical[8], QStringLiteral("4"));
  }

  // The limit warning belongs in the patient's file also when the user hid its window for the
  // session; the red lines alone do not say which limit.
  void limitWarningIsPrintedEvenWhenNotShownAgain() {
    for (bool hidden : {false, true}) {
      const ShownResult shown = overLimit(hidden);
      QCOMPARE(shown.output.showLimitWarning, !hidden);
      const ReportContent content = contentOf(shown);
      QCOMPARE(content.warnings.size(), 1);
      QVERIFY(
          content.warnings[0].startsWith(QStringLiteral("Für einen oder mehrere Muskeln wurden Operationsstrecken "
                                                        "jenseits der nachstehenden Grenzwerte errechnet:")));
      QCOMPARE(content.indicationColour, QColor(255, 0, 0));
    }
    ShownResult within = overLimit(false);
    within.record.hdpp = 10;
    within.record.hdn = 10;
    within.output = Indication(within.record, false);
    within.limitExceeded = within.output.store.doseLimitExceeded;
    QVERIFY(contentOf(within).warnings.isEmpty());
    QCOMPARE(contentOf(within).indicationColour, QColor(0, 0, 255));
  }
};

QTEST_MAIN(ReportContentTest)
#include "report_content_test.moc"
