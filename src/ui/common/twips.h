#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velaro::ui {

// Window layouts are given in twips (1440 per inch); at 96 dpi 15 twips make one pixel.
constexpr int twipsToPixels(int twips) { return (twips * 2 + 15) / 30; }

inline QPoint twipsPoint(int left, int top) { return {twipsToPixels(left), twipsToPixels(top)}; }
inline QSize twipsSize(int width, int height) { return {twipsToPixels(width), twipsToPixels(height)}; }
inline QRect twipsRect(int left, int top, int width, int height) {
  return {twipsPoint(left, top), twipsSize(width, height)};
}

}  // namespace velaro::ui
