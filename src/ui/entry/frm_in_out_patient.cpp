/*
 * Fills boxes through the model, each edited and then left, and starts anew at the first refusal;
 * also tells whether a measurement differs from its default text.
 */
#include "form/box_text.h"
#include "ui/entry/frm_in_out.h"

namespace velaro::ui {

bool FrmInOut::holdsFindings() const {
  for (const FieldSpec& spec : fieldCatalogue())
    if (isMeasurementFamily(spec.family) && model_.text(spec.id) != form::utf16(spec.defaultText)) return true;
  return false;
}

std::string_view FrmInOut::enterPatient(std::initializer_list<std::pair<FieldId, std::u16string_view>> boxes) {
  newData();
  for (const auto& [id, text] : boxes) {
    model_.textEdited(id, text);
    if (const std::string_view refusal = model_.leaveBox(id); !refusal.empty()) {
      // The boxes accepted before the refused one must not stay filled.
      newData();
      return refusal;
    }
  }
  mirror();
  focusTheName();
  return {};
}

}  // namespace velaro::ui
