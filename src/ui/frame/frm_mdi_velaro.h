#pragma once

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QRect>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStyle;

namespace velaro::ui {

// The frame window: menu bar and the area that holds the child windows.
class FrmMDIVelaro : public QMainWindow {
  Q_OBJECT

 public:
  enum class Border { None, FixedDialog, FixedSingle };

  // Keys that no control of the working window takes, Alt+letter being its access keys.
  static inline const QKeySequence kExplanationKey{Qt::CTRL | Qt::Key_B};
  static inline const QKeySequence kReportPrintKey{Qt::CTRL | Qt::Key_P};
  static inline const QKeySequence kGazeKey{Qt::CTRL | Qt::Key_G};
  static inline const QKeySequence kAuditKey{Qt::CTRL | Qt::SHIFT | Qt::Key_A};
  static inline const QKeySequence kReportPdfKey{Qt::CTRL | Qt::SHIFT | Qt::Key_P};

  explicit FrmMDIVelaro(QWidget* parent = nullptr);

  // Shown maximised; restored, it is 9765 x 7515 twips centred on the screen.
  void open();

  // An empty child window in the area, discarded when closed; fill it with showChild().
  QMdiSubWindow* newChild(Border border);
  // Puts `content` into `child`, sizes the child to the content and shows it in front.
  void showChild(QMdiSubWindow* child, QWidget* content);
  // The same for a window with a fixed place and outer size in twips.
  void showChild(QMdiSubWindow* child, QWidget* content, const QRect& twipsGeometry);
  void bringToFront(QMdiSubWindow* child);

  QMdiArea* area() const { return area_; }

  // The entries of "&Datei" that act on the result, the report's and the answer to the practice
  // software, are offered while the working window shows a result.
  void setReportAvailable(bool available);
  // The status bar's line on how stable the last proposal is; empty clears it.
  void setStabilityText(const QString& text);
  QString stabilityText() const;

 signals:
  void inOutRequested();
  void reportPrintRequested();
  void reportPdfRequested();
  void endRequested();
  void rulesRequested();
  void programInfoRequested();
  void explanationRequested();
  void gazeRequested();
  void gdtAnswerRequested();
  void gdtSettingsRequested();
  void examinationSaveRequested();
  void examinationOpenRequested();
  void archiveBackupRequested();
  void archiveSettingsRequested();
  void auditRequested();
  // Emitted once the frame has closed its child windows and itself.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  static QRect restoredGeometry(const QRect& screen);
  void fitRestored();
  QAction* addMenuEntry(QMenu* menu, const QString& objectName, const QString& text, void (FrmMDIVelaro::*signal)(),
                        const QKeySequence& shortcut = {});
  void buildMenu();
  void addArchiveEntries();
  // "Eins&tellungen" (its T is free in the working window), after the other menus; created by the first entry that
  // needs it.
  QMenu* settingsMenu();
  void listChildWindows();
  void present(QMdiSubWindow* child);

  QMdiArea* area_;
  QLabel* stability_;
  QStyle* childFrameStyle_;
  QMenu* filesMenu_ = nullptr;
  QList<QAction*> reportEntries_;
  QList<QAction*> windowEntries_;
  bool restoredFitted_ = false;  // the first restore has been fitted
  bool fittingRestore_ = false;  // from the first restore until the state changes again
};

}  // namespace velaro::ui
