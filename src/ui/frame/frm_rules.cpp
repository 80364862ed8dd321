/*
 * Builds the content of the rules window, all of it in the constructor: a heading, a box with the
 * rules, a red note and a label to acknowledge them. The children have fixed places in twips, laid
 * out for a window of the outer size kTwipsGeometry. A click on the label is passed on as
 * acknowledged(), which the session answers by closing the child window around this widget.
 */
#include "ui/frame/frm_rules.h"

#include "ui/common/fonts.h"
#include "ui/common/program_name.h"
#include "ui/common/twips.h"
#include "ui/frame/artwork.h"
#include "ui/frame/frame_style.h"
#include "ui/frame/frame_texts.h"
#include "ui/frame/frame_widgets.h"
#include "ui/frame/text_box.h"

namespace velaro::ui {

FrmRules::FrmRules(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmRules"));
  setWindowTitle(programName() + QStringLiteral(": Regeln und Hinweise, die Sie beherzigen sollten ... "));
  setWindowIcon(programIcon());
  // The white panel that covers the whole window.
  setBackgroundRole(QPalette::Base);
  // A child widget does not fill its own background by default, so the role set above needs this
  // to show.
  setAutoFillBackground(true);

  QLabel* heading = addLabel(this, QStringLiteral("Label1"),
                             QStringLiteral("Regeln und Hinweise, die Sie beherzigen müssen ..."), tahoma(18));
  heading->setGeometry(twipsRect(720, 360, 8295, 615));
  heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextColour(heading, kDarkGreen);

  auto* notes =
      new TextBox(this, twipsRect(840, 840, 9135, 7215), {.font = tahoma(11.25), .centred = false, .bordered = false});
  notes->setObjectName(QStringLiteral("txtNotes"));
  notes->setToolTip(kClickHint);
  notes->setBoxText(rulesText());

  // At 10.5 pt the note wraps to two lines, which its label holds; at 11.25 pt the third was cut.
  QLabel* warning = addLabel(
      this, QStringLiteral("lblNotes"),
      QStringLiteral("Operieren Sie nicht kritiklos alle Muskeln und Dosierungen, die dieses Programm vorschlägt."),
      tahoma(10.5));
  warning->setGeometry(twipsRect(840, 8040, 4575, 615));
  warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  warning->setWordWrap(true);
  setTextColour(warning, kWarningRed);

  // The note ends at 840 + 4575 = 5415 twips; this label starts at 5880 and so stays beside it.
  ClickLabel* keyPress = addAcknowledgeLabel(this, QStringLiteral("Die Regeln und Hinweise habe ich gelesen ... "),
                                             twipsRect(5880, 8160, 4095, 300));
  connect(keyPress, &ClickLabel::clicked, this, &FrmRules::acknowledged);
}

}  // namespace velaro::ui
