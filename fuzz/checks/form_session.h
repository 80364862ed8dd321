#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "casedata/result_store.h"
#include "form/form_model.h"

namespace velaro::fuzz {

// The bytes as a stream; past the end it gives zeros.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  uint8_t next() { return done() ? 0 : data_[at_++]; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// The selected fill mode and which of "Einzelwerte", "alle gleich", "Zeile gleich" and "Spalte gleich"
// are enabled, in that order.
struct FillOptions {
  form::FillMode mode;
  std::array<bool, 4> enabled;
  bool operator==(const FillOptions&) const = default;
};

// One run of the working-window model: the operations the bytes spell, each judged by the window's
// rules right after it is made.
class FormSession {
 public:
  explicit FormSession(Bytes& bytes) : bytes_(bytes) {}
  void run();

 private:
  void step();
  void focus();
  void type();
  void paste();
  void leave(FieldId id);
  void selectFillMode();
  void selectGroup();
  void selectOption(const std::function<form::OptionOutcome()>& select);
  void load();
  void indication();

  std::optional<FieldId> typingBox() const;
  void requireBox(bool holds, FieldId id, const std::string& what) const;
  void checkRecord() const;
  void checkNumber(const FieldSpec& spec) const;
  void checkText(const FieldSpec& spec) const;
  void checkDate(const FieldSpec& spec) const;
  void checkLoaded() const;
  FillOptions fillOptions() const;
  void checkFocus(FieldId id, const FillOptions& before) const;
  void checkKey(FieldId id, char16_t key, std::u16string_view prior, const form::KeyVerdict& verdict) const;
  void checkLeave(FieldId id, std::string_view refusal, std::u16string_view before, bool leaving) const;

  Bytes& bytes_;
  CaseRecord record_;
  form::FormModel model_{record_};
  std::string lastEye_;           // the eye designation the window's last run left
  std::optional<FieldId> focus_;  // the box that has the keyboard focus
  std::array<std::u16string, kFieldCount> before_;
  std::array<bool, kFieldCount> axialReplaced_{};  // by an indication since the box's text last changed
  std::string step_;                               // the operation just made, for failure messages
};

inline size_t slot(FieldId id) { return static_cast<size_t>(id); }
std::string boxName(FieldId id);
std::string recordValue(const CaseRecord& record, const FieldSpec& spec);

}  // namespace velaro::fuzz
