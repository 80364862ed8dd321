/*
 * Lets the user filter the archive's operated examinations, runs an audit over them and shows the
 * result as tables and charts in three tabs. runAudit() turns the filter fields into an AuditJob;
 * its answer comes back to showAnswer(), which stores it in answer_ and emits auditShown. That
 * signal fills the tables and enables the export buttons, which were connected to it while the
 * tabs were built. Exports are made from answer_, so they match what is shown even if the filter
 * fields have been edited since. job_ is set only while a run is under way.
 */
#include "ui/audit/frm_audit.h"

#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "audit/audit_words.h"
#include "ui/audit/audit_charts.h"
#include "ui/audit/audit_export.h"
#include "ui/common/message_box.h"

namespace velaro::ui {

namespace {

// The order in which the groups are offered. None is a choice of its own and differs from "alle",
// which sets no group filter.
constexpr DiagGroup kGroups[] = {DiagGroup::None,     DiagGroup::optBegleit, DiagGroup::optLabET,  DiagGroup::optParese,
                                 DiagGroup::optN4Par, DiagGroup::optN6Par,   DiagGroup::optRetrakt};

const QString kAll = QStringLiteral("alle");

// Each row must have at least as many cells as the header, since cells are fetched by the header's
// count without a check.
void fillTable(QTableWidget* table, const audit::CsvTable& t) {
  table->clear();
  table->setColumnCount(static_cast<int>(t.header.size()));
  table->setRowCount(static_cast<int>(t.rows.size()));
  QStringList header;
  for (const std::string& h : t.header) header << QString::fromStdString(h);
  // The labels need the column count set above; clear() has removed the previous ones.
  table->setHorizontalHeaderLabels(header);
  for (int r = 0; r < table->rowCount(); ++r)
    for (int c = 0; c < table->columnCount(); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(t.rows[std::size_t(r)][std::size_t(c)]));
      // The first column names the row and stays left-aligned; the others are lined up on the
      // right.
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(r, c, item);
    }
  table->resizeColumnsToContents();
}

QTableWidget* newTable(const QString& objectName) {
  auto* table = new QTableWidget;
  table->setObjectName(objectName);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

// The German locale makes the box show and accept a decimal comma, so a value of 5 reads "5,0 °".
QDoubleSpinBox* limitBox(const QString& objectName, double value) {
  auto* box = new QDoubleSpinBox;
  box->setObjectName(objectName);
  box->setLocale(QLocale(QLocale::German, QLocale::Germany));
  box->setRange(0, 50);
  box->setDecimals(1);
  box->setSingleStep(0.5);
  box->setSuffix(QStringLiteral(" °"));
  box->setValue(value);
  return box;
}

QLineEdit* dateBox(const QString& objectName) {
  auto* box = new QLineEdit;
  box->setObjectName(objectName);
  box->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
  box->setMaxLength(10);
  // The sample text has eleven characters, one more than the ten that can be entered, which leaves
  // some room beside a full date.
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
  return box;
}

// The entry for "alle" must stay at index 0: filterShown() takes any higher index as a filter, and
// fillChoices() falls back to 0.
QComboBox* choiceBox(const QString& objectName) {
  auto* box = new QComboBox;
  box->setObjectName(objectName);
  box->addItem(kAll);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

// The view releases its previous chart without deleting it.
void replaceChart(QChartView* view, QChart* chart) {
  // The old chart is fetched first and deleted only after the view has let go of it, so the view
  // never holds a deleted chart. The new one then belongs to the view.
  QChart* previous = view->chart();
  view->setChart(chart);
  delete previous;
}

QChartView* chartView(const QString& objectName) {
  auto* view = new QChartView;
  view->setObjectName(objectName);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(420, 260);
  return view;
}

}  // namespace

FrmAudit::FrmAudit(archive::ArchiveLocation location, QWidget* parent)
    : QWidget(parent), location_(std::move(location)) {
  setObjectName(QStringLiteral("frmAudit"));
  setWindowTitle(QStringLiteral("Auswertung"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildFilters());
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("tabsAudit"));
  tabs_->addTab(buildAgreementTab(), QStringLiteral("Übereinstimmung"));
  tabs_->addTab(buildOutcomeTab(), QStringLiteral("Ergebnis"));
  tabs_->addTab(buildDoseTab(), QStringLiteral("Dosis-Wirkung"));
  layout->addWidget(tabs_, 1);
}

// Destroying a job that is still running waits for its thread, so closing the window during a run
// blocks until the worker is done.
FrmAudit::~FrmAudit() = default;

QWidget* FrmAudit::buildFilters() {
  auto* box = new QWidget;
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  from_ = dateBox(QStringLiteral("txtFrom"));
  to_ = dateBox(QStringLiteral("txtTo"));
  group_ = choiceBox(QStringLiteral("cboGroup"));
  // The group's numeric value travels with the entry as item data, and filterShown() casts it
  // back, so the texts can change freely.
  for (DiagGroup g : kGroups) group_->addItem(QString::fromStdString(audit::groupName(g)), static_cast<int>(g));
  surgeon_ = choiceBox(QStringLiteral("cboSurgeon"));
  version_ = choiceBox(QStringLiteral("cboVersion"));
  hdLimit_ = limitBox(QStringLiteral("spnHdLimit"), 5);
  vdLimit_ = limitBox(QStringLiteral("spnVdLimit"), 2);
  start_ = new QPushButton(QStringLiteral("Aus&werten"));
  start_->setObjectName(QStringLiteral("cmdRun"));
  connect(start_, &QPushButton::clicked, this, &FrmAudit::runAudit);
  progress_ = new QProgressBar;
  progress_->setObjectName(QStringLiteral("barProgress"));
  // The bar's maximum is the job's step count, and the job reports exactly that number just before
  // it finishes.
  progress_->setRange(0, AuditJob::kSteps);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  status_ = new QLabel(QStringLiteral("Noch nicht ausgewertet."));
  status_->setObjectName(QStringLiteral("lblStatus"));
  // The buddy receives the focus when the label's & shortcut is pressed.
  const auto label = [](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
  };
  grid->addWidget(label(QStringLiteral("Untersucht &von"), from_), 0, 0);
  grid->addWidget(from_, 0, 1);
  grid->addWidget(label(QStringLiteral("&bis"), to_), 0, 2);
  grid->addWidget(to_, 0, 3);
  grid->addWidget(label(QStringLiteral("Diagnose&gruppe"), group_), 0, 4);
  grid->addWidget(group_, 0, 5);
  grid->addWidget(label(QStringLiteral("&Operateur"), surgeon_), 1, 0);
  grid->addWidget(surgeon_, 1, 1, 1, 3);
  grid->addWidget(label(QStringLiteral("&Programmversion"), version_), 1, 4);
  grid->addWidget(version_, 1, 5);
  grid->addWidget(label(QStringLiteral("Erfolg: |&HD| ≤"), hdLimit_), 2, 0);
  grid->addWidget(hdLimit_, 2, 1);
  grid->addWidget(label(QStringLiteral("|V&D| ≤"), vdLimit_), 2, 2);
  grid->addWidget(vdLimit_, 2, 3);
  grid->addWidget(start_, 2, 5);
  grid->addWidget(progress_, 3, 0, 1, 2);
  grid->addWidget(status_, 3, 2, 1, 4);
  // An empty seventh column takes the surplus width, so the filter fields stay together on the
  // left.
  grid->setColumnStretch(6, 1);
  return box;
}

// objectName is only the tail of the buttons' names: "Ergebnis" gives cmdCsvErgebnis and
// cmdPngErgebnis.
QWidget* FrmAudit::exportButtons(const QString& objectName, std::function<void()> csv, std::function<void()> png) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  for (auto& [text, kind, action] : {std::tuple{QStringLiteral("Als CSV speichern …"), QStringLiteral("Csv"), csv},
                                     std::tuple{QStringLiteral("Als PNG speichern …"), QStringLiteral("Png"), png}}) {
    auto* button = new QPushButton(text);
    button->setObjectName(QStringLiteral("cmd%1%2").arg(kind, objectName));
    // Disabled until the first answer arrives, because the export actions dereference answer_.
    // Once enabled they stay so; a later failed run leaves the earlier answer in place.
    button->setEnabled(false);
    connect(button, &QPushButton::clicked, this, action);
    connect(this, &FrmAudit::auditShown, button, [button] { button->setEnabled(true); });
    layout->addWidget(button);
  }
  return row;
}

// Sets the caller's member through the reference and ties the table to the function that makes its
// content. The same function serves the display and the CSV, so both show the same cells; name
// becomes part of the object names and the proposed file name.
QWidget* FrmAudit::tableWithExports(QTableWidget*& table, const QString& name,
                                    audit::CsvTable (*make)(const audit::AuditFigures&)) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  table = newTable(QStringLiteral("tbl") + name);
  QTableWidget* shown = table;
  // Connected with the table as context, so the connection ends with it. answer_ is set whenever
  // auditShown is emitted.
  connect(this, &FrmAudit::auditShown, table, [this, shown, make] { fillTable(shown, make(answer_->figures)); });
  layout->addWidget(table, 1);
  layout->addWidget(exportButtons(
      name, [this, make, name] { exportCsv(this, make(answer_->figures), name); },
      [this, shown, name] { exportPng(this, shown, name); }));
  return box;
}

