#pragma once

#include <QDateTime>
#include <QString>

#include "archive/archive_values.h"
#include "casedata/case_record.h"

namespace velaro::ui {

// "TT.MM.JJJJ".
QString dateString(const Date& date);
// "Müller, Anna, geb. 12.05.1980".
QString patientText(const archive::Patient& patient);
// A saving time in the workstation's local time, "TT.MM.JJJJ HH:MM".
QString savedAtString(const QDateTime& utc);

}  // namespace velaro::ui
