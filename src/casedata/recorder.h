#pragma once

#include <array>
#include <string>
#include <vector>

#include "casedata/explanation.h"
#include "casedata/field_catalogue.h"

namespace velaro {

struct CaseRecord;

// Takes down, while a run computes, what the explanation needs: the stage, the routines at work,
// who wrote each diagnosis text, the driver's comparisons and who wrote each dose cell. A run
// without a recorder does none of this.
class Recorder {
 public:
  explicit Recorder(const CaseRecord& record);

  // A new stage: comparisons of an earlier stage that led to no line do not explain its lines;
  // the choice of the stages does.
  void enterStage(const char* stage);
  void enterRoutine(const char* name);
  void leaveRoutine();
  // DiagString assigned: the routine innermost at work is the writer of its text.
  void diagWritten();
  // A comparison of the driver or a routine, in German with the values compared.
  void decide(Decision decision);
  // A comparison that chose the stages; it explains the run's first line, whatever the stage.
  void decideStages(Decision decision);
  // The finding of a field a comparison of the driver read.
  void readField(FieldId id);
  void cellWritten(Table table, int muscle, int eye, const Formula& formula, double amount, bool added);
  // An intermediate value of the routine at work.
  void stepComputed(const char* name, const Formula& formula, double value);
  // A diagnosis line stored: DiagString (fromDiagString) or a text written directly. A routine that
  // stores a line is its writer; the driver's DiagString names the routine that wrote it last.
  void lineStored(int slot, const std::string& text, bool fromDiagString);

  // The cell's writers and each write with the values its routine had computed.
  const std::vector<std::string>& cellRoutines(Table table, int muscle, int eye) const;
  const std::vector<CellWrite>& cellWrites(Table table, int muscle, int eye) const;
  std::vector<LineReason> takeLines() { return std::move(lines_); }

 private:
  struct Frame {
    std::string name;
    std::vector<Finding> findings;
    std::vector<DerivationStep> steps;
  };
  struct CellWriters {
    std::vector<std::string> routines;
    std::vector<CellWrite> writes;
  };

  static void addOnce(std::vector<Finding>& to, const Finding& finding);
  CellWriters& writers(Table table, int muscle, int eye);
  const CellWriters& writers(Table table, int muscle, int eye) const;

  const CaseRecord& record_;
  std::string stage_ = "horizontal";
  std::vector<Frame> frames_;
  std::string lastWriter_ = "Indication";
  std::vector<Decision> stageChoice_;
  std::vector<Decision> pendingDecisions_;
  std::vector<Finding> pendingFindings_;
  std::vector<LineReason> lines_;
  std::array<CellWriters, 4 * kMuscles * kEyes> cells_;
};

}  // namespace velaro
