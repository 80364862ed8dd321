/*
 * Brings request files, found in the watched folder or named by the caller, through handle(),
 * which reads and parses them, gets the working window and passes them to takePatient or
 * showArchived. An applied request is removed, a refused one renamed, one that cannot be applied
 * now remembered by path and time stamp, and one without a window kept in pending_. patient_ and
 * requested_ carry the outcome over to the way back, where sendAnswer checks the patient against
 * the shown result before writing. Messages run their own event loop, so busy_ keeps a second
 * request from starting inside the first.
 */
#include "ui/gdt/gdt_exchange.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ui/common/message_box.h"
#include "ui/common/program_settings.h"
#include "ui/entry/frm_in_out.h"
#include "ui/entry/qt_text.h"
#include "ui/gdt/gdt_answer.h"
#include "ui/gdt/gdt_files.h"
#include "ui/gdt/gdt_settings_dialog.h"

namespace velaro::ui {

namespace {

constexpr int kSettleMs = 300;

// Pads with zeros: 5 March 2024 becomes 05.03.2024.
QString boxDate(const Date& date) {
  return QStringLiteral("%1.%2.%3")
      .arg(date.day, 2, 10, QLatin1Char('0'))
      .arg(date.month, 2, 10, QLatin1Char('0'))
      .arg(date.year, 4, 10, QLatin1Char('0'));
}

Date today() {
  const QDate now = QDate::currentDate();
  return {now.year(), now.month(), now.day()};
}

// For a file that does not exist the time is invalid, which differs from that of any file written
// later; removeApplied builds on this.
QDateTime stamp(const QString& path) { return QFileInfo(path).lastModified(); }

QString askedFor(const gdt::Request& request) {
  const QString number = QString::fromStdString(request.patient.number);
  if (!request.examDate)
    return QStringLiteral("Gefragt war die letzte Untersuchung des Patienten mit der Nummer %1.").arg(number);
  return QStringLiteral("Gefragt war die Untersuchung vom %1 des Patienten mit der Nummer %2.")
      .arg(boxDate(*request.examDate), number);
}

}  // namespace

// shown_ stays a reference to the caller's optional, so later results are seen without a call, and
// the optional must outlive this object.
GdtExchange::GdtExchange(const std::optional<ShownResult>& shown, WindowOpener openWindow, QObject* parent)
    : QObject(parent), shown_(shown), openWindow_(std::move(openWindow)) {
  settings_ = loadGdtSettings(*openProgramSettings());
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &GdtExchange::checkFolder);
  // Starting a running timer begins its wait again, so a burst of changes leads to one check, 300
  // ms after the last.
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
  watchFolder();
}

QString GdtExchange::requestPath() const {
  return QDir(settings_.folder).filePath(QString::fromStdString(gdt::requestFileName(settings_.exchange)));
}

void GdtExchange::watchFolder() {
  // The old folder goes first, as openSettings may have chosen another. Qt warns when asked to
  // remove an empty list.
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  if (settings_.folder.isEmpty()) return;
  if (!watcher_.addPath(settings_.folder))
    MessageBox::error(nullptr, QStringLiteral("Der Austauschordner „%1“ kann nicht überwacht werden: Anforderungen "
                                              "der Praxissoftware kommen nur über --gdt an.")
                                   .arg(settings_.folder));
  settle_.start();  // a request may have come while the program was not running
}

void GdtExchange::checkFolder() {
  if (settings_.folder.isEmpty()) return;
  const QString path = requestPath();
  if (!QFileInfo::exists(path)) return;
  // Both must match: a request written again under the same name has a new time stamp and is
  // handled.
  if (path == unappliedPath_ && stamp(path) == unappliedStamp_) return;
  handle(path);
}

// Skips the unapplied check of checkFolder, so a file named outright is handled even if it was
// left before.
void GdtExchange::takeRequestFile(const QString& path) { handle(path); }

void GdtExchange::workingWindowOpened() {
  if (busy_ || pending_.isEmpty()) return;
  // pending_ is emptied before the call, because handle() fills it again if there is still no
  // window.
  handle(std::exchange(pending_, QString()));
}

