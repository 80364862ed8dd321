/*
 * Runs one audit on a worker thread: it reads the cases from the archive, gathers the filter
 * choices, computes the figures and reports back. run() executes on the worker and touches no
 * widget; its results leave only through post(), which queues the emission to the job's own
 * thread. A run ends with either finished or failed.
 */
#include "ui/audit/audit_job.h"

#include <algorithm>

#include "archive/audit/audit_source.h"
#include "audit/audit.h"
#include "audit/audit_dates.h"

namespace velaro::ui {

AuditJob::AuditJob(archive::ArchiveLocation location, audit::AuditFilter filter, audit::AuditSettings settings,
                   QObject* parent)
    : QObject(parent), location_(std::move(location)), filter_(std::move(filter)), settings_(settings) {}

// The worker uses this object's members until run() returns, so they must not be destroyed
// earlier. A job that was never started has no thread to wait for.
AuditJob::~AuditJob() {
  if (thread_) thread_->wait();
}

void AuditJob::start() {
  thread_.reset(QThread::create([this] { run(); }));
  thread_->start();
}

// Queued to this object's thread, so that the window reads the answer where it lives.
template <typename F>
void AuditJob::post(F f) {
  // Queued and not blocking, because the destructor may be waiting for the worker in the receiving
  // thread; a blocking call would then never return.
  QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

// Sorting comes first because std::unique removes only adjacent equals: B, A, B becomes A, B, B
// and then A, B.
std::vector<std::string> distinctSorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

void AuditJob::run() {
  // Created here so that the archive object is made, used and destroyed on the worker thread.
  archive::Archive archive(location_);
  const archive::Result<std::vector<audit::AuditCase>> cases =
      archive::readAuditCases(archive, [this](int step) { post([this, step] { emit progressed(step); }); });
  if (!cases) return post([this, message = cases.error().message] { emit failed(message); });
  AuditAnswer answer;
  // Gathered from all cases read, before the filter is applied in computeAudit(), so that a narrow
  // filter does not shorten the lists the next one is chosen from.
  for (const audit::AuditCase& c : *cases) {
    answer.surgeons.push_back(c.performed.surgeon);
    answer.versions.push_back(c.programVersion);
  }
  answer.surgeons = distinctSorted(std::move(answer.surgeons));
  answer.versions = distinctSorted(std::move(answer.versions));
  try {
    answer.figures = audit::computeAudit(*cases, filter_, settings_);
  } catch (const audit::AuditInputError& e) {
    return post([this, message = QString::fromUtf8(e.what())] {
      emit failed(QStringLiteral("Die Auswertung ist nicht möglich: %1.").arg(message));
    });
  }
  post([this, answer = std::move(answer)] {
    // finished comes last because its receiver may destroy this job in the slot, as FrmAudit does;
    // nothing may use the job after it.
    emit progressed(kSteps);
    emit finished(answer);
  });
}

}  // namespace velaro::ui
