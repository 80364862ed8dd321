/*
 * Runs the built velaro-archive program as a separate process and checks its audit command from
 * outside: exit status, standard output and standard error. The fixture first writes two operated
 * examinations into a SQLite file through Archive, then call builds the arguments that point the
 * program at that file. The expected figures follow from the doses and dates given in SetUp, so
 * changing one of them changes the expectations in several tests.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <nlohmann/json.hpp>

#include "audit/audit_case.h"
#include "test_archive.h"

namespace velaro::archive::test {

namespace {

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

CommandRun velaroArchive(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(VELARO_ARCHIVE_BINARY), args);
  // Waits up to 60 seconds; the two output streams are read separately, so tests can demand that
  // an error leaves standard output empty.
  p.waitForFinished(60000);
  return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

// Two operated examinations, each proposed a medial rectus recession of 5 mm on the right eye:
// "Anna" operated with 5 mm on 20.01.2021, follow-up 49 days later at HD 5°, VD 0° (a success, the limit counts);
// "Berta" operated with 6 mm on 05.06.2021, follow-up 41 days later (too early: no outcome).
class ArchiveAuditCommand : public testing::Test {
 protected:
  void SetUp() override {
    // The Archive ends with SetUp, so the program later opens the file with no other connection of
    // the test on it.
    std::unique_ptr<Archive> a = archive_.open();
    addCase(*a, "Anna", {2021, 1, 10}, {2021, 1, 20}, 5.0f, {2021, 3, 10});
    addCase(*a, "Berta", {2021, 6, 1}, {2021, 6, 5}, 6.0f, {2021, 7, 16});
  }
  // Saves three things in the order their ids require: the examination, the operation that refers
  // to it, and the follow-up that refers to the operation. The proposal is 5 mm in either case;
  // `mm` is the dose performed.
  void addCase(Archive& a, const std::string& name, Date exam, Date op, float mm, Date followUp) {
    ExaminationDraft d;
    d.record.name = name;
    d.record.firstname = "Test";
    d.record.dobirth = Date{1980, 1, 1};
    d.record.doexam = exam;
    d.record.hdpp = 20;
    d.result.proposal = {audit::auditOperation(RightEye, RectMedialis, OperationKind::Recession, 5.0f)};
    const Result<SavedRevision> e = a.saveExamination(d);
    ASSERT_TRUE(e);
    OperationDraft o;
    o.examination = e->examination;
    o.date = op;
    o.surgeon = "Dr. Test";
    o.performed = {{RightEye, RectMedialis, OperationKind::Recession, MusclePart::Whole, ShiftDirection::None, mm}};
    const Result<SavedOperation> saved = a.saveOperation(o);
    ASSERT_TRUE(saved);
    // The draft is reused, so name and birth date make the follow-up the same patient's. It names
    // no examination to revise and is therefore saved as a new one, tied to the operation by
    // `follows`.
    d.record.doexam = followUp;
    d.record.hdpp = 5;
    d.result.proposal.clear();
    d.follows = saved->operation;
    ASSERT_TRUE(a.saveExamination(d));
  }
  // The archive option stands before the command, the command's own options after it.
  QStringList call(const QStringList& options) const {
    return QStringList{QStringLiteral("--archive"), archive_.location().file, QStringLiteral("audit")} + options;
  }

  TestArchive archive_{Backend::Sqlite};
};

TEST_F(ArchiveAuditCommand, PrintsTheFiguresAsGermanTextWithoutPatientData) {
  const CommandRun r = velaroArchive(call({}));
  ASSERT_EQ(r.status, 0) << r.err;
  // Anna's dose differs by 0 mm and Berta's by 1 mm. Only the first is within 0.5 mm, hence 1 of 2
  // agreeing, and the mean is (0 + 1) / 2 = 0.50 mm. The same plan counts for both, since muscle
  // and procedure match whatever the dose. Berta's early follow-up gives no outcome, so success is
  // 1 of 1 and one case is without follow-up.
  for (const char* line : {
           "Auswertung über 2 operierte Untersuchungen\n",
           "  Gleicher Plan: 100,0 % (2 von 2, weniger als 10 Fälle)\n",
           "  Übereinstimmend (jede Dosis ±0,5 mm): 50,0 % (1 von 2, weniger als 10 Fälle)\n",
           // |5 − 5| and |6 − 5| over 2 operations
           "    Rect. medialis Rücklagerung: 0,50 mm (N = 2, weniger als 10 Operationen)\n",
           "  Erfolg: 100,0 % (1 von 1, weniger als 10 Fälle)\n",
           "  Ohne Verlauf: 1\n",
       })
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  // The names are in the archive, so finding neither in the output shows that the report leaves
  // them out.
  EXPECT_EQ(r.out.find("Anna"), std::string::npos);
  EXPECT_EQ(r.out.find("Berta"), std::string::npos);
}

// The examination dates are 10.01.2021 and 01.06.2021; each end of the range counts.
TEST_F(ArchiveAuditCommand, TheDateRangeSelectsByExaminationDateBothEndsIncludedAndJsonCarriesTheSameFigures) {
  // From 11.01. only Berta is left, whose 6 mm miss the proposed 5 mm: one case, none agreeing. Up
  // to 31.05. only Anna is left, and she agrees. Up to 09.01. nobody is left, which is still a
  // success with zero counts.
  const struct {
    QStringList options;
    int cases;
    int agreeing;
  } table[] = {
      {{"--json"}, 2, 1},
      {{"--from", "2021-01-10", "--to", "2021-06-01", "--json"}, 2, 1},
      {{"--from", "2021-01-11", "--json"}, 1, 0},
      {{"--json", "--to", "2021-05-31"}, 1, 1},
      {{"--to", "2021-01-09", "--json"}, 0, 0},
  };
  for (const auto& row : table) {
    const CommandRun r = velaroArchive(call(row.options));
    ASSERT_EQ(r.status, 0) << r.err;
    // parse throws on anything that is not JSON, so the output may hold no other text beside it.
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["cases"], row.cases) << row.options.join(' ').toStdString();
    EXPECT_EQ(j["agreement"]["agreeing"]["hits"], row.agreeing) << row.options.join(' ').toStdString();
  }
  // rfind from position 0 asks whether the output starts with the line. One case also needs the
  // singular „Untersuchung“.
  EXPECT_EQ(velaroArchive(call({"--to", "2021-01-10"})).out.rfind("Auswertung über 1 operierte Untersuchung\n", 0), 0u);
}

TEST_F(ArchiveAuditCommand, ABadCallIsRefusedWithStatusTwoAndAnUnreadableArchiveWithOne) {
  // The first date has the right form but names no real day, the second is a real day in the wrong
  // form; both get the same message.
  const struct {
    QStringList options;
    std::string message;
  } table[] = {
      {{"--from", "2021-02-30"}, "velaro-archive: Das Datum „2021-02-30“ ist kein Tag der Form JJJJ-MM-TT."},
      {{"--from", "10.01.2021"}, "velaro-archive: Das Datum „10.01.2021“ ist kein Tag der Form JJJJ-MM-TT."},
      {{"--to"}, "velaro-archive: Zu --to fehlt das Datum."},
      {{"--csv"}, "velaro-archive: Unerwartet: „--csv“."},
  };
  for (const auto& row : table) {
    const CommandRun r = velaroArchive(call(row.options));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, row.message + " Aufruf: velaro-archive --help\n");
    EXPECT_TRUE(r.out.empty());
  }
  // The call itself is correct here and only the file is no database, so the status is 1, not 2,
  // and the message must name the file.
  const QString foreign = archive_.folder() + QStringLiteral("/fremd.sqlite");
  QFile file(foreign);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("keine Datenbank, nur Text, der lang genug ist, um wie eine Datei auszusehen");
  file.close();
  const CommandRun r = velaroArchive({"--archive", foreign, "audit"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("fremd.sqlite"), std::string::npos) << r.err;
}

}  // namespace

}  // namespace velaro::archive::test
