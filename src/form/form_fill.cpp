/*
 * Turns record values into box texts, enters them in the form model and compares two records, each
 * field being read through the member pointer its catalogue spec holds: number, text or else date.
 */
#include "form/form_fill.h"

#include <cstdio>

#include "form/box_text.h"

namespace velaro::form {

std::string dateText(const Date& date) {
  char buffer[16];
  // The remainders bound each part, so even an out-of-range date fits: at most 13 characters with
  // minus signs, plus the terminator.
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.day % 100, date.month % 100, date.year % 10000);
  return buffer;
}

std::u16string boxText(const CaseRecord& record, FieldId id) {
  const FieldSpec& spec = field(id);
  if (spec.number) return utf16(std::to_string(record.*spec.number));
  if (spec.text) return utf16(record.*spec.text);
  const std::optional<Date>& date = record.*spec.date;
  return utf16(date ? dateText(*date) : std::string(kDatePrompt));
}

void fillForm(FormModel& form, const CaseRecord& record) {
  // The load resets the model's own record, so the record passed in must be a different object.
  form.load();
  for (const FieldSpec& spec : fieldCatalogue()) form.textEdited(spec.id, boxText(record, spec.id));
  if (record.diagGroup != DiagGroup::None) form.groupSelected(record.diagGroup);
  form.textEdited(FieldId::nrc, boxText(record, FieldId::nrc));
}

bool sameFindings(const CaseRecord& a, const CaseRecord& b) {
  for (const FieldSpec& spec : fieldCatalogue()) {
    const bool same = spec.number ? a.*spec.number == b.*spec.number
                      : spec.text ? a.*spec.text == b.*spec.text
                                  : a.*spec.date == b.*spec.date;
    if (!same) return false;
  }
  return a.diagGroup == b.diagGroup;
}

}  // namespace velaro::form
