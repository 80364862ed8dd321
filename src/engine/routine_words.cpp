/*
 * Looks up German descriptions for the names of routines and stages in two constant tables. Both
 * public functions share one search and fall back to the name itself, so a name without an entry
 * still shows up as readable output instead of a blank.
 */
#include "engine/routine_words.h"

#include <array>
#include <string_view>
#include <utility>

namespace velaro {

namespace {

using Words = std::pair<std::string_view, std::string_view>;

// What each routine decides or doses, read from its rules.
constexpr std::array kRoutines = {
    Words{"Indication", "Ablauf der Analyse"},
    Words{"esocom", "Begleitschielen mit Esotropie"},
    Words{"kkon", "Basistyp, ein Auge"},
    Words{"kexz", "Konvergenzexzess, beide Augen"},
    Words{"rlfl", "Divergenzschwäche, beide Rect. laterales"},
    Words{"exocom", "Begleitschielen mit Exotropie"},
    Words{"kdiv", "Basistyp der Exotropie, ein Auge"},
    Words{"dexz", "Exotropie mit größerem Fernwinkel"},
    Words{"rmfl", "Konvergenzschwäche, beide Rect. mediales"},
    Words{"esopar", "Inkomitante Esodeviation, Abduktion geprüft"},
    Words{"nviba1", "Schwere Rect. lateralis-Parese beider Augen, Transposition"},
    Words{"nviba2", "Rect. lateralis-Parese beider Augen"},
    Words{"nviea", "Rect. lateralis-Parese, ein Auge"},
    Words{"duanetba", "Retraktions-Syndrom mit Esotropie, beide Augen"},
    Words{"duanetea", "Retraktions-Syndrom mit Esotropie, ein Auge"},
    Words{"exopar", "Inkomitante Exodeviation, Adduktion geprüft"},
    Words{"niiiph", "Rect. medialis-Parese oder Retraktions-Syndrom mit Exotropie"},
    Words{"vsymp", "V-Symptom"},
    Words{"asymp", "A-Symptom"},
    Words{"xsymp", "X-Symptom"},
    Words{"lambda", "Lambda-Symptom"},
    Words{"ysymp", "Y-Symptom"},
    Words{"vrvd", "Vertikaldeviation der geraden Augenmuskeln"},
    Words{"assvd", "Assoziierte Vertikaldeviation"},
    Words{"niiipv", "Parese eines vertikalen Rectus"},
    Words{"blowout", "Blowout-Fraktur oder restriktiver Strabismus"},
    Words{"niiipeo", "Okulomotoriusparese, Endokrine Orbitopathie oder Restriktion"},
    Words{"sursoadd", "Strab. sursoadductorius"},
    Words{"deorsoadd", "Strab. deorsoadductorius"},
    Words{"dissvd", "Dissoziierte Vertikaldeviation"},
    Words{"surso", "Höhenschielen in Adduktion, Dosis"},
    Words{"deorso", "Tiefenschielen in Adduktion, Dosis"},
    Words{"nivea", "Obl. superior-Parese, ein Auge"},
    Words{"zyklo", "Zyklodeviation"},
    Words{"nivba", "Obl. superior-Parese beider Augen"},
    Words{"horzh", "Kopfdrehung"},
    Words{"vertzh", "Kinnhebung oder -senkung"},
    Words{"neigzh", "Kopfneigung ohne Parese"},
};

// Kept apart from the routines because the names are separate sets: "cyclo" is found only here and
// "zyklo" only among the routines.
constexpr std::array kStages = {Words{"horizontal", "Horizontalabweichung"}, Words{"vertical", "Vertikalabweichung"},
                                Words{"patterns", "Muster ohne Vertikalabweichung"}, Words{"cyclo", "Zyklodeviation"},
                                Words{"headPosture", "Kopfzwangshaltung"}};

// A template because the two arrays differ in length and therefore in type. The search is linear
// and exact, and the first match wins. An empty view means not found, so an entry with empty words
// would behave like a missing one. The returned view points at a string literal and stays valid
// after the call.
template <typename Table>
std::string_view meaning(const Table& table, const std::string& name) {
  for (const auto& [key, words] : table)
    if (key == name) return words;
  return {};
}

}  // namespace

// "vsymp" becomes "V-Symptom (vsymp)"; an unknown name comes back alone, without brackets.
std::string routineWords(const std::string& routine) {
  const std::string_view words = meaning(kRoutines, routine);
  return words.empty() ? routine : std::string(words) + " (" + routine + ")";
}

// Unlike a routine, a known stage loses its key: "headPosture" becomes just "Kopfzwangshaltung".
std::string stageWords(const std::string& stage) {
  const std::string_view words = meaning(kStages, stage);
  return words.empty() ? stage : std::string(words);
}

}  // namespace velaro
