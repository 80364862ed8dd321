#include "form/form_fill.h"

#include <gtest/gtest.h>

#include "form/box_text.h"

namespace velaro::form {
namespace {

// A record as a surgeon might have saved it: values off the defaults in every family, a group.
CaseRecord savedRecord(DiagGroup group) {
  CaseRecord r;
  r.hdpp = 20;
  r.hdn = -12;
  r.vdre = 3;
  r.cdu = -7;
  r.alra = 23;
  r.alla = 25;
  r.nrc = "J";
  r.sqe = "L";
  r.raabd = -4;
  r.zneig = 10;
  r.name = "Müller-Lüdenscheidt";
  r.firstname = "Anna";
  r.dobirth = Date{1980, 5, 12};
  r.doexam = Date{2026, 3, 1};
  r.diagGroup = group;
  return r;
}

void expectSameRecord(const CaseRecord& a, const CaseRecord& b) {
  for (const FieldSpec& spec : fieldCatalogue()) {
    if (spec.number) {
      EXPECT_EQ(a.*spec.number, b.*spec.number) << spec.name;
    } else if (spec.text) {
      EXPECT_EQ(a.*spec.text, b.*spec.text) << spec.name;
    } else {
      EXPECT_EQ(a.*spec.date, b.*spec.date) << spec.name;
    }
  }
  EXPECT_EQ(a.diagGroup, b.diagGroup);
}

// Every group, and none: the group's spreading and its NRK preset must not change what was saved.
TEST(FormFill, EveryBoxShowsAndTheRecordHoldsWhatWasSaved) {
  for (DiagGroup group : {DiagGroup::None, DiagGroup::optBegleit, DiagGroup::optLabET, DiagGroup::optParese,
                          DiagGroup::optN4Par, DiagGroup::optN6Par, DiagGroup::optRetrakt}) {
    const CaseRecord saved = savedRecord(group);
    CaseRecord record;
    FormModel form(record);
    fillForm(form, saved);
    expectSameRecord(record, saved);
    EXPECT_EQ(form.group(), group);
    EXPECT_EQ(form.text(FieldId::hdn), u"-12");
    EXPECT_EQ(form.text(FieldId::dobirth), u"12.05.1980");
    EXPECT_EQ(form.text(FieldId::name), u"Müller-Lüdenscheidt");
    EXPECT_EQ(form.text(FieldId::nrc), u"J");
  }
}

TEST(FormFill, ADateNotSetShowsThePrompt) {
  CaseRecord saved;
  EXPECT_EQ(boxText(saved, FieldId::doexam), u"TT.MM.JJJJ");
  saved.doexam = Date{2026, 1, 2};
  EXPECT_EQ(boxText(saved, FieldId::doexam), u"02.01.2026");
}

}  // namespace
}  // namespace velaro::form
