#pragma once

#include <QWidget>

#include "archive/archive_values.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace velaro::ui {

// "Operation": what was operated for an archived examination, one row per muscle operated, started
// from the stored proposal (or from the operation's last revision when it is edited).
class FrmOperation : public QWidget {
  Q_OBJECT

 public:
  // `draft` holds the examination, the date, the surgeon and the rows to start from.
  FrmOperation(const archive::OperationDraft& draft, const Date& examinationDate, const QString& heading,
               QWidget* parent = nullptr);

 signals:
  // The entries passed every check; the session saves them.
  void saveRequested(const velaro::archive::OperationDraft& draft);
  void cancelled();

 private:
  void addRow(const ProposedOperation& row);
  void removeRow();
  std::optional<ProposedOperation> readRow(int row);
  bool confirmLimits(const Operations& rows);
  void save();

  archive::OperationDraft start_;
  Date examinationDate_;
  QLineEdit* date_;
  QLineEdit* surgeon_;
  QTableWidget* rows_;
  QCheckBox* adjustable_;
  QPlainTextEdit* remark_;
};

}  // namespace velaro::ui
