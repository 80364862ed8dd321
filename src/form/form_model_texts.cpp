#include "form/box_text.h"
#include "form/form_model.h"

namespace velaro::form {

namespace {

// What a box keeps of a text put into it: no more than its key length, letters upper-cased.
std::u16string fitted(const FieldSpec& field, std::u16string_view text) {
  if (field.limits.keyLength > 0) text = text.substr(0, static_cast<size_t>(field.limits.keyLength));
  return isLetterFamily(field.family) ? upperCased(text) : std::u16string(text);
}

}  // namespace

// Every change of a text runs the box's change handling: its value is stored, and a grid box
// copies the text on, each copy running the target's own handling before the next is made.
void FormModel::setText(FieldId id, std::u16string_view text) {
  std::u16string kept = fitted(field(id), text);
  if (kept == texts_[index(id)]) return;
  texts_[index(id)] = std::move(kept);
  storeValue(id);
  const FieldFamily family = field(id).family;
  if (isGridFamily(family) || family == FieldFamily::Near) lastChanged_ = id;
  if (isGridFamily(family)) copyTo(id, spreadTargets(id, fillMode_, group_));
}

void FormModel::copyTo(FieldId source, const Targets& targets) {
  for (FieldId target : targets) setText(target, std::u16string(text(source)));
}

// The record takes each text through the same reader as the leave check; a date only once the
// text is one.
void FormModel::storeValue(FieldId id) {
  const FieldSpec& spec = field(id);
  const std::u16string& value = text(id);
  if (spec.number) {
    record_.*spec.number = readBoxNumber(value).value;
  } else if (spec.text) {
    record_.*spec.text = utf8(value);
  } else if (std::optional<Date> date = parseDate(value)) {
    record_.*spec.date = date;
  }
}

KeyVerdict FormModel::keyTyped(FieldId id, char16_t key) {
  const KeyOutcome outcome = keyOutcome(field(id), text(id), key);
  if (outcome.emptyFirst) setText(id, u"");
  if (outcome.replaceText) setText(id, *outcome.replaceText);
  return {!outcome.replaceText, outcome.message};
}

void FormModel::textEdited(FieldId id, std::u16string_view text) { setText(id, text); }

void FormModel::doubleClicked(FieldId id) { setText(id, u""); }

std::string_view FormModel::leaveBox(FieldId id) {
  const std::string_view refusal = leaveCheck(id);
  if (refusal.empty())
    active_.reset();
  else
    active_ = id;
  return refusal;
}

std::string_view FormModel::leaveCheck(FieldId id) {
  const FieldSpec& spec = field(id);
  if (text(id).empty() && spec.emptyTakesDefault()) setText(id, utf16(spec.defaultText));
  return leaveRefusal(spec, text(id));
}

// An option or a command acts only once the box the user is in accepts its entry, also when the
// focus went to another window in between and so never left the box through this window. The
// check does not count as leaving: the focus may still be in the box, and what is typed there next
// must be checked again.
std::optional<Refusal> FormModel::activeBoxRefusal() {
  if (!active_) return std::nullopt;
  const std::string_view refusal = leaveCheck(*active_);
  if (refusal.empty()) return std::nullopt;
  return Refusal{*active_, refusal};
}

void FormModel::refusalShown(FieldId id) {
  const FieldSpec& spec = field(id);
  if (spec.family == FieldFamily::Date) setText(id, utf16(spec.defaultText));
  active_ = id;
}

}  // namespace velaro::form
