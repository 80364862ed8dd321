#include "form/fill_rules.h"

#include <algorithm>
#include <array>

namespace velaro::form {

namespace {

using I = FieldId;

// One grid box with the rest of its row and its column, in copying order. The near angle belongs
// to the middle column of the HD grid.
struct GridLines {
  FieldId source;
  Targets row;
  Targets column;
};

// clang-format off
const std::array<GridLines, 21> kGrid = {{
    {I::hdlio, {I::hdo, I::hdreo}, {I::hdli, I::hdliu}},
    {I::hdo, {I::hdlio, I::hdreo}, {I::hdpp, I::hdu, I::hdn}},
    {I::hdreo, {I::hdlio, I::hdo}, {I::hdre, I::hdreu}},
    {I::hdli, {I::hdpp, I::hdre, I::hdn}, {I::hdlio, I::hdliu}},
    {I::hdpp, {I::hdli, I::hdre}, {I::hdo, I::hdu, I::hdn}},
    {I::hdre, {I::hdli, I::hdpp}, {I::hdreo, I::hdreu}},
    {I::hdliu, {I::hdu, I::hdreu}, {I::hdlio, I::hdli}},
    {I::hdu, {I::hdliu, I::hdreu}, {I::hdo, I::hdpp, I::hdn}},
    {I::hdreu, {I::hdu, I::hdliu}, {I::hdre, I::hdreo}},
    {I::vdlio, {I::vdo, I::vdreo}, {I::vdli, I::vdliu}},
    {I::vdo, {I::vdlio, I::vdreo}, {I::vdpp, I::vdu}},
    {I::vdreo, {I::vdlio, I::vdo}, {I::vdre, I::vdreu}},
    {I::vdli, {I::vdpp, I::vdre}, {I::vdlio, I::vdliu}},
    {I::vdpp, {I::vdli, I::vdre}, {I::vdo, I::vdu}},
    {I::vdre, {I::vdli, I::vdpp}, {I::vdreo, I::vdreu}},
    {I::vdliu, {I::vdu, I::vdreu}, {I::vdlio, I::vdli}},
    {I::vdu, {I::vdliu, I::vdreu}, {I::vdo, I::vdpp}},
    {I::vdreu, {I::vdliu, I::vdu}, {I::vdreo, I::vdre}},
    {I::cdo, {}, {I::cdpp, I::cdu}},
    {I::cdpp, {}, {I::cdo, I::cdu}},
    {I::cdu, {}, {I::cdpp, I::cdo}},
}};
// clang-format on

const Targets kHdOrder = {I::hdlio, I::hdli, I::hdliu, I::hdo, I::hdpp, I::hdu, I::hdreo, I::hdre, I::hdreu};
const Targets kVdOrder = {I::vdlio, I::vdli, I::vdliu, I::vdo, I::vdpp, I::vdu, I::vdreo, I::vdre, I::vdreu};

const GridLines* linesOf(FieldId source) {
  const auto found = std::ranges::find(kGrid, source, &GridLines::source);
  return found == kGrid.end() ? nullptr : &*found;
}

bool isIn(FieldId id, const Targets& ids) { return std::ranges::find(ids, id) != ids.end(); }
bool isCyclo(FieldId id) { return field(id).family == FieldFamily::Cyclo; }

// The other boxes of the source's kind in the fixed order; the HD grid adds the near angle.
Targets allOfKind(FieldId source) {
  const bool hd = isIn(source, kHdOrder);
  Targets others = hd ? kHdOrder : kVdOrder;
  std::erase(others, source);
  if (hd) others.push_back(I::hdn);
  return others;
}

// The groups act as fill rules of their own: the horizontal middle column spreads along its rows,
// the horizontal and the vertical primary row along their columns.
bool groupSpreadsRow(FieldId source, DiagGroup group) {
  const bool concomitantOrTrochlear =
      group == DiagGroup::optBegleit || group == DiagGroup::optLabET || group == DiagGroup::optN4Par;
  return concomitantOrTrochlear && isIn(source, {I::hdo, I::hdpp, I::hdu});
}

bool groupSpreadsColumn(FieldId source, DiagGroup group) {
  if (group == DiagGroup::optN6Par || group == DiagGroup::optRetrakt) return isIn(source, {I::hdli, I::hdpp, I::hdre});
  if (group == DiagGroup::optBegleit || group == DiagGroup::optLabET) return isIn(source, {I::vdli, I::vdpp, I::vdre});
  return false;
}

// Where selecting a mode copies otherwise than typing under it does, as the window has always done.
struct ModeFillException {
  FieldId source;
  FillMode mode;
  Targets targets;
};

const std::array<ModeFillException, 5> kModeFillExceptions = {{
    // The two outer boxes of the HD primary row also reach the near angle.
    {I::hdpp, FillMode::Row, {I::hdli, I::hdre, I::hdn}},
    {I::hdre, FillMode::Row, {I::hdli, I::hdpp, I::hdn}},
    // Same targets, other order.
    {I::hdreu, FillMode::Row, {I::hdliu, I::hdu}},
    {I::hdreu, FillMode::Column, {I::hdreo, I::hdre}},
    {I::cdu, FillMode::Column, {I::cdo, I::cdpp}},
}};

}  // namespace

Targets spreadTargets(FieldId source, FillMode mode, DiagGroup group) {
  const GridLines* lines = linesOf(source);
  if (!lines) return {};
  if (isCyclo(source)) return mode == FillMode::All || mode == FillMode::Column ? lines->column : Targets{};
  if (mode == FillMode::All) {
    // Typing into txtVDU under "alle gleich" has always copied txtVDREU before txtVDREO and txtVDRE,
    // unlike every other box; the value reaching each box is the same.
    if (source == I::vdu) return {I::vdlio, I::vdli, I::vdliu, I::vdo, I::vdpp, I::vdreu, I::vdreo, I::vdre};
    return allOfKind(source);
  }
  if (mode == FillMode::Row || groupSpreadsRow(source, group)) return lines->row;
  if (mode == FillMode::Column || groupSpreadsColumn(source, group)) return lines->column;
  return {};
}

Targets modeFillTargets(FieldId source, FillMode mode) {
  const GridLines* lines = linesOf(source);
  if (!lines) return {};
  for (const ModeFillException& exception : kModeFillExceptions)
    if (exception.source == source && exception.mode == mode) return exception.targets;
  switch (mode) {
    case FillMode::All:
      return isCyclo(source) ? Targets{} : allOfKind(source);  // the cyclo column only fills by column
    case FillMode::Row:
      return lines->row;
    case FillMode::Column:
      return lines->column;
    default:
      return {};
  }
}

}  // namespace velaro::form
