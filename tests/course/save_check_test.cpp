/*
 * Checks what keeps an examination from being saved and how changed fields are named to the user.
 * The form is loaded first, then edited box by box, and missingForSave is asked again after the
 * edits. It reports names and dates in a fixed order, and saveRefusalText puts that list into one
 * sentence.
 */
#include "course/save_check.h"

#include <gtest/gtest.h>

#include "form/box_text.h"

namespace velaro::course {
namespace {

using Missing = std::vector<std::string>;

// A date that cannot exist counts as missing, so 31.02.1980 keeps the birth date on the list until
// 28.02.1980 replaces it.
TEST(SaveCheck, ANewFormLacksAllFourAPlaceholderOrBlankNameCountsAsNone) {
  CaseRecord record;
  form::FormModel form(record);
  form.load();
  EXPECT_EQ(missingForSave(form), (Missing{"Name", "Vorname", "gültiges Geburtsdatum", "gültiges Untersuchungsdatum"}));
  form.textEdited(FieldId::name, u"  ");
  form.textEdited(FieldId::firstname, u"Anna");
  form.textEdited(FieldId::dobirth, u"31.02.1980");  // no such day
  form.textEdited(FieldId::doexam, u"01.03.2026");
  EXPECT_EQ(missingForSave(form), (Missing{"Name", "gültiges Geburtsdatum"}));
  EXPECT_EQ(saveRefusalText(missingForSave(form)),
            "Die Untersuchung kann nicht gespeichert werden. Es fehlt: Name, gültiges Geburtsdatum (Datum als "
            "TT.MM.JJJJ).");
  form.textEdited(FieldId::name, u"Müller");
  form.textEdited(FieldId::dobirth, u"28.02.1980");
  EXPECT_TRUE(missingForSave(form).empty());
}

// A date the record kept from the patient before counts only while its box still shows it.
TEST(SaveCheck, TheBoxNotTheRecordDecidesForADate) {
  CaseRecord record;
  record.dobirth = Date{1980, 1, 1};
  form::FormModel form(record);
  form.load();
  // Loading leaves the record's date in place, so the missing birth date below can only come from
  // the box.
  EXPECT_EQ(record.dobirth, (Date{1980, 1, 1}));
  const Missing missing = missingForSave(form);
  EXPECT_NE(std::find(missing.begin(), missing.end(), "gültiges Geburtsdatum"), missing.end());
}

TEST(SaveCheck, ChangedFieldsReadAsTheWindowNamesThem) {
  // The names follow the order of the keys passed in, without sorting.
  EXPECT_EQ(
      changedFieldsText({"hdpp", "name", "alra", "nrc", "group", "result", "practiceNumber"}),
      "HD Primärposition, Name, Achsenlänge rechtes Auge, NRK, Diagnosegruppe, Indikationsvorschlag, Patientennummer");
  EXPECT_EQ(changedFieldsText({}), "–");
}

}  // namespace
}  // namespace velaro::course
