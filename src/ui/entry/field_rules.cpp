/*
 * Connects the Qt boxes to the Qt-free entry rules: texts go in as UTF-16 views, and messages and
 * replacement texts come back as QString. The views borrow the caller's string, so they hold only
 * for the length of a call. Cleaning pasted or typed text is done here itself, by Unicode
 * category.
 */
#include "ui/entry/field_rules.h"

namespace velaro::ui {

KeyOutcome keyOutcome(const FieldSpec& field, const QString& text, QChar key) {
  const form::KeyOutcome rules = form::keyOutcome(field, u16(text), key.unicode());
  KeyOutcome outcome;
  outcome.emptyFirst = rules.emptyFirst;
  // Copied only when present, since an empty replacement still differs from none: the caller
  // swallows the key whenever a value is set.
  if (rules.replaceText) outcome.replaceText = QString::fromStdU16String(*rules.replaceText);
  outcome.message = qText(rules.message);
  return outcome;
}

QString leaveRefusal(const FieldSpec& field, const QString& text) {
  return qText(form::leaveRefusal(field, u16(text)));
}

NumberReading readBoxNumber(const QString& text) { return form::readBoxNumber(u16(text)); }

// Each spacing character becomes one blank, with no merging: "\r\n20" gives two blanks and "20". A
// zero-width space between two digits is dropped, so the digits join. Surrogate halves reach the
// default branch, which keeps pairs whole.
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

std::optional<Date> parseDate(const QString& text) { return form::parseDate(u16(text)); }

}  // namespace velaro::ui
