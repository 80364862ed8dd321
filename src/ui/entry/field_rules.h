#pragma once

#include <QChar>
#include <QString>
#include <optional>

#include "casedata/case_record.h"
#include "ui/entry/box_table.h"

namespace velaro::ui {

// What focusing a box does to the fill-mode options while no diagnosis group is chosen.
enum class FocusRule {
  None,
  EnableFillModes,        // grid: enable all three
  EnableColumnFillModes,  // ZD: enable "alle" and "Spalte", disable "Zeile"
  DisableFillModes,       // near angle: disable all three, keep the selection
  SelectSingleValue,      // select "Einzelwerte", disable the three others
};

struct FamilyRules {
  int maxLength = 0;    // 0: no limit
  QString defaultText;  // restored when the box is left empty; empty: the family has none
  FocusRule focus = FocusRule::None;
};

const FamilyRules& familyRules(Family family);

constexpr QChar kBackspace = u'\b';

// What a typed character (Backspace as kBackspace) does before the box itself handles it.
struct KeyOutcome {
  bool emptyFirst = false;
  std::optional<QString> replaceText;  // the key becomes the whole text and adds nothing itself
  QString message;                     // refusal shown before the key takes its usual effect
};

KeyOutcome keyOutcome(Family family, const QString& text, QChar key);

// The refusal message for leaving a box that holds `text`, or an empty string when it may be left.
// An empty text has already been replaced by the family's default.
QString leaveRefusal(Family family, const QString& text);

// The text the date boxes hold until a date is typed.
inline const QString kDatePrompt = QStringLiteral("TT.MM.JJJJ");

// The one reader of a measurement box's text, for the value stored and the leave check alike.
NumberReading readBoxNumber(const QString& text);

// What a box keeps of a text put into it: tabs, line breaks and other spacing become blanks and
// invisible characters go, so that every character its value is read from can be seen.
QString visibleText(const QString& text);

// A calendar date written day.month.year with a four-digit year.
std::optional<Date> parseDate(const QString& text);

}  // namespace velaro::ui
