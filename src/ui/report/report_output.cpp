/*
 * Sends a finished report to a PDF file or a printer and tells the user when that fails. Both ways
 * paint through renderReport. saveReport asks for a path, lets writeReportPdf do the work and
 * shows the reason it returns, an empty string standing for success; printReport falls back on
 * saveReport when there is no printer. In both, the wait cursor lives in an inner block that ends
 * before a message box can open.
 */
#include "ui/report/report_output.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include "ui/common/message_box.h"
#include "ui/common/save_dialog.h"
#include "ui/common/wait_cursor.h"
#include "ui/report/report_builder.h"
#include "ui/report/report_pages.h"

namespace velaro::ui {

namespace {

constexpr int kPdfResolution = 1200;

QString quoted(const QString& path) { return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path)); }

// The nearest folder of `path` that exists, or the file that stands where a folder should be.
QFileInfo nearestExisting(const QString& path) {
  QFileInfo info(path);
  // Climbs one folder at a time: if only /a exists, /a/b/c leads to /a/b and then to /a. The last
  // condition stops at a path that is its own parent, so the loop ends even when nothing on the
  // way exists.
  while (!info.exists() && !info.isRoot() && info.absolutePath() != info.absoluteFilePath())
    info = QFileInfo(info.absolutePath());
  return info;
}

// Looks at the file system after the failure to find a cause the user can act on. The order
// matters: the tests on the folder's and the file's permissions make sense only once the folder is
// known to exist and the target is known not to be a folder.
QString reasonWhy(const QSaveFile& file, const QString& path) {
  const QFileInfo target(path);
  const QFileInfo folder(target.absolutePath());
  QString reason;
  if (target.isDir()) {
    reason = QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner.");
  } else if (!folder.isDir()) {
    // Separates a missing folder from a file standing in its place: for /a/b/x.pdf where /a is a
    // file, the search ends at /a and the message names /a.
    const QFileInfo existing = nearestExisting(folder.absoluteFilePath());
    reason = existing.isDir()
                 ? QStringLiteral("Der Ordner %1 existiert nicht.").arg(quoted(folder.absoluteFilePath()))
                 : QStringLiteral("%1 ist eine Datei, kein Ordner.").arg(quoted(existing.absoluteFilePath()));
  } else if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError) {
    reason = QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden. Ist der Datenträger voll?");
  } else if (!folder.isWritable()) {
    reason = QStringLiteral("Sie dürfen im Ordner %1 keine Dateien anlegen.").arg(quoted(folder.absoluteFilePath()));
  } else if (target.exists() && !target.isWritable()) {
    reason = QStringLiteral("Die vorhandene Datei ist schreibgeschützt.");
  } else {
    reason = QStringLiteral("Die Datei konnte nicht geschrieben werden.");
  }
  // The reason above is inferred, so the system's own message is added in every case.
  return reason + QStringLiteral(" (Meldung des Systems: %1)").arg(file.errorString());
}

void tellFailure(QWidget* parent, const QString& path, const QString& reason) {
  MessageBox::information(
      parent, QStringLiteral("Der Bericht konnte nicht als %1 gespeichert werden.\n%2").arg(quoted(path), reason));
}

}  // namespace

QString writeReportPdf(const ReportContent& content, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return reasonWhy(file, path);
  bool painted = false;
  {
    // The inner block destroys the writer before the file is flushed and committed, so it cannot
    // touch the file afterwards.
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setTitle(QStringLiteral("Befundbericht ") + content.name);
    writer.setCreator(content.program);
    painted = renderReport(content, writer);
  }
  // Without a commit the temporary file goes with `file`.
  if (!painted) return QStringLiteral("Die Seiten des Berichts konnten nicht erzeugt werden.");
  // The last buffered bytes are written here: commit() would rename the file even when they fail.
  if (!file.flush() || !file.commit()) return reasonWhy(file, path);
  return {};
}

void saveReport(QWidget* parent, const ReportContent& content) {
  const QString path = SaveDialog::askPdf(parent, QStringLiteral("Bericht als PDF speichern"), reportFileName(content));
  // An empty path ends the action without a message.
  if (path.isEmpty()) return;
  QString reason;
  {
    WaitCursor hourglass;
    reason = writeReportPdf(content, path);
  }
  if (!reason.isEmpty()) tellFailure(parent, path, reason);
}

void printReport(QWidget* parent, const ReportContent& content) {
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    if (MessageBox::question(parent, QStringLiteral("Es ist kein Drucker verfügbar. Soll der Bericht stattdessen als "
                                                    "PDF-Datei gespeichert werden?")))
      saveReport(parent, content);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Befundbericht ") + content.name);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Bericht drucken"));
  // The dialog stores its choices in `printer`, the same object painted on below. Anything but
  // acceptance returns silently, before a page is started.
  if (dialog.exec() != QDialog::Accepted) return;
  bool printed = false;
  {
    WaitCursor hourglass;
    // renderReport sets A4 portrait itself, so a paper size or orientation picked in the dialog
    // does not survive.
    printed = renderReport(content, printer);
  }
  if (!printed) MessageBox::information(parent, QStringLiteral("Der Bericht konnte nicht gedruckt werden."));
}

}  // namespace velaro::ui
