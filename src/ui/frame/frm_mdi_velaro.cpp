#include "ui/frame/frm_mdi_velaro.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <optional>

#include "ui/common/colours.h"
#include "ui/common/display.h"
#include "ui/common/program_name.h"
#include "ui/common/twips.h"
#include "ui/frame/artwork.h"
#include "ui/frame/command_mnemonics.h"

namespace velaro::ui {

namespace {

// The caption credits the program's team, no single person.
const QString kFrameCaption = programName() + QStringLiteral(" - VELARO-Entwicklerteam");

Qt::WindowFlags childFlags(FrmMDIVelaro::Border border) {
  if (border == FrmMDIVelaro::Border::None) return Qt::SubWindow | Qt::FramelessWindowHint;
  Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (border == FrmMDIVelaro::Border::FixedSingle) flags |= Qt::WindowSystemMenuHint;
  return flags;
}

// The border and title bar the child windows were laid out with, 3 and 19 pixels at 96 dpi, so that
// their controls near the lower edge stay inside the client area their places assume.
class ChildFrameStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_MdiSubWindowFrameWidth:
        return 3;
      case PM_TitleBarHeight:
        return 22;  // title bar and upper border, 19 + 3
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
  // Without it the child window would add an upper border of its own below the title bar's.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    return hint == SH_TitleBar_NoBorder ? 1 : QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// A window of fixed size offers in its title-bar menu what a fixed dialog offers: moving and closing.
void offerMoveAndCloseOnly(QMdiSubWindow* child) {
  QMenu* menu = child->systemMenu();
  if (!menu) return;
  const QStringList offered{QMdiSubWindow::tr("&Move"), QMdiSubWindow::tr("&Close")};
  for (QAction* entry : menu->actions())
    if (!offered.contains(entry->text())) menu->removeAction(entry);
}

}  // namespace

FrmMDIVelaro::FrmMDIVelaro(QWidget* parent)
    : QMainWindow(parent),
      area_(new QMdiArea(this)),
      stability_(new QLabel(this)),
      childFrameStyle_(new ChildFrameStyle) {
  childFrameStyle_->setParent(this);
  setObjectName(QStringLiteral("frmMDIVelaro"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kFrameCaption);
  setWindowIcon(programIcon());
  area_->setBackground(kActiveBorder);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  buildMenu();
  // A permanent label rather than a status message, which the menus' hover texts would wipe out.
  stability_->setObjectName(QStringLiteral("lblStability"));
  statusBar()->setObjectName(QStringLiteral("staFrame"));
  statusBar()->addWidget(stability_, 1);
  new CommandMnemonics(area_);
}

void FrmMDIVelaro::setStabilityText(const QString& text) { stability_->setText(text); }

QString FrmMDIVelaro::stabilityText() const { return stability_->text(); }

void FrmMDIVelaro::open() {
  // Without a window manager nothing maximises the window: the whole screen is its normal size then.
  if (const QScreen* screen = this->screen())
    setGeometry(windowManagerRunning() ? restoredGeometry(screen->availableGeometry()) : screen->availableGeometry());
  showMaximized();
}

QRect FrmMDIVelaro::restoredGeometry(const QRect& screen) {
  QRect outer({}, twipsSize(9765, 7515));
  outer.moveCenter(screen.center());
  return outer;
}

// The outer size is what counts. The window manager may announce the restored state before it has
// set the border of the restored frame, so the first restore is fitted again each time the border
// changes, until the state changes once more.
void FrmMDIVelaro::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  fittingRestore_ =
      !restoredFitted_ && (change->oldState() & Qt::WindowMaximized) && windowState() == Qt::WindowNoState;
  if (!fittingRestore_) return;
  restoredFitted_ = true;
  fitRestored();
}

bool FrmMDIVelaro::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  if (fittingRestore_ && isFrameExtentsChange(eventType, message)) {
    // Maximising again, the manager sets the new border before the toolkit reports the new state:
    // fitting the restored size then would undo the maximise.
    if (maximisedOnDisplay(*this))
      fittingRestore_ = false;
    else
      fitRestored();
  }
  return QMainWindow::nativeEvent(eventType, message, result);
}

