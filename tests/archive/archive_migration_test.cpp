/*
 * Checks the step from schema 1 to schema 2. An archive is created at schema 1, its rows and the
 * names of its schema objects are recorded, and then the current program opens it. The recorded
 * state, with the expected additions put in by hand, must equal what is found afterwards. A second
 * test saves twice through separate archive objects and finds the schema unchanged.
 */
#include <map>

#include "backend_test.h"
#include "generated_examination.h"

namespace velaro::archive::test {

namespace {

using Rows = std::vector<QVariantList>;

// Every table with the columns that order its rows.
const std::pair<const char*, const char*> kTables[] = {{"velaro_schema", "1"},
                                                       {"patient", "1"},
                                                       {"examination", "1"},
                                                       {"examination_revision", "1"},
                                                       {"operation", "1"},
                                                       {"operation_revision", "1"},
                                                       {"proposed_operation", "1, 2, 3"},
                                                       {"performed_operation", "1, 2"}};

class Migration : public BackendTest {
 protected:
  // Gives the same draft on each call. The practice number is set because the index that schema 2
  // adds serves the search by it.
  ExaminationDraft numbered() {
    std::mt19937 random(2);
    ExaminationDraft d = generatedExamination(random);
    d.practiceNumber = "4711";
    return d;
  }
  std::map<std::string, Rows> tableRows() {
    std::map<std::string, Rows> out;
    // SQL promises no order of rows without ORDER BY, and the snapshots are compared row by row.
    // The numbers are column positions, so "1, 2, 3" sorts by the first three columns.
    for (const auto& [table, order] : kTables)
      out[table] = archive().rows(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order));
    return out;
  }
  // The tables, indexes and triggers, each as "kind name", in order.
  QStringList schemaObjects() {
    QStringList out;
    for (const QVariantList& row : archive().rows(GetParam() == Backend::Sqlite ? kSqliteObjects : kServerObjects))
      out << row.front().toString();
    // The catalogues return their entries in no particular order, and sorting makes two lists
    // comparable.
    out.sort();
    return out;
  }
  static constexpr const char* kSqliteObjects = "SELECT type || ' ' || name FROM sqlite_master";
  // PostgreSQL has a catalogue view or table for each kind, so the kind is written in as text to
  // match what SQLite gives. Leaving out internal triggers drops those the server makes for
  // foreign keys.
  static constexpr const char* kServerObjects =
      "SELECT 'index ' || indexname FROM pg_indexes WHERE schemaname = 'public' UNION ALL "
      "SELECT 'table ' || tablename FROM pg_tables WHERE schemaname = 'public' UNION ALL "
      "SELECT 'trigger ' || tgname FROM pg_trigger WHERE NOT tgisinternal";
};

TEST_P(Migration, AnArchiveOfSchemaOneIsTakenToTwoAndKeepsWhatItHolds) {
  const ExaminationDraft d = numbered();
  // The second argument holds this archive at schema 1, as the next line confirms. The object is
  // gone at the end of the statement, before the snapshots are taken.
  const SavedRevision saved = *Archive(archive().location(), 1).saveExamination(d);
  ASSERT_EQ(archive().rows("SELECT version FROM velaro_schema"), Rows{{1}});
  std::map<std::string, Rows> before = tableRows();
  QStringList objects = schemaObjects();
  ASSERT_TRUE(objects.contains("index patient_search"));
  ASSERT_FALSE(objects.contains("index patient_practice_number"));

  std::unique_ptr<Archive> today = archive().open();
  // Reading is enough to bring the archive to schema 2; no save is needed.
  expectSameExamination(d, *today->loadLatest(saved.examination));
  EXPECT_EQ(archive().rows("SELECT version FROM velaro_schema ORDER BY 1"), (Rows{{1}, {2}}));
  // The only row the step may add to any listed table. Version 2 sorts behind 1, so it is appended
  // at the end.
  before["velaro_schema"].push_back({2});
  EXPECT_EQ(tableRows(), before);
  objects << "index patient_practice_number";
  objects.sort();
  EXPECT_EQ(schemaObjects(), objects);
  // The patient was saved before the index existed, so the search must also find older entries.
  const std::vector<PatientMatch> found = *today->patientsNumbered("4711");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].id, saved.patient);
}

TEST_P(Migration, AnArchiveAtTheKnownVersionIsNotMigratedAgain) {
  ASSERT_TRUE(archive().open()->saveExamination(numbered()));
  const QStringList objects = schemaObjects();
  // A new archive object has to find out the version for itself. Repeating the step would leave
  // another version row or fail.
  ASSERT_TRUE(archive().open()->saveExamination(numbered()));
  EXPECT_EQ(archive().rows("SELECT version FROM velaro_schema ORDER BY 1"), (Rows{{1}, {2}}));
  EXPECT_EQ(schemaObjects(), objects);
}

VELARO_BOTH_BACKENDS(Migration);

}  // namespace

}  // namespace velaro::archive::test