QWidget* FrmAudit::buildAgreementTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(tableWithExports(agreement_, QStringLiteral("Uebereinstimmung"), audit::agreementTable));
  layout->addWidget(tableWithExports(differences_, QStringLiteral("Dosisabweichung"), audit::amountDifferenceTable), 1);
  return tab;
}

QWidget* FrmAudit::buildOutcomeTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(tableWithExports(outcome_, QStringLiteral("Ergebnis"), audit::outcomeTable));
  return tab;
}

QWidget* FrmAudit::buildDoseTab() {
  auto* tab = new QWidget;
  auto* layout = new QGridLayout(tab);
  layout->addWidget(tableWithExports(slopes_, QStringLiteral("Steigungen"), audit::doseSlopeTable), 0, 0, 1, 2);
  doseChoice_ = new QComboBox;
  doseChoice_->setObjectName(QStringLiteral("cboDose"));
  auto* choiceLabel = new QLabel(QStringLiteral("&Muskel und Operation"));
  choiceLabel->setBuddy(doseChoice_);
  auto* choiceRow = new QHBoxLayout;
  choiceRow->addWidget(choiceLabel);
  choiceRow->addWidget(doseChoice_, 1);
  layout->addLayout(choiceRow, 1, 0);
  // Any change of the choice redraws the scatter plot. Before the first answer showDose() returns
  // at once.
  connect(doseChoice_, &QComboBox::currentIndexChanged, this, &FrmAudit::showDose);
  doseView_ = chartView(QStringLiteral("chtDose"));
  residualView_ = chartView(QStringLiteral("chtResiduals"));
  layout->addWidget(doseView_, 2, 0);
  layout->addWidget(residualView_, 2, 1);
  layout->addWidget(exportButtons(
                        QStringLiteral("Streudiagramm"),
                        [this] { exportCsv(this, shownDosePoints(), QStringLiteral("Dosis-Wirkung")); },
                        [this] { exportPng(this, doseView_, QStringLiteral("Dosis-Wirkung")); }),
                    3, 0);
  layout->addWidget(
      exportButtons(
          QStringLiteral("Restwinkel"),
          [this] { exportCsv(this, audit::residualTable(answer_->figures), QStringLiteral("Restwinkel")); },
          [this] { exportPng(this, residualView_, QStringLiteral("Restwinkel")); }),
      3, 1);
  layout->setRowStretch(2, 1);
  return tab;
}

