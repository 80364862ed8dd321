#include <string>

#include "box_reading.h"
#include "engine/indication.h"
#include "form_session.h"
#include "invariant.h"

namespace velaro::fuzz {

namespace {

bool hasLowerCaseAscii(std::u16string_view text) {
  for (char16_t c : text)
    if (c >= u'a' && c <= u'z') return true;
  return false;
}

std::string dateText(const Date& date) {
  return std::to_string(date.day) + "." + std::to_string(date.month) + "." + std::to_string(date.year);
}

// The first output text that differs, described; empty when both runs agree.
std::string outputDifference(const IndicationResult& got, const IndicationResult& want) {
  if (got.hinweis != want.hinweis) return "hinweis \"" + got.hinweis + "\" instead of \"" + want.hinweis + "\"";
  if (got.indikation != want.indikation)
    return "indikation \"" + got.indikation + "\" instead of \"" + want.indikation + "\"";
  if (got.warn3Text != want.warn3Text) return "warn3 \"" + got.warn3Text + "\" instead of \"" + want.warn3Text + "\"";
  if (got.indikationColour != want.indikationColour) return "another colour of the indication";
  if (got.showLimitWarning != want.showLimitWarning || got.showWarn3 != want.showWarn3) return "other warnings";
  return {};
}

}  // namespace

std::string boxName(FieldId id) { return std::string(field(id).boxName); }

std::string recordValue(const CaseRecord& record, const FieldSpec& spec) {
  if (spec.number) return std::to_string(record.*spec.number);
  if (spec.text) return "\"" + record.*spec.text + "\"";
  const std::optional<Date>& date = record.*spec.date;
  return date ? dateText(*date) : "no date";
}

void FormSession::requireBox(bool holds, FieldId id, const std::string& what) const {
  require(holds, [&] {
    return "after " + step_ + ": " + boxName(id) + " showing \"" + shown(model_.text(id)) + "\" (record " +
           recordValue(record_, field(id)) + ") " + what;
  });
}

void FormSession::checkRecord() const {
  for (const FieldSpec& spec : fieldCatalogue()) {
    if (spec.number)
      checkNumber(spec);
    else if (spec.text)
      checkText(spec);
    else
      checkDate(spec);
    const int keyLength = spec.limits.keyLength;
    requireBox(keyLength == 0 || model_.text(spec.id).size() <= static_cast<size_t>(keyLength), spec.id,
               "is longer than its " + std::to_string(keyLength) + " characters");
  }
  require(record_.diagGroup == model_.group(), [&] {
    return "after " + step_ + ": the record's group " + std::to_string(static_cast<int>(record_.diagGroup)) +
           " is not the chosen " + std::to_string(static_cast<int>(model_.group()));
  });
}

// The engine may stand in 24 for a missing axial length in the record; the box still shows 0.
void FormSession::checkNumber(const FieldSpec& spec) const {
  const int shownValue = boxNumber(model_.text(spec.id)).value;
  const int stored = record_.*spec.number;
  const bool replaced = axialReplaced_[slot(spec.id)] && shownValue == 0 && stored == 24;
  requireBox(stored == shownValue || replaced, spec.id, "reads as " + std::to_string(shownValue));
}

void FormSession::checkText(const FieldSpec& spec) const {
  const std::u16string& text = model_.text(spec.id);
  requireBox(record_.*spec.text == utf8Of(text), spec.id, "differs from the record's text");
  requireBox(!isLetterFamily(spec.family) || !hasLowerCaseAscii(text), spec.id, "holds a lower-case letter");
}

// A date box stores a valid date as soon as it shows one.
void FormSession::checkDate(const FieldSpec& spec) const {
  const std::optional<Date> date = calendarDate(model_.text(spec.id), false);
  requireBox(!date || record_.*spec.date == date, spec.id, "shows a date the record does not hold");
}

void FormSession::checkLoaded() const {
  for (const FieldSpec& spec : fieldCatalogue()) {
    requireBox(utf8Of(model_.text(spec.id)) == spec.defaultText, spec.id,
               "does not show its default \"" + std::string(spec.defaultText) + "\"");
    if (spec.number)
      requireBox(record_.*spec.number == spec.defaultValue, spec.id, "holds no default value");
    else if (isLetterFamily(spec.family))
      requireBox(record_.*spec.text == spec.defaultText, spec.id, "holds no default letter");
    requireBox(model_.boxEnabled(spec.id), spec.id, "is disabled after the load");
  }
  require(model_.fillMode() == form::FillMode::SingleValue && model_.group() == DiagGroup::None,
          [] { return "the load leaves another fill mode or a group selected"; });
}

FillOptions FormSession::fillOptions() const {
  using form::FillMode;
  return {model_.fillMode(),
          {model_.fillModeEnabled(FillMode::SingleValue), model_.fillModeEnabled(FillMode::All),
           model_.fillModeEnabled(FillMode::Row), model_.fillModeEnabled(FillMode::Column)}};
}

// While no group is chosen, a grid box enables the fill modes that copy from it, the near angle
// disables all three and keeps the selection, the other measurement boxes select "Einzelwerte" and
// disable the three; the patient boxes and any box while a group is chosen change nothing.
void FormSession::checkFocus(FieldId id, const FillOptions& before) const {
  FillOptions want = before;
  const FieldFamily family = field(id).family;
  const bool patientBox = !isMeasurementFamily(family);
  if (model_.group() == DiagGroup::None && !patientBox) {
    const bool grid = isGridFamily(family);
    want.enabled = {before.enabled[0], grid, family == FieldFamily::Angle, grid};
    if (!grid && family != FieldFamily::Near) want.mode = form::FillMode::SingleValue;
  }
  requireBox(fillOptions() == want, id, "was focused with the wrong fill modes selected or enabled");
}

// A number, name or date box empties itself before some keys and lets every key land; a letter box
// takes one of its letters as its whole text and tells the user about any other key, which lands.
void FormSession::checkKey(FieldId id, char16_t key, std::u16string_view prior, const form::KeyVerdict& verdict) const {
  const FieldSpec& spec = field(id);
  const std::u16string& text = model_.text(id);
  const std::string keyText = "the key \"" + shown(std::u16string(1, key)) + "\"";
  if (isLetterFamily(spec.family)) {
    const char upper = upperAscii(key);
    const bool letter = upper != 0 && spec.limits.letters.find(upper) != std::string_view::npos;
    requireBox(
        letter ? !verdict.lands && verdict.message.empty() && text == std::u16string(1, static_cast<char16_t>(upper))
               : verdict.lands && verdict.message == spec.refusal && text == prior,
        id, "after " + keyText + " breaks the letter box's key rule");
    return;
  }
  bool empties = key == u'\b';
  if (spec.family == FieldFamily::AxialLength)
    empties = empties || prior.size() >= 2;
  else if (isNumericFamily(spec.family))
    empties = empties || key == u'-' || key == u'+' || prior.size() >= 3;
  requireBox(verdict.lands && verdict.message.empty() && text == (empties ? std::u16string_view() : prior), id,
             "after " + keyText + (empties ? " was not emptied" : " changed before the key landed"));
}

// `before` is the text the user left; an empty one first takes the box's default. "Indikation" checks
// the box without leaving it.
void FormSession::checkLeave(FieldId id, std::string_view refusal, std::u16string_view before, bool leaving) const {
  const FieldSpec& spec = field(id);
  if (before.empty() && spec.emptyTakesDefault())
    requireBox(utf8Of(model_.text(id)) == spec.defaultText, id, "left empty does not take its default");
  const ExpectedLeave expected = expectedLeave(spec, model_.text(id));
  if (refusal.empty()) {
    requireBox(expected.verdict != LeaveVerdict::Refuse, id,
               "was accepted although it must be refused with \"" + std::string(expected.message) + "\"");
    requireBox(!leaving || !model_.activeBox(), id, "was left but stays the box the user is in");
    return;
  }
  requireBox(expected.verdict != LeaveVerdict::Accept, id, "was refused with \"" + std::string(refusal) + "\"");
  requireBox(expected.verdict != LeaveVerdict::Refuse || refusal == expected.message, id,
             "was refused with \"" + std::string(refusal) + "\" instead of \"" + std::string(expected.message) + "\"");
  requireBox(model_.activeBox() == id, id, "was refused but is no longer the box the user is in");
}

// An option acts only once the box the user is in accepts its entry, judged as leaving it is; a
// refusal leaves the selection as it was and takes the focus back.
void FormSession::selectOption(const std::function<form::OptionOutcome()>& select) {
  const std::optional<FieldId> active = model_.activeBox();
  const std::u16string activeText = active ? model_.text(*active) : u"";
  const FillOptions optionsBefore = fillOptions();
  const DiagGroup groupBefore = model_.group();
  const form::OptionOutcome outcome = select();
  if (active && outcome.acted) {
    // The option's copies or preset may have changed the box since; judge what it was left with.
    const FieldSpec& spec = field(*active);
    const std::u16string left = activeText.empty() && spec.emptyTakesDefault()
                                    ? std::u16string(spec.defaultText.begin(), spec.defaultText.end())
                                    : activeText;  // the defaults are ASCII
    requireBox(expectedLeave(spec, left).verdict != LeaveVerdict::Refuse, *active,
               "let an option act although it holds a refused entry");
  } else if (active) {
    checkLeave(*active, outcome.refusal ? outcome.refusal->message : "", activeText, false);
  }
  if (!outcome.refusal) return;
  require(active && outcome.refusal->box == *active && !outcome.acted, [&] {
    return "an option was refused for " + boxName(outcome.refusal->box) + ", not the box the user is in";
  });
  require(fillOptions() == optionsBefore && model_.group() == groupBefore,
          [] { return "a refused option changed the selection"; });
  model_.refusalShown(*active);
  focus_ = active;
}

// "Indikation" judges the box the user is in as leaving it does, then computes with what the
// record held just before (or just after, when the box's empty text took its default).
void FormSession::indication() {
  const bool hideLimitWarning = bytes_.next() & 1;
  step_ = "Indikation";
  const std::optional<FieldId> active = model_.activeBox();
  const CaseRecord recordBefore = record_;
  const std::u16string activeText = active ? model_.text(*active) : u"";
  const form::IndicationOutcome outcome = model_.indication(hideLimitWarning);
  if (active) checkLeave(*active, outcome.refusal ? outcome.refusal->message : "", activeText, false);
  if (outcome.refusal) {
    require(active && outcome.refusal->box == *active && !outcome.output,
            [&] { return "Indikation refused for " + boxName(outcome.refusal->box) + ", not the box the user is in"; });
    model_.refusalShown(*active);
    focus_ = active;
    return;
  }
  require(outcome.output.has_value(), [] { return "Indikation gave neither a refusal nor a result"; });
  CaseRecord copy = active && model_.text(*active) != activeText ? record_ : recordBefore;
  const IndicationResult want = Indication(copy, hideLimitWarning, lastEye_);
  lastEye_ = want.store.augStr;
  const std::string difference = outputDifference(*outcome.output, want);
  require(difference.empty(),
          [&] { return "Indikation computed with other values than the boxes show: " + difference; });
  for (FieldId axial : {FieldId::alra, FieldId::alla})
    if (boxNumber(model_.text(axial)).value == 0) axialReplaced_[slot(axial)] = true;
}

}  // namespace velaro::fuzz
