#pragma once

#include <string>

#include "casedata/case_record.h"
#include "form/form_model.h"

namespace velaro::form {

// "TT.MM.JJJJ" with leading zeros, as the date boxes show a date.
std::string dateText(const Date& date);

// The text a box shows for a stored value: the number, the letter or name, or the date as TT.MM.JJJJ
// (a date not set shows the box's prompt).
std::u16string boxText(const CaseRecord& record, FieldId id);

// Fills the window's model from a stored record as typing would: a load, each box's text entered
// under "Einzelwerte", then the diagnosis group, after which the NRK box takes its stored letter again
// (a group presets it).
void fillForm(FormModel& form, const CaseRecord& record);

// Whether two records hold the same findings, diagnosis group and patient fields: a result computed
// from one is the result of the other.
bool sameFindings(const CaseRecord& a, const CaseRecord& b);

}  // namespace velaro::form
