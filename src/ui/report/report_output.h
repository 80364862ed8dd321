#pragma once

#include <QString>

#include "ui/report/report_content.h"

class QWidget;

namespace velaro::ui {

// "Bericht als PDF speichern …": asks for the file, proposing the report's name in the documents
// folder, and writes it. A failure is told naming the file and the reason.
void saveReport(QWidget* parent, const ReportContent& content);

// "Bericht drucken …": the print dialog, then the pages on the chosen printer. Without any printer
// the user is told and may save the report as a PDF file instead.
void printReport(QWidget* parent, const ReportContent& content);

// Writes the report to `path` by way of a temporary file in the same folder that replaces the
// target only once it is complete: a failure leaves no new file and an earlier one untouched.
// Returns why it failed, in German, or an empty string.
QString writeReportPdf(const ReportContent& content, const QString& path);

}  // namespace velaro::ui
