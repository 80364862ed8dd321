#pragma once

#include <QString>

#include "gdt/exchange.h"

class QSettings;

namespace velaro::ui {

// What "Einstellungen › Praxissoftware (GDT)" sets, kept in the group [GDT] of the program's settings.
struct GdtSettings {
  QString folder;  // the exchange folder; empty: the program exchanges nothing
  gdt::Exchange exchange;
};

GdtSettings loadGdtSettings(const QSettings& settings);
void saveGdtSettings(QSettings& settings, const GdtSettings& gdt);

}  // namespace velaro::ui
