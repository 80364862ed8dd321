#include "ui/entry/field_rules.h"

#include <QDate>
#include <QRegularExpression>
#include <cstdlib>

namespace velaro::ui {

namespace {

const QString kNotANumber = QStringLiteral("Bitte nur Zahlen eingeben!");
const QString kNrcOnly = QStringLiteral("Bitte nur (J)a oder (N)ein eingeben!");
const QString kSqeOnly = QStringLiteral("Bitte nur (R)echts, (L)inks oder (B)eide eingeben!");

struct Range {
  int lowest;  // smallest accepted absolute value
  int highest;
  QString message;
};

Range rangeOf(Family family) {
  switch (family) {
    case Family::Cyclo:
      return {0, 50, QStringLiteral("Nur Zahlen von -50 to +50 [°]zulässig!")};
    case Family::Excursion:
      return {0, 11, QStringLiteral("Nur Zahlen von -11 bis +11 [mm] zulässig!")};
    case Family::Elevation:
      return {0, 8, QStringLiteral("Nur Zahlen von -8 bis +8 [mm] zulässig!")};
    case Family::AxialLength:
      return {17, 35, QStringLiteral("Nur Zahlen von 17 bis 35 [mm]zulässig!")};
    default:
      return {0, 50, QStringLiteral("Nur Zahlen von -50 bis +50 [°] zulässig!")};
  }
}

QString numberRefusal(Family family, const QString& text) {
  const NumberReading reading = readBoxNumber(text);
  if (!reading.whole) return kNotANumber;
  int magnitude = std::abs(int{reading.value});
  Range range = rangeOf(family);
  return magnitude < range.lowest || magnitude > range.highest ? range.message : QString();
}

KeyOutcome letterKey(QChar key, const QString& letters, const QString& message) {
  KeyOutcome outcome;
  if (letters.contains(key))
    outcome.replaceText = QString(key);
  else
    outcome.message = message;
  return outcome;
}

KeyOutcome emptying(bool emptyFirst) {
  KeyOutcome outcome;
  outcome.emptyFirst = emptyFirst;
  return outcome;
}

}  // namespace

const FamilyRules& familyRules(Family family) {
  static const FamilyRules angle{3, QStringLiteral("0"), FocusRule::EnableFillModes};
  static const FamilyRules cyclo{3, QStringLiteral("0"), FocusRule::EnableColumnFillModes};
  static const FamilyRules near{3, QStringLiteral("0"), FocusRule::DisableFillModes};
  static const FamilyRules head{3, QStringLiteral("0"), FocusRule::SelectSingleValue};
  static const FamilyRules excursion{3, QStringLiteral("10"), FocusRule::SelectSingleValue};
  static const FamilyRules elevation{3, QStringLiteral("7"), FocusRule::SelectSingleValue};
  static const FamilyRules axial{2, QStringLiteral("24"), FocusRule::SelectSingleValue};
  static const FamilyRules nrc{1, QStringLiteral("N"), FocusRule::SelectSingleValue};
  static const FamilyRules sqe{1, QStringLiteral("R"), FocusRule::SelectSingleValue};
  static const FamilyRules surname{0, QStringLiteral("Name"), FocusRule::None};
  static const FamilyRules firstName{0, QStringLiteral("Vorname"), FocusRule::None};
  static const FamilyRules date{0, QString(), FocusRule::None};
  switch (family) {
    case Family::Angle:
      return angle;
    case Family::Cyclo:
      return cyclo;
    case Family::Near:
      return near;
    case Family::HeadPosture:
      return head;
    case Family::Excursion:
      return excursion;
    case Family::Elevation:
      return elevation;
    case Family::AxialLength:
      return axial;
    case Family::Nrc:
      return nrc;
    case Family::Sqe:
      return sqe;
    case Family::Surname:
      return surname;
    case Family::FirstName:
      return firstName;
    case Family::Date:
      return date;
  }
  return date;
}

KeyOutcome keyOutcome(Family family, const QString& text, QChar key) {
  switch (family) {
    case Family::Nrc:
      return letterKey(key, QStringLiteral("JjNn"), kNrcOnly);
    case Family::Sqe:
      return letterKey(key, QStringLiteral("RrLlBb"), kSqeOnly);
    case Family::Surname:
    case Family::FirstName:
    case Family::Date:
      return emptying(key == kBackspace);
    case Family::AxialLength:
      return emptying(key == kBackspace || text.size() >= familyRules(family).maxLength);
    default:
      return emptying(key == u'-' || key == u'+' || key == kBackspace || text.size() >= familyRules(family).maxLength);
  }
}

QString leaveRefusal(Family family, const QString& text) {
  switch (family) {
    case Family::Nrc:
      return text.toUpper() == u"J" || text.toUpper() == u"N" ? QString() : kNrcOnly;
    case Family::Sqe:
      return QStringList{"R", "L", "B"}.contains(text.toUpper()) ? QString() : kSqeOnly;
    case Family::Surname:
      return text.size() > 30 ? QStringLiteral("Input must not exceed 30 characters!") : QString();
    case Family::FirstName:
      return text.size() > 20 ? QStringLiteral("Bitte nicht mehr als 20 Zeichen eingeben!") : QString();
    case Family::Date:
      return text == kDatePrompt || parseDate(text) ? QString()
                                                    : QStringLiteral("Bitte korrektes Datum als TT.MM.JJJJ eingeben!");
    default:
      return numberRefusal(family, text);
  }
}

NumberReading readBoxNumber(const QString& text) { return readNumber(text.toStdString()); }

QString visibleText(const QString& text) {
  QString visible;
  visible.reserve(text.size());
  for (QChar c : text) {
    switch (c.category()) {
      case QChar::Separator_Space:
      case QChar::Separator_Line:
      case QChar::Separator_Paragraph:
        visible += u' ';
        break;
      case QChar::Other_Control:
        // Tabs and line breaks separate like blanks; other control characters show nothing.
        if (QStringView(u"\t\n\v\f\r\u0085").contains(c)) visible += u' ';
        break;
      case QChar::Other_Format:
        break;
      default:
        visible += c;
    }
  }
  return visible;
}

std::optional<Date> parseDate(const QString& text) {
  static const QRegularExpression dayMonthYear(QStringLiteral(R"(^\s*([0-9]{1,2})\.([0-9]{1,2})\.([0-9]{4})\s*$)"));
  QRegularExpressionMatch match = dayMonthYear.match(text);
  if (!match.hasMatch()) return std::nullopt;
  int day = match.captured(1).toInt();
  int month = match.captured(2).toInt();
  int year = match.captured(3).toInt();
  if (!QDate(year, month, day).isValid()) return std::nullopt;
  return Date{year, month, day};
}

}  // namespace velaro::ui
