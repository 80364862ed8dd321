#pragma once

#include <optional>
#include <span>
#include <string>

#include "casedata/case_record.h"

namespace velaro::ui {

// The families of input boxes; each family shares its key, leave, default and focus rules.
enum class Family {
  Angle,        // HD and VD grid
  Cyclo,        // ZD column
  Near,         // HD at near
  HeadPosture,  // turn, chin, tilt
  Excursion,    // abduction, adduction, depression
  Elevation,
  AxialLength,
  Nrc,
  Sqe,
  Surname,
  FirstName,
  Date,
};

// One input box of the working window: name, family, tab position, place (layout units) and the
// case-record field it writes.
struct BoxSpec {
  const char* name;
  Family family;
  int tab;
  int x, y, width;
  const char* tooltip;
  int16_t CaseRecord::*number = nullptr;
  std::string CaseRecord::*text = nullptr;
  std::optional<Date> CaseRecord::*date = nullptr;
};

constexpr int kBoxHeight = 375;
constexpr int kMeasureWidth = 615;

// All 41 input boxes in tab order.
std::span<const BoxSpec> boxTable();
const BoxSpec* boxAtTab(int tab);

bool isGridFamily(Family family);         // the 21 boxes that spread their value
bool isMeasurementFamily(Family family);  // the 37 boxes that groups may disable
bool isNumericFamily(Family family);

}  // namespace velaro::ui
