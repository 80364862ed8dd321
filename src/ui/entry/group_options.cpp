/*
 * Handles the choice of a diagnosis group by the option's object name and shows the model's state
 * on the option buttons. A selection goes to the model first; record, options and boxes follow
 * only if the model returns a preset.
 */
#include <QButtonGroup>
#include <QRadioButton>
#include <array>

#include "ui/entry/frm_in_out.h"

namespace velaro::ui {

namespace {

struct GroupSpec {
  const char* option;
  DiagGroup group;
};

// These names must match the object names set in form_layout.cpp, as the lookup compares text.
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
  // Exclusivity is lifted only for the uncheck and restored at once, so later clicks exclude each
  // other again.
  if (group) group->setExclusive(false);
  option.setChecked(false);
  if (group) group->setExclusive(true);
}

}  // namespace

void FrmInOut::groupSelected(const QString& name) {
  const DiagGroup group = groupOf(name).group;
  const std::optional<std::string_view> nrcPreset = model_.groupSelected(group);
  // Without a preset nothing is changed and no warning opens.
  if (!nrcPreset) return;
  state_.record.diagGroup = model_.group();
  mirrorOptions();
  box(FieldId::nrc).setText(qText(*nrcPreset));
  mirrorBoxes();
  if (group == DiagGroup::optLabET && !state_.hideLabETWarning) host_.openLabETWarning();
}

// The model holds one group, so at most one of these buttons ends up checked.
void FrmInOut::mirrorGroups() {
  for (const GroupSpec& spec : kGroups)
    mirrorOption(option(QLatin1String(spec.option)), model_.group() == spec.group, model_.groupEnabled(spec.group));
}

void FrmInOut::mirrorOptions() {
  mirrorFillModes();
  mirrorGroups();
}

void FrmInOut::mirrorOption(QRadioButton& option, bool checked, bool enabled) {
  if (checked)
    option.setChecked(true);
  else if (option.isChecked())
    deselect(option);
  option.setEnabled(enabled);
}

}  // namespace velaro::ui
