#pragma once

#include <QStringList>

#include "ui/common/window_host.h"

// Records what the working window asks of the frame, in order.
struct FakeHost : velaro::ui::WindowHost {
  QStringList calls;
  void openLimitWarning() override { calls << "limit"; }
  void openLabETWarning() override { calls << "labET"; }
  void openRectiWarning(const QString& text) override { calls << "recti:" + text; }
  void closeWarnings() override { calls << "close"; }
  void closeAuxiliaryWindows() override { calls << "aux"; }
  void endProgram() override { calls << "end"; }
};
