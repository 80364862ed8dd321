/*
 * Formats archive values as the German texts shown in the archive windows.
 */
#include "ui/archive/archive_texts.h"

#include "course/course_dates.h"

namespace velaro::ui {

QString dateString(const Date& date) { return QString::fromStdString(course::dateText(date)); }

QString patientText(const archive::Patient& p) {
  // One arg call fills all three places in a single pass, so a percent sign in a name is not taken
  // for a placeholder.
  return QStringLiteral("%1, %2, geb. %3")
      .arg(QString::fromStdString(p.surname), QString::fromStdString(p.firstName), dateString(p.birthDate));
}

QString savedAtString(const QDateTime& utc) { return utc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")); }

}  // namespace velaro::ui
