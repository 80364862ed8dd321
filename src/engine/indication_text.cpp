/*
 * Turns the finished dose tables into a list of operations and the two German texts. The list is
 * built muscle by muscle from nonzero doses; each operation is plain data first and gets its line
 * of text afterwards. Data flows through the ResultStore: building the list also sets the oblique
 * whole-muscle flags there, and the lines go into indicationLines. The indication text is
 * therefore composed after the lines are built, and the Hinweis after the considered flags are
 * final.
 */
#include "engine/indication_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analysis/routine_helpers.h"

namespace velaro {

namespace {

std::string mm(float amount) { return formatAmount(amount) + " mm"; }

// The words carry their own trailing blank, so a whole muscle yields "Rücklagerung" without a
// stray space in front.
const char* partWords(MusclePart part) {
  return part == MusclePart::Posterior ? "Hinterrand " : part == MusclePart::Anterior ? "Vorderrand " : "";
}

const char* directionWords(ShiftDirection direction) {
  switch (direction) {
    case ShiftDirection::Up:
      return "Ansatz nach oben";
    case ShiftDirection::Down:
      return "Ansatz nach unten";
    case ShiftDirection::Nasal:
      return "Ansatz nach nasal";
    case ShiftDirection::Temporal:
      return "Ansatz nach temporal";
    case ShiftDirection::ToLimbus:
      return "Ansatz zum Limbus";
    case ShiftDirection::ToPosteriorPole:
      return "Ansatz zum hinteren Pol";
    case ShiftDirection::None:
      break;
  }
  return "";
}

// A shift's insertion moves by muscle: the direction of a positive and of a negative amount, and
// the transposition that the marker stands for (none: 99 is an ordinary amount for this muscle).
struct ShiftRule {
  ShiftDirection positive;
  ShiftDirection negative;
  const char* transposition;
};

// Indexed by muscle - 1, so the rows must keep the order of the muscle numbers, the same order as
// kMuscleNames.
constexpr ShiftRule kShiftRules[] = {
    {ShiftDirection::Up, ShiftDirection::Down, "Splitting und Transposition"},
    {ShiftDirection::Down, ShiftDirection::Up, nullptr},
    {ShiftDirection::Nasal, ShiftDirection::Temporal, "Teiltransposition nach Hummelsheim"},
    {ShiftDirection::Temporal, ShiftDirection::Nasal, "Teiltransposition nach Hummelsheim"},
    {ShiftDirection::ToLimbus, ShiftDirection::ToPosteriorPole, "Sehnensplitting und Transposition"},
    {ShiftDirection::ToPosteriorPole, ShiftDirection::ToLimbus, nullptr},
};

// Zero would count as a recession; callers test for a nonzero amount first.
OperationKind directionOf(float amount) { return amount > 0 ? OperationKind::Plication : OperationKind::Recession; }

// The sign is dropped here, so the caller must already have put it into the kind or set the
// direction afterwards. The initialiser is positional: a field added to Operation shifts every
// value after it. Part and direction are defaults that callers overwrite where needed.
ProposedOperation withAmount(int muscle, int eye, OperationKind kind, float amount, std::vector<DoseCell> cells) {
  return {eye, muscle, kind, MusclePart::Whole, ShiftDirection::None, std::fabs(amount), std::move(cells), {}};
}

void add(Operations& operations, ProposedOperation operation) { operations.push_back(std::move(operation)); }

// The sign picks the direction: -3 on Rect. lateralis becomes "Ansatz nach unten" with 3 mm. The
// marker becomes a transposition without an amount, but only where the muscle's rule names one; on
// Rect. medialis 99 stays a shift of 99 mm.
void addShift(ResultStore& s, Operations& operations, int muscle, int eye) {
  const float shift = s.doses.doseShift(muscle, eye);
  if (shift == 0) return;
  const ShiftRule& rule = kShiftRules[muscle - 1];
  const std::vector<DoseCell> cells = {{Table::Shift, muscle, eye}};
  if (rule.transposition && shift == kMarker) {
    add(operations,
        {eye, muscle, OperationKind::Transposition, MusclePart::Whole, ShiftDirection::None, {}, cells, {}});
    return;
  }
  ProposedOperation operation = withAmount(muscle, eye, OperationKind::Shift, shift, cells);
  operation.direction = shift > 0 ? rule.positive : rule.negative;
  add(operations, std::move(operation));
}

// One rectus can yield up to three operations, in the fixed order main, Faden, shift. Only the
// main dose and the shift use their sign; a Faden dose of either sign is a posterior fixation.
void addRectus(ResultStore& s, Operations& operations, int muscle, int eye) {
  const float main = s.doses.doseMain(muscle, eye);
  if (main != 0) add(operations, withAmount(muscle, eye, directionOf(main), main, {{Table::Main, muscle, eye}}));
  const float faden = s.doses.doseFaden(muscle, eye);
  if (faden != 0)
    add(operations, withAmount(muscle, eye, OperationKind::PosteriorFixation, faden, {{Table::Faden, muscle, eye}}));
  addShift(s, operations, muscle, eye);
}

// Returns a reference into the store, so assigning to it in addOblique changes the result the
// caller sees.
bool& wholeMuscleFlag(ResultStore& s, int muscle, int eye) {
  if (muscle == OblSuperior) return eye == RightEye ? s.oblSupWholeRA : s.oblSupWholeLA;
  return eye == RightEye ? s.oblInfWholeRA : s.oblInfWholeLA;
}

ProposedOperation obliqueMain(int muscle, int eye, float main, bool whole) {
  std::vector<DoseCell> cells = {{Table::Main, muscle, eye}};
  // The marker means cutting the posterior part, not a distance, so the amount stays empty and
  // `whole` plays no role.
  if (main == kMarker) {
    const OperationKind cut = muscle == OblSuperior ? OperationKind::Tenotomy : OperationKind::Myotomy;
    return {eye, muscle, cut, MusclePart::Posterior, ShiftDirection::None, {}, std::move(cells), {}};
  }
  ProposedOperation operation = withAmount(muscle, eye, directionOf(main), main, std::move(cells));
  operation.part = whole ? MusclePart::Whole : MusclePart::Posterior;
  return operation;
}

void addOblique(ResultStore& s, Operations& operations, int muscle, int eye) {
  const float main = s.doses.doseMain(muscle, eye);
  const float anterior = s.doses.doseAnterior(muscle, eye);
  bool& whole = wholeMuscleFlag(s, muscle, eye);
  if (main != 0) {
    // Posterior and anterior doses at most 3 mm apart are one operation on the whole muscle: -8
    // and -6 give a single recession of 8 mm, while -8 and -4 give two lines. The marker is
    // excluded because it is no measure to compare, so 99 beside 97 still yields a separate
    // anterior line. With a zero main dose the flag keeps the value it came with.
    whole = std::fabs(main - anterior) <= 3 && main != kMarker;
    ProposedOperation operation = obliqueMain(muscle, eye, main, whole);
    // A whole muscle's line stands for its anterior part as well.
    if (whole && anterior != 0) operation.cells.push_back({Table::Anterior, muscle, eye});
    add(operations, std::move(operation));
  }
  if (anterior != 0 && !whole) {
    ProposedOperation operation =
        withAmount(muscle, eye, directionOf(anterior), anterior, {{Table::Anterior, muscle, eye}});
    operation.part = MusclePart::Anterior;
    add(operations, std::move(operation));
  }
  addShift(s, operations, muscle, eye);
}

std::string joinSlots(const LineList& lines) {
  std::string text = lines.slot(1);
  // The slot at next() is included, so an empty one there leaves the text ending in a line break.
  // An index above kLineSlots adds its break but reads no slot.
  for (int i = 2; i <= lines.next(); ++i) {
    text += kLineBreak;
    if (i <= kLineSlots) text += lines.slot(i);
  }
  return text;
}

// The endings depend on what follows: with only the vertical deviation considered, the list reads
// "Horizontal- und Zyklodeviation".
std::string notConsideredHint(const ResultStore& s) {
  bool h = s.horizontalConsidered, v = s.verticalConsidered, c = s.cycloConsidered;
  if (h && v && c) return "";
  std::string hint = "Nicht berücksichtigt: ";
  if (!h) hint += (!c || !v) ? "Horizontal- und " : "Horizontaldeviation";
  if (!v) hint += (!c && h) ? "Vertikal- und " : "Vertikaldeviation";
  if (!c) hint += "Zyklodeviation";
  return hint + ", erff. mit weiterem Eingriff korrigieren!";
}

// One small value is enough, whatever the others are; the limit includes 4 and -4, and zero counts
// too.
template <size_t N>
bool anyAtMost4(const int16_t (&values)[N]) {
  for (int16_t v : values)
    if (std::abs(v) <= 4) return true;
  return false;
}

}  // namespace

// Muscle numbers start at 1 and are not checked, so the caller must pass 1 to kMuscles.
std::string muscleName(int muscle, int eye) {
  std::string name(eyeLabel(eye));
  name += ' ';
  name += kMuscleNames[muscle - 1];
  return name;
}

// The sign is lost on purpose of the format: -7.5 becomes "7,5", and the direction has to come
// from the operation's name.
std::string formatAmount(float amount) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", std::fabs(static_cast<double>(amount)));
  std::string text = buffer;
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

std::string operationName(const ProposedOperation& o) {
  switch (o.kind) {
    case OperationKind::Recession:
      return partWords(o.part) + std::string(kRecessionWord);
    case OperationKind::Plication:
      return partWords(o.part) + std::string(kPlicationWord);
    case OperationKind::PosteriorFixation:
      return "Fadenoperation";
    case OperationKind::Shift:
      return directionWords(o.direction);
    case OperationKind::Tenotomy:
      return partWords(o.part) + std::string("Tenotomie");
    case OperationKind::Myotomy:
      return partWords(o.part) + std::string("Myotomie");
    case OperationKind::Transposition:
      // A transposition needs a muscle whose rule names one, since a null pointer cannot become a
      // string. addShift creates the kind only under that condition; operations built elsewhere
      // must keep to it.
      return kShiftRules[o.muscle - 1].transposition;
  }
  return {};
}

std::string operationLine(const ProposedOperation& o) {
  std::string line = muscleName(o.muscle, o.eye);
  line += ' ';
  line += operationName(o);
  // Without an amount the line ends after the name, as in "RA Obl. superior Hinterrand Tenotomie".
  if (o.amount) line += " " + mm(*o.amount);
  return line;
}

Operations proposedOperations(ResultStore& s) {
  Operations operations;
  // The loop order is the order of the text: both eyes of a muscle stand together, right before
  // left. It also decides which operations the cut below drops, namely the last ones, while the
  // whole-muscle flags of dropped obliques stay set.
  for (int muscle = 1; muscle <= kMuscles; ++muscle) {
    for (int eye = RightEye; eye <= LeftEye; ++eye) {
      if (muscle <= RectInferior)
        addRectus(s, operations, muscle, eye);
      else
        addOblique(s, operations, muscle, eye);
    }
  }
  // One line each: what the text cannot show is not proposed.
  if (operations.size() > static_cast<std::size_t>(kLineSlots)) operations.resize(kLineSlots);
  return operations;
}

// Lines are added to whatever indicationLines already holds, so a second call on the same store
// adds them again.
Operations buildOperationLines(ResultStore& s) {
  Operations operations = proposedOperations(s);
  for (ProposedOperation& operation : operations) {
    operation.line = operationLine(operation);
    s.indicationLines.add(operation.line);
  }
  return operations;
}

// Flags are only raised here, never cleared, so a deviation the analysis already considered stays
// so.
void markNegligibleAsConsidered(const CaseRecord& r, ResultStore& s) {
  const int16_t hd[] = {r.hdlio, r.hdo, r.hdreo, r.hdli, r.hdpp, r.hdre, r.hdliu, r.hdu, r.hdreu};
  const int16_t vd[] = {r.vdlio, r.vdo, r.vdreo, r.vdli, r.vdpp, r.vdre, r.vdliu, r.vdu, r.vdreu};
  const int16_t cd[] = {r.cdo, r.cdpp, r.cdu};
  if (anyAtMost4(hd)) s.horizontalConsidered = true;
  if (anyAtMost4(vd)) s.verticalConsidered = true;
  if (anyAtMost4(cd)) s.cycloConsidered = true;
}

std::string composeHinweis(const ResultStore& s) {
  // Only when there is neither a first diagnosis line nor any operation does the fallback replace
  // everything, the hint included.
  if (s.diagnosisLines.slot(1).empty() && !s.anyOperation)
    return std::string("Kein Indikationsvorschlag möglich. ") +
           "Schielwinkel zu klein, unvollständige oder widersprüchliche Daten? " + "Bitte Eingaben ändern!";
  // The hint brings no separator of its own; it starts on a new line only if the joined lines end
  // in a break.
  return joinSlots(s.diagnosisLines) + notConsideredHint(s);
}

std::string composeIndikation(const ResultStore& s) { return joinSlots(s.indicationLines); }

}  // namespace velaro
