#include "ui/entry/frm_in_out.h"

namespace velaro::ui {

FrmInOut::FrmInOut(AppState& state, WindowHost& host, QWidget* parent) : QWidget(parent), state_(state), host_(host) {
  setWindowTitle(QStringLiteral("VELARO 2007"));
}

}  // namespace velaro::ui
