#pragma once

#include <QChar>
#include <QString>
#include <optional>
#include <string_view>

#include "casedata/case_record.h"
#include "form/field_rules.h"
#include "ui/entry/box_table.h"

namespace velaro::ui {

using form::FocusRule;
using form::focusRule;

// A box's text as the window's Qt-free rules read it.
inline std::u16string_view u16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

// A catalogue text as the window shows it.
inline QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr QChar kBackspace = form::kBackspace;

// What a typed character (Backspace as kBackspace) does before the box itself handles it.
struct KeyOutcome {
  bool emptyFirst = false;
  std::optional<QString> replaceText;  // the key becomes the whole text and adds nothing itself
  QString message;                     // refusal shown before the key takes its usual effect
};

KeyOutcome keyOutcome(const FieldSpec& field, const QString& text, QChar key);

// The refusal message for leaving a box that holds `text`, or an empty string when it may be left.
// An empty text has already been replaced by the field's default.
QString leaveRefusal(const FieldSpec& field, const QString& text);

// The one reader of a measurement box's text, for the value stored and the leave check alike.
NumberReading readBoxNumber(const QString& text);

// What a box keeps of a text put into it: tabs, line breaks and other spacing become blanks and
// invisible characters go, so that every character its value is read from can be seen.
QString visibleText(const QString& text);

// A calendar date written day.month.year with a four-digit year.
std::optional<Date> parseDate(const QString& text);

}  // namespace velaro::ui
