#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "engine/indication.h"
#include "form/form_model.h"
#include "ui/common/app_state.h"
#include "ui/common/window_host.h"
#include "ui/entry/entry_box.h"
#include "ui/entry/field_rules.h"
#include "ui/entry/form_layout.h"

class QKeySequence;
class QRadioButton;

namespace velaro::ui {

// The working window: the surgeon types the findings into its boxes, picks a fill mode or a
// diagnosis group and reads the proposed operations in its two output boxes.
class FrmInOut : public QWidget, private BoxEvents {
  Q_OBJECT

 public:
  FrmInOut(AppState& state, WindowHost& host, QWidget* parent = nullptr);
  ~FrmInOut() override;

  // Tab position of the grid box or near-angle box whose text changed last; empty until one did.
  std::optional<int> lastFieldTab() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Events of the input boxes (field_events.cpp).
  bool keyTyped(EntryBox& box, QChar key) override;
  void focusArrived(EntryBox& box) override;
  void focusLeft(EntryBox& box) override;
  void doubleClicked(EntryBox& box) override;
  void boxChanged(EntryBox& box);
  void storeValue(const EntryBox& box);
  bool leaveCheckPasses(EntryBox& box);
  void refuse(EntryBox& box, const QString& message);
  bool activeBoxAccepts();
  void focusNextSharing(const QKeySequence& key);

  // Fill modes (fill_modes.cpp).
  void copyTo(const EntryBox& source, const std::vector<FieldId>& targets);
  void fillModeSelected(const QString& mode);
  void mirrorFillModes();
  void mirrorBoxes();

  // Diagnosis groups and the option frame (group_options.cpp).
  void groupSelected(const QString& option);
  void mirrorGroups();
  void mirrorOptions();
  static void mirrorOption(QRadioButton& option, bool checked, bool enabled);

  // Commands (form_commands.cpp).
  void connectCommands();
  void loadSequence();
  void clearResult();
  void newData();
  void indication();
  void showResult(const IndicationOutput& out);
  void printout();

  EntryBox& box(FieldId id) const;
  QRadioButton& option(const QString& name) const;

  AppState& state_;
  WindowHost& host_;
  Controls controls_;
  form::FormModel model_;         // the option frame and which boxes take input; the widgets mirror it
  QPointer<EntryBox> refusing_;   // the box whose refusal is on its way to the user
  QPointer<EntryBox> activeBox_;  // the box the user is in and has not yet left
};

}  // namespace velaro::ui
