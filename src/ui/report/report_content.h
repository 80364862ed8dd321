#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "engine/operation_marks.h"
#include "gaze/gaze_diagram.h"

namespace velaro::ui {

// A heading and its paragraphs, drawn after the proposal.
struct ReportSection {
  QString heading;
  QStringList paragraphs;
};

struct LabelledValue {
  QString label;
  QString value;
};

// The nine gaze positions as the working window lays them out: rows up, straight ahead, down;
// columns left gaze, straight ahead, right gaze.
using GazeGrid = std::array<QString, 9>;

// The Blickrichtungsdiagramm of the first page: the findings shown and, for a follow-up, the
// examination before its operation drawn under them, each named in the legend.
struct ReportGaze {
  gaze::GazeDiagram shown;
  QString shownLabel;
  std::optional<gaze::GazeDiagram> preOperative;
  QString preOperativeLabel;
};

// What a report prints for a patient box left empty.
inline const QString kNotEntered = QStringLiteral("–");

// Everything a report prints, as plain values; the pages are laid out from this alone.
struct ReportContent {
  QString program;  // name and version
  QString printedOn;

  // The patient boxes as entered, "–" for an empty one.
  QString name;
  QString firstname;
  QString dateOfBirth;
  QString dateOfExamination;
  QString patient;   // "Name, Vorname" as far as entered, else "Patient nicht angegeben"
  QString fileName;  // proposed for the PDF

  GazeGrid horizontal;
  GazeGrid vertical;
  std::array<QString, 3> cyclo;         // up, straight ahead, down
  std::vector<LabelledValue> findings;  // near angle, excursions, axial lengths and the rest
  ReportGaze gaze;

  QStringList diagnoses;   // the lines of the hint box
  QStringList indication;  // the lines of the indication box
  QColor indicationColour;
  QStringList warnings;  // one paragraph per warning the run raised
  std::vector<OperationMark> marks;

  std::vector<ReportSection> extraSections;

  QString disclaimer;  // at the foot of every page
};

}  // namespace velaro::ui
