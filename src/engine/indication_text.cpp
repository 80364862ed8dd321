#include "engine/indication_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

std::string mm(float amount) { return formatAmount(amount) + " mm"; }

// Built once: the lines are composed on every run.
const std::string& direction(float amount) {
  static const std::string plication = " " + std::string(kPlicationWord) + " ";
  static const std::string recession = " " + std::string(kRecessionWord) + " ";
  return amount > 0 ? plication : recession;
}

struct CellAt {
  Table table;
  int muscle;
  int eye;
};

// Adds an operation line and, when asked, notes which cells it shows.
void addLine(ResultStore& s, const std::string& line, CellLines* shown, std::initializer_list<CellAt> cells) {
  if (shown && s.indicationLines.next() <= kLineSlots)
    for (const CellAt& c : cells) shown->push_back({c.table, c.muscle, c.eye, line});
  s.indicationLines.add(line);
}

struct ShiftWords {
  const char* marker;  // nullptr: 99 is an ordinary amount for this muscle
  const char* positive;
  const char* negative;
};

const ShiftWords kShiftWords[] = {
    {" Splitting und Transposition", " Ansatz nach oben ", " Ansatz nach unten "},
    {nullptr, " Ansatz nach unten ", " Ansatz nach oben "},
    {" Teiltransposition nach Hummelsheim", " Ansatz nach nasal ", " Ansatz nach temporal "},
    {" Teiltransposition nach Hummelsheim", " Ansatz nach temporal ", " Ansatz nach nasal "},
    {" Sehnensplitting und Transposition", " Ansatz zum Limbus ", " Ansatz zum hinteren Pol "},
    {nullptr, " Ansatz zum hinteren Pol ", " Ansatz zum Limbus "},
};

void shiftLine(ResultStore& s, int muscle, int eye, CellLines* shown) {
  float shift = s.doses.doseShift(muscle, eye);
  if (shift == 0) return;
  const ShiftWords& words = kShiftWords[muscle - 1];
  std::string line = muscleName(muscle, eye);
  if (words.marker && shift == kMarker)
    line += words.marker;
  else
    line += (shift > 0 ? words.positive : words.negative) + mm(shift);
  addLine(s, line, shown, {{Table::Shift, muscle, eye}});
}

void rectusLines(ResultStore& s, int muscle, int eye, CellLines* shown) {
  float main = s.doses.doseMain(muscle, eye);
  if (main != 0) addLine(s, muscleName(muscle, eye) + direction(main) + mm(main), shown, {{Table::Main, muscle, eye}});
  float faden = s.doses.doseFaden(muscle, eye);
  if (faden != 0)
    addLine(s, muscleName(muscle, eye) + " Fadenoperation " + mm(faden), shown, {{Table::Faden, muscle, eye}});
  shiftLine(s, muscle, eye, shown);
}

bool& wholeMuscleFlag(ResultStore& s, int muscle, int eye) {
  if (muscle == OblSuperior) return eye == RightEye ? s.oblSupWholeRA : s.oblSupWholeLA;
  return eye == RightEye ? s.oblInfWholeRA : s.oblInfWholeLA;
}

void obliqueLines(ResultStore& s, int muscle, int eye, CellLines* shown) {
  const std::string name = muscleName(muscle, eye);
  float main = s.doses.doseMain(muscle, eye);
  float anterior = s.doses.doseAnterior(muscle, eye);
  bool& whole = wholeMuscleFlag(s, muscle, eye);
  if (main != 0) {
    whole = std::fabs(main - anterior) <= 3 && main != kMarker;
    std::string line = whole ? name : name + " Hinterrand";
    if (main == kMarker)
      line += muscle == OblSuperior ? " Tenotomie" : " Myotomie";
    else
      line += direction(main) + mm(main);
    // A whole muscle's line stands for its anterior part as well.
    if (whole && anterior != 0)
      addLine(s, line, shown, {{Table::Main, muscle, eye}, {Table::Anterior, muscle, eye}});
    else
      addLine(s, line, shown, {{Table::Main, muscle, eye}});
  }
  if (anterior != 0 && !whole)
    addLine(s, name + " Vorderrand" + direction(anterior) + mm(anterior), shown, {{Table::Anterior, muscle, eye}});
  shiftLine(s, muscle, eye, shown);
}

std::string joinSlots(const LineList& lines) {
  std::string text = lines.slot(1);
  for (int i = 2; i <= lines.next(); ++i) {
    text += kLineBreak;
    if (i <= kLineSlots) text += lines.slot(i);
  }
  return text;
}

std::string notConsideredHint(const ResultStore& s) {
  bool h = s.horizontalConsidered, v = s.verticalConsidered, c = s.cycloConsidered;
  if (h && v && c) return "";
  std::string hint = "Nicht berücksichtigt: ";
  if (!h) hint += (!c || !v) ? "Horizontal- und " : "Horizontaldeviation";
  if (!v) hint += (!c && h) ? "Vertikal- und " : "Vertikaldeviation";
  if (!c) hint += "Zyklodeviation";
  return hint + ", erff. mit weiterem Eingriff korrigieren!";
}

template <size_t N>
bool anyAtMost4(const int16_t (&values)[N]) {
  for (int16_t v : values)
    if (std::abs(v) <= 4) return true;
  return false;
}

}  // namespace

std::string muscleName(int muscle, int eye) {
  std::string name(eyeLabel(eye));
  name += ' ';
  name += kMuscleNames[muscle - 1];
  return name;
}

std::string formatAmount(float amount) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", std::fabs(static_cast<double>(amount)));
  std::string text = buffer;
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

void buildOperationLines(ResultStore& s, CellLines* shown) {
  for (int muscle = 1; muscle <= kMuscles; ++muscle) {
    for (int eye = RightEye; eye <= LeftEye; ++eye) {
      if (muscle <= RectInferior)
        rectusLines(s, muscle, eye, shown);
      else
        obliqueLines(s, muscle, eye, shown);
    }
  }
}

void markNegligibleAsConsidered(const CaseRecord& r, ResultStore& s) {
  const int16_t hd[] = {r.hdlio, r.hdo, r.hdreo, r.hdli, r.hdpp, r.hdre, r.hdliu, r.hdu, r.hdreu};
  const int16_t vd[] = {r.vdlio, r.vdo, r.vdreo, r.vdli, r.vdpp, r.vdre, r.vdliu, r.vdu, r.vdreu};
  const int16_t cd[] = {r.cdo, r.cdpp, r.cdu};
  if (anyAtMost4(hd)) s.horizontalConsidered = true;
  if (anyAtMost4(vd)) s.verticalConsidered = true;
  if (anyAtMost4(cd)) s.cycloConsidered = true;
}

std::string composeHinweis(const ResultStore& s) {
  if (s.diagnosisLines.slot(1).empty() && !s.anyOperation)
    return std::string("Kein Indikationsvorschlag möglich. ") +
           "Schielwinkel zu klein, unvollständige oder widersprüchliche Daten? " + "Bitte Eingaben ändern!";
  return joinSlots(s.diagnosisLines) + notConsideredHint(s);
}

std::string composeIndikation(const ResultStore& s) { return joinSlots(s.indicationLines); }

}  // namespace velaro
