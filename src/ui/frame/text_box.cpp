#include "ui/frame/text_box.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QTextBlockFormat>
#include <QTextCursor>

#include "ui/common/text_display.h"

namespace velaro::ui {

namespace {

// Line pitch in font heights of Tahoma on the desktop the windows were laid out on; the free
// stand-ins set their lines closer, which would leave the lower part of every box empty.
constexpr double kLinePitch = 1.207;

}  // namespace

TextBox::TextBox(QWidget* parent, const QRect& geometry, const TextBoxStyle& style)
    : QTextEdit(parent), centred_(style.centred) {
  setGeometry(geometry);
  setReadOnly(true);
  setFont(style.font);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
  if (!style.bordered) setFrameShape(QFrame::NoFrame);
  QPalette colours = palette();
  if (style.textColour.isValid()) colours.setColor(QPalette::Text, style.textColour);
  if (style.background.isValid()) colours.setColor(QPalette::Base, style.background);
  setPalette(colours);
}

void TextBox::setBoxText(const QString& crlfText) {
  setPlainText(displayText(crlfText));
  QTextBlockFormat format;
  format.setLineHeight(qRound(QFontInfo(font()).pixelSize() * kLinePitch), QTextBlockFormat::FixedHeight);
  if (centred_) format.setAlignment(Qt::AlignHCenter);
  QTextCursor cursor(document());
  cursor.select(QTextCursor::Document);
  cursor.mergeBlockFormat(format);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  QTextEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace velaro::ui
