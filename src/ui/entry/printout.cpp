/*
 * Copies the primary screen into an image and puts it on one landscape page of the default printer
 * or, when that fails, of a PDF file the user agrees to. Both ways go through printScreenImage(),
 * which sizes the image by its own resolution and then scales it to the page. Its empty result
 * leads from the printer to the PDF offer, and from the PDF to the error message.
 */
#include "ui/entry/printout.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <cmath>

#include "casedata/field_catalogue.h"
#include "ui/common/message_box.h"
#include "ui/common/save_dialog.h"

namespace velaro::ui {

namespace {

constexpr double kHimetricPerInch = 2540.0;
constexpr int kDefaultDpi = 96;

// The image's extent in printer pixels, by way of hundredths of a millimetre.
int toPrinterPixels(int imagePixels, int imageDpi, int printerDpi) {
  // 1920 pixels at 96 dpi are 50800 hundredths of a millimetre, which at 1200 dpi give 24000
  // printer pixels.
  const long himetric = std::lround(imagePixels * kHimetricPerInch / imageDpi);
  return static_cast<int>(std::lround(himetric * printerDpi / kHimetricPerInch));
}

int dotsPerInch(const QImage& image) {
  const int dpi = static_cast<int>(std::lround(image.dotsPerMeterX() * 0.0254));
  // toPrinterPixels() divides by this value, so a resolution that rounds to 0 must not get
  // through.
  return dpi > 0 ? dpi : kDefaultDpi;
}

QImage grabScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  QImage image = screen->grabWindow(0).toImage();
  if (image.isNull()) return {};
  // The grabbed image counts device pixels, so the logical resolution is multiplied by the pixel
  // ratio: 96 dpi at a ratio of 2 give 192 dpi, stored as 7559 dots per metre and read back by
  // dotsPerInch() as 192.
  const double dpi = screen->logicalDotsPerInchX() * screen->devicePixelRatio();
  image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
  image.setDotsPerMeterY(image.dotsPerMeterX());
  return image;
}

// Shows the hourglass for as long as it lives.
struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor a second time for a single override.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// False stands both for a missing default printer and for a page that could not be printed;
// printScreen() treats the two alike.
bool printOnDefaultPrinter(const QImage& image) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return false;
  QPrinter printer(info, QPrinter::HighResolution);
  return printScreenImage(image, printer).has_value();
}

// As a date box shows it, e.g. "01.02.2026".
QString dateText(const Date& date) {
  const QLatin1Char zero('0');
  return QStringLiteral("%1.%2.%3").arg(date.day, 2, 10, zero).arg(date.month, 2, 10, zero).arg(date.year);
}

void offerPdf(QWidget& window, const QImage& image, const QString& fileName) {
  if (!MessageBox::question(&window, QStringLiteral("Es ist kein Drucker verfügbar. Soll die Bildschirmkopie "
                                                    "stattdessen als PDF-Datei gespeichert werden?")))
    return;
  const QString file = SaveDialog::askPdf(&window, QStringLiteral("Bildschirmkopie speichern"), fileName);
  if (file.isEmpty()) return;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(file);
  if (!printScreenImage(image, pdf))
    MessageBox::error(&window, QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden."));
}

}  // namespace

std::optional<QRectF> printScreenImage(const QImage& image, QPrinter& printer) {
  // The orientation has to be set before width() and height() are read below, as it exchanges the
  // two.
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setColorMode(QPrinter::Color);
  const int imageDpi = dotsPerInch(image);
  const int width = toPrinterPixels(image.width(), imageDpi, printer.resolution());
  const int height = toPrinterPixels(image.height(), imageDpi, printer.resolution());
  // A null image has no extent and would make the ratios divide by zero.
  if (width <= 0 || height <= 0) return std::nullopt;
  const auto widthRatio = static_cast<float>((printer.width() - 100) / static_cast<double>(width));
  const auto heightRatio = static_cast<float>((printer.height() - 100) / static_cast<double>(height));
  // One factor for both sides keeps the image's proportions; a factor above 1 enlarges a small
  // image.
  const float scale = heightRatio < widthRatio ? heightRatio : widthRatio;
  const QRectF target(250, 75, static_cast<float>(width * static_cast<double>(scale)),
                      static_cast<float>(height * static_cast<double>(scale)));
  QPainter painter;
  if (!painter.begin(&printer)) return std::nullopt;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
  if (!painter.end()) return std::nullopt;
  return target;
}

QString patientFileName(const QString& kind, const CaseRecord& record) {
  const bool named = record.name != field(FieldId::name).defaultText;
  return proposedFileName({kind, named ? QString::fromStdString(record.name) : QString(),
                           record.doexam ? dateText(*record.doexam) : QString()});
}

QString screenCopyFileName(const CaseRecord& record) {
  return patientFileName(QStringLiteral("Bildschirmkopie"), record);
}

void printScreen(QWidget& window, const CaseRecord& record) {
  QImage image;
  bool printed = false;
  {
    // The inner scope ends the hourglass before a message box or file dialog can open.
    WaitCursor hourglass;
    // Let the closed warning windows vanish from the screen before it is copied.
    QCoreApplication::processEvents();
    image = grabScreen();
    printed = !image.isNull() && printOnDefaultPrinter(image);
  }
  if (printed) return;
  if (image.isNull()) {
    MessageBox::error(&window, QStringLiteral("Es konnte keine Bildschirmkopie erstellt werden. "
                                              "Es wurde nichts gedruckt."));
    return;
  }
  offerPdf(window, image, screenCopyFileName(record));
}

}  // namespace velaro::ui
