#pragma once

#include <QString>

#include "audit/audit_csv.h"

class QWidget;

namespace velaro::ui {

// Asks through the program's save dialog for a file, proposing `name` with the extension, and writes the table
// as the audit's CSV (semicolon, decimal comma, UTF-8 with BOM) or the widget as it is drawn as PNG. A failure
// is told in a message box; cancelling writes nothing.
void exportCsv(QWidget* parent, const audit::CsvTable& table, const QString& name);
void exportPng(QWidget* parent, QWidget* view, const QString& name);

}  // namespace velaro::ui
