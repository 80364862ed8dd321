#include "ui/entry/field_rules.h"

#include <QDate>
#include <QRegularExpression>

namespace velaro::ui {

namespace {

QString numberRefusal(const FieldSpec& field, const QString& text) {
  const NumberReading reading = readBoxNumber(text);
  if (!reading.whole) return qText(kNotANumberMessage);
  return field.windowAccepts(reading.value) ? QString() : qText(field.refusal);
}

// A letter field takes its letters in either case; the key becomes the whole text.
KeyOutcome letterKey(const FieldSpec& field, QChar key) {
  KeyOutcome outcome;
  if (key.toUpper().unicode() < 128 && field.acceptsLetter(std::string(1, char(key.toUpper().unicode()))))
    outcome.replaceText = QString(key);
  else
    outcome.message = qText(field.refusal);
  return outcome;
}

KeyOutcome emptying(bool emptyFirst) {
  KeyOutcome outcome;
  outcome.emptyFirst = emptyFirst;
  return outcome;
}

}  // namespace

FocusRule focusRule(Family family) {
  switch (family) {
    case Family::Angle:
      return FocusRule::EnableFillModes;
    case Family::Cyclo:
      return FocusRule::EnableColumnFillModes;
    case Family::Near:
      return FocusRule::DisableFillModes;
    case Family::Surname:
    case Family::FirstName:
    case Family::Date:
      return FocusRule::None;
    default:
      return FocusRule::SelectSingleValue;
  }
}

KeyOutcome keyOutcome(const FieldSpec& field, const QString& text, QChar key) {
  const bool full = field.limits.keyLength > 0 && text.size() >= field.limits.keyLength;
  switch (field.family) {
    case Family::Nrc:
    case Family::Sqe:
      return letterKey(field, key);
    case Family::Surname:
    case Family::FirstName:
    case Family::Date:
      return emptying(key == kBackspace);
    case Family::AxialLength:
      return emptying(key == kBackspace || full);
    default:
      return emptying(key == u'-' || key == u'+' || key == kBackspace || full);
  }
}

QString leaveRefusal(const FieldSpec& field, const QString& text) {
  switch (field.family) {
    case Family::Nrc:
    case Family::Sqe:
      return field.acceptsLetter(text.toUpper().toStdString()) ? QString() : qText(field.refusal);
    case Family::Surname:
    case Family::FirstName:
      return text.size() > field.limits.textLength ? qText(field.refusal) : QString();
    case Family::Date:
      return text == qText(field.defaultText) || parseDate(text) ? QString() : qText(field.refusal);
    default:
      return numberRefusal(field, text);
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
