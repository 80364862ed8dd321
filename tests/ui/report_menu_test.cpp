// The report's entries in the frame's "&Datei": offered while the working window shows a result,
// and what they lead to.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "refusal_texts.h"
#include "ui/common/message_box.h"
#include "ui/common/save_dialog.h"
#include "ui/entry/frm_in_out.h"
#include "ui/frame/frm_explanation.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"

using namespace velaro::ui;

namespace {

QAction* entry(const FrmMDIVelaro& frame, const char* name) {
  return frame.findChild<QAction*>(QString::fromLatin1(name));
}

// Both report entries enabled, both disabled, or "mixed".
QString reportEntries(const FrmMDIVelaro& frame) {
  const bool print = entry(frame, "mnuReportPrint")->isEnabled();
  const bool pdf = entry(frame, "mnuReportPdf")->isEnabled();
  if (print != pdf) return QStringLiteral("mixed");
  return print ? QStringLiteral("enabled") : QStringLiteral("disabled");
}

FrmInOut* workingWindow(const FrmMDIVelaro& frame) { return frame.findChild<FrmInOut*>(); }

QStringList boxTexts(const FrmInOut* form) {
  QStringList texts;
  for (const auto* box : form->findChildren<QLineEdit*>()) texts << box->text();
  return texts;
}

// Both output boxes, visible or not.
QString outputText(const FrmInOut* form) {
  QString text;
  for (const char* box : {"txtHinweis", "txtIndikation"}) {
    const auto* output = form->findChild<QPlainTextEdit*>(QString::fromLatin1(box));
    text += (output->isVisible() ? QStringLiteral("shown: ") : QStringLiteral("hidden: ")) + output->toPlainText();
  }
  return text;
}

void click(FrmInOut* form, const char* button) {
  QTest::mouseClick(form->findChild<QAbstractButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

void typeInto(FrmInOut* form, const char* boxName, const QString& text) {
  auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(boxName));
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
}

// A session past the disclaimer, its messages collected.
struct OpenSession {
  Session session;
  QStringList messages;
  FrmMDIVelaro* frame = nullptr;

  OpenSession() {
    MessageBox::setAnswerer([this](const QString&, const QString& text) { messages << text; }, true);
    session.start();
    QTest::mouseClick(session.splash()->findChild<QWidget*>(QStringLiteral("lblKeyPress")), Qt::LeftButton);
    frame = session.frame();
    QVERIFY(QTest::qWaitForWindowActive(frame));
  }
  ~OpenSession() {
    MessageBox::clearAnswerer();
    SaveDialog::clearChooser();
  }
  OpenSession(const OpenSession&) = delete;
  OpenSession& operator=(const OpenSession&) = delete;
};

}  // namespace

class ReportMenuTest : public QObject {
  Q_OBJECT

 private slots:
  // Within "&Datei" each entry has its own letter; the report's B and P act only while the menu is
  // open, so in the working window Alt+B and Alt+P stay "&Begleitschielen" and "&Parese".
  void accessKeysClashWithNothing() {
    OpenSession open;
    QList<QKeySequence> keys;
    for (QAction* action : open.frame->findChild<QMenu*>(QStringLiteral("mnuFiles"))->actions()) {
      const QKeySequence key = QKeySequence::mnemonic(action->text());
      QVERIFY2(!keys.contains(key), qPrintable(action->text()));
      keys << key;
    }
    FrmInOut* form = workingWindow(*open.frame);
    bool asked = false;
    SaveDialog::setChooser([&](const QString&, const QString&) {
      asked = true;
      return QString();
    });
    // A chosen group leaves the others disabled: each key gets a fresh result.
    const std::pair<Qt::Key, const char*> windowKeys[] = {{Qt::Key_P, "optParese"}, {Qt::Key_B, "optBegleit"}};
    for (const auto& [key, option] : windowKeys) {
      click(form, "cmdNewData");
      click(form, "cmdIndication");
      QCOMPARE(reportEntries(*open.frame), QStringLiteral("enabled"));
      QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
      QTRY_VERIFY(form->findChild<QAbstractButton*>(QString::fromLatin1(option))->isChecked());
    }
    QVERIFY(!asked);
    QVERIFY(open.messages.isEmpty());
  }

