/*
 * Lists a patient's history, one table row per entry, and starts the next step from the chosen
 * row. showHistory stores the entries and rowOf words each one; a change of selection runs
 * updateButtons, which enables the buttons that suit an examination or an operation. A click sends
 * the entry's id out as a signal. The click handlers read the chosen entry without a test, so they
 * rely on updateButtons having run after a change of rows or selection.
 */
#include "ui/course/frm_course.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "course/course_dates.h"
#include "engine/indication_text.h"
#include "ui/archive/archive_texts.h"
#include "ui/archive/record_table.h"
#include "ui/common/program_name.h"
#include "ui/course/performed_rows.h"

namespace velaro::ui {

namespace {

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

// Puts a proposal of several lines into one cell: "A\r\nB\r\n" becomes "Vorschlag: A; B". Trimming
// comes first, or the last line break would leave a "; " at the end.
QString proposalText(const std::string& indikation) {
  const QString lines =
      QString::fromStdString(indikation).trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("; "));
  return lines.isEmpty() ? QStringLiteral("(kein Vorschlag)") : QStringLiteral("Vorschlag: ") + lines;
}

QString performedText(const archive::StoredOperation& op) {
  QStringList lines;
  for (const ProposedOperation& row : rowsOf(op.performed)) lines << QString::fromStdString(row.line);
  QString text = lines.isEmpty() ? QStringLiteral("(keine Operation eingetragen)") : lines.join(QStringLiteral("; "));
  if (!op.surgeon.empty()) text += QStringLiteral(" – Operateur: ") + QString::fromStdString(op.surgeon);
  return text;
}

}  // namespace

// The two buttons captioned "Verlauf der Änderungen" differ only in their Alt key: V for an
// examination, R for an operation.
FrmCourse::FrmCourse(const QString& patient, archive::PatientId id, QWidget* parent)
    : QWidget(parent),
      patient_(id),
      table_(new RecordTable(QStringLiteral("tblCourse"),
                             {QStringLiteral("Datum"), QStringLiteral("Eintrag"), QStringLiteral("Inhalt")}, this)),
      open_(button(QStringLiteral("cmdOpenExam"), QStringLiteral("Untersuchung ö&ffnen"), this)),
      revisions_(button(QStringLiteral("cmdRevisions"), QStringLiteral("&Verlauf der Änderungen"), this)),
      operation_(button(QStringLiteral("cmdRecordOperation"), QStringLiteral("&Operation erfassen …"), this)),
      editOperation_(button(QStringLiteral("cmdEditOperation"), QStringLiteral("Operation &bearbeiten …"), this)),
      operationRevisions_(
          button(QStringLiteral("cmdOperationRevisions"), QStringLiteral("Ve&rlauf der Änderungen"), this)),
      followUp_(button(QStringLiteral("cmdFollowUp"), QStringLiteral("&Nachuntersuchung erfassen"), this)),
      gaze_(button(QStringLiteral("cmdGaze"), QStringLiteral("Blickrichtungs&diagramm"), this)) {
  setObjectName(QStringLiteral("frmCourse"));
  setWindowTitle(programName() + QStringLiteral(": Patientenverlauf"));
  auto* heading = new QLabel(patient, this);
  heading->setObjectName(QStringLiteral("lblCourseOf"));
  auto* buttons = new QGridLayout;
  buttons->addWidget(open_, 0, 0);
  buttons->addWidget(revisions_, 0, 1);
  buttons->addWidget(operation_, 0, 2);
  buttons->addWidget(editOperation_, 1, 0);
  buttons->addWidget(followUp_, 1, 1);
  buttons->addWidget(gaze_, 1, 2);
  buttons->addWidget(operationRevisions_, 2, 0);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  resize(760, 380);
  connect(table_, &QTableWidget::itemSelectionChanged, this, &FrmCourse::updateButtons);
  connectButtons();
  // Nothing is chosen yet, so this starts the window with its buttons disabled.
  updateButtons();
}

// The two helpers look the entry up at the click, not at the connection. They are locals, so the
// handlers capture them by copy; references would dangle once this method returns.
void FrmCourse::connectButtons() {
  auto examination = [this] { return chosen()->examination->examination; };
  auto operation = [this] { return chosen()->operation->operation; };
  connect(open_, &QPushButton::clicked, this, [=, this] { emit openRequested(examination()); });
  connect(revisions_, &QPushButton::clicked, this, [=, this] { emit revisionsRequested(examination()); });
  connect(operation_, &QPushButton::clicked, this, [=, this] { emit operationRequested(examination()); });
  connect(editOperation_, &QPushButton::clicked, this, [=, this] { emit operationEditRequested(operation()); });
  connect(operationRevisions_, &QPushButton::clicked, this,
          [=, this] { emit operationRevisionsRequested(operation()); });
  connect(followUp_, &QPushButton::clicked, this, [=, this] { emit followUpRequested(operation()); });
  connect(gaze_, &QPushButton::clicked, this, [=, this] { emit gazeRequested(examination()); });
}

// The entry chosen before stays chosen, so the next step from it is one click.
void FrmCourse::showHistory(const std::vector<archive::HistoryEntry>& entries) {
  const int chosenRow = table_->chosenRow();
  // Stored before the rows are built, as rowOf searches entries_ for the operation a follow-up
  // belongs to.
  entries_ = entries;
  QList<QStringList> rows;
  for (const archive::HistoryEntry& entry : entries_) rows.append(rowOf(entry));
  table_->setRows(rows);
  if (chosenRow >= 0 && chosenRow < table_->rowCount()) table_->selectRow(chosenRow);
  // Called directly as well, since the same row may now stand for another kind of entry.
  updateButtons();
}

// An entry without an operation must hold an examination, which is read untested.
QStringList FrmCourse::rowOf(const archive::HistoryEntry& entry) const {
  if (entry.operation) return {dateString(entry.date), QStringLiteral("Operation"), performedText(*entry.operation)};
  const archive::ExaminationSummary& exam = *entry.examination;
  QString kind = QStringLiteral("Untersuchung");
  // A follow-up is labelled from the date of its operation, found by id; if the list lacks that
  // operation, the plain "Untersuchung" stays.
  if (exam.follows) {
    for (const archive::HistoryEntry& other : entries_)
      if (other.operation && other.operation->operation == *exam.follows)
        kind = QString::fromStdString(course::followUpLabel(other.operation->date));
  }
  return {dateString(entry.date), kind, proposalText(exam.indikation)};
}

// Table row n stands for entries_[n]; null means no usable row is chosen. The pointer leads into
// entries_, so it must not be kept across a showHistory.
const archive::HistoryEntry* FrmCourse::chosen() const {
  const int row = table_->chosenRow();
  return row < 0 || row >= static_cast<int>(entries_.size()) ? nullptr : &entries_[static_cast<size_t>(row)];
}

void FrmCourse::updateButtons() {
  const archive::HistoryEntry* entry = chosen();
  const bool exam = entry && entry->examination;
  const bool op = entry && entry->operation;
  open_->setEnabled(exam);
  revisions_->setEnabled(exam);
  operation_->setEnabled(exam);
  editOperation_->setEnabled(op);
  operationRevisions_->setEnabled(op);
  followUp_->setEnabled(op);
  // Only an examination that follows an operation has the diagram; testing exam first keeps a null
  // entry from being read.
  gaze_->setEnabled(exam && entry->examination->follows.has_value());
}

}  // namespace velaro::ui
