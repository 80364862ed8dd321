#include <QButtonGroup>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <vector>

#include "ui/entry/frm_in_out.h"

namespace velaro::ui {

namespace {

const QStringList kFillModes = {"optSingleValue", "optFillAll", "optFillRow", "optFillColumn"};

using I = FieldId;
using Boxes = std::vector<FieldId>;

const Boxes kConcomitantBoxes = {I::hdpp, I::hdn,  I::hdo,  I::hdu, I::vdli, I::vdpp,
                                 I::vdre, I::alra, I::alla, I::nrc, I::sqe};
const Boxes kTrochlearBoxes = {I::hdpp, I::hdn,  I::hdo,   I::hdu, I::vdlio, I::vdo,   I::vdreo, I::vdli,
                               I::vdpp, I::vdre, I::vdliu, I::vdu, I::vdreu, I::cdo,   I::cdpp,  I::cdu,
                               I::alra, I::alla, I::nrc,   I::sqe, I::zhorz, I::zvert, I::zneig};
const Boxes kAbducensBoxes = {I::hdpp, I::hdn,   I::hdli,  I::hdre,  I::alra,  I::alla, I::nrc,
                              I::sqe,  I::laabd, I::laadd, I::raabd, I::raadd, I::zhorz};

struct GroupSpec {
  const char* option;
  DiagGroup group;
  const char* nrc;
  const Boxes* enabledBoxes;  // null: every measurement box
};

const std::array<GroupSpec, 6> kGroups = {{
    {"optBegleit", DiagGroup::optBegleit, "N", &kConcomitantBoxes},
    {"optLabET", DiagGroup::optLabET, "N", &kConcomitantBoxes},
    {"optParese", DiagGroup::optParese, "J", nullptr},
    {"optN4Par", DiagGroup::optN4Par, "J", &kTrochlearBoxes},
    {"optN6Par", DiagGroup::optN6Par, "J", &kAbducensBoxes},
    {"optRetrakt", DiagGroup::optRetrakt, "J", &kAbducensBoxes},
}};

const GroupSpec& groupOf(const QString& option) {
  for (const GroupSpec& spec : kGroups)
    if (option == QLatin1String(spec.option)) return spec;
  return kGroups.front();
}

// An exclusive selection group never lets its checked button go by itself.
void deselect(QRadioButton& option) {
  QButtonGroup* group = option.group();
  if (group) group->setExclusive(false);
  option.setChecked(false);
  if (group) group->setExclusive(true);
}

}  // namespace

void FrmInOut::groupSelected(const QString& name) {
  const GroupSpec& spec = groupOf(name);
  // A second click on the chosen group changes nothing: the typed NRK stays, no warning reopens.
  if (state_.record.diagGroup == spec.group) return;
  state_.record.diagGroup = spec.group;
  disableFillModes();
  for (const GroupSpec& other : kGroups)
    if (&other != &spec) option(QLatin1String(other.option)).setEnabled(false);
  box(I::nrc).setText(QLatin1String(spec.nrc));
  if (!spec.enabledBoxes) {
    enableAllFields();
  } else {
    for (EntryBox* entry : controls_.boxes)
      if (isMeasurementFamily(entry->spec().family()))
        entry->setEnabled(std::ranges::find(*spec.enabledBoxes, entry->spec().id) != spec.enabledBoxes->end());
  }
  if (spec.group == DiagGroup::optLabET && !state_.hideLabETWarning) host_.openLabETWarning();
}

void FrmInOut::disableFillModes() {
  deselect(option(QStringLiteral("optSingleValue")));
  for (const QString& mode : kFillModes) option(mode).setEnabled(false);
}

void FrmInOut::resetFillModes() {
  option(QStringLiteral("optSingleValue")).setChecked(true);
  for (const QString& mode : kFillModes) {
    if (mode != QLatin1String("optSingleValue")) deselect(option(mode));
    option(mode).setEnabled(true);
  }
}

void FrmInOut::resetDiagnosisOptions() {
  for (const GroupSpec& spec : kGroups) {
    deselect(option(QLatin1String(spec.option)));
    option(QLatin1String(spec.option)).setEnabled(true);
  }
  state_.record.diagGroup = DiagGroup::None;
}

bool FrmInOut::anyGroupSelected() const {
  for (const GroupSpec& spec : kGroups)
    if (isSelected(QLatin1String(spec.option))) return true;
  return false;
}

}  // namespace velaro::ui
