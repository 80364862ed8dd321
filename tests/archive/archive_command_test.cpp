/*
 * Runs the velaro-archive command as a child process and checks its exit status, standard output
 * and standard error. The tests on a backend fill an archive through the library, hand its
 * location to the command as options, and judge an export by its parsed lines, an import by a
 * second export or by looking into the target archive. The tests hold the command to a status of 0
 * on success, 1 when an archive or an import file is refused and 2 when the call itself is wrong.
 */
#include <QFile>
#include <QProcess>
#include <nlohmann/json.hpp>

#include "backend_test.h"
#include "cli/case_parser.h"
#include "generated_examination.h"

namespace velaro::archive::test {

namespace {

// The two output streams are kept apart, so that a test can demand that one of them stays empty
// while the other is compared.
struct CommandRun {
  int status;
  QString out;
  QString err;
};

CommandRun velaroArchive(const QStringList& args) {
  QProcess p;
  // The arguments go to the program as a list without a shell in between, so a path with spaces or
  // an umlaut arrives as one argument.
  p.start(VELARO_ARCHIVE_BINARY, args);
  // The limit is in milliseconds, one minute instead of QProcess's default of 30 seconds. The exit
  // code and the output are read only after this wait.
  p.waitForFinished(60000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Gives only the options that say which archive is meant. Callers append the command and its own
// options with <<, so the location comes first in their calls.
QStringList locationArgs(const ArchiveLocation& l) {
  if (l.kind == ArchiveLocation::Kind::LocalFile) return {"--archive", l.file};
  return {"--server", l.server.host, "--database", l.server.database, "--user", l.server.user, "--tls", "disable"};
}

class Command : public BackendTest {
 protected:
  // Two examinations, the first with an operation and a follow-up to it.
  std::vector<ExaminationDraft> fill() {
    // Saves through the library, so the command under test has no part in making its own input.
    // The three drafts are returned in the order they were saved, and the export tests rely on
    // that order when they index them. The third is the follow-up.
    std::unique_ptr<Archive> a = archive().open();
    // With a fixed seed the generator starts from the same state on each run, so a failure can be
    // repeated. The three drafts draw from it one after the other and therefore differ in their
    // numbers.
    std::mt19937 random(32);
    std::vector<ExaminationDraft> drafts = {generatedExamination(random), generatedExamination(random)};
    // The dates of the linked entries must not run backwards, or the archive refuses the save:
    // examination on 5 January, its operation on 6 January, the follow-up on 1 March.
    drafts[0].record.doexam = Date{2026, 1, 5};
    const SavedRevision first = *a->saveExamination(drafts[0]);
    a->saveExamination(drafts[1]);
    operation_ = a->saveOperation(operationOn(first.examination, {2026, 1, 6},
                                              {{LeftEye, RectMedialis, OperationKind::Recession, MusclePart::Whole,
                                                ShiftDirection::None, 4.5f}}))
                     ->operation;
    drafts.push_back(generatedExamination(random));
    // The link can be set only now, because the operation's id exists only once the operation has
    // been saved.
    drafts[2].follows = operation_;
    drafts[2].record.doexam = Date{2026, 3, 1};
    a->saveExamination(drafts[2]);
    return drafts;
  }
  // Set by fill() when it saves the operation and read there again to link the third draft.
  OperationId operation_;
};

// Each line read back through the engine command's own reader gives the saved findings and group.
TEST_P(Command, ExportWritesEachExaminationAsABatchLineOfItsFindings) {
  const std::vector<ExaminationDraft> drafts = fill();
  const CommandRun run = velaroArchive(locationArgs(archive().location()) << "export");
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, "");
  const QStringList lines = run.out.split('\n');
  // Three lines that each end in a newline split into four parts, the last one empty. A missing
  // final newline gives three parts and a stray extra line gives five.
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines.back(), "");
  for (int i = 0; i < 3; ++i) {
    auto parsed = velaro::cli::parseCaseLine(lines[i].toStdString());
    // This must stop the test on a line that did not parse, since std::get throws when the variant
    // holds the other alternative.
    ASSERT_TRUE(std::holds_alternative<velaro::cli::ParsedCase>(parsed)) << lines[i].toStdString();
    expectSameFindings(drafts[static_cast<std::size_t>(i)].record, std::get<velaro::cli::ParsedCase>(parsed).record);
  }
}

TEST_P(Command, ExportJsonNestsTheResultTheOperationAndLinksTheFollowUp) {
  const std::vector<ExaminationDraft> drafts = fill();
  const CommandRun run = velaroArchive(locationArgs(archive().location()) << "export"
                                                                          << "--json");
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // Trimming takes off the final newline, so here three lines give three parts, not four as in the
  // batch export.
  const QStringList lines = run.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 3);
  const nlohmann::json first = nlohmann::json::parse(lines[0].toStdString());
  EXPECT_EQ(first["patient"]["name"], drafts[0].record.name);
  EXPECT_EQ(first["doexam"], "2026-01-05");
  EXPECT_EQ(first["findings"]["hdpp"], drafts[0].record.hdpp);
  EXPECT_EQ(first["result"]["indikation"], drafts[0].result.indikation);
  EXPECT_EQ(first["result"]["operations"].size(), drafts[0].result.proposal.size());
  EXPECT_EQ(first["result"]["alternatives"].size(), drafts[0].result.alternatives.size());
  // The key has to be there with the value null. On a const json, operator[] does not add a
  // missing key but requires that it exists.
  EXPECT_EQ(first["follows"], nullptr);
  ASSERT_EQ(first["operations"].size(), 1u);
  EXPECT_EQ(first["operations"][0]["date"], "2026-01-06");
  // Both sides are compared as parsed values, so neither spacing nor the order of the keys
  // matters. The amount 4.5 is exact in binary, so the saved float and the parsed double are
  // equal; a value such as 4.1 would differ.
  EXPECT_EQ(first["operations"][0]["performed"][0],
            nlohmann::json::parse(
                R"({"eye":2,"muscle":2,"kind":"recession","part":"whole","direction":"none","amount":4.5})"));
  const nlohmann::json followUp = nlohmann::json::parse(lines[2].toStdString());
  // The link is the operation's id as the first line gives it, so a reader of the export can join
  // the two lines without the archive.
  EXPECT_EQ(followUp["follows"], first["operations"][0]["operation"]);
  EXPECT_EQ(nlohmann::json::parse(lines[1].toStdString())["operations"].size(), 0u);
}

TEST_P(Command, CheckPassesAnIntactArchiveAndRefusesAForeignOneInGerman) {
  fill();
  const CommandRun intact = velaroArchive(locationArgs(archive().location()) << "check");
  EXPECT_EQ(intact.status, 0) << intact.err.toStdString();
  // Joining the two outputs demands in one comparison that both are empty: a check that finds
  // nothing prints nothing.
  EXPECT_EQ(intact.out + intact.err, "");
  // Only a local archive can be pointed at some other existing file, here an SQL script. That is a
  // refusal by the archive, status 1, not a wrong call, status 2.
  if (GetParam() == Backend::Sqlite) {
    const CommandRun foreign = velaroArchive({"--archive", VELARO_SETUP_SQL, "check"});
    EXPECT_EQ(foreign.status, 1);
    EXPECT_EQ(foreign.err, QStringLiteral("velaro-archive: Das Archiv konnte nicht geöffnet werden (Archiv „%1“): Die "
                                          "Datei ist kein VELARO-Archiv oder beschädigt.\n")
                               .arg(VELARO_SETUP_SQL));
  }
}

// Who saved when is the importing archive's own; everything else comes back as it was exported.
std::vector<nlohmann::ordered_json> withoutSaved(const QString& lines) {
  // An ordered_json keeps its members in the order they were written and compares them in that
  // order, so an export that merely swaps two keys counts as different.
  std::vector<nlohmann::ordered_json> out;
  // Empty output still splits into one empty string, and parsing that throws. Two empty exports
  // therefore cannot pass as equal.
  for (const QString& line : lines.trimmed().split('\n')) {
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(line.toStdString());
    object.erase("saved");
    // Each operation carries its own "saved" beside the examination's, so removing the outer one
    // alone would leave a difference.
    for (auto& op : object["operations"]) op.erase("saved");
    out.push_back(std::move(object));
  }
  return out;
}

TEST_P(Command, ExportImportExportGivesTheSameLines) {
  fill();
  const CommandRun first = velaroArchive(locationArgs(archive().location()) << "export"
                                                                            << "--json");
  ASSERT_EQ(first.status, 0) << first.err.toStdString();
  QFile lines(archive().folder() + "/export.jsonl");
  // Demanding more than 0 bytes written also stops the test when the export was empty.
  ASSERT_TRUE(lines.open(QIODevice::WriteOnly) && lines.write(first.out.toUtf8()) > 0);
  // Closing flushes the buffered bytes to disk. The import runs in another process and would
  // otherwise read a short file.
  lines.close();
  // A second, empty archive on the same backend. Apart from "saved" the lines are compared whole,
  // including the operation's id and the "follows" that points to it.
  TestArchive target(GetParam());
  const CommandRun imported = velaroArchive(locationArgs(target.location()) << "import" << lines.fileName());
  ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
  EXPECT_EQ(imported.out + imported.err, "");
  const CommandRun second = velaroArchive(locationArgs(target.location()) << "export"
                                                                          << "--json");
  EXPECT_EQ(withoutSaved(second.out), withoutSaved(first.out));
}

// Imports `lines` from a file in the target's folder.
CommandRun importInto(const TestArchive& target, const QString& lines, QString& fileName) {
  QFile file(target.folder() + "/import.jsonl");
  // Handed back to the caller because the command's error message begins with this name.
  fileName = file.fileName();
  EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(lines.toUtf8()) > 0);
  file.close();
  return velaroArchive(locationArgs(target.location()) << "import" << fileName);
}

