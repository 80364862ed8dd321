/*
 * Turns the result on display into the plain strings, grids and lists that a report prints.
 * buildReportContent does this in one pass: it cleans the patient boxes first, because the patient
 * line and the diagram's label are built from the cleaned values, then takes the findings from the
 * record and appends the proposal and its reasons. addPreOperative is a second step for a content
 * already built, as it relabels the diagram with the examination date stored there. The helpers
 * share no state beyond the content handed to them.
 */
#include "ui/report/report_builder.h"

#include "casedata/field_catalogue.h"
#include "engine/explanation_section.h"
#include "engine/stability_text.h"
#include "form/form_fill.h"
#include "gaze/gaze_findings.h"
#include "program_info.h"
#include "ui/entry/form_layout.h"
#include "ui/entry/output_text.h"
#include "ui/entry/printout.h"
#include "ui/entry/qt_text.h"

namespace velaro::ui {

namespace {

// A patient box that still holds its placeholder was left empty.
QString entered(const QString& text, FieldId id) {
  // Trimming comes before both tests, so a box of blanks counts as empty and a placeholder with
  // stray spaces around it is still recognised. "  A " is returned as "A", "   " as "–".
  const QString trimmed = text.trimmed();
  return trimmed.isEmpty() || trimmed == qText(field(id).defaultText) ? kNotEntered : trimmed;
}

// Surname and first name as far as entered.
QString patientName(const ReportContent& c) {
  // The fields must already have passed through entered(), since a missing part is recognised by
  // its dash alone. "A" and "B" give "A, B"; "A" and "–" give "A" without a trailing comma.
  QStringList parts;
  for (const QString& part : {c.name, c.firstname})
    if (part != kNotEntered) parts << part;
  return parts.isEmpty() ? QStringLiteral("Patient nicht angegeben") : parts.join(QStringLiteral(", "));
}

// Negative values keep their minus and positive ones get no plus, so 5 prints as "5" and -5 as
// "-5".
QString n(int16_t value) { return QString::number(value); }

// The nine boxes of one deviation, in the order of GazeGrid.
GazeGrid grid(const CaseRecord& r, int16_t CaseRecord::*const (&fields)[9]) {
  // The parameter is a reference to an array of exactly nine member pointers, so a list of another
  // length does not compile and the loop stays within both arrays.
  GazeGrid cells;
  for (size_t i = 0; i < cells.size(); ++i) cells[i] = n(r.*fields[i]);
  return cells;
}

// The position in the list decides the cell: index = row * 3 + column. hdre stands in row 1,
// column 2, so it lands in cell 5, and hdpp in the centre cell 4. Reordering the entries would
// print values under the wrong gaze position without any error.
constexpr int16_t CaseRecord::*const kHorizontal[9] = {&CaseRecord::hdlio, &CaseRecord::hdo,  &CaseRecord::hdreo,
                                                       &CaseRecord::hdli,  &CaseRecord::hdpp, &CaseRecord::hdre,
                                                       &CaseRecord::hdliu, &CaseRecord::hdu,  &CaseRecord::hdreu};
// Same order as kHorizontal, so that a cell index means the same gaze position in both grids.
constexpr int16_t CaseRecord::*const kVertical[9] = {&CaseRecord::vdlio, &CaseRecord::vdo,  &CaseRecord::vdreo,
                                                     &CaseRecord::vdli,  &CaseRecord::vdpp, &CaseRecord::vdre,
                                                     &CaseRecord::vdliu, &CaseRecord::vdu,  &CaseRecord::vdreu};

// All four parameters have the same type, so the compiler does not notice swapped arguments;
// callers must keep to up, down, abduction, adduction.
QString excursions(int16_t up, int16_t down, int16_t abduction, int16_t adduction) {
  return QStringLiteral("Hebung %1, Senkung %2, Abduktion %3, Adduktion %4")
      .arg(n(up), n(down), n(abduction), n(adduction));
}

// The comparison is exact: an empty string, a lower-case letter or any other code prints as the
// dash.
QString squintingEye(const std::string& sqe) {
  if (sqe == "R") return QStringLiteral("rechts");
  if (sqe == "L") return QStringLiteral("links");
  if (sqe == "B") return QStringLiteral("beide");
  return kNotEntered;
}

// The short values first: the page sets two of them side by side.
std::vector<LabelledValue> findings(const CaseRecord& r) {
  // Fetched ahead of the list because an empty caption is replaced there by "keine gewählt". In
  // the NRK row, any nrc other than exactly "J", an empty one included, prints "nein".
  const QString group = groupCaption(r.diagGroup);
  return {
      {QStringLiteral("HD Nähe [°]"), n(r.hdn)},
      {QStringLiteral("Achsenlänge [mm]"), QStringLiteral("RA %1, LA %2").arg(n(r.alra), n(r.alla))},
      {QStringLiteral("NRK"), r.nrc == "J" ? QStringLiteral("ja") : QStringLiteral("nein")},
      {QStringLiteral("Schielendes Auge"), squintingEye(r.sqe)},
      {QStringLiteral("Diagnosegruppe"), group.isEmpty() ? QStringLiteral("keine gewählt") : group},
      {QStringLiteral("Exkursion RA [mm]"), excursions(r.raauf, r.raabw, r.raabd, r.raadd)},
      {QStringLiteral("Exkursion LA [mm]"), excursions(r.laauf, r.laabw, r.laabd, r.laadd)},
      {QStringLiteral("Kopfhaltung [°]"),
       QStringLiteral("Drehung %1, Kinnhebung/-senkung %2, Neigung %3").arg(n(r.zhorz), n(r.zvert), n(r.zneig))},
  };
}

// The lines a box shows, without the empty ones.
QStringList shownLines(const std::string& text) {
  // Lines of nothing but blanks are dropped too, while the lines kept are not trimmed. "a\n \nb"
  // gives the two lines "a" and "b".
  QStringList lines = outputText(text).split(u'\n');
  lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
  return lines;
}

// A warning window breaks its text into short centred lines; the report sets it as one paragraph.
QString paragraph(const QString& crlfText) {
  // replace() works in place, hence the copy of the argument. simplified() then shrinks runs of
  // blanks, so "A\r\n\r\nB" becomes "A B" with a single space.
  return QString(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified();
}

// Diagnoses and indication are assigned, but warnings and marks are appended, so a second call on
// the same content would list those twice. The limit warning goes in ahead of the third warning,
// and the report prints them in that order.
void addProposal(ReportContent& c, const ShownResult& shown, const ReportNotices& notices) {
  const IndicationResult& out = shown.output;
  c.diagnoses = shownLines(out.hinweis);
  c.indication = shownLines(out.indikation);
  c.indicationColour = outputColour(out.indikationColour, Qt::black);
  if (shown.limitExceeded) c.warnings << paragraph(notices.limitWarning);
  if (out.showWarn3) c.warnings << paragraph(QString::fromStdString(out.warn3Text));
  for (const ProposedOperation& operation : out.operations) c.marks.push_back(operationMark(operation));
}

// "Untersuchung vom 03.02.2026", or the kind alone without a date.
QString examinationLabel(const QString& kind, const QString& date) {
  // The date must be entered() output or kNotEntered: a truly empty string would not match the
  // dash and would leave a label ending in " vom ".
  return date == kNotEntered ? kind : kind + QStringLiteral(" vom ") + date;
}

// A paragraph's lines, broken where the engine's texts break: the report's layout breaks a line at
// the line separator, not at a line feed.
QString reportParagraph(const SectionParagraph& p) {
  // Replacing after the join covers the heading and the lines alike. A heading followed by one
  // line "a\r\nb" becomes one paragraph of three printed lines.
  QStringList lines;
  if (!p.heading.empty()) lines << QString::fromStdString(p.heading);
  for (const SectionLine& line : p.lines) lines << QString::fromStdString(line.text);
  return lines.join(QChar(QChar::LineSeparator)).replace(QStringLiteral("\r\n"), QChar(QChar::LineSeparator));
}

// The section's groups, each headed unless the section bears its name; tables are left to the window.
ReportSection reportSection(const Section& section) {
  // The heading is filled here and the paragraphs start empty; the loop below adds to them in the
  // order of the groups.
  ReportSection out{QString::fromStdString(section.title), {}};
  for (const SectionGroup& group : section.groups) {
    // A group named like its section would otherwise print the same words twice in a row.
    if (group.heading != section.title) out.paragraphs << QString::fromStdString(group.heading);
    for (const SectionParagraph& p : group.paragraphs) out.paragraphs << reportParagraph(p);
  }
  return out;
}

// Why the proposal came about, and what else lies within the measurement tolerance.
void addReasons(ReportContent& c, const ShownResult& shown) {
  // The explanation is added for every result, the stability section after it and only when the
  // result carries one, which is tested before it is dereferenced.
  c.extraSections.push_back(reportSection(explanationSection(shown.explanation)));
  if (shown.stability) c.extraSections.push_back(reportSection(stabilitySection(*shown.stability)));
}

}  // namespace

ReportContent buildReportContent(const ShownResult& shown, const ReportNotices& notices, const QDate& printedOn) {
  ReportContent c;
  c.program = QStringLiteral("%1, Version %2").arg(QString::fromUtf8(kProgramName), QString::fromUtf8(kVersionText));
  c.printedOn = printedOn.toString(QStringLiteral("dd.MM.yyyy"));
  c.name = entered(shown.name, FieldId::name);
  c.firstname = entered(shown.firstname, FieldId::firstname);
  c.dateOfBirth = entered(shown.dateOfBirth, FieldId::dobirth);
  c.dateOfExamination = entered(shown.dateOfExamination, FieldId::doexam);
  // Reads c.name and c.firstname, so it has to stay below the lines that fill them.
  c.patient = patientName(c);
  // Built from the record, whereas the printed patient line comes from the text of the boxes.
  c.fileName = patientFileName(QStringLiteral("Befundbericht"), shown.record);
  c.horizontal = grid(shown.record, kHorizontal);
  c.vertical = grid(shown.record, kVertical);
  c.cyclo = {n(shown.record.cdo), n(shown.record.cdpp), n(shown.record.cdu)};
  c.findings = findings(shown.record);
  c.gaze.shown = gaze::gazeDiagram(gaze::findingsOf(shown.record));
  // The label for a report on its own; addPreOperative replaces it when an earlier examination is
  // drawn underneath.
  c.gaze.shownLabel = examinationLabel(QStringLiteral("Untersuchung"), c.dateOfExamination);
  addProposal(c, shown, notices);
  addReasons(c, shown);
  c.disclaimer = notices.disclaimer;
  return c;
}

void addPreOperative(ReportContent& content, const CaseRecord& preOperative) {
  content.gaze.preOperative = gaze::gazeDiagram(gaze::findingsOf(preOperative));
  // The earlier date comes from its record, not from a box on display. A record without one gets
  // the dash, which leaves the label as plain "Voruntersuchung".
  const QString date = preOperative.doexam ? QString::fromStdString(form::dateText(*preOperative.doexam)) : kNotEntered;
  content.gaze.preOperativeLabel = examinationLabel(QStringLiteral("Voruntersuchung"), date);
  // Overwrites the label set by buildReportContent, which must have run before to supply
  // dateOfExamination.
  content.gaze.shownLabel = examinationLabel(QStringLiteral("Nachuntersuchung"), content.dateOfExamination);
}

// Serves both as the PDF's title and as the print job's name.
QString reportTitle(const ReportContent& content) { return QStringLiteral("Befundbericht – ") + content.patient; }

}  // namespace velaro::ui
