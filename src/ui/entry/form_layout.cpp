/*
 * Builds the working window's widgets from constant tables whose coordinates are twips measured
 * from the window's corner. buildForm makes the frames first because they become parents, then
 * fills them and the window, collecting a tab position for each widget that takes one and chaining
 * these at the end. Every widget belongs to its Qt parent, so the pointers in the returned
 * Controls own nothing. The option table also serves groupCaption, and paintShapes draws the
 * rectangles when the window is painted.
 */
#include "ui/entry/form_layout.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>

#include "ui/common/fonts.h"
#include "ui/common/twips.h"
#include "ui/entry/entry_box.h"
#include "ui/entry/qt_text.h"

namespace velaro::ui {

namespace {

enum class Face { Label, Heading, Title, Year };

QFont fontOf(Face face) {
  switch (face) {
    case Face::Heading:
      return msSansSerif(9.75);
    case Face::Title:
      return tahoma(20.25);
    case Face::Year:
      return tahoma(12);
    case Face::Label:
      break;
  }
  return msSansSerif(8.25);
}

struct Place {
  int left;
  int top;
  bool operator==(const Place&) const = default;
};

constexpr Place kWindow{0, 0};
// Each frame constant is both the frame's position and the offset taken off its children. Moving
// one therefore shifts the border, while the controls inside stay where they are in the window.
constexpr Place kPatientFrame{360, 480};
constexpr Place kOptionFrame{360, 5160};
constexpr Place kCommandFrame{360, 8160};

// Qt places a child relative to its parent, so the parent's origin is subtracted from the window
// position. "geboren am ..." at 7200, 720 in the patient frame at 360, 480 lands at 6840, 240.
QRect placed(Place origin, int x, int y, int width, int height) {
  return twipsRect(x - origin.left, y - origin.top, width, height);
}

struct LabelSpec {
  const char* text;  // "\n" separates the lines of two-line labels
  int x, y;
  int span;  // width over which the text is centred; 0: left-aligned, sized to the text
  Face face = Face::Label;
  // Has to match the parent the label gets: buildForm picks the patient frame for kPatientFrame
  // and the window for anything else.
  Place origin = kWindow;
};

const std::array<LabelSpec, 34> kLabels = {{
    {"2007", 11880, 40, 0, Face::Year},
    {"geboren am ...", 7200, 720, 1695, Face::Label, kPatientFrame},
    {"Untersuchungstag", 10680, 720, 1695, Face::Label, kPatientFrame},
    {"Linksblick", 1200, 1680, 1335},
    {"Objektive Winkel [°]", 2760, 1680, 2055, Face::Heading},
    {"Rechtsblick", 5040, 1680, 1335},
    {"HD", 1200, 2040, 615},
    {"VD", 1920, 2040, 615},
    {"HD", 2760, 2040, 615},
    {"VD", 3480, 2040, 615},
    {"ZD", 4200, 2040, 615},
    {"HD", 5040, 2040, 615},
    {"VD", 5760, 2040, 615},
    {"Aufblick", 480, 2370, 0},
    {"< >", 480, 2970, 0},
    {"Abblick", 480, 3570, 0},
    {"NRK", 1200, 4200, 615},
    {"Schielendes\nAuge", 2040, 4000, 615},
    {"HD Nähe", 2760, 4200, 615},
    {"Achsenlänge [mm]", 4800, 3960, 1815, Face::Heading},
    {"R Auge", 5040, 4200, 615},
    {"L Auge", 5760, 4200, 615},
    {"Monokulare\nExkursion [mm]", 8760, 1800, 1575, Face::Heading},
    {"Linksblick", 6840, 1800, 1095},
    {"Rechtsblick", 11280, 1800, 855},
    {"Abduktion", 7080, 2400, 615},
    {"Adduktion", 9240, 2400, 615},
    {"Abduktion", 11400, 2400, 615},
    {"Linkes\nAuge", 7800, 2600, 615, Face::Heading},
    {"Rechtes\nAuge", 10600, 2600, 775, Face::Heading},
    {"Kopfhaltung", 8760, 3960, 1575, Face::Heading},
    {"Drehung", 7800, 4200, 615},
    {"Kinnhebung/-senkung", 9240, 4200, 615},
    {"Neigung", 10680, 4200, 615},
}};

// An option or command button: name, caption, tooltip, place in twips, tab position.
struct ButtonSpec {
  const char* name;
  const char* caption;
  const char* tooltip;
  int x, y;
  int tab;
};

struct OptionSpec {
  ButtonSpec button;
  form::FillMode mode;
  DiagGroup group;
};

using M = form::FillMode;
using G = DiagGroup;

// Each entry sets either a mode or a group and leaves the other at None, which addOptions uses to
// tell them apart. List order is not tab order: the fill modes hold 41 to 44, ahead of the
// diagnosis options at 45 to 50. E is the access key of both "Einzelwerte" and "Ende", A of both
// "alle gleich" and "Ausdruck"; FrmInOut::focusNextSharing steps between those.
const std::array<OptionSpec, 10> kOptions = {{
    {{"optBegleit", "&Begleitschielen", "Bei Begleitschielen wählen", 480, 5400, 46}, M::None, G::optBegleit},
    {{"optLabET", "&Labile Esotropie", "Bei labiler Esotropie wählen", 480, 5760, 47}, M::None, G::optLabET},
    {{"optParese", "&Parese", "Bei Parese wählen", 480, 6120, 48}, M::None, G::optParese},
    {{"optN4Par", "N&4-Parese", "Bei Trochlearisparese wählen", 480, 6480, 49}, M::None, G::optN4Par},
    {{"optN6Par", "N&6-Parese", "Bei Abduzensparese wählen", 480, 6840, 50}, M::None, G::optN6Par},
    {{"optSingleValue", "&Einzelwerte", "Zur Eingabe von Einzelwerten wählen", 2040, 5400, 41},
     M::SingleValue,
     G::None},
    {{"optFillAll", "&alle gleich", "Zum Auffüllen aller korrespondierenden Felder wählen", 2040, 5760, 42},
     M::All,
     G::None},
    {{"optFillRow", "&Zeile gleich", "Zum Auffüllen korrespondierender Felder einer Zeile wählen", 2040, 6120, 43},
     M::Row,
     G::None},
    {{"optFillColumn", "&Spalte gleich", "Zum Auffüllen korrespondierender Felder einer Spalte wählen", 2040, 6480, 44},
     M::Column,
     G::None},
    {{"optRetrakt", "&Retraktions-S.", "Bei Retraktions-Syndrom wählen", 2040, 6840, 45}, M::None, G::optRetrakt},
}};

// In the order of the Command enumeration.
const std::array<ButtonSpec, 4> kCommands = {{
    {"cmdIndication", "&Indikation", "Für Indikationsberechnung anklicken", 600, 8400, 51},
    {"cmdNewData", "&Neue Daten", "Zur Eingabe neuer Patienten anklicken", 600, 9000, 52},
    {"cmdClose", "&Ende", "Zum Beenden des Programms anklicken", 2040, 9000, 88},
    {"cmdPrint", "&Ausdruck", "Zum Ausdrucken eine Bildschirmkopie anklicken ", 2040, 8400, 89},
}};

struct TabStop {
  int position;
  QWidget* widget;
};

QGroupBox* addFrame(QWidget& form, const char* caption, Place origin, int width, int height) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), &form);
  frame->setFont(fontOf(Face::Label));
  frame->setGeometry(twipsRect(origin.left, origin.top, width, height));
  return frame;
}

