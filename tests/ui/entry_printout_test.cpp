// The screen printout: page composition on a PDF printer, and "Ausdruck" without a printer.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "entry_fixture.h"
#include "ui/common/message_box.h"
#include "ui/common/save_dialog.h"
#include "ui/entry/frm_in_out.h"
#include "ui/entry/printout.h"

using namespace velaro::ui;

namespace {

// QImage leaves its pixels uninitialised, hence the fill. The fixed size and resolution keep the
// page test independent of the machine's real screen.
QImage syntheticScreen(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  image.setDotsPerMeterX(3780);  // 96 dpi
  image.setDotsPerMeterY(3780);
  return image;
}

}  // namespace

class EntryPrintoutTest : public QObject {
  Q_OBJECT

 private slots:
  // widthLimits names the side that reaches the page limit first. 1920 by 1080 has a ratio of
  // 1.78, wider than a landscape page, so its width is the limit; the square, with ratio 1, is
  // stopped by the height. A new row should keep clear of the page's own ratio, where the two
  // limits meet.
  void pageHoldsTheScaledImage_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("widthLimits");
    QTest::newRow("twice as wide as high") << QSize(2000, 1000) << true;
    QTest::newRow("full HD") << QSize(1920, 1080) << true;
    QTest::newRow("portrait") << QSize(1000, 1600) << false;
    QTest::newRow("square") << QSize(900, 900) << false;
  }

  void pageHoldsTheScaledImage() {
    QFETCH(QSize, screen);
    QFETCH(bool, widthLimits);
    QTemporaryDir dir;
    const QString file = dir.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // Portrait and greyscale are the opposite of what is checked after the call, so those checks
    // pass only if printScreenImage switches both settings itself.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setColorMode(QPrinter::GrayScale);

    const std::optional<QRectF> placed = printScreenImage(syntheticScreen(screen.width(), screen.height()), printer);

    QVERIFY(placed);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer.colorMode(), QPrinter::Color);
    // The corner is the same for every row, whatever the size or shape of the image.
    QCOMPARE(placed->topLeft(), QPointF(250, 75));
    // Read after the call, when the page is already landscape, so width() is the long side. The
    // image may take that side less 100 device units; for the square row both its sides come to
    // height() - 100.
    const double limit = widthLimits ? printer.width() - 100 : printer.height() - 100;
    QVERIFY(std::abs((widthLimits ? placed->width() : placed->height()) - limit) < 1.0);
    // The cast keeps the division in floating point: 1920 / 1080 in integers would give 1 instead
    // of 1.778.
    QVERIFY(std::abs(placed->width() / placed->height() - double(screen.width()) / screen.height()) < 1e-3);

    // The printer object still exists here, so the file has to be complete as soon as
    // printScreenImage returns.
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    int pages = 0;
    // The lookahead skips the page tree node, whose type is /Pages; without it a single page would
    // count as two.
    for (auto it = QRegularExpression(R"(/Type\s*/Page(?!s))").globalMatch(bytes); it.hasNext(); it.next()) ++pages;
    QCOMPARE(pages, 1);
    // The first captured number is the page width and the second its height, so this confirms
    // landscape in the written file and not just in the printer's settings.
    const QRegularExpressionMatch box = QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(bytes);
    QVERIFY(box.hasMatch());
    QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble());
  }

  void withoutPrinterTheProgramGoesOn() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is installed; nothing to print on it");
    QStringList messages;
    MessageBox::setAnswerer([&](const QString&, const QString& text) { messages << text; }, false);
    AppState state;
    FakeHost host;
    FrmInOut form(state, host);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(form.findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);

    // The click closes the warning windows and asks nothing else of the frame; above all, no "end"
    // is recorded.
    QCOMPARE(host.calls, QStringList{"close"});
    // Some platforms cannot grab the screen, so the test tries the same kind of grab to know which
    // text to expect. Either way exactly one message may appear.
    const bool screenGrabbed = !QGuiApplication::primaryScreen()->grabWindow(0).isNull();
    QCOMPARE(messages, QStringList{screenGrabbed ? "Es ist kein Drucker verfügbar. Soll die Bildschirmkopie "
                                                   "stattdessen als PDF-Datei gespeichert werden?"
                                                 : "Es konnte keine Bildschirmkopie erstellt werden. "
                                                   "Es wurde nichts gedruckt."});
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(form.isVisible());
    MessageBox::clearAnswerer();
  }

  // Without a printer the screen copy goes to a PDF file through the program's save dialog, which
  // proposes a name from the surname and the date of examination and gives the chosen name ".pdf"
  // when it does not end in it; a box still showing its placeholder adds nothing to the name.
  void withoutPrinterTheScreenCopyIsSavedAsPdf_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("examined");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    // The date typed as 1.2.2026 is padded to 01.02.2026 in the proposal, and the bare name
    // "kopie" gains its ending.
    QTest::newRow("name and date") << "Müller"
                                   << "1.2.2026"
                                   << "Bildschirmkopie_Müller_01.02.2026.pdf"
                                   << "kopie"
                                   << "kopie.pdf";
    // An ending in capitals already counts, so the name stays as chosen and does not become
    // "kopie.PDF.pdf".
    QTest::newRow("placeholders") << "Name"
                                  << "TT.MM.JJJJ"
                                  << "Bildschirmkopie.pdf"
                                  << "kopie.PDF"
                                  << "kopie.PDF";
    // The text after the last dot is "2026", which a test for just any suffix would take for a
    // file ending.
    QTest::newRow("a dotted date chosen without .pdf") << "Müller"
                                                       << "01.02.2026"
                                                       << "Bildschirmkopie_Müller_01.02.2026.pdf"
                                                       << "Müller_01.02.2026"
                                                       << "Müller_01.02.2026.pdf";
  }
  void withoutPrinterTheScreenCopyIsSavedAsPdf() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is installed; nothing to print on it");
    if (QGuiApplication::primaryScreen()->grabWindow(0).isNull()) QSKIP("no screen image on this platform");
    QFETCH(QString, surname);
    QFETCH(QString, examined);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    QStringList titles;
    QString proposedPath;
    // With true as the answer the program goes on to the save dialog, whereas the test above
    // passes false and stops at the question.
    MessageBox::setAnswerer([](const QString&, const QString&) {}, true);
    // Stands in for the dialog: it records what the program proposes and returns a path in the
    // temporary directory, which is removed with its contents at the end.
    SaveDialog::setChooser([&](const QString& title, const QString& proposed) {
      titles << title;
      proposedPath = proposed;
      return dir.filePath(chosen);
    });
    AppState state;
    FakeHost host;
    FrmInOut form(state, host);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QLineEdit*>("txtName")->setText(surname);
    form.findChild<QLineEdit*>("txtDoExam")->setText(examined);

    QTest::mouseClick(form.findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);

    QCOMPARE(titles, QStringList{"Bildschirmkopie speichern"});
    // QTEST fetches the "proposed" column itself. Only the file name is compared, so the proposed
    // folder is left open.
    QTEST(QFileInfo(proposedPath).fileName(), "proposed");
    QFETCH(QString, saved);
    QFile pdf(dir.filePath(saved));
    QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(pdf.fileName()));
    QVERIFY(pdf.readAll().startsWith("%PDF-"));
    // Exactly one file may exist, so a stray "kopie" beside "kopie.pdf" would fail here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{saved});
    SaveDialog::clearChooser();
    MessageBox::clearAnswerer();
  }
};

// Written out instead of QTEST_MAIN so that the environment variable is set before the application
// object exists and any printer is looked up.
int main(int argc, char** argv) {
  // Keep the print system from finding a real printer on the test machine.
  qputenv("CUPS_SERVER", "/nonexistent/velaro-test-cups.sock");
  QApplication app(argc, argv);
  EntryPrintoutTest test;
  // qExec returns a non-zero value when a test fails, which becomes the exit code the test runner
  // sees.
  return QTest::qExec(&test, argc, argv);
}

#include "entry_printout_test.moc"