void GdtExchange::handle(const QString& path) {
  // The timer can fire while a message is open. What is turned away here is looked for again by
  // the timer started at the end of the handling.
  if (busy_) return;
  busy_ = true;
  const RequestBytes read = readRequestBytes(path);
  if (!read.failure.isEmpty()) {
    MessageBox::error(nullptr, read.failure);
    // Without this the check started below would find the same file and repeat the message again
    // and again.
    leaveUnapplied(path);
  } else {
    auto request = gdt::readRequest(std::string_view(read.bytes.constData(), static_cast<size_t>(read.bytes.size())));
    if (const auto* error = std::get_if<gdt::ReadError>(&request)) {
      refuse(path, QString::fromStdString(error->message()));
    } else if (FrmInOut* form = openWindow_()) {
      handleRequest(path, *form, std::get<gdt::Request>(request));
    } else {
      // Neither removed nor marked as unapplied, so it can still be applied when the window opens.
      pending_ = path;
    }
  }
  busy_ = false;
  if (!settings_.folder.isEmpty()) settle_.start();  // the folder may have changed meanwhile
}

void GdtExchange::handleRequest(const QString& path, FrmInOut& form, const gdt::Request& request) {
  if (request.kind == gdt::Request::Kind::ShowExam)
    showArchived(path, form, request);
  else
    takePatient(path, form, request);
}

// A request replaces the findings in the working window only when the user agrees.
bool GdtExchange::mayReplaceFindings(FrmInOut& form) const {
  // Without a check from the archive, any finding in the form counts as unsaved.
  const bool unsaved = unsaved_ ? unsaved_(form) : form.holdsFindings();
  return !unsaved ||
         MessageBox::question(&form, QStringLiteral("Die Praxissoftware übergibt einen Patienten. Im Arbeitsfenster "
                                                    "stehen Befunde, die noch nicht gespeichert sind.\n\nSollen sie "
                                                    "verworfen und der Patient übernommen werden?"));
}

void GdtExchange::takePatient(const QString& path, FrmInOut& form, const gdt::Request& request) {
  if (!mayReplaceFindings(form)) return leaveUnapplied(path);
  const gdt::GdtPatient& patient = request.patient;
  const QString name = QString::fromStdString(patient.name);
  const QString firstName = QString::fromStdString(patient.firstName);
  // The request must carry a birth date here; the optional is dereferenced unchecked.
  const QString birth = boxDate(*patient.birthDate);
  const QString exam = boxDate(today());
  const std::string_view refusal = form.enterPatient({{FieldId::name, u16(name)},
                                                      {FieldId::firstname, u16(firstName)},
                                                      {FieldId::dobirth, u16(birth)},
                                                      {FieldId::doexam, u16(exam)}});
  // patient_ is set only after the form has accepted the data, so a refused request leaves the
  // patient held before.
  if (!refusal.empty()) return refuse(path, qText(refusal));
  patient_ = patient;
  requested_ = true;
  removeApplied(path, &form);
}

void GdtExchange::showArchived(const QString& path, FrmInOut& form, const gdt::Request& request) {
  if (!mayReplaceFindings(form)) return leaveUnapplied(path);
  const ArchiveLookup lookup =
      openArchived_ ? openArchived_(request.patient, request.examDate) : ArchiveLookup::NotFound;
  if (lookup == ArchiveLookup::Opened) {
    // Set after the opener has run: a call of patientOpened during it clears the flag when the
    // patient is another one.
    requested_ = true;
    return removeApplied(path, &form);
  }
  if (lookup == ArchiveLookup::NotFound)
    MessageBox::information(&form, QStringLiteral("Die Praxissoftware möchte eine archivierte Untersuchung zeigen, "
                                                  "doch für diesen Patienten ist keine im Archiv vorhanden.\n\n%1")
                                       .arg(askedFor(request)));
  leaveUnapplied(path);
}

std::optional<std::string> GdtExchange::practiceNumberFor(const CaseRecord& record) const {
  if (!patient_ || !isSamePatient(*patient_, record)) return std::nullopt;
  return patient_->number;
}

