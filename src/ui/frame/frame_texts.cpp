/*
 * Holds fixed German wording: the disclaimer, the rules, two warnings and the note on an outdated
 * proposal. The functions take no arguments and build their text anew at each call. The multi-line
 * texts are lists whose entries joinLines ends with CR LF, while the report's paragraph and the
 * note are single strings without breaks. disclaimerText and reportDisclaimer share two pieces of
 * text, so an edit to either piece changes both.
 */
#include "ui/frame/frame_texts.h"

#include <QStringList>

namespace velaro::ui {

namespace {

// Puts CR LF after each entry, the last one included: "A" and "B" give two lines with two line
// ends, and an empty list gives an empty text. Entries therefore carry no break of their own.
QString joinLines(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return text;
}

// The disclaimer's sentences that the report repeats on every page.
const QString kGuidance = QStringLiteral(
    "nur als Anhaltspunkte dienen, die nicht ohne eine sehr sorgfältige Überprüfung auf reale Patienten übertragen "
    "werden dürfen.");
// A complete sentence, unlike kGuidance, which begins in mid-sentence and needs a lead-in with
// "können". It is a line of its own in the disclaimer and closes the report's paragraph.
const QString kLiability = QStringLiteral(
    "Eine Haftung der Autoren, des Verlags oder seiner Beauftragten für Personen-, Sach- oder Vermögensschäden ist "
    "ausgeschlossen.");

}  // namespace

// Gives three lines: title, body and liability sentence. The body is a single entry put together
// around kGuidance, so the commas between entries, not the line breaks in the source, decide where
// a line of the text ends.
QString disclaimerText() {
  return joinLines({
      QStringLiteral("HAFTUNGSAUSSCHLUSS"),
      QStringLiteral("Das Ergebnis der Augenmuskelchirurgie ist von einer Vielzahl teils nicht exakt fassbarer "
                     "Variablen bei Patient und Operateur abhängig, die der Erfahrene bei der Indikationsstellung "
                     "intuitiv berücksichtigt. VELARO kann dies nicht leisten. Seine Indikations- und "
                     "Dosierungsvorschläge können deshalb ") +
          kGuidance +
          QStringLiteral(" Beim Vergleich mit den realen Falldaten von mehr als 500 Patienten stimmten die Vorschläge "
                         "von VELARO nur in 70% der Fälle mit den Indikationen eines erfahrenen Operateurs überein. "
                         "Deshalb kann keine Garantie übernommen werden."),
      kLiability,
  });
}

// Leaves out the comparison with real cases, so the figures of 500 patients and 70% stand only in
// the long disclaimer.
QString reportDisclaimer() {
  // kGuidance has no space at either end; the pieces before and after it have to bring them.
  return QStringLiteral("Die Indikations- und Dosierungsvorschläge von VELARO können ") + kGuidance +
         QStringLiteral(" Es kann keine Garantie übernommen werden. ") + kLiability;
}

// Lines are broken by hand, often within a sentence. An entry that starts with "..." opens a new
// point under the last lead-in, and one without the dots continues the point before it, starts a
// new lead-in or belongs to the closing advice. A reworded point may need its following entries
// broken anew.
QString rulesText() {
  return joinLines({
      QStringLiteral("Als Strabismuschirurgin oder -chirurg müssen Sie ... "),
      QStringLiteral("... die Mechanik der Augenmuskeln und des Bindegewebsapparats verstehen und wissen, "),
      QStringLiteral("wie die verschiedenen Operationen diese verändern,"),
      QStringLiteral("... verstehen wie das Binokularsehen die Augenstellung beeinflusst und - damit - auch das "),
      QStringLiteral("Ergebnis Ihrer Augenmuskelchirurgie,"),
      QStringLiteral("... verlässliche Messwerte Ihrer Patientinnen und Patienten haben,"),
      QStringLiteral("... wissen, wie Sie aus diesen Meßwerten eine Indikation ableiten,"),
      QStringLiteral("... die Ergebnisse Ihrer Augenmuskelchirurgie verfolgen und auswerten,"),
      QStringLiteral("... Ihre technischen Fähigkeiten kontinuierlich verbessern."),
      QStringLiteral("Operieren Sie niemanden, ... "),
      QStringLiteral("... dem Sie nicht das Risiko einer Diplopie oder weiterer operativer Eingriffe wegen Über- "),
      QStringLiteral("und Unterkorrekturen erklärt haben."),
      QStringLiteral("... dessen Refraktion unbekannt und/oder unkorrigiert ist."),
      QStringLiteral("... der einen kleinen Schielwinkel mit harmonisch anomaler Korrespondenz hat."),
      QStringLiteral("... dessen Daten Sie nicht hinreichend analysiert haben."),
      QStringLiteral("... dessen Probleme Ihren Erfahrungshorizont übersteigen."),
      QStringLiteral("Vermeiden Sie ..."),
      QStringLiteral("... exzessive Operationsstrecken (gemessen an Alter, objektivem Winkel, Achsenlänge, "),
      QStringLiteral("Voroperationen) an einem einzelnen Muskel. Bevorzugen Sie Kombinationen von "),
      QStringLiteral("Rücklagerung und Resektion bzw. Faltung oder operieren Sie beide Auge bzw. das bisher "),
      QStringLiteral("nicht operierte Auge."),
      QStringLiteral("... Resektionen oder Faltungen ohne Rücklagerung kontrakter Antagonisten; prüfen Sie die "),
      QStringLiteral("passive Beweglichkeit zur Feineinstellung."),
      QStringLiteral("... die gleichzeitige Operation von mehr als zwei geraden Muskel eines Auges."),
      QStringLiteral("Lesen Sie die Programmdokumentation und die einschlägigen Lehrbücher "),
      QStringLiteral("(z. B. das Begleitbuch zu VELARO)."),
  });
}

// The limits are plain words here, not taken from the values a calculation uses, so a changed
// limit has to be changed in this text as well. With no argument the text cannot say which muscle
// is concerned; it lists all six limits each time.
QString limitWarningText() {
  return joinLines({
      QStringLiteral("Für einen oder mehrere Muskeln wurden Operationsstrecken "),
      QStringLiteral("jenseits der nachstehenden Grenzwerte errechnet:"),
      QStringLiteral("R.medialis- oder lateralis-Rückl./-Faltung  6,5  mm,"),
      QStringLiteral("R.superior- oder inferior-Rückl./-Faltung  6,5 mm,"),
      QStringLiteral("R.medialis-, superior-, inferior-Fadenoperation  15 mm,"),
      QStringLiteral("R.lateralis-Fadenoperation  21 mm,"),
      QStringLiteral("O.superior-Rückl./-Faltung  12mm,"),
      QStringLiteral("O.inferior-Rückl./-Faltung  10 mm."),
      QStringLiteral("Diese Grenzwerte sollen nur überschritten werden, wenn "),
      QStringLiteral("Motilitätsstatus, Achsenlänge, Voroperationen u. a."),
      QStringLiteral("dies rechtfertigen. In allen anderen Fällen sind statt der "),
      QStringLiteral("errechneten Werte die Grenzwerte anzusetzen und "),
      QStringLiteral("Restwinkel in einer weiteren Sitzung zu korrigieren."),
  });
}

// Tells the user which angle goes where: the smallest esotropia as the distance angle (HD), the
// largest as the near angle (HD Nähe). The names of the option and the fields are typed in, so
// renaming them means editing this text too.
QString labETWarningText() {
  return joinLines({
      QStringLiteral("Wenn Sie die Option \"Labile Esotropie\" wählen, müssen Sie den "),
      QStringLiteral("kleinsten Innenschielwinkel als Fernwinkel (HD) in "),
      QStringLiteral("Hauptblickrichtung sowie bei Auf- und Abblick eingeben, den "),
      QStringLiteral("größten Innenschielwinkel als Nahwinkel (HD Nähe)."),
      QStringLiteral("Schätzen Sie den kleinsten Innenschielwinkel bei Fernfixation auf "),
      QStringLiteral("kleine Optotypen nach Hornhautreflexbildern oder messen Sie "),
      QStringLiteral("ihn mit dem einseitigen Prismenabdecktest. Messen Sie den "),
      QStringLiteral("größten Innenschielwinkel mit  dem alternierenden "),
      QStringLiteral("Prismenabdecktest bei Fern- oder Nahfixation auf kleine "),
      QStringLiteral("Optotypen. Liegt exzentrische  Fixation vor, müssen Sie den "),
      QStringLiteral("kleinsten und den größten Innenschielwinkel nach "),
      QStringLiteral("Hornhautreflexbildern schätzen."),
      QStringLiteral("Beachten Sie auch die Anleitung zu VELARO."),
  });
}

// Has to stay a single line: explanationHtml only escapes it and would not turn a CR LF into a
// visible break.
QString staleProposalText() {
  return QStringLiteral(
      "Befund geändert: Der angezeigte Vorschlag gehört zu den früheren Befunden. "
      "Neuer Vorschlag mit „Indikation“.");
}

}  // namespace velaro::ui