// Returns nothing after telling the user about the first date that cannot be read, such as
// 31.02.2024, and moves the focus to its field. An empty date field leaves that end of the period
// open.
std::optional<audit::AuditFilter> FrmAudit::filterShown() {
  audit::AuditFilter filter;
  for (auto [box, date] : {std::pair{from_, &filter.from}, std::pair{to_, &filter.to}}) {
    const QString text = box->text().trimmed();
    if (text.isEmpty()) continue;
    const QDate d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid()) {
      MessageBox::information(this, QStringLiteral("„%1“ ist kein gültiges Datum (TT.MM.JJJJ).").arg(text));
      box->setFocus();
      return std::nullopt;
    }
    *date = Date{d.year(), d.month(), d.day()};
  }
  // Index 0 is "alle" and sets no filter. DiagGroup::None stands at index 1 and therefore does
  // filter.
  if (group_->currentIndex() > 0) filter.diagGroup = static_cast<DiagGroup>(group_->currentData().toInt());
  if (surgeon_->currentIndex() > 0) filter.surgeon = surgeon_->currentText().toStdString();
  if (version_->currentIndex() > 0) filter.programVersion = version_->currentText().toStdString();
  return filter;
}

void FrmAudit::runAudit() {
  // One run at a time: job_ is released only in showAnswer() or showFailure().
  if (job_) return;
  const std::optional<audit::AuditFilter> filter = filterShown();
  if (!filter) return;
  audit::AuditSettings settings;
  settings.hdLimitDeg = hdLimit_->value();
  settings.vdLimitDeg = vdLimit_->value();
  job_ = std::make_unique<AuditJob>(location_, *filter, settings);
  // The signals are connected before the thread starts, and they arrive in this window's thread,
  // so the slots may touch widgets.
  connect(job_.get(), &AuditJob::progressed, progress_, &QProgressBar::setValue);
  connect(job_.get(), &AuditJob::finished, this, &FrmAudit::showAnswer);
  connect(job_.get(), &AuditJob::failed, this, &FrmAudit::showFailure);
  start_->setEnabled(false);
  progress_->setValue(0);
  status_->setText(QStringLiteral("Das Archiv wird gelesen …"));
  job_->start();
}

