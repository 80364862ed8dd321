#include <QButtonGroup>
#include <QRadioButton>
#include <array>

#include "form/group_rules.h"
#include "ui/entry/frm_in_out.h"

namespace velaro::ui {

namespace {

const QStringList kFillModes = {"optSingleValue", "optFillAll", "optFillRow", "optFillColumn"};

struct GroupSpec {
  const char* option;
  DiagGroup group;
};

const std::array<GroupSpec, 6> kGroups = {{
    {"optBegleit", DiagGroup::optBegleit},
    {"optLabET", DiagGroup::optLabET},
    {"optParese", DiagGroup::optParese},
    {"optN4Par", DiagGroup::optN4Par},
    {"optN6Par", DiagGroup::optN6Par},
    {"optRetrakt", DiagGroup::optRetrakt},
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
  box(FieldId::nrc).setText(qText(form::nrcPreset(spec.group)));
  for (EntryBox* entry : controls_.boxes) entry->setEnabled(form::enabledInGroup(entry->spec().id, spec.group));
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

DiagGroup FrmInOut::selectedGroup() const {
  for (const GroupSpec& spec : kGroups)
    if (isSelected(QLatin1String(spec.option))) return spec.group;
  return DiagGroup::None;
}

bool FrmInOut::anyGroupSelected() const { return selectedGroup() != DiagGroup::None; }

}  // namespace velaro::ui
