#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include "engine/operation_marks.h"

class QPainter;

namespace velaro::ui::report {

// The report is laid out in tenths of a millimetre, whatever the device's resolution.
constexpr double mm(double millimetres) { return millimetres * 10.0; }

// The program's face at a point size, sized in report units and measured without hinting, so
// that a line breaks at the same word on every device. Only regular: the bold Tahoma that Wine
// ships prints spaced out.
QFont reportFont(double points);

// `text` in `font` and `colour`, placed in `box` by the Qt::AlignmentFlag and Qt::TextFlag `flags`.
void drawText(QPainter& painter, const QRectF& box, int flags, const QString& text, const QFont& font,
              const QColor& colour);

inline const QColor kInk(0x20, 0x20, 0x20);
inline const QColor kMuted(0x70, 0x70, 0x70);
inline const QColor kNotOperated(0xA8, 0xA8, 0xA8);

// Colours that stay apart for colour-blind readers: recession blue, plication vermilion, any other
// operation bluish green.
QColor kindColour(MarkKind kind);

}  // namespace velaro::ui::report
