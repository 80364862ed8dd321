/*
 * Makes the labels of the auxiliary windows; the parent widget owns and deletes them, so callers
 * only borrow the pointers.
 */
#include "ui/frame/frame_widgets.h"

#include "ui/common/fonts.h"

namespace velaro::ui {

QLabel* addLabel(QWidget* parent, const QString& objectName, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setFont(font);
  return label;
}

ClickLabel* addAcknowledgeLabel(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* label = new ClickLabel(text, parent);
  // The name is the same wherever this label is used, so a search for it has to start from its own
  // window.
  label->setObjectName(QStringLiteral("lblKeyPress"));
  label->setFont(tahoma(9.75));
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setIndent(2);
  label->setToolTip(kClickHint);
  label->setGeometry(geometry);
  return label;
}

}  // namespace velaro::ui
