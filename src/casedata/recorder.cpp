/*
 * Gathers, while a run computes, the reasons behind each stored diagnosis line and each dose cell.
 * Routines stack up as frames above a bottom frame for the driver, and steps and dose writes are
 * put down to the innermost one. Decisions and findings wait in pending lists until lineStored
 * turns them into a LineReason and empties the lists. Calls of enterRoutine and leaveRoutine must
 * pair up, so that the driver's frame stays at the bottom.
 */
#include "casedata/recorder.h"

#include <algorithm>

#include "casedata/field_catalogue.h"

namespace velaro {

Recorder::Recorder(const CaseRecord& record) : record_(record) { frames_.push_back({"Indication", {}, {}}); }

void Recorder::diagWritten() { lastWriter_ = frames_.back().name; }

void Recorder::enterRoutine(const char* name) { frames_.push_back({name, {}, {}}); }

void Recorder::leaveRoutine() {
  // readField has already put these findings in the pending list, but a line stored meanwhile has
  // emptied it. Adding them again lets a line the driver stores after the return show them too.
  Frame left = std::move(frames_.back());
  frames_.pop_back();
  for (const Finding& f : left.findings) addOnce(pendingFindings_, f);
}

void Recorder::addOnce(std::vector<Finding>& to, const Finding& finding) {
  if (std::find(to.begin(), to.end(), finding) == to.end()) to.push_back(finding);
}

void Recorder::enterStage(const char* stage) {
  stage_ = stage;
  pendingDecisions_ = stageChoice_;
  pendingFindings_.clear();
}

void Recorder::decide(Decision decision) { pendingDecisions_.push_back(std::move(decision)); }

void Recorder::decideStages(Decision decision) {
  stageChoice_.push_back(decision);
  pendingDecisions_.push_back(std::move(decision));
}

void Recorder::readField(FieldId id) {
  const FieldSpec& spec = velaro::field(id);
  // The field must be a numeric one, since its value is read through the number member pointer.
  const Finding finding{id, record_.*spec.number};
  // The driver's own reads explain only the line they lead to; a routine's explain its cells too.
  if (frames_.size() > 1) addOnce(frames_.back().findings, finding);
  addOnce(pendingFindings_, finding);
}

Recorder::CellWriters& Recorder::writers(Table table, int muscle, int eye) {
  // Table, muscle and eye make one index from 0 to 47, muscle and eye being 1-based. Faden (2),
  // muscle 3, eye 2 gives (2 * 6 + 2) * 2 + 1 = 29.
  return cells_[(static_cast<int>(table) * kMuscles + muscle - 1) * kEyes + eye - 1];
}

const Recorder::CellWriters& Recorder::writers(Table table, int muscle, int eye) const {
  return const_cast<Recorder*>(this)->writers(table, muscle, eye);
}

void Recorder::cellWritten(Table table, int muscle, int eye, const Formula& formula, double amount, bool added) {
  CellWriters& cell = writers(table, muscle, eye);
  const Frame& top = frames_.back();
  if (std::find(cell.routines.begin(), cell.routines.end(), top.name) == cell.routines.end())
    cell.routines.push_back(top.name);
  // The write carries the steps reported so far, so a routine has to report a step before the
  // write it explains.
  cell.writes.push_back({top.name, top.steps, formula, amount, added});
}

void Recorder::stepComputed(const char* name, const Formula& formula, double value) {
  frames_.back().steps.push_back({name, formula, value});
}

const std::vector<CellWrite>& Recorder::cellWrites(Table table, int muscle, int eye) const {
  return writers(table, muscle, eye).writes;
}

const std::vector<std::string>& Recorder::cellRoutines(Table table, int muscle, int eye) const {
  return writers(table, muscle, eye).routines;
}

void Recorder::lineStored(int slot, const std::string& text, bool fromDiagString) {
  const bool byDriver = frames_.size() == 1;
  LineReason line{
      slot, text, stage_, fromDiagString && byDriver ? lastWriter_ : frames_.back().name, {}, pendingFindings_};
  for (const Decision& d : pendingDecisions_) {
    // Two decisions named a and b become "a; b".
    const char* separator = line.decision.names.empty() ? "" : "; ";
    line.decision.names += separator + d.names;
    line.decision.words += separator + d.words;
  }
  if (line.decision.names.empty()) line.decision = {"keine weitere Prüfung", "keine weitere Prüfung"};
  // Starts at 1 because the driver's frame holds no findings. Routines still at work explain each
  // line they lead to, even after an earlier line emptied the pending list.
  for (size_t i = 1; i < frames_.size(); ++i)
    for (const Finding& finding : frames_[i].findings) addOnce(line.findings, finding);
  pendingDecisions_.clear();
  pendingFindings_.clear();
  stageChoice_.clear();
  // A line stored again at a slot replaces the earlier reason, as the text replaces the slot.
  auto same = std::find_if(lines_.begin(), lines_.end(), [&](const LineReason& l) { return l.slot == slot; });
  if (same != lines_.end()) lines_.erase(same);
  // The new reason goes to the end, so lines_ follows the order of storing, not of slots.
  lines_.push_back(std::move(line));
}

}  // namespace velaro
