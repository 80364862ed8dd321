#include "ui/frame/text_box.h"

#include <QMouseEvent>
#include <QTextBlockFormat>
#include <QTextCursor>

#include "ui/frame/frame_texts.h"

namespace velaro::ui {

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
  if (!centred_) return;
  QTextCursor cursor(document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat centre;
  centre.setAlignment(Qt::AlignHCenter);
  cursor.mergeBlockFormat(centre);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  QTextEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace velaro::ui
