#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

#include "casedata/case_record.h"

class QPrinter;
class QWidget;

namespace velaro::ui {

// Prints `image` as one landscape colour page: at (250, 75) printer pixels, scaled by the smaller of
// the two ratios of the printable size less 100 pixels to the image's size in printer pixels.
// Returns where the image went, in printer pixels, or nothing when the printer could not start.
std::optional<QRectF> printScreenImage(const QImage& image, QPrinter& printer);

// "&Ausdruck": an image of the whole screen on the default printer. Without a printer or without a
// screen image the user is told, and may save the page as a PDF file instead, named after the
// patient in `record`.
void printScreen(QWidget& window, const CaseRecord& record);

// The PDF file name proposed for a printout of `kind`, e.g. "Bildschirmkopie_Müller_01.02.2026.pdf"
// from the surname and the date of examination; a box still showing its placeholder adds nothing.
QString patientFileName(const QString& kind, const CaseRecord& record);
QString screenCopyFileName(const CaseRecord& record);

}  // namespace velaro::ui
