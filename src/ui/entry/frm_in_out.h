#pragma once

#include <QWidget>

#include "ui/common/app_state.h"
#include "ui/common/window_host.h"

namespace velaro::ui {

// The working window: measurement boxes, fill modes, diagnosis groups and commands.
class FrmInOut : public QWidget {
  Q_OBJECT

 public:
  FrmInOut(AppState& state, WindowHost& host, QWidget* parent = nullptr);

 private:
  AppState& state_;
  WindowHost& host_;
};

}  // namespace velaro::ui
