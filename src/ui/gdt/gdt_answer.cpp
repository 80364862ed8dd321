/*
 * Builds the answer record from the shown result and puts it into the exchange folder. The record
 * is encoded before anything else, so text that cannot be written as GDT is reported before the
 * user is asked about replacing a file and before the folder is touched.
 */
#include "ui/gdt/gdt_answer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "gdt/result_record.h"
#include "gdt/writer.h"
#include "ui/common/message_box.h"
#include "ui/gdt/gdt_files.h"

namespace velaro::ui {

namespace {

gdt::ExamResult examResult(const gdt::GdtPatient& patient, const ShownResult& shown) {
  // The clock is read once, so that date and time cannot fall on different sides of midnight. The
  // date is used only when the record has no examination date; the time is that of sending in
  // either case.
  const QDateTime now = QDateTime::currentDateTime();
  const Date today{now.date().year(), now.date().month(), now.date().day()};
  return {patient,
          shown.record.doexam.value_or(today),
          now.time().hour(),
          now.time().minute(),
          now.time().second(),
          shown.output.hinweis,
          shown.output.indikation};
}

}  // namespace

bool isSamePatient(const gdt::GdtPatient& patient, const CaseRecord& record) {
  // All three must match exactly, so a different spelling counts as another patient. The patient
  // number is not compared.
  return patient.name == record.name && patient.firstName == record.firstname && patient.birthDate == record.dobirth;
}

void writeAnswer(QWidget* parent, const GdtSettings& settings, const gdt::GdtPatient& patient,
                 const ShownResult& shown) {
  auto bytes =
      gdt::writeRecord(gdt::resultRecord(examResult(patient, shown), settings.exchange), settings.exchange.charset);
  if (const auto* error = std::get_if<gdt::WriteError>(&bytes))
    return MessageBox::error(parent, QStringLiteral("Das Ergebnis lässt sich nicht als GDT schreiben: %1")
                                         .arg(QString::fromStdString(error->message())));
  const QString name = QString::fromStdString(gdt::answerFileName(settings.exchange));
  const QString path = QDir(settings.folder).filePath(name);
  // Declining leaves the uncollected answer as it is.
  if (QFileInfo::exists(path) &&
      !MessageBox::question(parent, QStringLiteral("Die Praxissoftware hat das letzte Ergebnis „%1“ noch nicht "
                                                   "abgeholt.\n\nSoll es ersetzt werden?")
                                        .arg(name)))
    return;
  const std::string& written = std::get<std::string>(bytes);
  // The length is passed along so that the bytes are taken as they are, not up to a first zero
  // byte.
  const QString failure = writeAnswerFile(path, QByteArray(written.data(), static_cast<qsizetype>(written.size())));
  if (!failure.isEmpty())
    return MessageBox::error(parent,
                             QStringLiteral("Das Ergebnis lässt sich nicht in „%1“ schreiben: %2").arg(path, failure));
  MessageBox::information(parent, QStringLiteral("Das Ergebnis wurde an die Praxissoftware übergeben (%1).").arg(name));
}

}  // namespace velaro::ui
