/*
 * Builds random but repeatable examinations and operations for the archive tests, and compares
 * what was saved with what was loaded. The draws come from the caller's generator, so a seed fixes
 * the sequence, and adding, removing or reordering a draw changes what is drawn after it.
 * generatedExamination fills a record, runs the engine on it and packs the outcome with
 * storedResult, so the indication fits the findings saved beside it. The expect functions report
 * differences without stopping the test.
 */
#include "generated_examination.h"

#include <gtest/gtest.h>

#include "archive/stored_result.h"
#include "casedata/field_catalogue.h"
#include "engine/case_builder.h"
#include "engine/stability.h"

namespace velaro::archive::test {

namespace {

const char* const kSurnames[] = {"Müller", "Öztürk", "Weiß", "O'Neil", "Schmidt", "Ärzteblatt-Lüdenscheid", "Ng"};
const char* const kFirstNames[] = {"Jürgen", "Zoë", "Anna", "Ömer", "Maria-Theresia"};

// Both ends are included, which is why callers pass std::size minus one for an array index.
int pick(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

Date randomDate(std::mt19937& random, int fromYear, int toYear) {
  // Stopping at day 28 gives a valid date in every month, February included.
  return {pick(random, fromYear, toYear), pick(random, 1, 12), pick(random, 1, 28)};
}

ProposedOperation randomOperation(std::mt19937& random) {
  ProposedOperation o;
  o.eye = pick(random, RightEye, LeftEye);
  o.muscle = pick(random, RectLateralis, OblInferior);
  o.kind = static_cast<OperationKind>(pick(random, 0, 6));
  o.part = static_cast<MusclePart>(pick(random, 0, 2));
  o.direction = static_cast<ShiftDirection>(pick(random, 0, 6));
  // Four of five operations get an amount, from 0.5 to 12.0 in steps of a half. A float holds
  // these exactly, so a stored amount can be compared with ==.
  if (pick(random, 0, 4) > 0) o.amount = static_cast<float>(pick(random, 1, 24)) * 0.5f;
  o.cells = {{Table::Main, o.muscle, o.eye}};
  // Typographic quotes, an umlaut and a CR LF put text into the archive that a careless encoding
  // or line-end conversion would change.
  o.line = "Zeile " + std::to_string(pick(random, 0, 999)) + " mit „Anführung“\r\nund Umbruch";
  return o;
}

}  // namespace

Operations generatedOperations(std::mt19937& random) {
  // The size is drawn before the elements and may be 0, so empty lists occur too.
  Operations out(static_cast<std::size_t>(pick(random, 0, 4)));
  for (ProposedOperation& o : out) o = randomOperation(random);
  return out;
}

ExaminationDraft generatedExamination(std::mt19937& random) {
  ExaminationDraft d;
  d.record = randomRecord(random);
  d.record.name = kSurnames[pick(random, 0, std::size(kSurnames) - 1)];
  d.record.firstname = kFirstNames[pick(random, 0, std::size(kFirstNames) - 1)];
  d.record.dobirth = randomDate(random, 1930, 2020);
  // Examinations start in 2021 and births end in 2020, so no patient is examined before birth.
  d.record.doexam = randomDate(random, 2021, 2026);
  if (pick(random, 0, 3) == 0) d.practiceNumber = std::to_string(pick(random, 1, 99999));
  Explanation explanation;
  const bool explain = pick(random, 0, 9) == 0;
  const bool hide = pick(random, 0, 1) == 1;
  // The same hide value goes to Indication and to computeStability, so both results rest on the
  // same setting.
  const IndicationResult result = Indication(d.record, hide, {}, explain ? &explanation : nullptr);
  if (pick(random, 0, 99) == 0) {
    const Stability stability = computeStability(d.record, hide);
    d.result = storedResult(result, explain ? &explanation : nullptr, &stability);
    return d;
  }
  d.result = storedResult(result, explain ? &explanation : nullptr, nullptr);
  // Hand-made alternatives stand in for the stability's, which takes a hundred runs.
  d.result.alternatives.resize(static_cast<std::size_t>(pick(random, 0, 2)));
  for (Operations& alternative : d.result.alternatives) alternative = generatedOperations(random);
  return d;
}

// Leaves the operation id and base revision of the draft unset; a test that wants to revise an
// operation sets them itself.
OperationDraft operationOn(ExaminationId examination, Date date, std::vector<PerformedOperation> performed) {
  OperationDraft d;
  d.examination = examination;
  d.date = date;
  d.surgeon = "Dr. A";
  d.performed = std::move(performed);
  return d;
}

void expectSameFindings(const CaseRecord& saved, const CaseRecord& loaded) {
  for (const FieldSpec& spec : fieldCatalogue()) {
    // Fields outside the measurement families are passed over here; expectSameExamination compares
    // the names and dates itself.
    if (!isMeasurementFamily(spec.family)) continue;
    if (spec.number) {
      EXPECT_EQ(saved.*spec.number, loaded.*spec.number) << spec.name;
    } else if (spec.text) {
      EXPECT_EQ(saved.*spec.text, loaded.*spec.text) << spec.name;
    }
  }
  // Compared on its own, so that the diagnosis group is checked whatever the catalogue's families
  // cover.
  EXPECT_EQ(saved.diagGroup, loaded.diagGroup);
}

void expectSameExamination(const ExaminationDraft& saved, const StoredExamination& loaded) {
  expectSameFindings(saved.record, loaded.record);
  EXPECT_EQ(saved.record.doexam, loaded.record.doexam);
  EXPECT_EQ(saved.record.dobirth, loaded.record.dobirth);
  EXPECT_EQ(saved.record.name, loaded.record.name);
  EXPECT_EQ(saved.record.firstname, loaded.record.firstname);
  // The saved record must have a birth date, since it is dereferenced here. The practice number is
  // compared as part of the patient.
  EXPECT_EQ((Patient{saved.record.name, saved.record.firstname, *saved.record.dobirth, saved.practiceNumber}),
            loaded.patient);
  EXPECT_TRUE(sameStored(saved.result, loaded.result)) << loaded.result.indikation;
  EXPECT_EQ(saved.follows, loaded.follows);
}

}  // namespace velaro::archive::test
