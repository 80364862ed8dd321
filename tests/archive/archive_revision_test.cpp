/*
 * Checks that the archive only ever adds. Saving an opened examination writes a further revision
 * on top of the one it was opened at, and a save based on an outdated revision is refused as a
 * conflict. The database itself rejects UPDATE and DELETE, and an archive with a newer schema is
 * neither read nor written. Finally several threads save at once, each through its own archive
 * object.
 */
#include <atomic>
#include <thread>

#include "backend_test.h"
#include "generated_examination.h"

namespace velaro::archive::test {

namespace {

class Revisions : public BackendTest {
 protected:
  // Gives the same draft on each call. The date is fixed before 1 April 2026, the date of the
  // operation that one of the tests adds, because an operation may not precede its examination.
  ExaminationDraft first() {
    std::mt19937 random(28);
    ExaminationDraft d = generatedExamination(random);
    d.record.doexam = Date{2026, 3, 10};
    return d;
  }
};

TEST_P(Revisions, EachSaveOfAnOpenedExaminationAddsARevisionAndKeepsTheEarlier) {
  std::unique_ptr<Archive> a = archive().open();
  ExaminationDraft d = first();
  const SavedRevision one = *a->saveExamination(d);
  ExaminationDraft corrected = d;
  // The examination's id together with the base revision makes the save a further revision.
  // Without them, as in the save above, a new examination is created.
  corrected.examination = one.examination;
  corrected.baseRevision = 1;
  // The value has to differ from the generated one, or no change would be listed: 20 becomes 21,
  // anything else becomes 20.
  corrected.record.hdpp = static_cast<int16_t>(d.record.hdpp == 20 ? 21 : 20);
  corrected.record.firstname = "Anneliese";
  const SavedRevision two = *a->saveExamination(corrected);
  // Each save moves the base on. Left at 1, the third save would be a conflict, because revision 2
  // is the latest by now.
  corrected.baseRevision = 2;
  corrected.result.indikation += " (korrigiert)";
  const SavedRevision three = *a->saveExamination(corrected);
  EXPECT_EQ(one.examination, three.examination);
  EXPECT_EQ(three.revisionNo, 3);
  expectSameExamination(d, *a->loadRevision(one.revision));
  expectSameExamination(corrected, *a->loadLatest(one.examination));
  const std::vector<RevisionSummary> list = *a->revisions(one.examination);
  ASSERT_EQ(list.size(), 3u);
  // Each revision is compared with the one before it, not with the first. The first has nothing to
  // differ from, and the third lists only "result" although it still carries the new hdpp and
  // first name.
  EXPECT_EQ(list[0].changed, std::vector<std::string>{});
  EXPECT_EQ(list[1].changed, (std::vector<std::string>{"hdpp", "firstname"}));
  EXPECT_EQ(list[2].changed, std::vector<std::string>{"result"});
  EXPECT_EQ(list[1].revision, two.revision);
  // The corrected first name is another patient: the examination is listed under it, at its latest revision.
  EXPECT_EQ(a->examinations(one.patient)->size(), 0u);
  const std::vector<ExaminationSummary> listed = *a->examinations(three.patient);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].latest, three.revision);
}

// Two workstations opened revision 1; the second to save is told, and the first's revision stays.
TEST_P(Revisions, TheSecondOfTwoSavesOfTheSameRevisionIsAConflict) {
  // Two archive objects stand for the two workstations.
  std::unique_ptr<Archive> here = archive().open(), there = archive().open();
  ExaminationDraft d = first();
  const SavedRevision one = *here->saveExamination(d);
  d.examination = one.examination;
  d.baseRevision = 1;
  d.record.hdn = 7;
  const Result<SavedRevision> two = here->saveExamination(d);
  ASSERT_TRUE(two) << two.error().message.toStdString();
  // The base revision is still 1 here, while the save above has made revision 2 the latest.
  d.record.hdn = 9;
  Result<SavedRevision> late = there->saveExamination(d);
  ASSERT_FALSE(late);
  EXPECT_EQ(late.error().kind, ArchiveError::Kind::Conflict);
  EXPECT_TRUE(late.error().message.startsWith("Die Untersuchung konnte nicht gespeichert werden (Archiv „"));
  EXPECT_TRUE(late.error().message.contains("Eine neuere Fassung dieser Untersuchung wurde inzwischen gespeichert."));
  EXPECT_EQ(there->loadLatest(one.examination)->record.hdn, 7);
  // The two are the original and the first save on top of it. The refused save left no revision
  // behind.
  EXPECT_EQ(there->revisions(one.examination)->size(), 2u);
}

