#include "ui/entry/box_table.h"

#include <array>

namespace velaro::ui {

namespace {

using F = Family;
using R = CaseRecord;

const std::array<BoxSpec, 41> kBoxes = {{
    {"txtName", F::Surname, 0, 600, 960, 3495, "Patientenname eingeben", nullptr, &R::name},
    {"txtFirstname", F::FirstName, 1, 4200, 960, 2895, "Patientenvorname eingeben", nullptr, &R::firstname},
    {"txtDoBirth", F::Date, 2, 7200, 960, 1695, "Geburtsdatum eingeben", nullptr, nullptr, &R::dobirth},
    {"txtDoExam", F::Date, 3, 10680, 960, 1695, "Untersuchungsdatum eingeben", nullptr, nullptr, &R::doexam},

    {"txtHDLIO", F::Angle, 4, 1200, 2280, kMeasureWidth, "HD Linksaufblick eingeben: + ET, - XT", &R::hdlio},
    {"txtVDLIO", F::Angle, 5, 1920, 2280, kMeasureWidth, "+VD/-VD Linksaufblick eingeben", &R::vdlio},
    {"txtHDO", F::Angle, 6, 2760, 2280, kMeasureWidth, "HD Aufblick eingeben: + ET, - XT", &R::hdo},
    {"txtVDO", F::Angle, 7, 3480, 2280, kMeasureWidth, "+VD/-VD Aufblick eingeben", &R::vdo},
    {"txtCDO", F::Cyclo, 8, 4200, 2280, kMeasureWidth, "ZD Aufblick eingeben: + ExZD, - InZD", &R::cdo},
    {"txtHDREO", F::Angle, 9, 5040, 2280, kMeasureWidth, "HD Rechtsaufblick eingeben: + ET, - XT", &R::hdreo},
    {"txtVDREO", F::Angle, 10, 5760, 2280, kMeasureWidth, "+VD/-VD Rechtsaufblick eingeben", &R::vdreo},

    {"txtHDLI", F::Angle, 11, 1200, 2880, kMeasureWidth, "HD Linksblick eingeben: + ET, - XT", &R::hdli},
    {"txtVDLI", F::Angle, 12, 1920, 2880, kMeasureWidth, "+VD/-VD Linksblick eingeben", &R::vdli},
    {"txtHDPP", F::Angle, 13, 2760, 2880, kMeasureWidth, "HD Pimärposition eingeben: + ET, - XT", &R::hdpp},
    {"txtVDPP", F::Angle, 14, 3480, 2880, kMeasureWidth, "+VD/-VD Primärposition eingeben", &R::vdpp},
    {"txtCDPP", F::Cyclo, 15, 4200, 2880, kMeasureWidth, "ZD Primärposition eingeben: + ExZD, - InZD", &R::cdpp},
    {"txtHDRE", F::Angle, 16, 5040, 2880, kMeasureWidth, "HD Rechtsblick eingeben: + ET, - XT", &R::hdre},
    {"txtVDRE", F::Angle, 17, 5760, 2880, kMeasureWidth, "+VD/-VD Rechtsblick eingeben", &R::vdre},

    {"txtHDLIU", F::Angle, 18, 1200, 3480, kMeasureWidth, "HD Linksabblick eingeben: + ET, - XT", &R::hdliu},
    {"txtVDLIU", F::Angle, 19, 1920, 3480, kMeasureWidth, "+VD/-VD Linksabblick eingeben", &R::vdliu},
    {"txtHDU", F::Angle, 20, 2760, 3480, kMeasureWidth, "HD Abblick eingeben: + ET, - XT", &R::hdu},
    {"txtVDU", F::Angle, 21, 3480, 3480, kMeasureWidth, "+VD/-VD Abblick eingeben", &R::vdu},
    {"txtCDU", F::Cyclo, 22, 4200, 3480, kMeasureWidth, "ZD Abblick eingeben: + ExZD, - InZD", &R::cdu},
    {"txtHDREU", F::Angle, 23, 5040, 3480, kMeasureWidth, "HD Rechtsabblick eingeben: + ET, - XT", &R::hdreu},
    {"txtVDREU", F::Angle, 24, 5760, 3480, kMeasureWidth, "+VD/-VD Rechtsabblick eingeben", &R::vdreu},

    {"txtNRC", F::Nrc, 25, 1200, 4440, kMeasureWidth, "NRK: J(a) oder N(ein) eingeben", nullptr, &R::nrc},
    {"txtSQE", F::Sqe, 26, 2040, 4440, kMeasureWidth, "Schielauge: R(echts), L(inks) oder B(eide) eingeben", nullptr,
     &R::sqe},
    {"txtHDN", F::Near, 27, 2760, 4440, kMeasureWidth, "HD Nähe eingeben: + ET, - XT", &R::hdn},
    {"txtALRA", F::AxialLength, 28, 5040, 4440, kMeasureWidth, "Achsenlänge rechtes Auge eingeben", &R::alra},
    {"txtALLA", F::AxialLength, 29, 5760, 4440, kMeasureWidth, "Achsenlänge linkes Auge eingeben", &R::alla},

    {"txtLAAUF", F::Elevation, 30, 7800, 2040, kMeasureWidth,
     "Hebung linkes Auge eingeben: - weniger als  Primärposition", &R::laauf},
    {"txtRAAUF", F::Elevation, 31, 10680, 2040, kMeasureWidth,
     "Hebung rechtes Auge eingeben: - weniger als  Primärposition", &R::raauf},
    {"txtLAABD", F::Excursion, 32, 7080, 2640, kMeasureWidth,
     "Abduktion linkes Auge eingeben: - weniger als  Primärposition", &R::laabd},
    {"txtLAADD", F::Excursion, 33, 8520, 2640, kMeasureWidth,
     "Adduktion linkes Auge eingeben: - weniger als  Primärposition", &R::laadd},
    {"txtRAADD", F::Excursion, 34, 9960, 2640, kMeasureWidth,
     "Adduktion rechtes Auge eingeben: - weniger als  Primärposition", &R::raadd},
    {"txtRAABD", F::Excursion, 35, 11400, 2640, kMeasureWidth,
     "Abduktion rechtes Auge eingeben: - weniger als  Primärposition", &R::raabd},
    {"txtLAABW", F::Excursion, 36, 7800, 3240, kMeasureWidth,
     "Senkung linkes Auge eingeben: - weniger als  Primärposition", &R::laabw},
    {"txtRAABW", F::Excursion, 37, 10680, 3240, kMeasureWidth,
     "Senkung rechtes Auge eingeben: - weniger als  Primärposition", &R::raabw},

    {"txtZHORZ", F::HeadPosture, 38, 7800, 4440, kMeasureWidth, "Kopfdrehung eingeben: + rechts, - links", &R::zhorz},
    {"txtZVERT", F::HeadPosture, 39, 9240, 4440, kMeasureWidth, "+ Kinnhebung/- Kinnsenkung eingeben", &R::zvert},
    {"txtZNEIG", F::HeadPosture, 40, 10680, 4440, kMeasureWidth, "Kopfneigung eingeben: + rechts, - links", &R::zneig},
}};

}  // namespace

std::span<const BoxSpec> boxTable() { return kBoxes; }

const BoxSpec* boxAtTab(int tab) {
  for (const BoxSpec& spec : kBoxes)
    if (spec.tab == tab) return &spec;
  return nullptr;
}

bool isGridFamily(Family family) { return family == Family::Angle || family == Family::Cyclo; }

bool isMeasurementFamily(Family family) {
  return family != Family::Surname && family != Family::FirstName && family != Family::Date;
}

bool isNumericFamily(Family family) {
  return isMeasurementFamily(family) && family != Family::Nrc && family != Family::Sqe;
}

}  // namespace velaro::ui