void GdtExchange::patientOpened(const gdt::GdtPatient& patient) {
  // Must come before patient_ is overwritten, as it compares with the old number. If 12 came by a
  // request, opening 12 from the archive keeps the flag, while opening 34 clears it.
  requested_ = requested_ && patient_ && patient_->number == patient.number;
  patient_ = patient;
}

void GdtExchange::offerAnswer(QWidget* parent, const CaseRecord& saved) {
  // The saved record must be that of the held patient; sendAnswer then checks the shown result
  // separately.
  if (!requested_ || !practiceNumberFor(saved) || !shown_) return;
  if (MessageBox::question(parent, QStringLiteral("Die Untersuchung wurde gespeichert.\n\nSoll das Ergebnis an die "
                                                  "Praxissoftware gesendet werden?")))
    sendAnswer(parent);
}

void GdtExchange::refuse(const QString& path, const QString& reason) {
  // The new name takes the file out of the way of checkFolder, which looks for the request's name
  // only.
  const QString kept = keepRefusedRequest(path);
  const QString where =
      kept.isEmpty() ? QStringLiteral("Die Datei ließ sich nicht umbenennen und bleibt unter ihrem Namen liegen.")
                     : QStringLiteral("Die Datei wurde als „%1“ aufbewahrt.").arg(QFileInfo(kept).fileName());
  // The stamp is taken before the message opens, so a file written anew while it is open still
  // counts as changed.
  if (kept.isEmpty()) leaveUnapplied(path);
  MessageBox::error(nullptr, QStringLiteral("Die Anforderung der Praxissoftware „%1“ wurde nicht übernommen.\n\n"
                                            "%2\n\n%3")
                                 .arg(QFileInfo(path).fileName(), reason, where));
}

void GdtExchange::leaveUnapplied(const QString& path) {
  unappliedPath_ = path;
  unappliedStamp_ = stamp(path);
}

void GdtExchange::removeApplied(const QString& path, QWidget* parent) {
  if (!QFile::remove(path))
    MessageBox::error(parent, QStringLiteral("Die Anforderung „%1“ wurde übernommen, lässt sich aber nicht "
                                             "aus dem Austauschordner entfernen.")
                                  .arg(QFileInfo(path).fileName()));
  // If the removal failed, the file's stamp keeps it from being applied twice. If it worked, the
  // invalid stamp lets the next file of that name through.
  leaveUnapplied(path);
}

void GdtExchange::openSettings(QWidget* parent) {
  GdtSettingsDialog dialog(settings_, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  // The new settings are in use from here on, even if saving them fails below.
  settings_ = dialog.settings();
  auto settings = openProgramSettings();
  saveGdtSettings(*settings, settings_);
  // Writes at once, so that status() reports the outcome of this save.
  settings->sync();
  if (settings->status() != QSettings::NoError)
    MessageBox::error(
        parent, QStringLiteral("Die Einstellungen lassen sich nicht in „%1“ speichern.").arg(settings->fileName()));
  watchFolder();
}

void GdtExchange::sendAnswer(QWidget* parent) {
  // answerRefusal dereferences shown_ and relies on this check; an empty refusal in turn means
  // that patient_ is set for writeAnswer.
  if (!shown_) return;
  const QString refusal = answerRefusal();
  if (!refusal.isEmpty()) return MessageBox::information(parent, refusal);
  writeAnswer(parent, settings_, *patient_, *shown_);
}

QString GdtExchange::answerRefusal() const {
  if (settings_.folder.isEmpty())
    return QStringLiteral("Es ist kein Austauschordner eingestellt (Einstellungen › Praxissoftware (GDT)).");
  if (!patient_)
    return QStringLiteral(
        "Der Patient wurde nicht von der Praxissoftware übergeben: Ohne ihre Patientennummer "
        "lässt sich das Ergebnis nicht zuordnen.");
  if (!isSamePatient(*patient_, shown_->record))
    return QStringLiteral(
        "Im Arbeitsfenster steht nicht der Patient, den die Praxissoftware übergeben hat: Das "
        "Ergebnis wird nicht gesendet.");
  return {};
}

}  // namespace velaro::ui
