/*
 * Makes the three warning windows from one class: each create function passes a Design to
 * WarningWindow, which builds the text box and, if asked, the check box. Two of the functions also
 * set the text; for createFrmWarn3() the caller has to do so. The window decides nothing itself
 * but emits textClicked() and checkClicked(), on which the session closes it and returns to the
 * working window.
 */
#include "ui/frame/frm_warn.h"

#include <QCheckBox>
#include <QStyleOptionButton>

#include "ui/common/fonts.h"
#include "ui/common/twips.h"
#include "ui/frame/artwork.h"
#include "ui/frame/frame_style.h"
#include "ui/frame/frame_texts.h"
#include "ui/frame/text_box.h"

namespace velaro::ui {

namespace {

const QString kCaption = QStringLiteral("Velaro 2007: Wichtiger Hinweis!");

// The do-not-show-again box reaches below the window's lower edge; its box and caption are drawn
// centred in the part the window shows, so that neither is cut at its foot.
class EdgeCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void initStyleOption(QStyleOptionButton* option) const override {
    QCheckBox::initStyleOption(option);
    // The parent's rectangle is shifted into the box's own coordinates before the two are
    // intersected. In a window 270 pixels high, a box 17 pixels high at y = 256 is drawn within
    // its upper 14 pixels.
    option->rect = option->rect.intersected(parentWidget()->rect().translated(-pos()));
  }
};

}  // namespace

WarningWindow::WarningWindow(const Design& design, QWidget* parent)
    : QWidget(parent), twipsGeometry_(design.twipsGeometry) {
  setObjectName(design.windowName);
  setWindowTitle(kCaption);
  setWindowIcon(warningIcon());
  text_ = new TextBox(this, twipsRect(120, 120, 6700, design.textHeightTwips),
                      {.font = tahoma(11.25), .textColour = design.textColour, .centred = true});
  text_->setObjectName(QStringLiteral("txtWarn") + design.suffix);
  connect(text_, &TextBox::clicked, this, &WarningWindow::textClicked);
  // Must follow the creation of the text box, so that the check box lies above it where they
  // overlap.
  if (design.withCheckBox) addCheckBox(design.suffix);
}

void WarningWindow::setText(const QString& crlfText) { text_->setBoxText(crlfText); }

void WarningWindow::addCheckBox(const QString& suffix) {
  auto* check = new EdgeCheckBox(QStringLiteral("Diesen Hinweis in dieser Sitzung nicht mehr zeigen"), this);
  check->setObjectName(QStringLiteral("chkWarn") + suffix);
  check->setFont(tahoma(9.75));
  check->setGeometry(twipsRect(360, 3840, 4900, 255));
  check->setBackgroundRole(QPalette::Base);
  check->setAutoFillBackground(true);
  connect(check, &QCheckBox::clicked, this, [this, check] {
    // The click has already toggled the box; this keeps it ticked in either case. setChecked()
    // does not emit clicked(), so the handler is not entered again.
    check->setChecked(true);
    emit checkClicked();
  });
}

WarningWindow* createFrmWarn() {
  auto* window = new WarningWindow({QStringLiteral("frmWarn"), QString(), {0, 0, 6915, 4425}, 4200, kWarningRed, true});
  window->setText(limitWarningText());
  return window;
}

WarningWindow* createFrmWarn2() {
  auto* window = new WarningWindow(
      {QStringLiteral("frmWarn2"), QStringLiteral("2"), {0, 0, 6915, 4425}, 4200, kInstructionBlue, true});
  window->setText(labETWarningText());
  return window;
}

WarningWindow* createFrmWarn3() {
  return new WarningWindow(
      {QStringLiteral("frmWarn3"), QStringLiteral("3"), {7500, 7000, 6915, 2520}, 2280, kWarningRed, false});
}

}  // namespace velaro::ui
