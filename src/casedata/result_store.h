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

 private:
  std::array<std::array<float, kEyes>, kMuscles> cells_{};
};

// The four tables, in the order in which they are listed and written out.
enum class Table { Main, Anterior, Faden, Shift };
inline constexpr Table kTables[] = {Table::Main, Table::Anterior, Table::Faden, Table::Shift};
// The name the command's output gives a table.
const char* tableName(Table table);

struct DoseTables {
  DoseTable doseMain;
  DoseTable doseAnterior;
  DoseTable doseFaden;
  DoseTable doseShift;

  DoseTable& operator[](Table table) { return table == Table::Main ? doseMain : otherTable(table); }
  const DoseTable& operator[](Table table) const { return const_cast<DoseTables&>(*this)[table]; }

 private:
  DoseTable& otherTable(Table table) {
    return table == Table::Anterior ? doseAnterior : table == Table::Faden ? doseFaden : doseShift;
  }
};

// Twenty text slots with the 1-based next free slot. Lines beyond slot 20 are dropped.
class LineList {
 public:
  const std::string& slot(int index) const { return slots_[index - 1]; }
  // The next free slot, 1-based; 21 once all are taken.
  int next() const { return next_; }
  // Stores text at the next free slot and advances it.
  void add(std::string text);
  // Writes from slot 1 again; the slots keep their texts until overwritten.
  void restart() { next_ = 1; }

 private:
  std::array<std::string, kLineSlots> slots_{};
  int next_ = 1;
};

// What one indication run leaves behind: the lines, the dose tables and the flags.
struct ResultStore {
  DoseTables doses;
  LineList diagnosisLines;
  LineList indicationLines;
  std::string augStr;  // the eye designation as the analysis left it

  bool diagnosisFound = false;
  bool anyOperation = false;
  bool horizontalConsidered = true;
  bool verticalConsidered = true;
  bool cycloConsidered = true;
  bool doseLimitExceeded = false;
  bool tooManyRecti = false;
  int rectusCountRA = 0;
  int rectusCountLA = 0;
  bool oblSupWholeRA = false, oblSupWholeLA = false;
  bool oblInfWholeRA = false, oblInfWholeLA = false;
};

}  // namespace velaro