// A row of every table, changed and deleted directly in the database.
TEST_P(Revisions, TheDatabaseRefusesToChangeOrDeleteAnyRow) {
  std::unique_ptr<Archive> a = archive().open();
  ExaminationDraft d = first();
  // A trigger that runs per row does nothing on an empty table, and the statement would succeed.
  // The draft therefore gets a proposed operation, and the operation below gets a performed one,
  // so that each table has a row.
  d.result.proposal = {ProposedOperation{}};
  const SavedRevision s = *a->saveExamination(d);
  ASSERT_TRUE(a->saveOperation(operationOn(s.examination, {2026, 4, 1}, {PerformedOperation{}})));
  const std::pair<const char*, const char*> columns[] = {
      {"velaro_schema", "version"},        {"patient", "surname"},         {"examination", "created_by"},
      {"examination_revision", "hinweis"}, {"proposed_operation", "line"}, {"operation", "created_by"},
      {"operation_revision", "remark"},    {"performed_operation", "eye"}};
  for (const auto& [table, column] : columns) {
    // The column is set to its own value, so even an update that changes nothing must be refused,
    // and the statement fits a column of any type.
    const std::optional<QString> updated =
        archive().execute(QStringLiteral("UPDATE %1 SET %2 = %2").arg(table, column));
    const std::optional<QString> deleted = archive().execute(QStringLiteral("DELETE FROM %1").arg(table));
    // execute() returns no text when a statement succeeds, so both errors must be there before
    // they are read below.
    ASSERT_TRUE(updated && deleted) << table;
    EXPECT_TRUE(updated->contains("Archiveinträge werden nie geändert oder gelöscht")) << updated->toStdString();
    EXPECT_TRUE(deleted->contains("Archiveinträge werden nie geändert oder gelöscht")) << deleted->toStdString();
  }
  expectSameExamination(d, *a->loadRevision(s.revision));
}

TEST_P(Revisions, ADatabaseOfANewerSchemaIsRefusedAndLeftAsItIs) {
  ASSERT_TRUE(archive().open()->saveExamination(first()));
  // This program knows two steps (the tables, then the practice number's index).
  ASSERT_FALSE(archive().execute("INSERT INTO velaro_schema(version) VALUES (3)"));
  // Reading is refused as well as saving, each tried with a new archive object.
  for (bool writing : {false, true}) {
    std::unique_ptr<Archive> a = archive().open();
    const ArchiveError error = writing ? a->saveExamination(first()).error() : a->findPatients({}).error();
    EXPECT_EQ(error.kind, ArchiveError::Kind::NewerSchema);
    EXPECT_TRUE(
        error.message.endsWith("): Es wurde von einer neueren Programmversion angelegt (Schema 3, dieses "
                               "Programm kennt Schema 2) und bleibt unverändert; bitte das Programm "
                               "aktualisieren."))
        << error.message.toStdString();
  }
  // The one revision is from the save before the version was raised, so the refused save has added
  // nothing.
  EXPECT_EQ(archive().value("SELECT COUNT(*) FROM examination_revision").toInt(), 1);
  EXPECT_EQ(archive().value("SELECT MAX(version) FROM velaro_schema").toInt(), 3);
}

// Four workstations saving examinations of one new patient at once, each through its own connection in its
// own thread: every save lands, and the patient is one.
TEST_P(Revisions, SavesFromSeveralThreadsAtOnceAllLand) {
  constexpr int kThreads = 4, kSaves = 25;
  std::vector<std::thread> threads;
  // Raised by all threads at once; with a plain int, increments could be lost.
  std::atomic<int> saved = 0;
  // The thread gets its own copy of t, since the loop goes on changing the original. Everything
  // else is captured by reference, so the threads must be joined before this function returns.
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // Opened inside the thread, because a Qt database connection may be used only in the thread
      // that created it.
      std::unique_ptr<Archive> a = archive().open();
      std::mt19937 random(static_cast<unsigned>(t));
      for (int i = 0; i < kSaves; ++i) {
        ExaminationDraft d = generatedExamination(random);
        d.record.name = "Gleichzeitig";
        d.record.dobirth = Date{1999, 9, 9};
        // Without a practice number the patient is recognised by name and date of birth alone. The
        // name and the date are the same for all saves, while the first name still comes from the
        // generator.
        d.practiceNumber.reset();
        const Result<SavedRevision> s = a->saveExamination(d);
        // ADD_FAILURE records the error and lets the thread go on with its remaining saves.
        if (s)
          ++saved;
        else
          ADD_FAILURE() << s.error().message.toStdString();
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(saved, kThreads * kSaves);
  // The saves reported as successful and the rows in the table must both come to 4 times 25, that
  // is 100.
  EXPECT_EQ(archive().value("SELECT COUNT(*) FROM examination_revision").toInt(), kThreads * kSaves);
  // The patients differ only in their first names, so there must be as many rows as distinct first
  // names. Had two threads each created the same patient, there would be more rows than names.
  EXPECT_EQ(archive().value("SELECT COUNT(DISTINCT first_name) FROM patient").toInt(),
            archive().value("SELECT COUNT(*) FROM patient").toInt());
}

VELARO_BOTH_BACKENDS(Revisions);

}  // namespace

}  // namespace velaro::archive::test
