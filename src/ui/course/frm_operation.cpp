/*
 * Edits one operation: date, surgeon, a table of operated muscles, suture and remark. The
 * constructor fills the controls from a draft, and addRow puts a widget into each cell; from then
 * on those widgets alone hold the rows, until save reads them back through readRow. save checks
 * the date, the amounts and the limits in that order and emits saveRequested only when all pass; a
 * refusal returns with the entries still in the window. Choices travel as list positions, so
 * addRow and readRow must use the same lists in the same order.
 */
#include "ui/course/frm_operation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "course/course_dates.h"
#include "course/operation_rows.h"
#include "engine/indication_text.h"
#include "form/box_text.h"
#include "form/field_rules.h"
#include "ui/common/message_box.h"
#include "ui/common/program_name.h"
#include "ui/course/performed_rows.h"

namespace velaro::ui {

namespace {

// Shared by addRow and readRow; order and count must match the header labels and the 6 columns the
// table is created with.
enum Column { EyeColumn, MuscleColumn, KindColumn, PartColumn, DirectionColumn, AmountColumn };

// A value's position here is its position in the combo box, both when a row is filled and when it
// is read. The first value is also what indexOf falls back to.
constexpr MusclePart kParts[] = {MusclePart::Whole, MusclePart::Posterior, MusclePart::Anterior};
constexpr ShiftDirection kDirections[] = {
    ShiftDirection::None,     ShiftDirection::Up,       ShiftDirection::Down,           ShiftDirection::Nasal,
    ShiftDirection::Temporal, ShiftDirection::ToLimbus, ShiftDirection::ToPosteriorPole};

// Passes the length along, since a string_view need not end in a zero byte.
QString text(std::string_view view) { return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size())); }

// Made without a parent: setCellWidget hands the box to the table, which then owns it.
QComboBox* combo(const QStringList& items, int current) {
  auto* box = new QComboBox;
  box->addItems(items);
  box->setCurrentIndex(current);
  return box;
}

template <typename Value, std::size_t N>
int indexOf(const Value (&values)[N], Value value) {
  for (std::size_t i = 0; i < N; ++i)
    if (values[i] == value) return static_cast<int>(i);
  return 0;
}

template <typename Value, std::size_t N, typename Label>
QStringList labels(const Value (&values)[N], Label label) {
  QStringList list;
  for (Value v : values) list << text(label(v));
  return list;
}

// Keeps the order of kOfferedKinds, because readRow uses the chosen position as an index into that
// list.
QStringList kindLabels() {
  QStringList list;
  for (OperationKind kind : course::kOfferedKinds) list << text(course::kindLabel(kind));
  return list;
}

QStringList muscleLabels() {
  QStringList list;
  for (std::string_view name : kMuscleNames) list << text(name);
  return list;
}

// No amount gives an empty field rather than a 0.
QString amountText(const std::optional<float>& amount) {
  return amount ? QString::fromStdString(formatAmount(*amount)) : QString();
}

