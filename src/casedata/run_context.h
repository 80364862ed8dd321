#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "casedata/case_record.h"
#include "casedata/field_catalogue.h"
#include "casedata/recorder.h"
#include "casedata/result_store.h"

namespace velaro {

// A case field as a routine reads it: its value, and which field of the record it is, so that the
// recorder can name it. A value computed from fields, or given by a test, names none.
struct Field {
  int16_t value;
  std::optional<FieldId> id;

  Field(int16_t value) : value(value) {}
  Field(int16_t value, FieldId id) : value(value), id(id) {}
  operator int16_t() const { return value; }
  // The field of that record.
  static Field of(const CaseRecord& record, FieldId id) { return {record.*field(id).number, id}; }
};

// The text of DiagString. Every assignment, also of an empty text or of the text it already holds,
// tells the recorder which routine wrote it.
class DiagText {
 public:
  explicit DiagText(Recorder* recorder) : recorder_(recorder) {}
  DiagText(const DiagText&) = delete;
  DiagText& operator=(const DiagText&) = delete;

  DiagText& operator=(std::string text) {
    text_ = std::move(text);
    written();
    return *this;
  }
  DiagText& operator+=(std::string_view more) {
    text_ += more;
    written();
    return *this;
  }
  void clear() {
    text_.clear();
    written();
  }
  const std::string& str() const { return text_; }

 private:
  void written() {
    if (recorder_) recorder_->diagWritten();
  }

  Recorder* const recorder_;
  std::string text_;
};

// One analysis run: the record it reads, the result it fills and the working state the routines
// share while it runs. It lives for one run only.
class RunContext {
 public:
  RunContext(const CaseRecord& record, ResultStore& store, Recorder* recorder = nullptr)
      : record(record), store(store), recorder(recorder) {}

  const CaseRecord& record;
  ResultStore& store;

  Recorder* const recorder;       // takes down the explanation; none in an ordinary run
  DiagText DiagString{recorder};  // the diagnosis line being built
  std::string augStr;             // the eye the routines name and dose: "RA", "LA", "BA", "bds." or empty
  int eyeIdx = RightEye;          // the eye a routine doses
  bool significantVPattern = false;
  bool significantAPattern = false;

  DiagGroup group() const { return record.diagGroup; }

  float dose(Table table, int muscle, int eye) const { return store.doses[table](muscle, eye); }
  // Amounts are computed in double precision and stored in single precision.
  // `formula` is how the amount was computed, from the values the routine reported with `step`.
  void setDose(Table table, int muscle, int eye, double amount, const Formula& formula = {}) {
    float& cell = store.doses[table](muscle, eye);
    cell = static_cast<float>(amount);
    if (recorder) recorder->cellWritten(table, muscle, eye, formula, cell, false);
  }
  // The sum is formed from the stored amount and stored again in single precision.
  void addDose(Table table, int muscle, int eye, double amount, const Formula& formula = {}) {
    float& cell = store.doses[table](muscle, eye);
    cell = static_cast<float>(cell + amount);
    if (recorder) recorder->cellWritten(table, muscle, eye, formula, amount, true);
  }
  // Reports an intermediate value of the routine at work as it computes it: name = formula = value.
  void step(const char* name, const Formula& formula, double value) const {
    if (recorder) recorder->stepComputed(name, formula, value);
  }

  void setEyeFromAugStr() { eyeIdx = augStr == "RA" ? RightEye : LeftEye; }
  void setEyeFromSqe() { eyeIdx = record.sqe == "R" ? RightEye : LeftEye; }
};

// Marks an analysis routine at work, with the fields it reads, for as long as it lives.
class RoutineScope {
 public:
  RoutineScope(RunContext& ctx, const char* name, std::initializer_list<Field> fields = {}) : ctx_(ctx) {
    if (!ctx.recorder) return;
    ctx.recorder->enterRoutine(name);
    for (const Field& field : fields)
      if (field.id) ctx.recorder->readField(*field.id);
  }
  ~RoutineScope() {
    if (ctx_.recorder) ctx_.recorder->leaveRoutine();
  }
  RoutineScope(const RoutineScope&) = delete;
  RoutineScope& operator=(const RoutineScope&) = delete;

 private:
  RunContext& ctx_;
};

// The one way a diagnosis line is added: stores DiagString as the next diagnosis line.
void ausvar(RunContext& ctx);
// Stores a line other than DiagString.
void ausvar(RunContext& ctx, std::string text);

}  // namespace velaro
