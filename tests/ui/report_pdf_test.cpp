// The report as a PDF file: its text, fonts and drawing as a PDF reader sees them, and how saving
// fails without leaving a file behind.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>

#include "casedata/field_catalogue.h"
#include "engine/indication.h"
#include "engine/stability.h"
#include "engine/stability_text.h"
#include "pdf_reading.h"
#include "ui/common/fonts.h"
#include "ui/common/message_box.h"
#include "ui/common/save_dialog.h"
#include "ui/frame/frame_texts.h"
#include "ui/gaze/gaze_painter.h"
#include "ui/report/report_builder.h"
#include "ui/report/report_output.h"
#include "ui/report/report_pages.h"

using namespace velaro;
using namespace velaro::ui;

namespace {

// One case through the engine, as the working window shows it with a patient entered.
ShownResult shownCase(const QString& words, DiagGroup group = DiagGroup::None) {
  ShownResult shown{{},
                    {},
                    false,
                    QStringLiteral("Mustermann"),
                    QStringLiteral("Erika"),
                    QStringLiteral("12.08.1964"),
                    QStringLiteral("03.02.2026"),
                    {},
                    std::nullopt};
  shown.record.diagGroup = group;
  for (const QString& word : words.split(u' ', Qt::SkipEmptyParts)) {
    const QStringList pair = word.split(u'=');
    shown.record.*fieldByName(pair[0].toStdString())->number = static_cast<int16_t>(pair[1].toInt());
  }
  shown.stability = computeStability(shown.record, false);
  shown.output = Indication(shown.record, false, {}, &shown.explanation);
  shown.limitExceeded = shown.output.store.doseLimitExceeded;
  return shown;
}

ReportContent contentOf(const QString& words, DiagGroup group = DiagGroup::None) {
  return buildReportContent(shownCase(words, group), {limitWarningText(), reportDisclaimer()}, QDate(2026, 2, 4));
}

bool popplerMissing() {
  for (const char* tool : {"pdftotext", "pdffonts", "pdftoppm"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return true;
  return false;
}

// The rows of pdffonts' table: name, type, encoding, emb, sub, uni, object, generation.
QStringList fontRows(const QString& listing) { return listing.split(u'\n', Qt::SkipEmptyParts).mid(2); }

// Pixels of pure red (or blue) text and its anti-aliased edges on white, apart from every other
// colour on the page: the warnings' dark red and the drawing's blue.
int textPixels(const QImage& image, bool red) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int full = red ? qRed(p) : qBlue(p);
      const int other = red ? qGreen(p) : qRed(p);
      const int third = red ? qBlue(p) : qGreen(p);
      if (full >= 230 && other <= 120 && std::abs(other - third) < 20) ++count;
    }
  return count;
}

bool hasColour(const QImage& image, QPointF at, const QColor& expected) {
  return nearColour(image.pixelColor(at.toPoint()), expected);
}

// Under VELARO_SHOT_DIR the PDF is kept there, to be looked at.
void keepForLooking(const QString& pdf, const QString& name) {
  const QString dir = qEnvironmentVariable("VELARO_SHOT_DIR");
  if (dir.isEmpty()) return;
  QFile::remove(dir + "/" + name);
  QFile::copy(pdf, dir + "/" + name);
}

QStringList entriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Lets no file grow beyond `bytes` while it lives, as a full disk would; the write fails instead of
// the signal ending the test.
struct FileSizeLimit {
  rlimit saved{};
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

}  // namespace

class ReportPdfTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { loadVelaroFonts(); }

  void cleanup() {
    MessageBox::clearAnswerer();
    SaveDialog::clearChooser();
  }