// Each file's second line is bad; the first, good one is not imported either.
TEST_P(Command, ABadLineIsRefusedWithItsNumberAndNothingIsImported) {
  fill();
  // The first line is the examination of 5 January 2026 that follows no operation, which is what
  // the replacements below look for.
  const QString good = velaroArchive(locationArgs(archive().location()) << "export"
                                                                        << "--json")
                           .out.split('\n')[0];
  // QString::replace leaves the text unchanged when it does not find the pattern. These edits
  // therefore depend on the export writing no space after a colon; with one, the line would stay
  // good and the case would test nothing.
  QString unlinked = good;
  unlinked.replace("\"follows\":null", "\"follows\":77");
  QString undated = good;
  undated.replace("\"doexam\":\"2026-01-05\"", "\"doexam\":\"05.01.2026\"");
  // The cases fail at successive stages: the first is no JSON at all, the second is an object
  // without its first required member, and the third is complete but has a date in the wrong form.
  const std::pair<QString, QString> cases[] = {
      {"kein JSON", "Zeile 2: Die Zeile ist kein JSON-Objekt. Nichts wurde eingelesen."},
      {"{}", "Zeile 2: Es fehlt „patient“. Nichts wurde eingelesen."},
      {undated, "Zeile 2: „doexam“ ist kein Datum JJJJ-MM-TT. Nichts wurde eingelesen."},
  };
  for (const auto& [second, message] : cases) {
    // A new target for each case, so that whatever one import left behind could not show up in the
    // next.
    TestArchive target(GetParam());
    QString fileName;
    const CommandRun run = importInto(target, good + "\n" + second + "\n", fileName);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velaro-archive: " + fileName + ", " + message + "\n");
    EXPECT_TRUE(target.open()->findPatients({})->empty());
  }
  TestArchive target(GetParam());
  QString fileName;
  // This line is well formed, so the refusal comes from the archive, not from the reading of the
  // file. The message therefore counts entries instead of lines and names the archive. That
  // location differs by backend, so only the beginning and the end are compared.
  const CommandRun run = importInto(target, good + "\n" + unlinked + "\n", fileName);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.startsWith("velaro-archive: Eintrag 2: Das Archiv konnte nicht eingelesen werden (Archiv „"));
  EXPECT_TRUE(
      run.err.endsWith("“): Die Operation 77, der die Nachuntersuchung folgt, steht nicht davor. Nichts wurde "
                       "eingelesen.\n"))
      << run.err.toStdString();
  EXPECT_TRUE(target.open()->findPatients({})->empty());
}

