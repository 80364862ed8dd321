#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QStringList>

#include "test_archive.h"

namespace velaro::archive::test {

namespace {

// A process saving in a loop is killed five times at a random moment; each time the archive opens, passes
// its check and holds every save the process reported, and the next process goes on saving in it.
TEST(Crash, AKilledSaverLeavesEveryReportedSaveInACheckedArchive) {
  TestArchive archive(Backend::Sqlite);
  std::vector<RevisionId> reported;
  for (int round = 0; round < 5; ++round) {
    QProcess child;
    child.start(VELARO_CRASH_CHILD, {archive.location().file});
    ASSERT_TRUE(child.waitForStarted());
    // Kill it once it has reported a few saves plus a round-dependent number more.
    while (child.state() == QProcess::Running && child.bytesAvailable() < 8 * (round + 3)) child.waitForReadyRead(5000);
    ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
    kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
      if (!line.isEmpty()) reported.push_back(RevisionId{line.toLongLong()});
    std::unique_ptr<Archive> a = archive.open();
    Result<IntegrityReport> check = a->check();
    ASSERT_TRUE(check) << check.error().message.toStdString();
    EXPECT_TRUE(check->ok) << (check->problems.empty() ? "" : check->problems.front().toStdString());
    for (RevisionId id : reported) {
      Result<StoredExamination> e = a->loadRevision(id);
      ASSERT_TRUE(e) << "revision " << id.value << ": " << e.error().message.toStdString();
      EXPECT_EQ(e->result.proposal.size(), 3u);
    }
  }
  EXPECT_GE(reported.size(), 15u);
}

}  // namespace

}  // namespace velaro::archive::test
