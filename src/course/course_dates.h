#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "casedata/case_record.h"
#include "form/form_fill.h"

// The archive's date rules and texts without Qt.
namespace velaro::course {

using form::dateText;

// The refusal of an operation dated before its examination; empty when the date may stand.
std::optional<std::string> operationDateRefusal(const Date& examination, const Date& operation);
// The refusal of a follow-up dated before the operation it follows; empty when the date may stand.
std::optional<std::string> followUpDateRefusal(const Date& operation, const Date& followUp);

// "Nachuntersuchung zu OP vom TT.MM.JJJJ".
std::string followUpLabel(const Date& operation);

// The patient search's birth-date box, "JJJJ", "MM.JJJJ" or "TT.MM.JJJJ", as the ISO prefix the
// archive compares ("1980", "1980-05", "1980-05-12"); empty for an empty box; none for any other text.
std::optional<std::string> birthDatePrefix(std::string_view typed);

}  // namespace velaro::course
