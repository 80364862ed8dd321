/*
 * Finds patients as the user types and lists the examinations of the chosen one. Control runs one
 * way: search fills matches_ and the patient table, showExaminations fills shown_ and the
 * examination table, and updateButtons follows the selection. Table rows are indexes into matches_
 * and shown_, so lists and tables must be changed together and keep the same order. The window
 * opens nothing itself but emits signals with the chosen ids.
 */
#include "ui/archive/frm_archive_search.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "course/course_dates.h"
#include "ui/archive/archive_texts.h"
#include "ui/archive/record_table.h"
#include "ui/common/program_name.h"

namespace velaro::ui {

namespace {

// The most patients a search asks the archive for; a longer list calls for narrower search terms.
constexpr int kShownPatients = 50;

QLineEdit* searchBox(const QString& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  return box;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

// The text's lines are joined by CR LF. An empty text, or one starting with a line break, shows
// the placeholder instead of a blank cell.
QString firstLine(const std::string& text) {
  const QString all = QString::fromStdString(text);
  const QString line = all.section(QStringLiteral("\r\n"), 0, 0);
  return line.isEmpty() ? QStringLiteral("(kein Vorschlag)") : line;
}

}  // namespace

FrmArchiveSearch::FrmArchiveSearch(archive::Archive& archive, QWidget* parent)
    : QWidget(parent),
      archive_(archive),
      surname_(searchBox(QStringLiteral("txtSearchName"), this)),
      firstName_(searchBox(QStringLiteral("txtSearchFirstname"), this)),
      birthDate_(searchBox(QStringLiteral("txtSearchDoBirth"), this)),
      patients_(new RecordTable(QStringLiteral("tblPatients"),
                                {QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Geburtsdatum")},
                                this)),
      examinations_(new RecordTable(QStringLiteral("tblExaminations"),
                                    {QStringLiteral("Untersuchung"), QStringLiteral("Revision"),
                                     QStringLiteral("Nachuntersuchung"), QStringLiteral("Indikation")},
                                    this)),
      status_(new QLabel(this)),
      open_(button(QStringLiteral("cmdOpenExam"), QStringLiteral("Ö&ffnen"), this)),
      revisions_(button(QStringLiteral("cmdRevisions"), QStringLiteral("&Verlauf der Änderungen"), this)),
      course_(button(QStringLiteral("cmdCourse"), QStringLiteral("&Patientenverlauf"), this)) {
  setObjectName(QStringLiteral("frmArchiveSearch"));
  setWindowTitle(programName() + QStringLiteral(": Untersuchung öffnen"));
  status_->setObjectName(QStringLiteral("lblSearchStatus"));
  status_->setWordWrap(true);
  birthDate_->setPlaceholderText(QStringLiteral("JJJJ, MM.JJJJ oder TT.MM.JJJJ"));

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("&Name:"), surname_);
  fields->addRow(QStringLiteral("V&orname:"), firstName_);
  fields->addRow(QStringLiteral("&Geburtsdatum:"), birthDate_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {open_, revisions_, course_}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(new QLabel(QStringLiteral("Patienten:"), this));
  // Equal stretch lets the two tables share any extra height evenly.
  layout->addWidget(patients_, 1);
  layout->addWidget(new QLabel(QStringLiteral("Untersuchungen des gewählten Patienten:"), this));
  layout->addWidget(examinations_, 1);
  layout->addWidget(status_);
  layout->addLayout(buttons);
  resize(640, 520);

  // textEdited fires for the user's typing only, so setting a box's text from code does not start
  // a search.
  for (QLineEdit* box : {surname_, firstName_, birthDate_})
    connect(box, &QLineEdit::textEdited, this, [this] { search(); });
  connect(patients_, &QTableWidget::itemSelectionChanged, this, &FrmArchiveSearch::showExaminations);
  connect(examinations_, &QTableWidget::itemSelectionChanged, this, &FrmArchiveSearch::updateButtons);
  // Going through the button means a double click does nothing while the button is disabled.
  connect(examinations_, &QTableWidget::cellDoubleClicked, open_, &QPushButton::click);
  connect(open_, &QPushButton::clicked, this, [this] {
    // The choice is read again at the click, so the signal carries the examination selected at
    // that moment.
    if (auto exam = chosenExamination()) emit examinationChosen(*exam);
  });
  connect(revisions_, &QPushButton::clicked, this, [this] {
    if (auto exam = chosenExamination()) emit revisionsRequested(*exam);
  });
  connect(course_, &QPushButton::clicked, this, [this] {
    const int row = patients_->chosenRow();
    if (row >= 0) emit courseRequested(matches_[static_cast<size_t>(row)].id);
  });
  // Fills the tables and sets the buttons before the first edit; it comes last because it needs
  // the finished widgets and connections.
  search();
}

// Repeats the search with the boxes as they stand; the selection goes back to the first patient.
void FrmArchiveSearch::refresh() { search(); }

void FrmArchiveSearch::search() {
  const std::optional<std::string> birth = course::birthDatePrefix(birthDate_->text().toStdString());
  // Cleared before the date is checked, so that a malformed date or a failed query empties the
  // table instead of leaving patients who do not match the boxes.
  matches_.clear();
  if (!birth) {
    showProblem(QStringLiteral("Geburtsdatum bitte als JJJJ, MM.JJJJ oder TT.MM.JJJJ eingeben."));
  } else {
    auto found = archive_.findPatients({surname_->text().toStdString(), firstName_->text().toStdString(), *birth},
                                       kShownPatients);
    if (found) {
      matches_ = std::move(*found);
      // Clears an earlier problem here, before showExaminations runs, so that a message from there
      // stays visible.
      status_->clear();
    } else {
      showProblem(found.error().message);
    }
  }
  QList<QStringList> rows;
  for (const archive::PatientMatch& m : matches_)
    rows.append({QString::fromStdString(m.patient.surname), QString::fromStdString(m.patient.firstName),
                 dateString(m.patient.birthDate)});
  patients_->setRows(rows);
  // Selecting a row can already call showExaminations through the connection, which is why
  // matches_ has to be in place before this.
  if (!matches_.empty()) patients_->selectRow(0);
  // Called directly as well, because with no matches no row gets selected and the previous
  // patient's examinations would stay on show.
  showExaminations();
}

void FrmArchiveSearch::showExaminations() {
  // Emptied first, so that without a chosen patient, or after an error, the table ends up empty.
  shown_.clear();
  const int row = patients_->chosenRow();
  // A negative row means that no patient is chosen.
  if (row >= 0) {
    auto found = archive_.examinations(matches_[static_cast<size_t>(row)].id);
    if (found)
      shown_ = std::move(*found);
    else
      showProblem(found.error().message);
  }
  QList<QStringList> rows;
  for (const archive::ExaminationSummary& e : shown_)
    rows.append({dateString(e.examDate), QString::number(e.revisionNo),
                 e.follows ? QStringLiteral("ja") : QStringLiteral("–"), firstLine(e.indikation)});
  examinations_->setRows(rows);
  // Preselects the last examination in the archive's order: with three entries that is row 2.
  if (!shown_.empty()) examinations_->selectRow(static_cast<int>(shown_.size()) - 1);
  // Needed for the empty list, where no row is selected here and the buttons must still be
  // switched off.
  updateButtons();
}

// Opening and revisions need an examination, while the course needs only a patient and stays
// available when that patient has none.
void FrmArchiveSearch::updateButtons() {
  const bool exam = chosenExamination().has_value();
  open_->setEnabled(exam);
  revisions_->setEnabled(exam);
  course_->setEnabled(patients_->chosenRow() >= 0);
}

// The colour outlasts status_->clear(), which does not show, since the label gets text only here.
void FrmArchiveSearch::showProblem(const QString& text) {
  status_->setText(text);
  status_->setStyleSheet(QStringLiteral("color: #a00000"));
}

// The upper bound matters while the table is being refilled: shown_ is replaced first, so a
// selected old row 4 may meet a new list of two entries. Such a row counts as no choice.
std::optional<archive::ExaminationId> FrmArchiveSearch::chosenExamination() const {
  const int row = examinations_->chosenRow();
  if (row < 0 || row >= static_cast<int>(shown_.size())) return std::nullopt;
  return shown_[static_cast<size_t>(row)].examination;
}

}  // namespace velaro::ui
