#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <memory>
#include <string>
#include <vector>

#include "archive/archive_values.h"
#include "audit/audit_case.h"
#include "audit/audit_figures.h"

namespace velaro::ui {

// What one audit run gives the window: the figures, and the surgeons and program versions of every operated
// examination, for the filters' lists.
struct AuditAnswer {
  audit::AuditFigures figures;
  std::vector<std::string> surgeons;
  std::vector<std::string> versions;
};

// One audit off the window's thread: reads the archive with an Archive object of its own (each holds its own
// connection) and computes the figures. The signals arrive in the thread that made the job.
class AuditJob : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSteps = 5;  // the archive's reads, then the computation

  AuditJob(archive::ArchiveLocation location, audit::AuditFilter filter, audit::AuditSettings settings,
           QObject* parent = nullptr);
  ~AuditJob() override;  // waits for the thread
  void start();

 signals:
  void progressed(int step);
  void finished(const velaro::ui::AuditAnswer& answer);
  void failed(const QString& message);

 private:
  void run();
  template <typename F>
  void post(F f);

  archive::ArchiveLocation location_;
  audit::AuditFilter filter_;
  audit::AuditSettings settings_;
  std::unique_ptr<QThread> thread_;
};

// The distinct texts, sorted.
std::vector<std::string> distinctSorted(std::vector<std::string> texts);

}  // namespace velaro::ui
