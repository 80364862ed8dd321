#pragma once

#include <span>

#include "casedata/field_catalogue.h"

namespace velaro::ui {

using Family = FieldFamily;

// One input box of the working window: its field, tab position, place (layout units) and tooltip.
struct BoxSpec {
  FieldId id;
  int tab;
  int x, y, width;
  const char* tooltip;

  const FieldSpec& field() const { return velaro::field(id); }
  Family family() const { return field().family; }
};

constexpr int kBoxHeight = 375;
constexpr int kMeasureWidth = 615;

// All 41 input boxes in tab order.
std::span<const BoxSpec> boxTable();

}  // namespace velaro::ui
