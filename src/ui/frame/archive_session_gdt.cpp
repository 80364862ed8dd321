#include "ui/entry/frm_in_out.h"
#include "ui/frame/archive_session.h"
#include "ui/frame/session.h"

namespace velaro::ui {

namespace {

int dayNumber(const Date& date) { return (date.year * 100 + date.month) * 100 + date.day; }

}  // namespace

void ArchiveSession::serveGdt() {
  session_.gdt().setArchiveOpener([this](const gdt::GdtPatient& patient, const std::optional<Date>& examDate) {
    return openForPractice(patient, examDate);
  });
  session_.gdt().setUnsavedCheck([this](const FrmInOut& form) { return holdsUnsaved(form); });
}

// The number is the practice software's key of the patient: every patient stored under it counts, as a
// corrected name is another patient row.
GdtExchange::ArchiveLookup ArchiveSession::openForPractice(const gdt::GdtPatient& patient,
                                                           const std::optional<Date>& examDate) {
  using Lookup = GdtExchange::ArchiveLookup;
  if (!reachable()) return Lookup::Failed;
  archive::Result<std::vector<archive::PatientMatch>> patients = archive().patientsNumbered(patient.number);
  if (!patients) {
    tellFailure(patients.error());
    return Lookup::Failed;
  }
  archive::Result<std::optional<archive::ExaminationId>> chosen = practiceExamination(*patients, examDate);
  if (!chosen) {
    tellFailure(chosen.error());
    return Lookup::Failed;
  }
  if (!*chosen) return Lookup::NotFound;
  return openExamination(**chosen) ? Lookup::Opened : Lookup::Failed;
}

// Of the patients' examinations on the date (any date when none is given) the last: the latest date,
// and on one date the one saved last.
archive::Result<std::optional<archive::ExaminationId>> ArchiveSession::practiceExamination(
    const std::vector<archive::PatientMatch>& patients, const std::optional<Date>& examDate) {
  std::optional<archive::ExaminationSummary> last;
  for (const archive::PatientMatch& match : patients) {
    archive::Result<std::vector<archive::ExaminationSummary>> listed = archive().examinations(match.id);
    if (!listed) return listed.error();
    for (const archive::ExaminationSummary& summary : *listed) {
      if (examDate && summary.examDate != *examDate) continue;
      if (!last || std::pair(dayNumber(summary.examDate), summary.examination) >
                       std::pair(dayNumber(last->examDate), last->examination))
        last = summary;
    }
  }
  if (!last) return std::optional<archive::ExaminationId>();
  return std::optional<archive::ExaminationId>(last->examination);
}

}  // namespace velaro::ui
