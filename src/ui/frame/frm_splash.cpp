/*
 * Builds and paints the disclaimer window and reports when it is acknowledged and when it closes.
 * The constructor fixes size and colours first, then the build methods place the controls on an
 * inner widget, inset by the border that paintEvent() draws on the outer one. Acknowledging does
 * not close the window here: the session answers the signal by closing it and opening the working
 * window. The window deletes itself after closing, so whoever holds it needs a guarded pointer.
 */
#include "ui/frame/frm_splash.h"

#include <qdrawutil.h>

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QStringList>

#include "ui/common/fonts.h"
#include "ui/common/twips.h"
#include "ui/frame/artwork.h"
#include "ui/frame/frame_style.h"
#include "ui/frame/frame_texts.h"
#include "ui/frame/frame_widgets.h"
#include "ui/frame/text_box.h"
#include "ui/frame/version.h"

namespace velaro::ui {

namespace {

constexpr int kDialogBorder = 3;  // pixels of the fixed dialog border around the client area

// A label whose size follows its text and whose left edge stays put.
QLabel* addSizedLabel(QWidget* parent, const QString& objectName, const QString& text, const QFont& font,
                      const QPoint& topLeft) {
  QLabel* label = addLabel(parent, objectName, text, font);
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label->adjustSize();
  label->move(topLeft);
  return label;
}

// The credit lines; none names a real person.
const QStringList kCredits = {QStringLiteral("Programm: VELARO-Team"), QStringLiteral("Orthoptik: Sehschul-Team"),
                              QStringLiteral("Klinik: Strabologie-Team"), QStringLiteral("Test: Anwender-Team")};
// Tops in twips, one for each entry of kCredits. A credit added there needs its top here too, or
// buildCredits() would read past the end of this array.
constexpr int kCreditTops[] = {600, 960, 1200, 1440};
constexpr int kCreditRight = 7620;

}  // namespace

FrmSplash::FrmSplash(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSplash"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(programIcon());
  setFixedSize(twipsSize(8160, 7395));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kLightGreen);
  setPalette(colours);
  setAutoFillBackground(true);

  auto* client = new QWidget(this);
  // Needs the fixed size set above, because rect() supplies it: at 96 dpi 8160 x 7395 twips are
  // 544 x 493 pixels, which leaves 538 x 487 for the controls.
  client->setGeometry(rect().adjusted(kDialogBorder, kDialogBorder, -kDialogBorder, -kDialogBorder));
  buildHeading(client);
  buildCredits(client);
  buildDisclaimer(client);
  buildFooter(client);
  move(0, 0);
}

void FrmSplash::buildHeading(QWidget* client) {
  QLabel* product = addSizedLabel(client, QStringLiteral("lblProductName"), QStringLiteral("VELARO"), tahoma(36),
                                  twipsPoint(390, 360));
  setTextColour(product, kDarkGreen);
  QLabel* year = addLabel(client, QStringLiteral("lblProdaructYe"), QStringLiteral("2007"), tahoma(15.75));
  year->setGeometry(twipsRect(3120, 480, 735, 375));
  setTextColour(year, kDarkGreen);
  QLabel* book = addLabel(client, QStringLiteral("lblBuch"), QStringLiteral("Das Programm zum Buch ..."), arial(12));
  book->setGeometry(twipsRect(480, 1560, 3015, 345));
}

void FrmSplash::buildCredits(QWidget* client) {
  for (int line = 0; line < kCredits.size(); ++line) {
    QLabel* credit =
        addLabel(client, QStringLiteral("lblPlatform%1").arg(line), kCredits[line], arial(line == 0 ? 14.25 : 12));
    credit->setAlignment(Qt::AlignRight | Qt::AlignTop);
    credit->adjustSize();
    // The left edge follows from the common right edge and the label's width, so adjustSize() must
    // come first. At 96 dpi the right edge is 7620 / 15 = 508 pixels; a label 200 pixels wide
    // starts at 308.
    credit->move(twipsToPixels(kCreditRight) - credit->width(), twipsToPixels(kCreditTops[line]));
  }
}

void FrmSplash::buildDisclaimer(QWidget* client) {
  auto* picture = new QLabel(client);
  picture->setObjectName(QStringLiteral("imgSplash"));
  picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picture->setLineWidth(2);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setPixmap(bookPicture());
  picture->setGeometry(twipsRect(120, 1920, 4575, 4800));

  // The picture ends at 120 + 4575 = 4695 twips and this box starts at 4080. It lies on top of the
  // picture because it is created later.
  auto* disclaimer = new TextBox(client, twipsRect(4080, 1975, 3675, 4695),
                                 {.font = tahoma(9), .background = kLightGreen, .centred = true});
  disclaimer->setObjectName(QStringLiteral("txtDisclaimer"));
  disclaimer->setToolTip(kClickHint);
  disclaimer->setBoxText(disclaimerText());
}

void FrmSplash::buildFooter(QWidget* client) {
  // Sized to its text, the version ends before the acknowledgement label 1665 twips to its right only
  // at this face; at 9.75 pt it would run under the label.
  addSizedLabel(client, QStringLiteral("lblVersion"), versionLabelText(), tahoma(6.75), twipsPoint(2115, 6880));
  ClickLabel* keyPress = addAcknowledgeLabel(client, QStringLiteral("Den Haftungsausschluss habe ich gelesen ... "),
                                             twipsRect(3780, 6840, 3975, 345));
  // Who cannot use a mouse acknowledges with Enter or Space.
  keyPress->setFocusPolicy(Qt::StrongFocus);
  // The window is not shown yet; Qt remembers the label and gives it the focus once the window
  // becomes active.
  keyPress->setFocus();
  connect(keyPress, &ClickLabel::clicked, this, &FrmSplash::acknowledged);
}

void FrmSplash::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  qDrawWinPanel(&painter, rect(), palette(), false);
  painter.setPen(palette().color(QPalette::Button));
  // Fills the third pixel of the border, inside the two of the panel. The pen draws one pixel
  // beyond the rectangle's width, hence -3: in a window 544 pixels wide the right line falls on
  // column 541, next to the panel's 542 and 543.
  painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

// Receivers of closed() still find a living and visible window, since Qt hides it and schedules
// its deletion only after this event.
void FrmSplash::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit closed();
}

}  // namespace velaro::ui