// The cast is unchecked: the row must exist and the cell must hold a combo box from addRow.
// AmountColumn holds a line edit and must not be asked for.
int comboIndex(QTableWidget* table, int row, int column) {
  return static_cast<QComboBox*>(table->cellWidget(row, column))->currentIndex();
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

FrmOperation::FrmOperation(const archive::OperationDraft& draft, const Date& examinationDate, const QString& heading,
                           QWidget* parent)
    : QWidget(parent),
      start_(draft),
      examinationDate_(examinationDate),
      date_(new QLineEdit(QString::fromStdString(course::dateText(draft.date)), this)),
      surgeon_(new QLineEdit(QString::fromStdString(draft.surgeon), this)),
      rows_(new QTableWidget(0, 6, this)),
      adjustable_(new QCheckBox(QStringLiteral("&Justierbare Naht"), this)),
      remark_(new QPlainTextEdit(QString::fromStdString(draft.remark), this)) {
  setObjectName(QStringLiteral("frmOperation"));
  setWindowTitle(programName() + QStringLiteral(": Operation"));
  date_->setObjectName(QStringLiteral("txtOpDate"));
  surgeon_->setObjectName(QStringLiteral("txtSurgeon"));
  rows_->setObjectName(QStringLiteral("tblPerformed"));
  adjustable_->setObjectName(QStringLiteral("chkAdjustable"));
  remark_->setObjectName(QStringLiteral("txtRemark"));
  adjustable_->setChecked(draft.adjustableSuture);
  rows_->setHorizontalHeaderLabels({QStringLiteral("Auge"), QStringLiteral("Muskel"), QStringLiteral("Operation"),
                                    QStringLiteral("Teil"), QStringLiteral("Richtung"), QStringLiteral("Menge (mm)")});
  rows_->verticalHeader()->hide();
  rows_->horizontalHeader()->setStretchLastSection(true);
  rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
  remark_->setFixedHeight(remark_->fontMetrics().lineSpacing() * 3 + 12);
  for (const ProposedOperation& row : rowsOf(draft.performed)) addRow(row);
  // Comes after the rows are in, so that the widths take their contents into account.
  rows_->resizeColumnsToContents();

  auto* headingLabel = new QLabel(heading, this);
  headingLabel->setObjectName(QStringLiteral("lblOperationOf"));
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("&Datum:"), date_);
  fields->addRow(QStringLiteral("&Operateur:"), surgeon_);
  auto* rowButtons = new QHBoxLayout;
  QPushButton* add = button(QStringLiteral("cmdAddRow"), QStringLiteral("Zeile &hinzufügen"), this);
  QPushButton* remove = button(QStringLiteral("cmdRemoveRow"), QStringLiteral("Zeile &entfernen"), this);
  rowButtons->addWidget(add);
  rowButtons->addWidget(remove);
  rowButtons->addStretch();
  rowButtons->addWidget(adjustable_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* save = button(QStringLiteral("cmdSaveOperation"), QStringLiteral("&Speichern"), this);
  QPushButton* cancel = button(QStringLiteral("cmdCancel"), QStringLiteral("Abbrechen"), this);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(headingLabel);
  layout->addLayout(fields);
  layout->addWidget(new QLabel(QStringLiteral("Durchgeführte Operationen (eine Zeile je Muskel):"), this));
  layout->addWidget(rows_, 1);
  layout->addLayout(rowButtons);
  auto* remarkLabel = new QLabel(QStringLiteral("&Bemerkung:"), this);
  remarkLabel->setBuddy(remark_);
  layout->addWidget(remarkLabel);
  layout->addWidget(remark_);
  layout->addLayout(buttons);
  resize(760, 460);

  connect(add, &QPushButton::clicked, this, [this] { addRow(ProposedOperation{}); });
  connect(remove, &QPushButton::clicked, this, &FrmOperation::removeRow);
  connect(save, &QPushButton::clicked, this, &FrmOperation::save);
  connect(cancel, &QPushButton::clicked, this, &FrmOperation::cancelled);
}

void FrmOperation::addRow(const ProposedOperation& op) {
  const int row = rows_->rowCount();
  rows_->insertRow(row);
  // The comparison gives 0 or 1, the position of "RA" or "LA"; readRow turns position 1 back into
  // LeftEye.
  rows_->setCellWidget(row, EyeColumn, combo({QStringLiteral("RA"), QStringLiteral("LA")}, op.eye == LeftEye));
  // Muscles count from 1, the list from 0: muscle 3 is shown at position 2, and readRow adds the 1
  // again.
  rows_->setCellWidget(row, MuscleColumn, combo(muscleLabels(), op.muscle - 1));
  int kind = 0;
  for (std::size_t i = 0; i < course::kOfferedKinds.size(); ++i)
    if (course::kOfferedKinds[i] == op.kind) kind = static_cast<int>(i);
  rows_->setCellWidget(row, KindColumn, combo(kindLabels(), kind));
  rows_->setCellWidget(row, PartColumn, combo(labels(kParts, course::partLabel), indexOf(kParts, op.part)));
  rows_->setCellWidget(row, DirectionColumn,
                       combo(labels(kDirections, course::directionLabel), indexOf(kDirections, op.direction)));
  rows_->setCellWidget(row, AmountColumn, new QLineEdit(amountText(op.amount)));
}

void FrmOperation::removeRow() {
  // The current row is -1 when no cell is current; then nothing is removed.
  const int row = rows_->currentRow();
  if (row >= 0) rows_->removeRow(row);
}

// A row as it stands, or none after its amount was refused.
std::optional<ProposedOperation> FrmOperation::readRow(int row) {
  ProposedOperation op;
  op.eye = comboIndex(rows_, row, EyeColumn) == 1 ? LeftEye : RightEye;
  op.muscle = comboIndex(rows_, row, MuscleColumn) + 1;
  op.kind = course::kOfferedKinds[static_cast<std::size_t>(comboIndex(rows_, row, KindColumn))];
  op.part = kParts[comboIndex(rows_, row, PartColumn)];
  op.direction = kDirections[comboIndex(rows_, row, DirectionColumn)];
  const auto* amount = static_cast<QLineEdit*>(rows_->cellWidget(row, AmountColumn));
  const course::AmountReading reading = course::readAmount(amount->text().toStdString());
  if (!reading.valid) {
    // The user counts rows from 1, so index 0 is reported as "Zeile 1".
    MessageBox::information(this, QStringLiteral("Zeile %1: Die Menge bitte in mm als positive Zahl eingeben "
                                                 "(z. B. 5,5) oder leer lassen.")
                                      .arg(row + 1));
    return std::nullopt;
  }
  op.amount = reading.amount;
  return op;
}

// Asks once for each row over its limit and stops at the first No. Rows without an exceeded limit
// pass unasked, and so does an empty list.
bool FrmOperation::confirmLimits(const Operations& rows) {
  for (const ProposedOperation& row : rows)
    if (std::optional<float> limit = course::exceededLimit(row))
      if (!MessageBox::question(this, QString::fromStdString(course::limitQuestion(row, *limit)))) return false;
  return true;
}

void FrmOperation::save() {
  const std::optional<Date> date = form::parseDate(form::utf16(date_->text().toStdString()));
  if (!date) return MessageBox::information(this, text(field(FieldId::doexam).refusal));
  // A readable date must also fit the examination's date; a text comes back only when it does not.
  if (auto refusal = course::operationDateRefusal(examinationDate_, *date))
    return MessageBox::information(this, QString::fromStdString(*refusal));
  Operations rows;
  for (int row = 0; row < rows_->rowCount(); ++row) {
    std::optional<ProposedOperation> op = readRow(row);
    // readRow has already told the user why, so no second message is needed.
    if (!op) return;
    rows.push_back(*op);
  }
  // Asked after all rows are read, so nobody confirms a limit while an amount still has to be
  // corrected.
  if (!confirmLimits(rows)) return;
  // Starts from the draft the window was opened with, so that what has no control here, such as
  // the examination, is passed on unchanged.
  archive::OperationDraft draft = start_;
  draft.date = *date;
  // A surgeon of blanks alone becomes empty, and the course list then names none. The remark is
  // taken as typed.
  draft.surgeon = surgeon_->text().trimmed().toStdString();
  draft.adjustableSuture = adjustable_->isChecked();
  draft.remark = remark_->toPlainText().toStdString();
  // The copy still holds the rows the window started with; without this they would be saved again
  // beside the edited ones.
  draft.performed.clear();
  for (const ProposedOperation& row : rows) draft.performed.push_back(row);
  emit saveRequested(draft);
}

}  // namespace velaro::ui
