/*
 * Fixes the place, tab position and German tooltip of the working window's input boxes in one
 * constant table, which boxTable() hands out as a read-only view. Rows stand in tab order, so a
 * row's index equals its tab value, 0 to 40; a box inserted in the middle means renumbering the
 * rows after it. Tabbing follows the lines on screen, not the single eye: 30 and 31 lie at y 2040,
 * 32 to 35 at 2640, 36 and 37 at 3240. The tooltips are read as UTF-8, so the umlauts depend on
 * this source's encoding.
 */
#include "ui/entry/box_table.h"

#include <array>

namespace velaro::ui {

namespace {

using I = FieldId;

// Where each box sits, its tab position and its tooltip; what the box holds and checks is the
// catalogue's.
const std::array<BoxSpec, kFieldCount> kBoxes = {{
    {I::name, 0, 600, 960, 3495, "Patientenname eingeben"},
    {I::firstname, 1, 4200, 960, 2895, "Patientenvorname eingeben"},
    {I::dobirth, 2, 7200, 960, 1695, "Geburtsdatum eingeben"},
    {I::doexam, 3, 10680, 960, 1695, "Untersuchungsdatum eingeben"},
    {I::hdlio, 4, 1200, 2280, kMeasureWidth, "HD Linksaufblick eingeben: + ET, - XT"},
    {I::vdlio, 5, 1920, 2280, kMeasureWidth, "+VD/-VD Linksaufblick eingeben"},
    {I::hdo, 6, 2760, 2280, kMeasureWidth, "HD Aufblick eingeben: + ET, - XT"},
    {I::vdo, 7, 3480, 2280, kMeasureWidth, "+VD/-VD Aufblick eingeben"},
    {I::cdo, 8, 4200, 2280, kMeasureWidth, "ZD Aufblick eingeben: + ExZD, - InZD"},
    {I::hdreo, 9, 5040, 2280, kMeasureWidth, "HD Rechtsaufblick eingeben: + ET, - XT"},
    {I::vdreo, 10, 5760, 2280, kMeasureWidth, "+VD/-VD Rechtsaufblick eingeben"},
    {I::hdli, 11, 1200, 2880, kMeasureWidth, "HD Linksblick eingeben: + ET, - XT"},
    {I::vdli, 12, 1920, 2880, kMeasureWidth, "+VD/-VD Linksblick eingeben"},
    {I::hdpp, 13, 2760, 2880, kMeasureWidth, "HD Pimärposition eingeben: + ET, - XT"},
    {I::vdpp, 14, 3480, 2880, kMeasureWidth, "+VD/-VD Primärposition eingeben"},
    {I::cdpp, 15, 4200, 2880, kMeasureWidth, "ZD Primärposition eingeben: + ExZD, - InZD"},
    {I::hdre, 16, 5040, 2880, kMeasureWidth, "HD Rechtsblick eingeben: + ET, - XT"},
    {I::vdre, 17, 5760, 2880, kMeasureWidth, "+VD/-VD Rechtsblick eingeben"},
    {I::hdliu, 18, 1200, 3480, kMeasureWidth, "HD Linksabblick eingeben: + ET, - XT"},
    {I::vdliu, 19, 1920, 3480, kMeasureWidth, "+VD/-VD Linksabblick eingeben"},
    {I::hdu, 20, 2760, 3480, kMeasureWidth, "HD Abblick eingeben: + ET, - XT"},
    {I::vdu, 21, 3480, 3480, kMeasureWidth, "+VD/-VD Abblick eingeben"},
    {I::cdu, 22, 4200, 3480, kMeasureWidth, "ZD Abblick eingeben: + ExZD, - InZD"},
    {I::hdreu, 23, 5040, 3480, kMeasureWidth, "HD Rechtsabblick eingeben: + ET, - XT"},
    {I::vdreu, 24, 5760, 3480, kMeasureWidth, "+VD/-VD Rechtsabblick eingeben"},
    {I::nrc, 25, 1200, 4440, kMeasureWidth, "NRK: J(a) oder N(ein) eingeben"},
    {I::sqe, 26, 2040, 4440, kMeasureWidth, "Schielauge: R(echts), L(inks) oder B(eide) eingeben"},
    {I::hdn, 27, 2760, 4440, kMeasureWidth, "HD Nähe eingeben: + ET, - XT"},
    {I::alra, 28, 5040, 4440, kMeasureWidth, "Achsenlänge rechtes Auge eingeben"},
    {I::alla, 29, 5760, 4440, kMeasureWidth, "Achsenlänge linkes Auge eingeben"},
    {I::laauf, 30, 7800, 2040, kMeasureWidth, "Hebung linkes Auge eingeben: - weniger als  Primärposition"},
    {I::raauf, 31, 10680, 2040, kMeasureWidth, "Hebung rechtes Auge eingeben: - weniger als  Primärposition"},
    {I::laabd, 32, 7080, 2640, kMeasureWidth, "Abduktion linkes Auge eingeben: - weniger als  Primärposition"},
    {I::laadd, 33, 8520, 2640, kMeasureWidth, "Adduktion linkes Auge eingeben: - weniger als  Primärposition"},
    {I::raadd, 34, 9960, 2640, kMeasureWidth, "Adduktion rechtes Auge eingeben: - weniger als  Primärposition"},
    {I::raabd, 35, 11400, 2640, kMeasureWidth, "Abduktion rechtes Auge eingeben: - weniger als  Primärposition"},
    {I::laabw, 36, 7800, 3240, kMeasureWidth, "Senkung linkes Auge eingeben: - weniger als  Primärposition"},
    {I::raabw, 37, 10680, 3240, kMeasureWidth, "Senkung rechtes Auge eingeben: - weniger als  Primärposition"},
    {I::zhorz, 38, 7800, 4440, kMeasureWidth, "Kopfdrehung eingeben: + rechts, - links"},
    {I::zvert, 39, 9240, 4440, kMeasureWidth, "+ Kinnhebung/- Kinnsenkung eingeben"},
    {I::zneig, 40, 10680, 4440, kMeasureWidth, "Kopfneigung eingeben: + rechts, - links"},
}};

}  // namespace

// The span points into the static array, so its rows stay valid while the program runs. EntryBox
// relies on that: it keeps a reference to its BoxSpec, so it must be given a row of this table and
// not a local copy. The array's length is kFieldCount: a surplus row does not compile, but a
// missing one leaves a zeroed row with a null tooltip at the end. A new field in the catalogue
// therefore needs its row here too.
std::span<const BoxSpec> boxTable() { return kBoxes; }

}  // namespace velaro::ui