void addLabel(const LabelSpec& spec, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(spec.text), parent);
  label->setFont(fontOf(spec.face));
  QFontMetrics metrics(label->font());
  QSize text = metrics.size(0, label->text());
  QRect area = placed(spec.origin, spec.x, spec.y, spec.span, 0);
  // The span is a minimum, not a limit: a longer text widens the label instead of being cut off.
  int width = std::max(area.width(), text.width() + 2);
  label->setAlignment(spec.span > 0 ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
  // Text wider than its span spills over both sides equally. QRect::center() of an even width lies
  // just left of the midpoint, hence the + 1: a span from 100, 40 wide, has its center at 119, so
  // a label 60 wide starts at 120 - 30 = 90 and ends at 150.
  int left = spec.span > 0 ? area.center().x() + 1 - width / 2 : area.left();
  label->setGeometry(left, area.top(), width, text.height());
}

void addTitle(QWidget& form) {
  auto* title = new QLabel(QStringLiteral("VELARO"), &form);
  title->setFont(fontOf(Face::Title));
  title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  title->setGeometry(twipsRect(10200, 0, 1695, 495));
}

// Boxes outside the measurement families go into the patient frame, the others onto the window.
// Each box is entered twice in Controls: in table order for walking through them and by field id
// for lookup.
void addBoxes(QWidget& form, QWidget* patientFrame, BoxEvents& events, Controls& controls, std::vector<TabStop>& tabs) {
  const QFont boxFont = msSansSerif(12);
  for (const BoxSpec& spec : boxTable()) {
    bool patient = !isMeasurementFamily(spec.family());
    auto* box = new EntryBox(spec, events, patient ? patientFrame : &form);
    box->setFont(boxFont);
    box->setGeometry(placed(patient ? kPatientFrame : kWindow, spec.x, spec.y, spec.width, kBoxHeight));
    // FrmInOut connects textChanged only after buildForm has returned, so these load texts do not
    // reach textEdited as edits.
    box->setText(qText(spec.field().defaultText));
    controls.boxes.push_back(box);
    controls.boxById[static_cast<size_t>(spec.id)] = box;
    tabs.push_back({spec.tab, box});
  }
}

