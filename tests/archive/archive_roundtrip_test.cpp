#include <pwd.h>
#include <unistd.h>

#include <QDateTime>

#include "backend_test.h"
#include "generated_examination.h"
#include "program_info.h"

namespace velaro::archive::test {

namespace {

class RoundTrip : public BackendTest {};

// 10,000 on the file; fewer on the server, whose round trips over the socket are slower and add no case.
int examinationCount(Backend backend) { return backend == Backend::Sqlite ? 10000 : 500; }

TEST_P(RoundTrip, GeneratedExaminationsComeBackWithEveryValue) {
  std::mt19937 random(2007);
  std::unique_ptr<Archive> a = archive().open();
  std::vector<std::pair<ExaminationDraft, SavedRevision>> saved;
  const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-5);
  for (int i = 0; i < examinationCount(GetParam()); ++i) {
    ExaminationDraft draft = generatedExamination(random);
    Result<SavedRevision> s = a->saveExamination(draft);
    ASSERT_TRUE(s) << s.error().message.toStdString();
    saved.emplace_back(std::move(draft), *s);
  }
  // SQLite: the system user the test runs as; the server: the login of the test connection.
  const QString author =
      GetParam() == Backend::Sqlite ? QString::fromLocal8Bit(getpwuid(geteuid())->pw_name) : "velaro_test";
  std::unique_ptr<Archive> reader = archive().open();
  for (const auto& [draft, s] : saved) {
    Result<StoredExamination> e = reader->loadRevision(s.revision);
    ASSERT_TRUE(e) << e.error().message.toStdString();
    expectSameExamination(draft, *e);
    EXPECT_EQ(e->programVersion, kVersionText);
    EXPECT_EQ(e->revisionNo, 1);
    EXPECT_GE(e->saved.at, before);
    EXPECT_EQ(e->saved.by, author);
  }
  std::size_t exported = 0;
  ASSERT_TRUE(reader->forEachLatest([&](const StoredExamination& e) {
    expectSameExamination(saved[exported++].first, e);
    return true;
  }));
  EXPECT_EQ(exported, saved.size());
}

// The same patient saved twice is one patient; another birth date or practice number is another.
TEST_P(RoundTrip, PatientsAreFoundByPrefixOfNameFirstNameAndBirthDate) {
  std::unique_ptr<Archive> a = archive().open();
  std::mt19937 random(1);
  const auto save = [&](const char* name, const char* first, Date birth, std::optional<std::string> number = {}) {
    ExaminationDraft d = generatedExamination(random);
    d.record.name = name;
    d.record.firstname = first;
    d.record.dobirth = birth;
    d.practiceNumber = std::move(number);
    return a->saveExamination(d)->patient;
  };
  const PatientId mueller = save("Müller", "Jürgen", {1980, 5, 1});
  EXPECT_EQ(save("Müller", "Jürgen", {1980, 5, 1}), mueller);
  const PatientId other = save("Müller", "Jürgen", {1981, 5, 1});
  const PatientId numbered = save("Müller", "Jürgen", {1980, 5, 1}, "4711");
  const PatientId muench = save("Münch", "Anna", {1980, 5, 2});
  save("Maier", "Anna", {1980, 5, 2});
  const auto ids = [&](PatientQuery q, int limit = 50) {
    std::vector<PatientId> out;
    const Result<std::vector<PatientMatch>> found = a->findPatients(q, limit);
    for (const PatientMatch& m : *found) out.push_back(m.id);
    return out;
  };
  // "mü" folds "Müller" and "Münch"; ordered by name, first name, birth date, then as saved.
  EXPECT_EQ(ids({"mü", "", ""}), (std::vector<PatientId>{mueller, numbered, other, muench}));
  EXPECT_EQ(ids({"MÜLLER", "jü", "1980-05"}), (std::vector<PatientId>{mueller, numbered}));
  EXPECT_EQ(ids({"", "anna", "1980-05-02"}).size(), 2u);
  EXPECT_EQ(ids({"Müllerin", "", ""}), std::vector<PatientId>{});
  EXPECT_EQ(ids({"mü", "", ""}, 2), (std::vector<PatientId>{mueller, numbered}));
}

// The number is compared whole: a longer or shorter number, or none, is another patient's.
TEST_P(RoundTrip, PatientsAreFoundByTheirWholePracticeNumber) {
  std::unique_ptr<Archive> a = archive().open();
  EXPECT_EQ(a->patientsNumbered("4711")->size(), 0u);  // no archive yet
  std::mt19937 random(3);
  const auto save = [&](const char* name, std::optional<std::string> number) {
    ExaminationDraft d = generatedExamination(random);
    d.record.name = name;
    d.record.firstname = "Erika";
    d.record.dobirth = Date{1980, 5, 1};
    d.practiceNumber = std::move(number);
    return a->saveExamination(d)->patient;
  };
  const PatientId typo = save("Musterman", "4711");
  save("Mustermann", std::nullopt);
  save("Mustermann", "47110");
  save("Mustermann", "471");
  const PatientId corrected = save("Mustermann", "4711");
  const auto ids = [&](const std::string& number) {
    std::vector<PatientId> out;
    const Result<std::vector<PatientMatch>> found = a->patientsNumbered(number);
    for (const PatientMatch& m : *found) out.push_back(m.id);
    return out;
  };
  EXPECT_EQ(ids("4711"), (std::vector<PatientId>{typo, corrected}));  // by surname: "Musterman" first
  EXPECT_EQ(ids("0815"), std::vector<PatientId>{});
  EXPECT_EQ(a->patientsNumbered("4711")->at(1).patient.practiceNumber, std::optional<std::string>("4711"));
}

VELARO_BOTH_BACKENDS(RoundTrip);

}  // namespace

}  // namespace velaro::archive::test
