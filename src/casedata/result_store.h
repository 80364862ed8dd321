#pragma once

#include <array>
#include <string>

namespace velaro {

inline constexpr int kMuscles = 6;
inline constexpr int kEyes = 2;
inline constexpr int kLineSlots = 20;
inline constexpr float kMarker = 99.0f;

enum Muscle { RectLateralis = 1, RectMedialis, RectSuperior, RectInferior, OblSuperior, OblInferior };
enum Eye { RightEye = 1, LeftEye = 2 };

// Amounts in mm indexed by muscle (1-6) and eye (1-2); 0 = no operation, 99 = marker.
class DoseTable {
 public:
  float& operator()(int muscle, int eye) { return cells_[muscle - 1][eye - 1]; }
  float operator()(int muscle, int eye) const { return cells_[muscle - 1][eye - 1]; }
  void clear() { cells_ = {}; }

 private:
  std::array<std::array<float, kEyes>, kMuscles> cells_{};
};

struct DoseTables {
  DoseTable doseMain;
  DoseTable doseAnterior;
  DoseTable doseFaden;
  DoseTable doseShift;

  void clear();
};

// Twenty text slots with the 1-based next free slot. Lines beyond slot 20 are dropped.
class LineList {
 public:
  const std::string& slot(int index) const { return slots_[index - 1]; }
  void setSlot(int index, std::string text);
  // Stores text at slot `count` and advances it.
  void store(int& count, std::string text);
  void clear();

 private:
  std::array<std::string, kLineSlots> slots_{};
};

// Everything an indication run produces before the texts are composed.
class ResultStore : public DoseTables {
 public:
  LineList diagnosisLines;
  int diagCount = 1;
  LineList indicationLines;
  int lineCount = 1;

  int eyeIdx = 1;
  std::string DiagString;
  std::string augStr;

  bool diagnosisFound = false;
  bool anyOperation = false;
  bool horizontalConsidered = true;
  bool verticalConsidered = true;
  bool cycloConsidered = true;
  bool significantVPattern = false;
  bool significantAPattern = false;
  bool doseLimitExceeded = false;
  bool tooManyRecti = false;
  int rectusCountRA = 0;
  int rectusCountLA = 0;
  bool oblSupWholeRA = false, oblSupWholeLA = false;
  bool oblInfWholeRA = false, oblInfWholeLA = false;

  // The dose tables alone, without the lines and flags.
  const DoseTables& doseTables() const { return *this; }
  void addIndicationLine(std::string text) { indicationLines.store(lineCount, std::move(text)); }
  // Eye a dosing routine writes to, taken from the eye designation.
  void setEyeFromAugStr(const std::string& aug) { eyeIdx = aug == "RA" ? RightEye : LeftEye; }
};

// The one way a diagnosis line is added: stores DiagString at slot d (diagCount) and advances d.
void ausvar(ResultStore& store, int& d, const std::string& DiagString);

}  // namespace velaro
