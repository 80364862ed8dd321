/*
 * Declares the window for a patient's history, which changes no data itself: it reports each wish
 * as a signal with the id of the chosen examination or operation, and showHistory replaces what it
 * shows.
 */
#pragma once

#include <QWidget>
#include <vector>

#include "archive/archive_values.h"

class QLabel;
class QPushButton;

namespace velaro::ui {

class RecordTable;

// "Patientenverlauf": a patient's examinations, operations and follow-ups in order of date, and what
// can be done from the chosen entry.
class FrmCourse : public QWidget {
  Q_OBJECT

 public:
  // `patient` is only the heading's text; `id` is kept for patient() and is not used to load
  // anything.
  FrmCourse(const QString& patient, archive::PatientId id, QWidget* parent = nullptr);

  archive::PatientId patient() const { return patient_; }
  void showHistory(const std::vector<archive::HistoryEntry>& entries);
  // The reference is to the window's own list, whose contents change with the next showHistory.
  const std::vector<archive::HistoryEntry>& entries() const { return entries_; }

 signals:
  void openRequested(velaro::archive::ExaminationId examination);
  void revisionsRequested(velaro::archive::ExaminationId examination);
  void operationRequested(velaro::archive::ExaminationId examination);
  void operationEditRequested(velaro::archive::OperationId operation);
  void operationRevisionsRequested(velaro::archive::OperationId operation);
  void followUpRequested(velaro::archive::OperationId operation);
  void gazeRequested(velaro::archive::ExaminationId followUp);

 private:
  QStringList rowOf(const archive::HistoryEntry& entry) const;
  const archive::HistoryEntry* chosen() const;
  void updateButtons();
  void connectButtons();

  archive::PatientId patient_;
  RecordTable* table_;
  QPushButton* open_;
  QPushButton* revisions_;
  QPushButton* operation_;
  QPushButton* editOperation_;
  QPushButton* operationRevisions_;
  QPushButton* followUp_;
  QPushButton* gaze_;
  // In the order of the table's rows, so that a row number is also an index here.
  std::vector<archive::HistoryEntry> entries_;
};

}  // namespace velaro::ui