  // eso with a red limit line and tenotomies, exo with oblique recessions, a transposition, and one
  // beyond both limits with more than two recti on one eye.
  void pdfHoldsTheWholeProposal_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<DiagGroup>("group");
    QTest::addColumn<bool>("red");
    QTest::newRow("eso, red") << "hdpp=20 hdn=25 alra=23 alla=26" << DiagGroup::None << true;
    QTest::newRow("exo, obliques") << "hdpp=-20 hdn=-20 vdre=10 vdli=-10" << DiagGroup::None << false;
    QTest::newRow("Hummelsheim") << "hdpp=30 hdn=30 hdre=45 hdli=20 raabd=-8" << DiagGroup::optN6Par << false;
    QTest::newRow("limits and recti") << "hdpp=-30 hdn=-30 hdre=-30 hdli=-30 vdpp=-20 vdre=-20 vdli=-20 vdo=-20 vdu=-20"
                                      << DiagGroup::None << true;
  }

  void pdfHoldsTheWholeProposal() {
    if (popplerMissing()) QSKIP("pdftotext, pdffonts or pdftoppm missing (poppler-utils)");
    QFETCH(QString, words);
    QFETCH(DiagGroup, group);
    QFETCH(bool, red);
    const ReportContent content = contentOf(words, group);
    QVERIFY(!content.indication.isEmpty());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
    QCOMPARE(writeReportPdf(content, pdf), QString());

    const QString layoutText = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const QString text = layoutText.simplified();
    // Each operation line of an alternative within the tolerance stands on a line of its own.
    // An alternative's first line says what leads there; its operation lines follow.
    const Section stability = stabilitySection(*shownCase(words, group).stability);
    for (const SectionParagraph& alternative : stability.groups[0].paragraphs)
      for (std::size_t i = 1; !alternative.heading.empty() && i < alternative.lines.size(); ++i) {
        const std::string& line = alternative.lines[i].text;
        const QString own = QRegularExpression::escape(QString::fromStdString(line));
        QVERIFY2(layoutText.contains(QRegularExpression(QStringLiteral("\\n\\s*") + own + QStringLiteral("\\s*\\n"))),
                 line.c_str());
      }
    QStringList expected = content.indication + content.diagnoses;
    expected << "Befundbericht"
             << "Mustermann"
             << "Erika"
             << "12.08.1964"
             << "03.02.2026"
             << "04.02.2026"
             << "Horizontaldeviation"
             << "Vertikaldeviation"
             << "HD Nähe [°] " + content.findings[0].value << "Datum, Unterschrift"
             << "Seite 1 von"
             << "VELARO 2007, Version"
             << "Begründung"
             << "Stabilität"
             << "Andere Vorschläge innerhalb der Messtoleranz (±2° / ±1 mm)";
    for (const QString& warning : content.warnings) expected << warning.left(60);
    for (const QString& piece : expected) QVERIFY2(text.contains(piece.simplified()), qPrintable(piece));
    QCOMPARE(text.contains(QStringLiteral("mehr als zwei geraden")), content.warnings.size() == 2);

    const QStringList fonts = fontRows(run(QStringLiteral("pdffonts"), {pdf}));
    QVERIFY(!fonts.isEmpty());
    for (const QString& row : fonts) {
      const QStringList columns = row.split(u' ', Qt::SkipEmptyParts);
      QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == QStringLiteral("yes"), qPrintable(row));
    }

    const QImage first = renderedPage(pdf, 1, dir.filePath(QStringLiteral("first")));
    QVERIFY(!first.isNull());
    // Red only where a limit is exceeded; blue otherwise.
    QCOMPARE(textPixels(first, true) > 50, red);
    QCOMPARE(textPixels(first, false) > 50, !red);

    const ReportPages::Place drawing = ReportPages(content).drawingPlace();
    QVERIFY(drawing.page >= 0);
    const QImage page = renderedPage(pdf, drawing.page + 1, dir.filePath(QStringLiteral("drawing")));
    const double scale = kRenderDpi / 254.0;
    const QRect region = QRectF(drawing.rect.topLeft() * scale, drawing.rect.size() * scale).toRect();
    int inked = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
      for (int x = region.left(); x <= region.right(); ++x) inked += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
    QVERIFY2(inked > region.width() * region.height() / 50, qPrintable(QString::number(inked)));
  }

  // The Blickrichtungsdiagramm stands on the first page, named by the examination's date; with a
  // pre-operative examination both are drawn and named. The gaze block is 170 × 95 mm, so a unit of
  // the chart is 0.95 mm and its plot 66.5 mm square, 5.7 mm below the block's top and centred
  // across: its centre 20 + 85 = 105 mm from the page's left and 5.7 + 33.25 = 38.95 mm below the
  // block's top, at 66.5 / 60 = 1.108 mm a degree.
  void gazeDiagramOnTheFirstPage_data() {
    QTest::addColumn<bool>("followUp");
    QTest::addColumn<bool>("printer");
    QTest::newRow("examination alone") << false << false;
    QTest::newRow("follow-up") << true << false;
    QTest::newRow("follow-up, printer") << true << true;
  }

  void gazeDiagramOnTheFirstPage() {
    if (popplerMissing()) QSKIP("pdftotext or pdftoppm missing (poppler-utils)");
    QFETCH(bool, followUp);
    QFETCH(bool, printer);
    // ET 20 in the primary position and the right eye 10° higher in right gaze; after the
    // operation ET 4.
    ReportContent content = contentOf(QStringLiteral("hdpp=20 hdn=25 vdre=10"));
    if (followUp) {
      CaseRecord before;
      before.hdpp = 20;
      before.doexam = Date{2025, 11, 20};
      content = contentOf(QStringLiteral("hdpp=4 hdn=6"));
      addPreOperative(content, before);
    }
    const ReportPages::Place place = ReportPages(content).gazePlace();
    QCOMPARE(place.page, 0);
    QVERIFY(place.rect.left() >= 200 && place.rect.right() <= 1900 && place.rect.bottom() <= 2580);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
    if (printer) {
      QPrinter pdfPrinter(QPrinter::HighResolution);
      pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
      pdfPrinter.setOutputFileName(pdf);
      QVERIFY(renderReport(content, pdfPrinter));
    } else {
      QCOMPARE(writeReportPdf(content, pdf), QString());
    }
    keepForLooking(pdf, QString(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("-")) + ".pdf");
    const QString firstPage =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), pdf, QStringLiteral("-")})
            .simplified();
    const QStringList legend = followUp
                                   ? QStringList{"Voruntersuchung vom 20.11.2025", "Nachuntersuchung vom 03.02.2026",
                                                 "HD Nähe 6° (ET)", "HD Nähe 0°"}
                                   : QStringList{"Untersuchung vom 03.02.2026", "HD Nähe 25° (ET)"};
    for (const QString& text : legend + QStringList{"Blickrichtungsdiagramm", "Aufblick", "Rechtsblick"})
      QVERIFY2(firstPage.contains(text), qPrintable(text));
    QCOMPARE(firstPage.contains(QStringLiteral("Voruntersuchung")), followUp);

    const QImage page = renderedPage(pdf, 1, dir.filePath(QStringLiteral("first")));
    const double pixelsPerMm = kRenderDpi / 25.4;
    auto drawnAt = [&](double rightOfCentreMm, double aboveCentreMm, const QColor& colour) {
      const QPointF mmOnPage(105 + rightOfCentreMm, place.rect.top() / 10 + 38.95 - aboveCentreMm);
      return hasColour(page, mmOnPage * pixelsPerMm, colour);
    };
    // ET turns a point towards left gaze: 20° is 22.17 mm left of the centre, 4° 4.43 mm.
    QVERIFY(drawnAt(-22.17, 0, kBeforeStyle.colour));
    QCOMPARE(drawnAt(-4.43, 0, kAfterStyle.colour), followUp);
    // Right gaze, 15° right and 10° up: 16.63 mm right of the centre, 11.08 mm above it.
    if (!followUp) QVERIFY(drawnAt(16.63, 11.08, kBeforeStyle.colour));
  }

  // Extra sections follow the proposal, over as many pages as they need, each page numbered.
  void extraSectionsBreakOntoNumberedPages() {
    if (popplerMissing()) QSKIP("pdftotext missing (poppler-utils)");
    ReportContent content = contentOf(QStringLiteral("hdpp=20 hdn=25"));
    content.extraSections.clear();
    const int pagesBefore = ReportPages(content).pageCount();
    QStringList paragraphs;
    for (int i = 1; i <= 40; ++i)
      paragraphs << QStringLiteral("Absatz %1: ").arg(i) + QStringLiteral("Begründung des Vorschlags. ").repeated(12);
    content.extraSections = {{QStringLiteral("Begründung"), paragraphs}, {QStringLiteral("Alternativen"), {"Ende."}}};
    const int pages = ReportPages(content).pageCount();
    QVERIFY(pages >= pagesBefore + 2);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lang.pdf"));
    QCOMPARE(writeReportPdf(content, pdf), QString());
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const QStringList pageTexts = text.split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(pageTexts.size(), pages);
    for (int page = 1; page <= pages; ++page) {
      QVERIFY(pageTexts[page - 1].contains(QStringLiteral("Seite %1 von %2").arg(page).arg(pages)));
      QVERIFY(pageTexts[page - 1].contains(QStringLiteral("Datum, Unterschrift")));
    }
    QVERIFY(text.indexOf(QStringLiteral("Absatz 40")) < text.indexOf(QStringLiteral("Alternativen")));
    QVERIFY(text.indexOf(QStringLiteral("Operationsskizze")) < text.indexOf(QStringLiteral("Begründung")));
  }

  // Without a name the title and every page's foot say so; the examination date still follows.
  void unnamedPatientIsSaid() {
    if (popplerMissing()) QSKIP("pdftotext missing (poppler-utils)");
    ShownResult shown = shownCase(QStringLiteral("hdpp=20 hdn=25"));
    shown.name = QStringLiteral("Name");
    shown.firstname = QStringLiteral("Vorname");
    const ReportContent content =
        buildReportContent(shown, {limitWarningText(), reportDisclaimer()}, QDate(2026, 2, 4));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
    QCOMPARE(writeReportPdf(content, pdf), QString());
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const int pages = ReportPages(content).pageCount();
    QVERIFY(pages >= 2);
    QCOMPARE(text.count(QStringLiteral("Patient nicht angegeben, Untersuchung 03.02.2026")), pages);
    QVERIFY(!text.contains(QStringLiteral("–, –")));
    // The joiners that hold the Begründung's formula terms together stay unseen.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\|VD[ \\x{00A0}]Aufblick\\|"))), qPrintable(text));
    QVERIFY(!text.contains(QChar(0x2060)));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QStringLiteral("Befundbericht – Patient nicht angegeben")), qPrintable(info));
  }

  // The content is a plain struct that later chapters fill: one with nothing in it still makes a page.
  void emptyContentMakesOnePage() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("leer.pdf"));
    QCOMPARE(writeReportPdf(ReportContent{}, pdf), QString());
    QCOMPARE(ReportPages(ReportContent{}).pageCount(), 1);
  }

  // A folder in the way of the file and a file in the way of the folder: the user is told, naming
  // the file, and nothing is left behind.
  void failedSaveIsToldAndLeavesNoFile_data() {
    QTest::addColumn<QString>("blocker");  // made as a folder if it ends with "/", else as a file
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");  // "%1" for the temporary folder
    QTest::newRow("folder named like the file") << "Bericht.pdf/"
                                                << "Bericht.pdf"
                                                << "Unter diesem Namen gibt es bereits einen Ordner.";
    QTest::newRow("file in place of the folder") << "Akten"
                                                 << "Akten/Bericht.pdf"
                                                 << "„%1/Akten“ ist eine Datei, kein Ordner.";
    QTest::newRow("missing folder") << ""
                                    << "fehlt/Bericht.pdf"
                                    << "Der Ordner „%1/fehlt“ existiert nicht.";
  }

  void failedSaveIsToldAndLeavesNoFile() {
    QFETCH(QString, blocker);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    if (blocker.endsWith(u'/'))
      QVERIFY(QDir(dir.path()).mkdir(blocker.chopped(1)));
    else if (!blocker.isEmpty())
      QVERIFY(QFile(dir.filePath(blocker)).open(QIODevice::WriteOnly));
    const QStringList before = entriesOf(dir.path());
    const QString path = dir.filePath(target);
    QStringList messages;
    MessageBox::setAnswerer([&](const QString&, const QString& text) { messages << text; });
    SaveDialog::setChooser([&](const QString&, const QString&) { return path; });

    saveReport(nullptr, contentOf(QStringLiteral("hdpp=20 hdn=25")));

    QCOMPARE(messages,
             QStringList{QStringLiteral("Der Bericht konnte nicht als „%1“ gespeichert werden.\n%2")
                             .arg(QDir::toNativeSeparators(path), reason.arg(QDir::toNativeSeparators(dir.path())))});
    QCOMPARE(entriesOf(dir.path()), before);
    if (blocker.endsWith(u'/')) QCOMPARE(entriesOf(dir.filePath(blocker)), QStringList());
  }

  void readOnlyFolderIsTold() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("nur-lesen"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QFile probe(folder + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
      probe.remove();
      QSKIP("this user writes into read-only folders (root); the blocked paths above cover a refused open");
    }
    const QString reason = writeReportPdf(contentOf(QStringLiteral("hdpp=20 hdn=25")), folder + "/Bericht.pdf");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(reason, QStringLiteral("Sie haben keine Berechtigung, im Ordner „%1“ Dateien anzulegen.")
                         .arg(QDir::toNativeSeparators(folder)));
    QCOMPARE(entriesOf(folder), QStringList());
  }

  // A failed save is an error, not a notice: the message carries the error icon.
  void failedSaveShowsTheErrorIcon() {
    QTemporaryDir dir;
    SaveDialog::setChooser([&](const QString&, const QString&) { return dir.filePath(QStringLiteral("fehlt/B.pdf")); });
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      icon = box->icon();
      box->accept();
    });
    saveReport(nullptr, contentOf(QStringLiteral("hdpp=20")));
    SaveDialog::clearChooser();
    QCOMPARE(icon, QMessageBox::Critical);
  }

  // The disk fills up while the new report is written, early on or at its very last byte: the earlier
  // report stays as it was and no temporary file is left beside it.
  void earlierReportSurvivesAFailedSave() {
    const ReportContent content = contentOf(QStringLiteral("hdpp=20 hdn=25"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Befundbericht.pdf"));
    QCOMPARE(writeReportPdf(content, path), QString());
    const qint64 complete = QFileInfo(path).size();
    const QByteArray earlier("%PDF-1.4 the earlier report\n");
    for (const qint64 room : {qint64(4096), complete - 1}) {
      {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
      }
      QString reason;
      {
        const FileSizeLimit diskFull(static_cast<rlim_t>(room));
        reason = writeReportPdf(content, path);
      }
      QCOMPARE(reason, QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden."));
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), earlier);
      QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("Befundbericht.pdf")});
    }
  }
};

QTEST_MAIN(ReportPdfTest)
#include "report_pdf_test.moc"
