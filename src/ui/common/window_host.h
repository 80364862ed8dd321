#pragma once

#include <QString>

namespace velaro::ui {

// The frame's services that the working window asks for. The frame owns the auxiliary windows.
class WindowHost {
 public:
  virtual ~WindowHost() = default;

  virtual void openLimitWarning() = 0;                     // frmWarn
  virtual void openLabETWarning() = 0;                     // frmWarn2
  virtual void openRectiWarning(const QString& text) = 0;  // frmWarn3 with the composed text
  virtual void closeWarnings() = 0;                        // frmWarn, frmWarn2, frmWarn3
  virtual void closeAuxiliaryWindows() = 0;                // also frmSplash and frmRules
  virtual void endProgram() = 0;                           // "&Ende": close every window in order
};

}  // namespace velaro::ui