void FrmMDIVelaro::fitRestored() {
  const QScreen* screen = this->screen();
  const std::optional<QMargins> border = frameExtents(*this);
  if (screen && border) setGeometry(restoredGeometry(screen->availableGeometry()).marginsRemoved(*border));
}

QMdiSubWindow* FrmMDIVelaro::newChild(Border border) {
  auto* child = new QMdiSubWindow(nullptr, childFlags(border));
  child->setAttribute(Qt::WA_DeleteOnClose);
  child->setStyle(childFrameStyle_);
  if (border != Border::None) offerMoveAndCloseOnly(child);
  area_->addSubWindow(child);
  return child;
}

void FrmMDIVelaro::showChild(QMdiSubWindow* child, QWidget* content) {
  child->setWidget(content);
  child->setWindowIcon(content->windowIcon());
  child->setFixedSize(content->size().grownBy(child->contentsMargins()));
  present(child);
}

void FrmMDIVelaro::showChild(QMdiSubWindow* child, QWidget* content, const QRect& twipsGeometry) {
  child->setWidget(content);
  child->setWindowIcon(content->windowIcon());
  child->setFixedSize(twipsSize(twipsGeometry.width(), twipsGeometry.height()));
  child->move(twipsPoint(twipsGeometry.x(), twipsGeometry.y()));
  present(child);
}

void FrmMDIVelaro::present(QMdiSubWindow* child) {
  child->show();
  bringToFront(child);
}

void FrmMDIVelaro::bringToFront(QMdiSubWindow* child) {
  child->raise();
  area_->setActiveSubWindow(child);
}

void FrmMDIVelaro::closeEvent(QCloseEvent* event) {
  area_->closeAllSubWindows();
  QMainWindow::closeEvent(event);
  emit closed();
}

QAction* FrmMDIVelaro::addMenuEntry(QMenu* menu, const QString& objectName, const QString& text,
                                    void (FrmMDIVelaro::*signal)(), const QKeySequence& shortcut) {
  QAction* entry = menu->addAction(text);
  entry->setObjectName(objectName);
  entry->setShortcut(shortcut);
  connect(entry, &QAction::triggered, this, signal);
  return entry;
}

