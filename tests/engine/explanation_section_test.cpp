// The Begründung as the window and the report show it: German labels with units, each routine's
// meaning with its name, German stages, the marker in words, the sign of an amount once at the top.
#include "engine/explanation_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_builder.h"
#include "engine/indication.h"

using namespace velaro;

namespace {

using R = CaseRecord;

Section sectionOf(const std::vector<Setting>& fields) {
  Explanation x;
  Indication(with(CaseRecord{}, fields), false, {}, &x);
  return explanationSection(x);
}

const SectionGroup& group(const Section& s, const std::string& heading) {
  const auto g =
      std::find_if(s.groups.begin(), s.groups.end(), [&](const SectionGroup& x) { return x.heading == heading; });
  if (g == s.groups.end()) throw std::runtime_error("no group " + heading);
  return *g;
}

// The paragraph of one amount, by its cell's name.
const SectionParagraph& amountParagraph(const Section& s, const std::string& cell) {
  const std::vector<SectionParagraph>& p = group(s, "Mengen").paragraphs;
  const auto found = std::find_if(p.begin(), p.end(), [&](const SectionParagraph& x) { return x.heading == cell; });
  if (found == p.end()) throw std::runtime_error("no amount " + cell);
  return *found;
}

std::vector<std::string> decisions(const Section& s) {
  std::vector<std::string> texts;
  for (const SectionParagraph& p : group(s, "Abschluss").paragraphs) texts.push_back(p.lines.at(0).text);
  return texts;
}

TEST(ExplanationSection, SaysOnceAtTheTopWhatTheSignMeans) {
  const Section s = sectionOf({{&R::hdpp, 20}, {&R::hdn, 20}});
  EXPECT_EQ(s.title, "Begründung");
  ASSERT_FALSE(s.groups.empty());
  EXPECT_EQ(s.groups[0].heading, "Vorzeichen der Mengen");
  EXPECT_EQ(
      s.groups[0].paragraphs.at(0).lines.at(0).text,
      "Negativ = Rücklagerung, positiv = Faltung; bei der Ansatzverlagerung gibt das Vorzeichen die Richtung an.");
}

// Esotropia 20 at distance and near: the driver's two gates and kkon's findings in words.
TEST(ExplanationSection, NamesFieldsByTheirLabelsAndRoutinesByTheirMeaning) {
  const Section s = sectionOf({{&R::hdpp, 20}, {&R::hdn, 20}});
  const SectionParagraph& line = group(s, "Diagnosen und Hinweise").paragraphs.at(0);
  EXPECT_EQ(line.heading, "(Infantile) Esotropie, Basistyp");
  ASSERT_EQ(line.lines.size(), 3u);
  EXPECT_EQ(line.lines[0].text, "Regel: Begleitschielen mit Esotropie (esocom), Stufe Horizontalabweichung");
  EXPECT_EQ(line.lines[1].text,
            "Entscheidung: Esodeviation: (HD Primärposition 20° > 4° ✓ oder HD Nähe 20° > 4° ✓) und (HD Linksblick "
            "0° > 4° ✗ oder HD Rechtsblick 0° > 4° ✗ oder HD Nähe 20° > 4° ✓); Konkomitanz: HD Linksblick − HD "
            "Primärposition = −20° < 4° ✓ und HD Rechtsblick − HD Primärposition = −20° < 4° ✓ und Abduktion rechtes "
            "Auge 10 mm > 9 mm ✓ und Abduktion linkes Auge 10 mm > 9 mm ✓ und keine Diagnosegruppe "
            "Retraktions-Syndrom oder Abduzensparese ✓ – konkomitant");
  EXPECT_EQ(line.lines[2].text,
            "Gelesene Befunde: HD Primärposition 20°, HD Nähe 20°, HD Linksblick 0°, HD Rechtsblick 0°, Abduktion "
            "rechtes Auge 10 mm, Abduktion linkes Auge 10 mm");
  // h = D(0.75; 20) / 2 = 0.75 · 20^0.92 / 2 = 5.9017.
  EXPECT_EQ(amountParagraph(s, "RA Rect. lateralis").lines.at(0).text,
            "Basistyp, ein Auge (kkon): h = D(0,75; 20) / 2 = 5,9017; y = D(0,75; 0) = 0; h = 5,9017 mm; × Achsenlänge "
            "24 / 24 = 5,9017 mm; auf 0,5 mm gerundet 6,0 mm");
}

// V pattern: the marker in words, in the table as in the derivation; the patterns' stage in German.
TEST(ExplanationSection, WritesTheMarkerAsASpecialOperationWithoutAmount) {
  const Section s = sectionOf({{&R::hdu, 10}, {&R::hdpp, 5}, {&R::hdo, -5}});
  EXPECT_EQ(group(s, "Diagnosen und Hinweise").paragraphs.at(0).lines.at(0).text,
            "Regel: V-Symptom (vsymp), Stufe Muster ohne Vertikalabweichung");
  const SectionParagraph& marker = amountParagraph(s, "RA Obl. inferior");
  EXPECT_EQ(marker.lines.at(0).text, "V-Symptom (vsymp): Sonderoperation ohne Maß, nicht skaliert");
  ASSERT_TRUE(marker.table);
  EXPECT_EQ(marker.table->row.at(2), "Sonderoperation ohne Maß");
}

TEST(ExplanationSection, NamesTheHeadPostureStage) {
  const Section s = sectionOf({{&R::zhorz, 20}});
  EXPECT_EQ(group(s, "Diagnosen und Hinweise").paragraphs.at(0).lines.at(0).text,
            "Regel: Kopfdrehung (horzh), Stufe Kopfzwangshaltung");
}

// Near angle larger, 18 / 22: h = D(0.75; 18) / 2 = 0.75 · 18^0.928 / 2 = 5.4818, y = D(0.75; 4) =
// 0.75 · 4^0.984 = 2.9342; the medial rectus −(h + y/3) = −6.4599. At axial length 24 it rounds to −6.5,
// at the limit and blue; at 26 it scales to −6.4599 · 26 / 24 = −6.9982, rounds to −7.0, beyond the
// limit and red.
TEST(ExplanationSection, AnAxialLengthThatScalesAnAmountAcrossItsLimitTurnsTheTextRed) {
  const Section within = sectionOf({{&R::hdpp, 18}, {&R::hdn, 22}});
  const SectionParagraph& at = amountParagraph(within, "RA Rect. medialis");
  EXPECT_EQ(at.lines.at(0).text,
            "Basistyp, ein Auge (kkon): h = D(0,75; 18) / 2 = 5,4818; y = D(0,75; 4) = 2,9342; −(h + y/3) = −6,4599 "
            "mm; × Achsenlänge 24 / 24 = −6,4599 mm; auf 0,5 mm gerundet −6,5 mm");
  EXPECT_EQ(at.table->row.at(6), "6,5");
  EXPECT_EQ(decisions(within).back(),
            "Farbe blau: keine Grenze überschritten, höchstens zwei gerade Augenmuskeln je Auge");

  const Section beyond = sectionOf({{&R::hdpp, 18}, {&R::hdn, 22}, {&R::alra, 26}});
  const SectionParagraph& over = amountParagraph(beyond, "RA Rect. medialis");
  EXPECT_EQ(over.lines.at(0).text,
            "Basistyp, ein Auge (kkon): h = D(0,75; 18) / 2 = 5,4818; y = D(0,75; 4) = 2,9342; −(h + y/3) = −6,4599 "
            "mm; × Achsenlänge 26 / 24 = −6,9982 mm; auf 0,5 mm gerundet −7,0 mm (über der Grenze von 6,5 mm)");
  EXPECT_EQ(over.table->row.at(6), "6,5 überschritten");
  EXPECT_EQ(decisions(beyond).front(), "Grenze überschritten: RA Rect. medialis −7,0 mm, Grenze 6,5 mm");
  EXPECT_EQ(decisions(beyond).back(), "Farbe rot: eine Grenze ist überschritten");
}

// Near angle larger, 5 / 9, right axial length not measured: the lateral rectus h − y/4 = D(0.75; 5) / 2
// − D(0.75; 4) / 4 = 1.8156 − 0.7336 = 1.0821 rounds to 1.0, below 1.5 mm: dropped, no line shows it.
TEST(ExplanationSection, NotesADroppedAmountAndAnUnmeasuredAxialLength) {
  const Section s = sectionOf({{&R::hdpp, 5}, {&R::hdn, 9}, {&R::alra, 0}, {&R::alla, 25}});
  const SectionParagraph& dropped = amountParagraph(s, "RA Rect. lateralis");
  EXPECT_EQ(dropped.lines.at(0).text,
            "Basistyp, ein Auge (kkon): h = D(0,75; 5) / 2 = 1,8156; y = D(0,75; 4) = 2,9342; h − y/4 = 1,0821 mm; × "
            "Achsenlänge 24 / 24 = 1,0821 mm; auf 0,5 mm gerundet 1,0 mm (unter 1,5 mm: entfällt)");
  EXPECT_EQ(dropped.lines.at(1).text, "Zeile: keine (entfällt)");
  const std::vector<std::string> notes = decisions(s);
  EXPECT_EQ(notes.front(), "Achsenlänge RA nicht gemessen: 24 mm verwendet");
  EXPECT_EQ(
      std::count_if(notes.begin(), notes.end(), [](const std::string& d) { return d.starts_with("Achsenlänge"); }), 1);
}

}  // namespace