VELARO_BOTH_BACKENDS(Command);

// Each bad call names what is wrong, with status 2 and nothing on standard output.
TEST(CommandCall, ABadCallIsRefusedWithItsReason) {
  // No archive is set up for these calls, as each is refused for its arguments alone. Port 65536
  // is one above the largest possible, 65535, and the lone --archive tests an option that ends the
  // list without its value.
  const std::pair<QStringList, QString> cases[] = {
      {{}, "Es fehlt der Befehl"},
      {{"--archive"}, "Zu --archive fehlt der Wert"},
      {{"--archive", "a", "--server", "h", "--database", "d", "check"},
       "--archive und --server schließen einander aus"},
      {{"--server", "h", "check"}, "Zu --server fehlt --database"},
      {{"--server", "h", "--port", "65536", "--database", "d", "check"}, "Der Port „65536“ ist keine Portnummer"},
      {{"--archive", "a", "export", "--csv"}, "Unerwartet: „--csv“"},
      {{"--archive", "a", "loeschen"}, "Der Befehl „loeschen“ ist unbekannt"},
  };
  for (const auto& [args, reason] : cases) {
    const CommandRun run = velaroArchive(args);
    EXPECT_EQ(run.status, 2) << reason.toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velaro-archive: " + reason + ". Aufruf: velaro-archive --help\n");
  }
}

}  // namespace

}  // namespace velaro::archive::test