void FrmMDIVelaro::buildMenu() {
  filesMenu_ = menuBar()->addMenu(QStringLiteral("&Datei"));
  filesMenu_->setObjectName(QStringLiteral("mnuFiles"));
  addMenuEntry(filesMenu_, QStringLiteral("mnuInOut"), QStringLiteral("&Indikation"), &FrmMDIVelaro::inOutRequested);
  addArchiveEntries();
  reportEntries_ = {
      addMenuEntry(filesMenu_, QStringLiteral("mnuReportPrint"), QStringLiteral("&Bericht drucken …"),
                   &FrmMDIVelaro::reportPrintRequested, kReportPrintKey),
      addMenuEntry(filesMenu_, QStringLiteral("mnuReportPdf"), QStringLiteral("Bericht als &PDF speichern …"),
                   &FrmMDIVelaro::reportPdfRequested, kReportPdfKey),
      addMenuEntry(filesMenu_, QStringLiteral("mnuGdtAnswer"), QStringLiteral("Er&gebnis an Praxissoftware"),
                   &FrmMDIVelaro::gdtAnswerRequested)};
  setReportAvailable(false);
  addMenuEntry(filesMenu_, QStringLiteral("mnuEnd"), QStringLiteral("Programm&ende"), &FrmMDIVelaro::endRequested);
  connect(filesMenu_, &QMenu::aboutToShow, this, &FrmMDIVelaro::listChildWindows);

  QMenu* info = menuBar()->addMenu(QStringLiteral("&Information"));
  info->setObjectName(QStringLiteral("mnuInfo"));
  addMenuEntry(info, QStringLiteral("mnuRules"), QStringLiteral("&Regeln, Hinweise"), &FrmMDIVelaro::rulesRequested);
  addMenuEntry(info, QStringLiteral("mnuProgramInfo"), QStringLiteral("&Programminfo"),
               &FrmMDIVelaro::programInfoRequested);
  addMenuEntry(info, QStringLiteral("mnuExplanation"), QStringLiteral("&Begründung"),
               &FrmMDIVelaro::explanationRequested, kExplanationKey);
  // The working window gives Alt+I to "&Indikation"; F10 reaches the menu as on Windows.
  auto* toMenu = new QShortcut(Qt::Key_F10, this);
  connect(toMenu, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(filesMenu_->menuAction()); });
  addMenuEntry(info, QStringLiteral("mnuGaze"), QStringLiteral("Blickrichtungs&diagramm"), &FrmMDIVelaro::gazeRequested,
               kGazeKey);
  addMenuEntry(info, QStringLiteral("mnuAudit"), QStringLiteral("&Auswertung …"), &FrmMDIVelaro::auditRequested,
               kAuditKey);

  addMenuEntry(settingsMenu(), QStringLiteral("mnuArchiveSettings"), QStringLiteral("&Archiv …"),
               &FrmMDIVelaro::archiveSettingsRequested);
  addMenuEntry(settingsMenu(), QStringLiteral("mnuGdtSettings"), QStringLiteral("Praxissoftware (&GDT) …"),
               &FrmMDIVelaro::gdtSettingsRequested);
}

// The case archive's entries; no box of the working window edits with Ctrl+S or Ctrl+O.
void FrmMDIVelaro::addArchiveEntries() {
  addMenuEntry(filesMenu_, QStringLiteral("mnuExamSave"), QStringLiteral("Untersuchung &speichern"),
               &FrmMDIVelaro::examinationSaveRequested, QKeySequence(Qt::CTRL | Qt::Key_S));
  addMenuEntry(filesMenu_, QStringLiteral("mnuExamOpen"), QStringLiteral("Untersuchung ö&ffnen …"),
               &FrmMDIVelaro::examinationOpenRequested, QKeySequence(Qt::CTRL | Qt::Key_O));
  addMenuEntry(filesMenu_, QStringLiteral("mnuArchiveBackup"), QStringLiteral("Archiv si&chern …"),
               &FrmMDIVelaro::archiveBackupRequested);
}

// Alt+E stays with the working window's "&Einzelwerte" and "&Ende".
QMenu* FrmMDIVelaro::settingsMenu() {
  if (auto* menu = menuBar()->findChild<QMenu*>(QStringLiteral("mnuSettings"))) return menu;
  QMenu* menu = menuBar()->addMenu(QStringLiteral("Eins&tellungen"));
  menu->setObjectName(QStringLiteral("mnuSettings"));
  return menu;
}

void FrmMDIVelaro::setReportAvailable(bool available) {
  for (QAction* entry : reportEntries_) entry->setEnabled(available);
}

// The open child windows follow the fixed entries of "&Datei", numbered, the active one ticked.
void FrmMDIVelaro::listChildWindows() {
  qDeleteAll(windowEntries_);
  windowEntries_.clear();
  int number = 0;
  for (QMdiSubWindow* child : area_->subWindowList(QMdiArea::CreationOrder)) {
    if (child->isHidden()) continue;
    if (windowEntries_.isEmpty()) windowEntries_.append(filesMenu_->addSeparator());
    QAction* entry = filesMenu_->addAction(QStringLiteral("&%1 %2").arg(++number).arg(child->windowTitle()));
    entry->setCheckable(true);
    entry->setChecked(child == area_->activeSubWindow());
    connect(entry, &QAction::triggered, child, [this, child] { bringToFront(child); });
    windowEntries_.append(entry);
  }
}

}  // namespace velaro::ui