void addOptions(QWidget& form, QWidget* optionFrame, Controls& controls, std::vector<TabStop>& tabs) {
  // The fill modes and the diagnosis groups share the frame but are a selection each, so that each
  // is one Tab stop; optLabET sits in the frame's slot but belongs to the window: a selection of its own.
  auto* fillModeGroup = new QButtonGroup(&form);
  auto* diagnosisGroup = new QButtonGroup(&form);
  auto* labETGroup = new QButtonGroup(&form);
  for (const OptionSpec& spec : kOptions) {
    const bool labET = spec.group == DiagGroup::optLabET;
    // optLabET is tested first because its mode is None too; the second test alone would put it
    // among the diagnosis options.
    QButtonGroup* selection = labET ? labETGroup : spec.mode == form::FillMode::None ? diagnosisGroup : fillModeGroup;
    auto* option = new QRadioButton(QString::fromUtf8(spec.button.caption), labET ? &form : optionFrame);
    option->setObjectName(QString::fromLatin1(spec.button.name));
    option->setToolTip(QString::fromUtf8(spec.button.tooltip));
    option->setFont(fontOf(Face::Label));
    option->setAutoExclusive(false);
    option->setGeometry(placed(labET ? kWindow : kOptionFrame, spec.button.x, spec.button.y, 1455, 300));
    selection->addButton(option);
    // As a sibling of the option frame it must lie above it, or the frame would cover it and take
    // its clicks.
    if (labET) option->raise();
    if (spec.mode == form::FillMode::SingleValue) option->setChecked(true);
    controls.options.push_back({option, spec.mode, spec.group});
    tabs.push_back({spec.button.tab, option});
  }
}

