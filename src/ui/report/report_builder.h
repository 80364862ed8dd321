#pragma once

#include <QDate>
#include <QString>

#include "ui/entry/shown_result.h"
#include "ui/report/report_content.h"

namespace velaro::ui {

// The frame windows' texts that a report repeats.
struct ReportNotices {
  QString limitWarning;  // the limit warning window's text, lines ended by CR LF
  QString disclaimer;
};

// The report of what the working window shows, printed on `printedOn`.
ReportContent buildReportContent(const ShownResult& shown, const ReportNotices& notices, const QDate& printedOn);

// The report of a follow-up: `preOperative`, the examination its operation was recorded for, drawn
// under the shown findings in the Blickrichtungsdiagramm.
void addPreOperative(ReportContent& content, const CaseRecord& preOperative);

// "Befundbericht – " and the patient, as a document's title.
QString reportTitle(const ReportContent& content);

}  // namespace velaro::ui
