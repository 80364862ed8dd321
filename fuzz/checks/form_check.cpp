#include "form_check.h"

#include <optional>
#include <string>

#include "box_reading.h"
#include "form_session.h"

namespace velaro::fuzz {

namespace {

// Characters that matter to some box: number parts, the letter boxes' letters in both cases, blanks,
// Backspace, and non-ASCII look-alikes of digits, blanks and letters.
constexpr std::u16string_view kAlphabet = u"0123456789-+. eEjnrlbxJNRLB\b\t,\u00E4\u00DF\u00FF\u00A0\u0130\uFF15\u0660";

// One unit of typed or pasted text; a few bytes stand for any UTF-16 unit, lone surrogates included.
char16_t unitFrom(Bytes& bytes) {
  const uint8_t b = bytes.next();
  if (b < 0xE8) return kAlphabet[b % kAlphabet.size()];
  const uint8_t high = bytes.next();
  return static_cast<char16_t>(high << 8 | bytes.next());
}

// Emulates a line edit: a key that lands is added (Backspace takes the last character away)
// unless the box is full.
std::u16string typed(std::u16string text, char16_t key, int keyLength) {
  if (key == form::kBackspace) {
    if (!text.empty()) text.pop_back();
  } else if (keyLength == 0 || text.size() < static_cast<size_t>(keyLength)) {
    text += key;
  }
  return text;
}

}  // namespace

void FormSession::run() {
  step_ = "load";
  load();
  for (int steps = 0; steps < 400 && !bytes_.done(); ++steps) {
    for (const FieldSpec& spec : fieldCatalogue()) before_[slot(spec.id)] = model_.text(spec.id);
    step();
    for (const FieldSpec& spec : fieldCatalogue())
      if (model_.text(spec.id) != before_[slot(spec.id)]) axialReplaced_[slot(spec.id)] = false;
    checkRecord();
  }
}

void FormSession::step() {
  switch (bytes_.next() % 12) {
    case 0:
    case 1:
      return focus();
    case 2:
    case 3:
    case 4:
      return type();
    case 5:
      return paste();
    case 6:
      if (const std::optional<FieldId> id = typingBox()) {
        step_ = "double click in " + boxName(*id);
        model_.doubleClicked(*id);
      }
      return;
    case 7:
      if (const std::optional<FieldId> id = model_.activeBox()) leave(*id);
      return;
    case 8:
      return selectFillMode();
    case 9:
      return selectGroup();
    case 10:
      step_ = "load";
      return load();
    default:
      return indication();
  }
}

std::optional<FieldId> FormSession::typingBox() const {
  if (focus_ && model_.boxEnabled(*focus_)) return focus_;
  return std::nullopt;
}

// Moving the focus leaves the box the user is in first; a refusal keeps the focus there.
void FormSession::focus() {
  const auto id = static_cast<FieldId>(bytes_.next() % kFieldCount);
  if (!model_.boxEnabled(id) || focus_ == id) return;
  if (const std::optional<FieldId> active = model_.activeBox(); active && *active != id) {
    leave(*active);
    if (model_.activeBox()) return;
  }
  step_ = "focus " + boxName(id);
  const FillOptions before = fillOptions();
  model_.boxFocused(id);
  checkFocus(id, before);
  focus_ = id;
}

void FormSession::type() {
  const std::optional<FieldId> id = typingBox();
  const int count = 1 + bytes_.next() % 6;
  for (int k = 0; k < count; ++k) {
    const char16_t key = unitFrom(bytes_);
    if (!id) continue;
    step_ = "key \"" + shown(std::u16string(1, key)) + "\" in " + boxName(*id);
    const std::u16string prior = model_.text(*id);
    const form::KeyVerdict verdict = model_.keyTyped(*id, key);
    checkKey(*id, key, prior, verdict);
    if (verdict.lands) {
      const std::u16string text = typed(model_.text(*id), key, field(*id).limits.keyLength);
      model_.textEdited(*id, text);
      const bool letterBox = field(*id).family == FieldFamily::Nrc || field(*id).family == FieldFamily::Sqe;
      requireBox(letterBox || model_.text(*id) == text, *id, "does not show \"" + shown(text) + "\" as typed");
    }
    checkRecord();  // after each key, so that a failure names the key
  }
}

void FormSession::paste() {
  const uint8_t how = bytes_.next();
  std::u16string text;
  for (int k = how % 9; k > 0; --k) text += unitFrom(bytes_);
  const std::optional<FieldId> id = typingBox();
  if (!id) return;
  if (how & 0x80) text = model_.text(*id) + text;  // pasted behind the text instead of over it
  step_ = "paste \"" + shown(text) + "\" into " + boxName(*id);
  model_.textEdited(*id, text);
}

void FormSession::leave(FieldId id) {
  step_ = "leave " + boxName(id);
  const std::u16string before = model_.text(id);
  const std::string refusal(model_.leaveBox(id));
  checkLeave(id, refusal, before, true);
  if (refusal.empty()) {
    focus_.reset();
    return;
  }
  model_.refusalShown(id);
  focus_ = id;
  if (field(id).family == FieldFamily::Date)
    requireBox(model_.text(id) == u"TT.MM.JJJJ", id, "does not show the prompt after its refusal");
}

void FormSession::selectFillMode() {
  const auto mode = static_cast<form::FillMode>(1 + bytes_.next() % 4);  // "Einzelwerte" to "Spalte gleich"
  if (!model_.fillModeEnabled(mode)) return;
  step_ = "fill mode " + std::to_string(static_cast<int>(mode));
  selectOption([&] { return model_.fillModeSelected(mode); });
}

void FormSession::selectGroup() {
  const auto group = static_cast<DiagGroup>(1 + bytes_.next() % 6);
  if (!model_.groupEnabled(group)) return;
  step_ = "group " + std::to_string(static_cast<int>(group));
  selectOption([&] { return model_.groupSelected(group); });
}

// As "Neue Daten": the load, then the focus goes to the surname.
void FormSession::load() {
  model_.load();
  checkLoaded();
  model_.boxFocused(FieldId::name);
  focus_ = FieldId::name;
}

void checkFormInput(const uint8_t* data, size_t size) {
  Bytes bytes(data, size);
  FormSession(bytes).run();
}

}  // namespace velaro::fuzz
