#include <QRadioButton>
#include <map>
#include <vector>

#include "ui/entry/frm_in_out.h"

namespace velaro::ui {

namespace {

using I = FieldId;
using Targets = std::vector<FieldId>;

const Targets kHdOrder = {I::hdlio, I::hdli, I::hdliu, I::hdo, I::hdpp, I::hdu, I::hdreo, I::hdre, I::hdreu};
const Targets kVdOrder = {I::vdlio, I::vdli, I::vdliu, I::vdo, I::vdpp, I::vdu, I::vdreo, I::vdre, I::vdreu};

Targets othersOf(const Targets& order, FieldId source) {
  Targets others = order;
  std::erase(others, source);
  return others;
}

// The other eight HD boxes in their fixed order, then the near angle.
Targets allHd(FieldId source) {
  Targets targets = othersOf(kHdOrder, source);
  targets.push_back(I::hdn);
  return targets;
}
Targets allVd(FieldId source) { return othersOf(kVdOrder, source); }

const QString kAll = QStringLiteral("optFillAll");
const QString kRow = QStringLiteral("optFillRow");
const QString kColumn = QStringLiteral("optFillColumn");

// One test of a spread rule: it holds when one of the options is selected.
struct SpreadTest {
  QStringList options;
  Targets targets;
};

using SpreadRule = std::vector<SpreadTest>;

// What a grid box copies its value to when its text changes; the first test that holds decides.
const std::map<FieldId, SpreadRule>& spreadRules() {
  const QStringList rowGroups = {kRow, "optBegleit", "optLabET", "optN4Par"};
  const QStringList hdColumnGroups = {kColumn, "optN6Par", "optRetrakt"};
  const QStringList vdColumnGroups = {kColumn, "optBegleit", "optLabET"};
  static const std::map<FieldId, SpreadRule> rules = {
      {I::hdlio, {{{kAll}, allHd(I::hdlio)}, {{kRow}, {I::hdo, I::hdreo}}, {{kColumn}, {I::hdli, I::hdliu}}}},
      {I::hdo, {{{kAll}, allHd(I::hdo)}, {rowGroups, {I::hdlio, I::hdreo}}, {{kColumn}, {I::hdpp, I::hdu, I::hdn}}}},
      {I::hdreo, {{{kAll}, allHd(I::hdreo)}, {{kRow}, {I::hdlio, I::hdo}}, {{kColumn}, {I::hdre, I::hdreu}}}},
      {I::hdli,
       {{{kAll}, allHd(I::hdli)}, {{kRow}, {I::hdpp, I::hdre, I::hdn}}, {hdColumnGroups, {I::hdlio, I::hdliu}}}},
      {I::hdpp,
       {{{kAll}, allHd(I::hdpp)}, {rowGroups, {I::hdli, I::hdre}}, {hdColumnGroups, {I::hdo, I::hdu, I::hdn}}}},
      {I::hdre, {{{kAll}, allHd(I::hdre)}, {{kRow}, {I::hdli, I::hdpp}}, {hdColumnGroups, {I::hdreo, I::hdreu}}}},
      {I::hdliu, {{{kAll}, allHd(I::hdliu)}, {{kRow}, {I::hdu, I::hdreu}}, {{kColumn}, {I::hdlio, I::hdli}}}},
      {I::hdu, {{{kAll}, allHd(I::hdu)}, {rowGroups, {I::hdliu, I::hdreu}}, {{kColumn}, {I::hdo, I::hdpp, I::hdn}}}},
      {I::hdreu, {{{kAll}, allHd(I::hdreu)}, {{kRow}, {I::hdu, I::hdliu}}, {{kColumn}, {I::hdre, I::hdreo}}}},
      {I::vdlio, {{{kAll}, allVd(I::vdlio)}, {{kRow}, {I::vdo, I::vdreo}}, {{kColumn}, {I::vdli, I::vdliu}}}},
      {I::vdo, {{{kAll}, allVd(I::vdo)}, {{kRow}, {I::vdlio, I::vdreo}}, {{kColumn}, {I::vdpp, I::vdu}}}},
      {I::vdreo, {{{kAll}, allVd(I::vdreo)}, {{kRow}, {I::vdlio, I::vdo}}, {{kColumn}, {I::vdre, I::vdreu}}}},
      {I::vdli, {{{kAll}, allVd(I::vdli)}, {{kRow}, {I::vdpp, I::vdre}}, {vdColumnGroups, {I::vdlio, I::vdliu}}}},
      {I::vdpp, {{{kAll}, allVd(I::vdpp)}, {{kRow}, {I::vdli, I::vdre}}, {vdColumnGroups, {I::vdo, I::vdu}}}},
      {I::vdre, {{{kAll}, allVd(I::vdre)}, {{kRow}, {I::vdli, I::vdpp}}, {vdColumnGroups, {I::vdreo, I::vdreu}}}},
      {I::vdliu, {{{kAll}, allVd(I::vdliu)}, {{kRow}, {I::vdu, I::vdreu}}, {{kColumn}, {I::vdlio, I::vdli}}}},
      {I::vdu,
       {{{kAll}, {I::vdlio, I::vdli, I::vdliu, I::vdo, I::vdpp, I::vdreu, I::vdreo, I::vdre}},
        {{kRow}, {I::vdliu, I::vdreu}},
        {{kColumn}, {I::vdo, I::vdpp}}}},
      {I::vdreu, {{{kAll}, allVd(I::vdreu)}, {{kRow}, {I::vdliu, I::vdu}}, {{kColumn}, {I::vdreo, I::vdre}}}},
      {I::cdo, {{{kAll, kColumn}, {I::cdpp, I::cdu}}}},
      {I::cdpp, {{{kAll, kColumn}, {I::cdo, I::cdu}}}},
      {I::cdu, {{{kAll, kColumn}, {I::cdpp, I::cdo}}}},
  };
  return rules;
}

// The copies made when a fill mode is selected, from the box that changed last.
struct ModeFill {
  Targets all;
  Targets row;
  Targets column;
};

const std::map<FieldId, ModeFill>& modeFills() {
  static const std::map<FieldId, ModeFill> fills = {
      {I::hdlio, {allHd(I::hdlio), {I::hdo, I::hdreo}, {I::hdli, I::hdliu}}},
      {I::vdlio, {allVd(I::vdlio), {I::vdo, I::vdreo}, {I::vdli, I::vdliu}}},
      {I::hdo, {allHd(I::hdo), {I::hdlio, I::hdreo}, {I::hdpp, I::hdu, I::hdn}}},
      {I::vdo, {allVd(I::vdo), {I::vdlio, I::vdreo}, {I::vdpp, I::vdu}}},
      {I::cdo, {{}, {}, {I::cdpp, I::cdu}}},
      {I::hdreo, {allHd(I::hdreo), {I::hdlio, I::hdo}, {I::hdre, I::hdreu}}},
      {I::vdreo, {allVd(I::vdreo), {I::vdlio, I::vdo}, {I::vdre, I::vdreu}}},
      {I::hdli, {allHd(I::hdli), {I::hdpp, I::hdre, I::hdn}, {I::hdlio, I::hdliu}}},
      {I::vdli, {allVd(I::vdli), {I::vdpp, I::vdre}, {I::vdlio, I::vdliu}}},
      {I::hdpp, {allHd(I::hdpp), {I::hdli, I::hdre, I::hdn}, {I::hdo, I::hdu, I::hdn}}},
      {I::vdpp, {allVd(I::vdpp), {I::vdli, I::vdre}, {I::vdo, I::vdu}}},
      {I::cdpp, {{}, {}, {I::cdo, I::cdu}}},
      {I::hdre, {allHd(I::hdre), {I::hdli, I::hdpp, I::hdn}, {I::hdreo, I::hdreu}}},
      {I::vdre, {allVd(I::vdre), {I::vdli, I::vdpp}, {I::vdreo, I::vdreu}}},
      {I::hdliu, {allHd(I::hdliu), {I::hdu, I::hdreu}, {I::hdlio, I::hdli}}},
      {I::vdliu, {allVd(I::vdliu), {I::vdu, I::vdreu}, {I::vdlio, I::vdli}}},
      {I::hdu, {allHd(I::hdu), {I::hdliu, I::hdreu}, {I::hdo, I::hdpp, I::hdn}}},
      {I::vdu, {allVd(I::vdu), {I::vdliu, I::vdreu}, {I::vdo, I::vdpp}}},
      {I::cdu, {{}, {}, {I::cdo, I::cdpp}}},
      {I::hdreu, {allHd(I::hdreu), {I::hdliu, I::hdu}, {I::hdreo, I::hdre}}},
      {I::vdreu, {allVd(I::vdreu), {I::vdliu, I::vdu}, {I::vdreo, I::vdre}}},
  };
  return fills;
}

}  // namespace

void FrmInOut::spread(const EntryBox& source) {
  const auto rule = spreadRules().find(source.spec().id);
  if (rule == spreadRules().end()) return;
  for (const SpreadTest& test : rule->second) {
    for (const QString& name : test.options) {
      if (isSelected(name)) {
        copyTo(source, test.targets);
        return;
      }
    }
  }
}

// A copy changes the target's text, whose own change handling runs and spreads further before
// the next target is copied.
void FrmInOut::copyTo(const EntryBox& source, const std::vector<FieldId>& targets) {
  for (FieldId id : targets) {
    EntryBox& target = box(id);
    target.setText(source.text());
    storeValue(target);
  }
}

void FrmInOut::fillModeSelected(const QString& mode) {
  enableAllFields();
  const BoxSpec* last = lastFieldTab_ ? boxAtTab(*lastFieldTab_) : nullptr;
  if (!last) return;
  const auto fill = modeFills().find(last->id);
  if (fill == modeFills().end()) return;
  if (mode == kAll) copyTo(box(fill->first), fill->second.all);
  if (mode == kRow) copyTo(box(fill->first), fill->second.row);
  if (mode == kColumn) copyTo(box(fill->first), fill->second.column);
}

void FrmInOut::enableAllFields() {
  for (EntryBox* entry : controls_.boxes)
    if (isMeasurementFamily(entry->spec().family())) entry->setEnabled(true);
}

}  // namespace velaro::ui
