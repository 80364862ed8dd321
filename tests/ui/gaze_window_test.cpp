// The Blickrichtungsdiagramm window alone, and opened from the frame for the working window.
#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include "gaze/gaze_diagram.h"
#include "ui/common/message_box.h"
#include "ui/entry/frm_in_out.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"
#include "ui/gaze/frm_gaze.h"

using namespace velaro;
using namespace velaro::ui;

namespace {

const QColor kBefore(20, 50, 140);

bool near(QRgb pixel, const QColor& colour) {
  return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
             std::abs(qBlue(pixel) - colour.blue()) <
         30;
}

QMdiSubWindow* gazeChild(const FrmMDIVelaro& frame) {
  for (QMdiSubWindow* child : frame.area()->subWindowList())
    if (!child->isHidden() && child->widget()->objectName() == QStringLiteral("frmGaze")) return child;
  return nullptr;
}

void typeInto(FrmInOut* form, const char* boxName, const QString& text) {
  auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(boxName));
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
}

std::size_t at(gaze::Gaze gaze) { return static_cast<std::size_t>(gaze); }

struct OpenSession {
  Session session;
  FrmMDIVelaro* frame = nullptr;
  FrmInOut* form = nullptr;

  OpenSession() {
    MessageBox::setAnswerer([](const QString&, const QString&) {}, true);
    session.start();
    QTest::mouseClick(session.splash()->findChild<QWidget*>(QStringLiteral("lblKeyPress")), Qt::LeftButton);
    frame = session.frame();
    form = frame->findChild<FrmInOut*>();
  }
  ~OpenSession() { MessageBox::clearAnswerer(); }
  OpenSession(const OpenSession&) = delete;
  OpenSession& operator=(const OpenSession&) = delete;
};

}  // namespace

class GazeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // At 900 × 700 a unit is 7 px: the plot is 490 px from x 205 and y 42, its centre (450, 287),
  // 490 / 60 px a degree; ET 20 in the primary position lies 163 px left of the centre.
  void drawingFillsTheWindowAtAnySize() {
    CaseRecord record;
    record.hdpp = 20;
    FrmGaze window(gaze::gazeDiagram(gaze::findingsOf(record)));
    QCOMPARE(window.windowTitle(), QStringLiteral("VELARO 2007: Blickrichtungsdiagramm"));
    window.resize(900, 700);
    const QImage image = window.grab().toImage();
    QVERIFY(near(image.pixel(287, 287), kBefore));
    QVERIFY(near(image.pixel(899, 699), Qt::white));
  }

  void menuEntryOpensTheWorkingWindowsFindings() {
    OpenSession open;
    QAction* entry = open.frame->findChild<QAction*>(QStringLiteral("mnuGaze"));
    QCOMPARE(entry->text(), QStringLiteral("Blickrichtungs&diagramm"));
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    QVERIFY(open.frame->findChild<QMenu*>(QStringLiteral("mnuInfo"))->actions().contains(entry));
    typeInto(open.form, "txtHDPP", QStringLiteral("20"));
    entry->trigger();
    QMdiSubWindow* child = gazeChild(*open.frame);
    QVERIFY(child);
    auto* window = qobject_cast<FrmGaze*>(child->widget());
    QCOMPARE(*window->before().points[at(gaze::Gaze::Primary)], (gaze::Degrees{-20, 0}));
    // Resizable: the window follows its frame.
    child->resize(child->size() + QSize(200, 100));
    QCOMPARE(window->size(), child->contentsRect().size());
    // Opened again, the same window shows the findings as they stand: a box just emptied is left out.
    typeInto(open.form, "txtVDO", QString());
    QTest::keyClick(open.form->findChild<QLineEdit*>(QStringLiteral("txtVDO")), Qt::Key_Delete);
    entry->trigger();
    QCOMPARE(gazeChild(*open.frame), child);
    QVERIFY(!window->before().points[at(gaze::Gaze::Up)]);
  }

  // Ctrl+G typed in a box of the working window opens the diagram and leaves the box as it was;
  // no other entry of the frame takes the key, and the access key is the menu's own.
  void shortcutReachesTheFrameFromABox() {
    OpenSession open;
    QVERIFY(QTest::qWaitForWindowActive(open.frame));
    auto* box = open.form->findChild<QLineEdit*>(QStringLiteral("txtHDO"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(gazeChild(*open.frame));
    QCOMPARE(box->text(), QStringLiteral("0"));
    int taking = 0;
    for (const QAction* action : open.frame->findChildren<QAction*>())
      taking += action->shortcut() == QKeySequence(QStringLiteral("Ctrl+G")) ? 1 : 0;
    QCOMPARE(taking, 1);
    QList<QKeySequence> keys;
    for (const QAction* action : open.frame->findChild<QMenu*>(QStringLiteral("mnuInfo"))->actions()) {
      const QKeySequence key = QKeySequence::mnemonic(action->text());
      QVERIFY2(!keys.contains(key), qPrintable(action->text()));
      keys << key;
    }
  }
};

QTEST_MAIN(GazeWindowTest)
#include "gaze_window_test.moc"
