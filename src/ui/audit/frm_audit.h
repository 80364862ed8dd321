#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "archive/archive_values.h"
#include "audit/audit_csv.h"
#include "ui/audit/audit_job.h"

class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace velaro::ui {

// The window "Auswertung": the audit of the archive's operated examinations under the filters and success
// limits chosen, in the tabs Übereinstimmung, Ergebnis and Dosis-Wirkung. The audit runs off the window's
// thread; every table and chart exports as CSV and PNG.
class FrmAudit : public QWidget {
  Q_OBJECT

 public:
  explicit FrmAudit(archive::ArchiveLocation location, QWidget* parent = nullptr);
  ~FrmAudit() override;

  // Starts the audit with the filters and limits shown; refused with a message while a date is no date.
  void runAudit();
  bool running() const { return job_ != nullptr; }
  const std::optional<AuditAnswer>& answer() const { return answer_; }

 signals:
  void auditShown();

 private:
  QWidget* buildFilters();
  QWidget* buildAgreementTab();
  QWidget* buildOutcomeTab();
  QWidget* buildDoseTab();
  QWidget* tableWithExports(QTableWidget*& table, const QString& name,
                            audit::CsvTable (*make)(const audit::AuditFigures&));
  QWidget* exportButtons(const QString& objectName, std::function<void()> csv, std::function<void()> png);
  std::optional<audit::AuditFilter> filterShown();
  void showAnswer(const AuditAnswer& answer);
  void showFailure(const QString& message);
  void showDose();
  void fillChoices(QComboBox* box, const std::vector<std::string>& texts);
  audit::CsvTable shownDosePoints() const;

  archive::ArchiveLocation location_;
  QLineEdit* from_ = nullptr;
  QLineEdit* to_ = nullptr;
  QComboBox* group_ = nullptr;
  QComboBox* surgeon_ = nullptr;
  QComboBox* version_ = nullptr;
  QDoubleSpinBox* hdLimit_ = nullptr;
  QDoubleSpinBox* vdLimit_ = nullptr;
  QPushButton* start_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* status_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QTableWidget* agreement_ = nullptr;
  QTableWidget* differences_ = nullptr;
  QTableWidget* outcome_ = nullptr;
  QTableWidget* slopes_ = nullptr;
  QComboBox* doseChoice_ = nullptr;
  QChartView* doseView_ = nullptr;
  QChartView* residualView_ = nullptr;
  std::unique_ptr<AuditJob> job_;
  std::optional<AuditAnswer> answer_;
};

}  // namespace velaro::ui
