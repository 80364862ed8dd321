#pragma once

#include <QWidget>
#include <vector>

#include "archive/archive.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace velaro::ui {

class RecordTable;

// "Untersuchung öffnen": the patient search (each keystroke asks the archive's indexed search) and the
// chosen patient's examinations by date.
class FrmArchiveSearch : public QWidget {
  Q_OBJECT

 public:
  explicit FrmArchiveSearch(archive::Archive& archive, QWidget* parent = nullptr);

  // Asks the archive again, after a save elsewhere.
  void refresh();

 signals:
  void examinationChosen(velaro::archive::ExaminationId examination);
  void revisionsRequested(velaro::archive::ExaminationId examination);
  void courseRequested(velaro::archive::PatientId patient);

 private:
  void search();
  void showExaminations();
  void updateButtons();
  void showProblem(const QString& text);
  std::optional<archive::ExaminationId> chosenExamination() const;

  archive::Archive& archive_;
  QLineEdit* surname_;
  QLineEdit* firstName_;
  QLineEdit* birthDate_;
  RecordTable* patients_;
  RecordTable* examinations_;
  QLabel* status_;
  QPushButton* open_;
  QPushButton* revisions_;
  QPushButton* course_;
  std::vector<archive::PatientMatch> matches_;
  std::vector<archive::ExaminationSummary> shown_;
};

}  // namespace velaro::ui
