#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include "ui/common/text_display.h"  // setTextColour for the labels made here
#include "ui/frame/click_label.h"

namespace velaro::ui {

// Tooltip of the texts that a click dismisses.
inline const QString kClickHint = QStringLiteral("Weiter mit Mausklick ... ");

QLabel* addLabel(QWidget* parent, const QString& objectName, const QString& text, const QFont& font);

// The bordered, right-aligned "... habe ich gelesen ... " label that closes its window.
ClickLabel* addAcknowledgeLabel(QWidget* parent, const QString& text, const QRect& geometry);

}  // namespace velaro::ui
