#include <QRadioButton>
#include <vector>

#include "ui/entry/frm_in_out.h"

namespace velaro::ui {

namespace {

const QStringList kHdOrder = {"txtHDLIO", "txtHDLI",  "txtHDLIU", "txtHDO",  "txtHDPP",
                              "txtHDU",   "txtHDREO", "txtHDRE",  "txtHDREU"};
const QStringList kVdOrder = {"txtVDLIO", "txtVDLI",  "txtVDLIU", "txtVDO",  "txtVDPP",
                              "txtVDU",   "txtVDREO", "txtVDRE",  "txtVDREU"};

QStringList othersOf(const QStringList& order, const QString& source) {
  QStringList others = order;
  others.removeOne(source);
  return others;
}

// The other eight HD boxes in their fixed order, then the near angle.
QStringList allHd(const QString& source) { return othersOf(kHdOrder, source) << "txtHDN"; }
QStringList allVd(const QString& source) { return othersOf(kVdOrder, source); }

const QString kAll = QStringLiteral("optFillAll");
const QString kRow = QStringLiteral("optFillRow");
const QString kColumn = QStringLiteral("optFillColumn");

// One test of a spread rule: it holds when one of the options is selected.
struct SpreadTest {
  QStringList options;
  QStringList targets;
};

using SpreadRule = std::vector<SpreadTest>;

// What a grid box copies its value to when its text changes; the first test that holds decides.
const QHash<QString, SpreadRule>& spreadRules() {
  const QStringList rowGroups = {kRow, "optBegleit", "optLabET", "optN4Par"};
  const QStringList hdColumnGroups = {kColumn, "optN6Par", "optRetrakt"};
  const QStringList vdColumnGroups = {kColumn, "optBegleit", "optLabET"};
  static const QHash<QString, SpreadRule> rules = {
      {"txtHDLIO",
       {{{kAll}, allHd("txtHDLIO")}, {{kRow}, {"txtHDO", "txtHDREO"}}, {{kColumn}, {"txtHDLI", "txtHDLIU"}}}},
      {"txtHDO",
       {{{kAll}, allHd("txtHDO")},
        {rowGroups, {"txtHDLIO", "txtHDREO"}},
        {{kColumn}, {"txtHDPP", "txtHDU", "txtHDN"}}}},
      {"txtHDREO",
       {{{kAll}, allHd("txtHDREO")}, {{kRow}, {"txtHDLIO", "txtHDO"}}, {{kColumn}, {"txtHDRE", "txtHDREU"}}}},
      {"txtHDLI",
       {{{kAll}, allHd("txtHDLI")},
        {{kRow}, {"txtHDPP", "txtHDRE", "txtHDN"}},
        {hdColumnGroups, {"txtHDLIO", "txtHDLIU"}}}},
      {"txtHDPP",
       {{{kAll}, allHd("txtHDPP")},
        {rowGroups, {"txtHDLI", "txtHDRE"}},
        {hdColumnGroups, {"txtHDO", "txtHDU", "txtHDN"}}}},
      {"txtHDRE",
       {{{kAll}, allHd("txtHDRE")}, {{kRow}, {"txtHDLI", "txtHDPP"}}, {hdColumnGroups, {"txtHDREO", "txtHDREU"}}}},
      {"txtHDLIU",
       {{{kAll}, allHd("txtHDLIU")}, {{kRow}, {"txtHDU", "txtHDREU"}}, {{kColumn}, {"txtHDLIO", "txtHDLI"}}}},
      {"txtHDU",
       {{{kAll}, allHd("txtHDU")},
        {rowGroups, {"txtHDLIU", "txtHDREU"}},
        {{kColumn}, {"txtHDO", "txtHDPP", "txtHDN"}}}},
      {"txtHDREU",
       {{{kAll}, allHd("txtHDREU")}, {{kRow}, {"txtHDU", "txtHDLIU"}}, {{kColumn}, {"txtHDRE", "txtHDREO"}}}},
      {"txtVDLIO",
       {{{kAll}, allVd("txtVDLIO")}, {{kRow}, {"txtVDO", "txtVDREO"}}, {{kColumn}, {"txtVDLI", "txtVDLIU"}}}},
      {"txtVDO", {{{kAll}, allVd("txtVDO")}, {{kRow}, {"txtVDLIO", "txtVDREO"}}, {{kColumn}, {"txtVDPP", "txtVDU"}}}},
      {"txtVDREO",
       {{{kAll}, allVd("txtVDREO")}, {{kRow}, {"txtVDLIO", "txtVDO"}}, {{kColumn}, {"txtVDRE", "txtVDREU"}}}},
      {"txtVDLI",
       {{{kAll}, allVd("txtVDLI")}, {{kRow}, {"txtVDPP", "txtVDRE"}}, {vdColumnGroups, {"txtVDLIO", "txtVDLIU"}}}},
      {"txtVDPP",
       {{{kAll}, allVd("txtVDPP")}, {{kRow}, {"txtVDLI", "txtVDRE"}}, {vdColumnGroups, {"txtVDO", "txtVDU"}}}},
      {"txtVDRE",
       {{{kAll}, allVd("txtVDRE")}, {{kRow}, {"txtVDLI", "txtVDPP"}}, {vdColumnGroups, {"txtVDREO", "txtVDREU"}}}},
      {"txtVDLIU",
       {{{kAll}, allVd("txtVDLIU")}, {{kRow}, {"txtVDU", "txtVDREU"}}, {{kColumn}, {"txtVDLIO", "txtVDLI"}}}},
      {"txtVDU",
       {{{kAll}, {"txtVDLIO", "txtVDLI", "txtVDLIU", "txtVDO", "txtVDPP", "txtVDREU", "txtVDREO", "txtVDRE"}},
        {{kRow}, {"txtVDLIU", "txtVDREU"}},
        {{kColumn}, {"txtVDO", "txtVDPP"}}}},
      {"txtVDREU",
       {{{kAll}, allVd("txtVDREU")}, {{kRow}, {"txtVDLIU", "txtVDU"}}, {{kColumn}, {"txtVDREO", "txtVDRE"}}}},
      {"txtCDO", {{{kAll, kColumn}, {"txtCDPP", "txtCDU"}}}},
      {"txtCDPP", {{{kAll, kColumn}, {"txtCDO", "txtCDU"}}}},
      {"txtCDU", {{{kAll, kColumn}, {"txtCDPP", "txtCDO"}}}},
  };
  return rules;
}

// The copies made when a fill mode is selected, from the box that changed last.
struct ModeFill {
  QStringList all;
  QStringList row;
  QStringList column;
};

const QHash<QString, ModeFill>& modeFills() {
  static const QHash<QString, ModeFill> fills = {
      {"txtHDLIO", {allHd("txtHDLIO"), {"txtHDO", "txtHDREO"}, {"txtHDLI", "txtHDLIU"}}},
      {"txtVDLIO", {allVd("txtVDLIO"), {"txtVDO", "txtVDREO"}, {"txtVDLI", "txtVDLIU"}}},
      {"txtHDO", {allHd("txtHDO"), {"txtHDLIO", "txtHDREO"}, {"txtHDPP", "txtHDU", "txtHDN"}}},
      {"txtVDO", {allVd("txtVDO"), {"txtVDLIO", "txtVDREO"}, {"txtVDPP", "txtVDU"}}},
      {"txtCDO", {{}, {}, {"txtCDPP", "txtCDU"}}},
      {"txtHDREO", {allHd("txtHDREO"), {"txtHDLIO", "txtHDO"}, {"txtHDRE", "txtHDREU"}}},
      {"txtVDREO", {allVd("txtVDREO"), {"txtVDLIO", "txtVDO"}, {"txtVDRE", "txtVDREU"}}},
      {"txtHDLI", {allHd("txtHDLI"), {"txtHDPP", "txtHDRE", "txtHDN"}, {"txtHDLIO", "txtHDLIU"}}},
      {"txtVDLI", {allVd("txtVDLI"), {"txtVDPP", "txtVDRE"}, {"txtVDLIO", "txtVDLIU"}}},
      {"txtHDPP", {allHd("txtHDPP"), {"txtHDLI", "txtHDRE", "txtHDN"}, {"txtHDO", "txtHDU", "txtHDN"}}},
      {"txtVDPP", {allVd("txtVDPP"), {"txtVDLI", "txtVDRE"}, {"txtVDO", "txtVDU"}}},
      {"txtCDPP", {{}, {}, {"txtCDO", "txtCDU"}}},
      {"txtHDRE", {allHd("txtHDRE"), {"txtHDLI", "txtHDPP", "txtHDN"}, {"txtHDREO", "txtHDREU"}}},
      {"txtVDRE", {allVd("txtVDRE"), {"txtVDLI", "txtVDPP"}, {"txtVDREO", "txtVDREU"}}},
      {"txtHDLIU", {allHd("txtHDLIU"), {"txtHDU", "txtHDREU"}, {"txtHDLIO", "txtHDLI"}}},
      {"txtVDLIU", {allVd("txtVDLIU"), {"txtVDU", "txtVDREU"}, {"txtVDLIO", "txtVDLI"}}},
      {"txtHDU", {allHd("txtHDU"), {"txtHDLIU", "txtHDREU"}, {"txtHDO", "txtHDPP", "txtHDN"}}},
      {"txtVDU", {allVd("txtVDU"), {"txtVDLIU", "txtVDREU"}, {"txtVDO", "txtVDPP"}}},
      {"txtCDU", {{}, {}, {"txtCDO", "txtCDPP"}}},
      {"txtHDREU", {allHd("txtHDREU"), {"txtHDLIU", "txtHDU"}, {"txtHDREO", "txtHDRE"}}},
      {"txtVDREU", {allVd("txtVDREU"), {"txtVDLIU", "txtVDU"}, {"txtVDREO", "txtVDRE"}}},
  };
  return fills;
}

}  // namespace

void FrmInOut::spread(const EntryBox& source) {
  for (const SpreadTest& test : spreadRules().value(source.objectName())) {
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
void FrmInOut::copyTo(const EntryBox& source, const QStringList& targets) {
  for (const QString& name : targets) {
    EntryBox& target = box(name);
    target.setText(source.text());
    storeValue(target);
  }
}

void FrmInOut::fillModeSelected(const QString& mode) {
  enableAllFields();
  const BoxSpec* last = lastFieldTab_ ? boxAtTab(*lastFieldTab_) : nullptr;
  if (!last) return;
  const auto fill = modeFills().constFind(QString::fromLatin1(last->name));
  if (fill == modeFills().constEnd()) return;
  if (mode == kAll) copyTo(box(fill.key()), fill->all);
  if (mode == kRow) copyTo(box(fill.key()), fill->row);
  if (mode == kColumn) copyTo(box(fill.key()), fill->column);
}

void FrmInOut::enableAllFields() {
  for (EntryBox* entry : controls_.boxes)
    if (isMeasurementFamily(entry->spec().family)) entry->setEnabled(true);
}

}  // namespace velaro::ui
