#pragma once

#include <QObject>
#include <QPointer>
#include <initializer_list>
#include <optional>

#include "ui/common/app_state.h"
#include "ui/common/window_host.h"
#include "ui/entry/shown_result.h"
#include "ui/report/report_content.h"

class QMdiSubWindow;

namespace velaro::ui {

class ArchiveSession;
class FrmInOut;
class FrmMDIVelaro;
class FrmSplash;
class GdtExchange;
class WarningWindow;

// Opens and closes the program's windows and owns what lives for the whole run.
// Windows are created when opened and discarded when closed.
class Session : public QObject, public WindowHost {
  Q_OBJECT

 public:
  explicit Session(QObject* parent = nullptr);
  ~Session() override;

  // The disclaimer alone.
  void start();

  AppState& state() { return state_; }
  // The working window while it is open; its result on screen.
  FrmInOut* workingWindow() const;
  const std::optional<ShownResult>& shownResult() const { return shown_; }
  FrmMDIVelaro* frame() const;
  FrmSplash* splash() const;
  GdtExchange& gdt() const { return *gdt_; }

  void openSplash();
  // Closes the disclaimer and opens the working window, creating the frame on first use.
  void acknowledgeSplash();
  void openInOut();
  void openRules();
  void openExplanation();
  void refreshExplanation();
  // The working window's findings as they stand, in a window of their own that takes any size.
  void openGaze();
  // "Auswertung" over the archive of the settings; it audits at once.
  void openAudit();
  // "Programm&ende" of the menu.
  void endFromMenu();
  // The report of the result on screen, from the menu.
  void printReport();
  void saveReport();

  void openLimitWarning() override;
  void openLabETWarning() override;
  void openRectiWarning(const QString& text) override;
  void closeWarnings() override;
  void closeAuxiliaryWindows() override;
  void endProgram() override;

 signals:
  // No window is left; emitted once.
  void programEnded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FrmMDIVelaro* ensureFrame();
  // The frame's status line after each Indikation and after "Neue Daten".
  WarningWindow* openWarning(QPointer<QMdiSubWindow>& slot, WarningWindow* (*create)(), bool AppState::*hideFlag);
  // The disclaimer, then the children in the order given, then the frame; the program ends.
  void closeInOrderAndEnd(std::initializer_list<QPointer<QMdiSubWindow>*> children);
  void followResults(FrmInOut* form);
  void setShownResult(std::optional<ShownResult> result);
  void showResultState();
  QString statusText() const;
  bool reportAvailable() const;
  ReportContent reportContent() const;
  void closeSplash();
  void closeFrame();
  void splashClosed();
  void frameClosed();
  void endWhenNoWindowIsLeft();
  void finish();

  AppState state_;
  ArchiveSession* archive_;
  QPointer<FrmSplash> splash_;
  QPointer<FrmMDIVelaro> frame_;
  QPointer<QMdiSubWindow> inOut_;
  QPointer<QMdiSubWindow> rules_;
  QPointer<QMdiSubWindow> explanation_;
  QPointer<QMdiSubWindow> gaze_;
  QPointer<QMdiSubWindow> audit_;
  QPointer<QMdiSubWindow> warn_;
  QPointer<QMdiSubWindow> warn2_;
  QPointer<QMdiSubWindow> warn3_;
  std::optional<ShownResult> shown_;  // what the working window shows; the report's source
  GdtExchange* gdt_;                  // reads shown_, so it is made after it
  bool stale_ = false;                // a finding changed since shown_ was computed
  bool handingOver_ = false;          // the disclaimer closes while the frame is about to open
  bool ended_ = false;
};

}  // namespace velaro::ui