  // F10 opens the menu bar from the working window, as on Windows, where Alt+I stays "&Indikation".
  void f10ReachesTheMenu() {
    OpenSession open;
    FrmInOut* form = workingWindow(*open.frame);
    auto* box = form->findChild<QLineEdit*>(QStringLiteral("txtHDPP"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F10);
    auto* files = open.frame->findChild<QMenu*>(QStringLiteral("mnuFiles"));
    QTRY_VERIFY(files->isVisible());
    QTest::keyClick(files, Qt::Key_Escape);
    QTRY_VERIFY(!files->isVisible());
  }

  // The Begründung and the report have keys of their own, which act from every control of the
  // working window and change none of its boxes; none of them is an access key of the window or of
  // the menus.
  void explanationAndReportHaveKeysNoControlTakes() {
    OpenSession open;
    FrmInOut* form = workingWindow(*open.frame);
    click(form, "cmdIndication");
    const std::pair<const char*, QKeySequence> keys[] = {
        {"mnuExplanation", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"mnuReportPrint", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnuReportPdf", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}};
    QList<QKeySequence> accessKeys;
    for (const auto* widget : form->findChildren<QAbstractButton*>())
      accessKeys << QKeySequence::mnemonic(widget->text());
    for (const auto* action : open.frame->findChildren<QAction*>())
      accessKeys << QKeySequence::mnemonic(action->text());
    QVERIFY(accessKeys.contains(QKeySequence(Qt::ALT | Qt::Key_I)));
    SaveDialog::setChooser([](const QString&, const QString&) { return QString(); });
    const QStringList texts = boxTexts(form);
    QList<QWidget*> controls;
    for (QWidget* control : form->findChildren<QWidget*>())
      if (control->isVisible() && control->isEnabled() && control->focusPolicy() & Qt::TabFocus) controls << control;
    for (const auto& [name, key] : keys) {
      QVERIFY2(!accessKeys.contains(key), name);
      QCOMPARE(entry(*open.frame, name)->shortcut(), key);
      QSignalSpy triggered(entry(*open.frame, name), &QAction::triggered);
      int pressed = 0;
      for (QWidget* control : controls) {
        control->setFocus();
        if (QApplication::focusWidget() != control) continue;  // an option the window keeps the focus from
        QTest::keySequence(control, key);
        ++pressed;
      }
      QVERIFY(pressed > 40);
      QVERIFY2(triggered.count() == pressed, name);
    }
    QCOMPARE(boxTexts(form), texts);
  }

  // From the start until an "Indikation" shows a result; again after "Neue Daten", after a refused
  // "Indikation" and once the working window is closed and opened anew.
  void entriesAreOfferedWhileAResultIsShown() {
    OpenSession open;
    FrmInOut* form = workingWindow(*open.frame);
    QCOMPARE(reportEntries(*open.frame), QStringLiteral("disabled"));

    click(form, "cmdIndication");
    QCOMPARE(reportEntries(*open.frame), QStringLiteral("enabled"));
    click(form, "cmdNewData");
    QCOMPARE(reportEntries(*open.frame), QStringLiteral("disabled"));

    typeInto(form, "txtHDPP", QStringLiteral("51"));
    click(form, "cmdIndication");
    QTRY_COMPARE(open.messages, QStringList{QString::fromUtf8(velaro::refusal::kAngle)});
    QCOMPARE(reportEntries(*open.frame), QStringLiteral("disabled"));
    typeInto(form, "txtHDPP", QStringLiteral("20"));
    click(form, "cmdIndication");
    QCOMPARE(reportEntries(*open.frame), QStringLiteral("enabled"));

    form->parentWidget()->close();
    QCOMPARE(reportEntries(*open.frame), QStringLiteral("disabled"));
    entry(*open.frame, "mnuInOut")->trigger();
    QVERIFY(workingWindow(*open.frame) != nullptr);
    QCOMPARE(reportEntries(*open.frame), QStringLiteral("disabled"));
  }

  // The file is proposed under the patient's name and examination date as the boxes hold them now;
  // it holds what the window showed after "Indikation" with the patient named now.
  void pdfHoldsTheResultOnScreenAndTheCurrentPatient() {
    OpenSession open;
    FrmInOut* form = workingWindow(*open.frame);
    typeInto(form, "txtName", QStringLiteral("Alt"));
    typeInto(form, "txtDoExam", QStringLiteral("02.02.2026"));
    typeInto(form, "txtHDPP", QStringLiteral("20"));
    typeInto(form, "txtHDN", QStringLiteral("25"));
    click(form, "cmdIndication");
    const QString shown = form->findChild<QPlainTextEdit*>(QStringLiteral("txtIndikation"))->toPlainText();
    typeInto(form, "txtName", QStringLiteral("Muster"));
    typeInto(form, "txtDoExam", QStringLiteral("03.02.2026"));
    QCOMPARE(reportEntries(*open.frame), QStringLiteral("enabled"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bericht.pdf"));
    QString proposed;
    SaveDialog::setChooser([&](const QString&, const QString& path) {
      proposed = path;
      return file;
    });
    entry(*open.frame, "mnuReportPdf")->trigger();

    QVERIFY2(proposed.endsWith(QStringLiteral("/Befundbericht_Muster_03.02.2026.pdf")), qPrintable(proposed));
    QVERIFY(QFile::exists(file));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      QSKIP("pdftotext missing (poppler-utils): the file's text is not read");
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& line : shown.split(u'\n', Qt::SkipEmptyParts))
      QVERIFY2(content.contains(line), qPrintable(line));
    QVERIFY(content.contains(QStringLiteral("Muster")));
    QVERIFY(content.contains(QStringLiteral("03.02.2026")));
    QVERIFY(!content.contains(QStringLiteral("Alt")));
    QVERIFY(!content.contains(QStringLiteral("02.02.2026")));
    // Without the archive the Blickrichtungsdiagramm draws the findings shown, named by their date.
    QVERIFY(content.contains(QStringLiteral("Untersuchung vom 03.02.2026")));
    QVERIFY(!content.contains(QStringLiteral("Voruntersuchung")));
  }

  // A finding changed after "Indikation": the output boxes keep the proposal, the status bar and the
  // Begründung say it belongs to earlier findings, and no report is offered until the findings are
  // those of the proposal again or the next "Indikation".
  void aChangedFindingMarksTheProposalAsStale() {
    OpenSession open;
    FrmInOut* form = workingWindow(*open.frame);
    typeInto(form, "txtHDPP", QStringLiteral("20"));
    click(form, "cmdIndication");
    const QString proposal = outputText(form);
    const QString stability = open.frame->stabilityText();
    QVERIFY(!stability.isEmpty());
    entry(*open.frame, "mnuExplanation")->trigger();
    auto* explanation = open.frame->findChild<FrmExplanation*>();
    const QString stale = QStringLiteral(
        "Befund geändert: Der angezeigte Vorschlag gehört zu den früheren Befunden. Neuer Vorschlag mit „Indikation“.");
    QVERIFY(!explanation->text().startsWith(stale));

    const char* changes[][2] = {{"txtHDPP", "25"}, {"txtHDN", "5"}, {"txtSQE", "L"}};
    for (const auto& [box, text] : changes) {
      const QString before = form->findChild<QLineEdit*>(QString::fromLatin1(box))->text();
      typeInto(form, box, QString::fromLatin1(text));
      QCOMPARE(reportEntries(*open.frame), QStringLiteral("disabled"));
      QCOMPARE(open.frame->stabilityText(), stale);
      QVERIFY2(explanation->text().startsWith(stale), box);
      QCOMPARE(outputText(form), proposal);
      typeInto(form, box, before);
      QCOMPARE(reportEntries(*open.frame), QStringLiteral("enabled"));
      QCOMPARE(open.frame->stabilityText(), stability);
      QVERIFY(!explanation->text().startsWith(stale));
    }

    click(form, "optParese");
    QCOMPARE(reportEntries(*open.frame), QStringLiteral("disabled"));
    QCOMPARE(open.frame->stabilityText(), stale);
    click(form, "cmdIndication");
    QCOMPARE(reportEntries(*open.frame), QStringLiteral("enabled"));
    QVERIFY(open.frame->stabilityText() != stale);
    QVERIFY(!explanation->text().startsWith(stale));
    QVERIFY(open.messages.isEmpty());
  }

  void withoutPrinterThePdfIsOffered() {
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed; the print dialog would open");
    OpenSession open;
    click(workingWindow(*open.frame), "cmdIndication");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bericht.pdf"));
    SaveDialog::setChooser([&](const QString&, const QString&) { return file; });

    entry(*open.frame, "mnuReportPrint")->trigger();

    QCOMPARE(open.messages,
             QStringList{QStringLiteral("Es ist kein Drucker verfügbar. Soll der Bericht stattdessen als "
                                        "PDF-Datei gespeichert werden?")});
    QVERIFY(QFile::exists(file));
  }
};

int main(int argc, char** argv) {
  // Keep the print system from finding a real printer on the test machine.
  qputenv("CUPS_SERVER", "/nonexistent/velaro-test-cups.sock");
  QApplication app(argc, argv);
  ReportMenuTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "report_menu_test.moc"
