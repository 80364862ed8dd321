#pragma once

#include <string>
#include <vector>

#include "form/form_model.h"

namespace velaro::course {

// What the working window's boxes lack for an examination to be saved, as the message names it:
// "Name", "Vorname", "gültiges Geburtsdatum", "gültiges Untersuchungsdatum". A name box still showing
// its placeholder holds no name; a date counts only when its box shows a valid date.
std::vector<std::string> missingForSave(const form::FormModel& form);

// "Die Untersuchung kann nicht gespeichert werden. Es fehlt: Name, gültiges Geburtsdatum (TT.MM.JJJJ)."
std::string saveRefusalText(const std::vector<std::string>& missing);

// German names of what a revision changed, from the archive's field names: the field catalogue's names
// and "practiceNumber", "group", "result".
std::string changedFieldLabel(const std::string& name);
std::string changedFieldsText(const std::vector<std::string>& names);

}  // namespace velaro::course
