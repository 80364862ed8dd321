#pragma once

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdlib>

// A PDF as its reader sees it: poppler's tools' output, a page rendered.

inline constexpr int kRenderDpi = 100;

// The tool's standard output; empty when it fails or takes longer than a minute.
inline QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Page `page` (from 1) at kRenderDpi, written to `prefix`.png.
inline QImage renderedPage(const QString& pdf, int page, const QString& prefix) {
  const QString number = QString::number(page);
  run(QStringLiteral("pdftoppm"),
      {QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
       QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
  return QImage(prefix + QStringLiteral(".png"));
}

// Within a few steps of `expected` in each channel: a series' own colour, not an antialiased rim.
inline bool nearColour(const QColor& pixel, const QColor& expected) {
  return std::abs(pixel.red() - expected.red()) < 30 && std::abs(pixel.green() - expected.green()) < 30 &&
         std::abs(pixel.blue() - expected.blue()) < 30;
}

// How many pixels of `image` are of `colour`.
inline int pixelsOf(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += nearColour(image.pixelColor(x, y), colour) ? 1 : 0;
  return count;
}
