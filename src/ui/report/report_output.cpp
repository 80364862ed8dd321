/*
 * Sends a finished report to a PDF file or a printer; both ways end in renderReport, so the pages
 * are the same. Saving goes through writeReportPdf, whose returned string is the reason for a
 * failure, with empty meaning success.
 */
#include "ui/report/report_output.h"

#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include "ui/common/message_box.h"
#include "ui/common/save_dialog.h"
#include "ui/common/wait_cursor.h"
#include "ui/common/write_failure.h"
#include "ui/report/report_builder.h"
#include "ui/report/report_pages.h"

namespace velaro::ui {

namespace {

// Dots per inch. It sets how finely positions are resolved, not the layout: renderReport scales by
// it, here to 1200 / 254, about 4.72 dots per page unit.
constexpr int kPdfResolution = 1200;

void tellFailure(QWidget* parent, const QString& path, const QString& reason) {
  // Both values go into one arg() call, so a "%2" inside the path is not taken for the placeholder
  // of the reason.
  MessageBox::error(
      parent, QStringLiteral("Der Bericht konnte nicht als %1 gespeichert werden.\n%2").arg(quotedPath(path), reason));
}

}  // namespace

QString writeReportPdf(const ReportContent& content, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return writeFailureReason(path, file.error());
  bool painted = false;
  {
    // The writer lives in its own scope so that it is finished with the file before the flush and
    // commit below.
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setTitle(reportTitle(content));
    writer.setCreator(content.program);
    painted = renderReport(content, writer);
  }
  // Without a commit the temporary file goes with `file`.
  if (!painted) return QStringLiteral("Die Seiten des Berichts konnten nicht erzeugt werden.");
  // The last buffered bytes are written here: commit() would rename the file even when they fail.
  if (!file.flush() || !file.commit()) return writeFailureReason(path, file.error());
  return {};
}

void saveReport(QWidget* parent, const ReportContent& content) {
  const QString path = SaveDialog::askPdf(parent, QStringLiteral("Bericht als PDF speichern"), content.fileName);
  // Without a path nothing is written and no message appears.
  if (path.isEmpty()) return;
  QString reason;
  {
    // The scope ends the hourglass before a message box can open.
    WaitCursor hourglass;
    reason = writeReportPdf(content, path);
  }
  if (!reason.isEmpty()) tellFailure(parent, path, reason);
}

void printReport(QWidget* parent, const ReportContent& content) {
  // Checked before the print dialog is created, since there would be nothing to choose in it.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    if (MessageBox::question(parent, QStringLiteral("Es ist kein Drucker verfügbar. Soll der Bericht stattdessen als "
                                                    "PDF-Datei gespeichert werden?")))
      saveReport(parent, content);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(reportTitle(content));
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Bericht drucken"));
  if (dialog.exec() != QDialog::Accepted) return;
  bool printed = false;
  {
    WaitCursor hourglass;
    printed = renderReport(content, printer);
  }
  if (!printed) MessageBox::error(parent, QStringLiteral("Der Bericht konnte nicht gedruckt werden."));
}

}  // namespace velaro::ui