// Keeps the user's selection across the refill when the text is still offered. findText() gives -1
// for one that has gone, which the maximum turns into 0, "alle".
void FrmAudit::fillChoices(QComboBox* box, const std::vector<std::string>& texts) {
  const QString chosen = box->currentText();
  box->clear();
  box->addItem(kAll);
  for (const std::string& t : texts) box->addItem(QString::fromStdString(t));
  box->setCurrentIndex(std::max(0, box->findText(chosen)));
}

// answer_ is replaced before any widget is refreshed, since showDose() and the slots of auditShown
// read it and not the parameter.
void FrmAudit::showAnswer(const AuditAnswer& answer) {
  job_.reset();
  answer_ = answer;
  fillChoices(surgeon_, answer.surgeons);
  fillChoices(version_, answer.versions);
  const QString chosen = doseChoice_->currentText();
  {
    // Clearing and refilling would otherwise emit currentIndexChanged and draw charts for passing
    // selections; the single showDose() below replaces that.
    const QSignalBlocker quiet(doseChoice_);
    doseChoice_->clear();
    for (const audit::DoseResponse& d : answer.figures.doseResponse)
      doseChoice_->addItem(QString::fromStdString(audit::muscleKindName(d.muscleKind)));
    // Keeps the same muscle and operation from run to run, or takes the first. With no dose
    // responses the box is empty and the index stays -1.
    doseChoice_->setCurrentIndex(std::max(0, doseChoice_->findText(chosen)));
  }
  showDose();
  replaceChart(residualView_, residualChart(answer.figures.residuals));
  const int n = answer.figures.cases;
  status_->setText(n == 1 ? QStringLiteral("1 operierte Untersuchung ausgewertet.")
                          : QStringLiteral("%1 operierte Untersuchungen ausgewertet.").arg(n));
  start_->setEnabled(true);
  // Comes after answer_ is set, because the slots that fill the tables and enable the exports
  // depend on it.
  emit auditShown();
}

// answer_ is left untouched, so the tables, charts and exports of the last successful run remain.
// The controls are reset before the message is shown.
void FrmAudit::showFailure(const QString& message) {
  job_.reset();
  progress_->setValue(0);
  status_->setText(QStringLiteral("Die Auswertung ist fehlgeschlagen."));
  start_->setEnabled(true);
  MessageBox::error(this, message);
}

void FrmAudit::showDose() {
  if (!answer_) return;
  // The index serves for the dose responses too, because showAnswer() adds one entry for each in
  // the same order.
  const int i = doseChoice_->currentIndex();
  const auto& doses = answer_->figures.doseResponse;
  // With nothing to choose from the index is -1, and an empty chart takes the place of the old
  // one.
  if (i < 0 || i >= static_cast<int>(doses.size())) return replaceChart(doseView_, new QChart);
  replaceChart(doseView_, doseChart(doses[std::size_t(i)]));
}

// Narrows the table of all dose points to the muscle and operation now plotted, by comparing each
// row's first cell with the chosen text. The header is kept even if no row matches.
audit::CsvTable FrmAudit::shownDosePoints() const {
  audit::CsvTable all = audit::dosePointTable(answer_->figures);
  audit::CsvTable shown{all.header, {}};
  const std::string chosen = doseChoice_->currentText().toStdString();
  for (auto& row : all.rows)
    if (row.front() == chosen) shown.rows.push_back(std::move(row));
  return shown;
}

}  // namespace velaro::ui