void addCommands(QWidget* commandFrame, Controls& controls, std::vector<TabStop>& tabs) {
  for (size_t i = 0; i < kCommands.size(); ++i) {
    const ButtonSpec& spec = kCommands[i];
    auto* button = new QPushButton(QString::fromUtf8(spec.caption), commandFrame);
    button->setObjectName(QString::fromLatin1(spec.name));
    button->setToolTip(QString::fromUtf8(spec.tooltip));
    button->setFont(msSansSerif(9.75));
    button->setGeometry(placed(kCommandFrame, spec.x, spec.y, 1335, 495));
    // Enter on a focused button presses that button.
    button->setAutoDefault(true);
    // The table index doubles as the Command value; in another order the buttons would get each
    // other's handlers in connectCommands.
    controls.commands[i] = button;
    tabs.push_back({spec.tab, button});
  }
  // Qt presses a default button by itself only in a QDialog; in this window
  // FrmInOut::keyPressEvent runs the indication on Enter.
  controls.commands[static_cast<size_t>(Command::Indication)]->setDefault(true);
}

QPlainTextEdit* addOutput(QWidget& form, const char* name, QRect geometry) {
  auto* output = new QPlainTextEdit(&form);
  output->setObjectName(QString::fromLatin1(name));
  output->setFont(tahoma(11.25));
  output->setReadOnly(true);
  output->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  output->setGeometry(geometry);
  // Hidden explicitly so that showing the window does not reveal it; FrmInOut::showResult shows it
  // once there is a result.
  output->hide();
  return output;
}

void setTabOrder(std::vector<TabStop>& tabs) {
  std::sort(tabs.begin(), tabs.end(), [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
  // QWidget::setTabOrder puts the second widget right after the first, so the pairs must be linked
  // in ascending order, each building on the last. Only the order counts: gaps in the positions do
  // no harm, but equal positions would come out in no fixed order.
  for (size_t i = 1; i < tabs.size(); ++i) QWidget::setTabOrder(tabs[i - 1].widget, tabs[i].widget);
}

}  // namespace

Controls buildForm(QWidget& form, BoxEvents& events) {
  Controls controls;
  std::vector<TabStop> tabs;
  QGroupBox* patientFrame = addFrame(form, "Bitte Patientendaten eingeben ....", kPatientFrame, 12135, 975);
  QGroupBox* optionFrame = addFrame(form, "Bitte auswählen ...", kOptionFrame, 3255, 2295);
  QGroupBox* commandFrame = addFrame(form, "Weiter mit ... ", kCommandFrame, 3255, 1575);
  addTitle(form);
  for (const LabelSpec& spec : kLabels) addLabel(spec, spec.origin == kPatientFrame ? patientFrame : &form);
  addBoxes(form, patientFrame, events, controls, tabs);
  addOptions(form, optionFrame, controls, tabs);
  addCommands(commandFrame, controls, tabs);
  controls.txtIndikation = addOutput(form, "txtIndikation", twipsRect(3960, 5160, 8415, 2700));
  controls.txtHinweis = addOutput(form, "txtHinweis", twipsRect(3960, 7920, 8415, 2055));
  tabs.push_back({93, controls.txtIndikation});
  tabs.push_back({94, controls.txtHinweis});
  setTabOrder(tabs);
  return controls;
}

// The fill options carry DiagGroup::None, so without the test against None that argument would
// return "Einzelwerte". Removing the ampersand turns "N&4-Parese" into "N4-Parese".
QString groupCaption(DiagGroup group) {
  for (const OptionSpec& spec : kOptions)
    if (group != DiagGroup::None && spec.group == group) return QString::fromUtf8(spec.button.caption).remove(u'&');
  return {};
}

void paintShapes(QPainter& painter) {
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel outline covers one pixel more than the width and height given to drawRect, so both
  // are reduced by one to stay inside the area. Neighbouring areas overlap by 15 twips: the first
  // ends at 360 + 6375 = 6735, the second starts at 6720.
  for (QRect shape :
       {twipsRect(360, 1560, 6375, 3495), twipsRect(6720, 1560, 5775, 3495), twipsRect(3840, 5040, 8655, 5055)})
    painter.drawRect(shape.adjusted(0, 0, -1, -1));
}

}  // namespace velaro::ui
