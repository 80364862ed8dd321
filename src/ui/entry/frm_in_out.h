#pragma once

#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/indication.h"
#include "form/form_model.h"
#include "ui/common/app_state.h"
#include "ui/common/window_host.h"
#include "ui/entry/entry_box.h"
#include "ui/entry/form_layout.h"
#include "ui/entry/shown_result.h"

class QKeyEvent;
class QKeySequence;
class QRadioButton;

namespace velaro::ui {

// The working window: the surgeon types the findings into its boxes, picks a fill mode or a
// diagnosis group and reads the proposed operations in its two output boxes. Its state lives in a
// FormModel; the window forwards its events there and mirrors the model onto its widgets.
class FrmInOut : public QWidget, private BoxEvents {
  Q_OBJECT

 public:
  FrmInOut(AppState& state, WindowHost& host, QWidget* parent = nullptr);
  ~FrmInOut() override;

  // Tab position of the grid box or near-angle box whose text changed last; empty until one did.
  std::optional<int> lastFieldTab() const;
  // The result of the last "Indikation" of this case; empty before it and after "Neue Daten".
  const std::optional<IndicationResult>& lastResult() const { return model_.lastResult(); }
  // The boxes' texts as the user sees them.
  const form::FormModel& model() const { return model_; }
  // Fills every box from a stored record through the model's text entry, as typing would, and runs
  // "Indikation" when `indicate` is set.
  void openRecord(const CaseRecord& record, bool indicate);
  // "Indikation" as its button runs it; false when the box the user is in refused its entry.
  bool runIndication() { return indication(); }

  // Patients handed over by other programs (frm_in_out_patient.cpp).
  // Whether a measurement box holds other than its default: findings a new patient would discard.
  bool holdsFindings() const;
  // "Neue Daten", then each box given takes its text as if typed and is left through its own check.
  // Returns the first refusal, after which the window is cleared again; empty when all were taken.
  std::string_view enterPatient(std::initializer_list<std::pair<FieldId, std::u16string_view>> boxes);
  // The patient boxes' texts and values as they are now, placeholders included.
  void putPatient(ShownResult& result) const;

 signals:
  // An "Indikation" put its result on screen.
  void resultShown(const velaro::ui::ShownResult& result);
  // The output boxes were emptied: at "Neue Daten" and before each new result.
  void resultCleared();
  // A finding changed since the result on screen was computed (true), or the findings are those of
  // the result again, a new one is shown or none (false).
  void resultStaleChanged(bool stale);
  // "Neue Daten": the next entries are a new examination.
  void newDataStarted();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Events of the input boxes (frm_in_out_boxes.cpp).
  bool keyTyped(EntryBox& box, QChar key) override;
  void focusArrived(EntryBox& box) override;
  void focusLeft(EntryBox& box) override;
  void doubleClicked(EntryBox& box) override;
  void textEdited(EntryBox& box);
  void refuse(EntryBox& box, std::string_view message);
  void focusNextSharing(const QKeySequence& key);

  // The option frame and the mirror of the model (frm_in_out_options.cpp).
  void connectOptions();
  bool arrowKeyOnOption(QRadioButton& from, const QKeyEvent& key);
  void fillModeSelected(form::FillMode mode);
  void groupSelected(DiagGroup group);
  void mirror();
  void mirrorTexts();
  void mirrorOptions();
  void mirrorStale();
  void mirrorGroupTabStop();

  // Commands (frm_in_out_commands.cpp).
  void connectCommands();
  void loadSequence();
  void clearResult();
  void newData();
  void focusTheName();
  bool indication();
  void showResult(const IndicationResult& out);
  ShownResult shownResult(const IndicationResult& out) const;
  void printout();

  EntryBox& box(FieldId id) const;

  AppState& state_;
  WindowHost& host_;
  Controls controls_;
  form::FormModel model_;
  bool mirroring_ = false;       // the window itself is setting box texts: they are not edits
  bool staleMirrored_ = false;   // the model's resultStale() as last announced
  QPointer<EntryBox> refusing_;  // the box whose refusal is on its way to the user
};

}  // namespace velaro::ui
