/*
 * Saves an audit table as CSV or a widget's picture as PNG to a file the user picks. Both exports
 * go the same way: ask for the path, write through QSaveFile, and report a failure with the reason
 * taken from the file's error.
 */
#include "ui/audit/audit_export.h"

#include <QDir>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

#include "ui/common/message_box.h"
#include "ui/common/save_dialog.h"
#include "ui/common/write_failure.h"

namespace velaro::ui {

namespace {

void tellFailure(QWidget* parent, const QString& path, QFileDevice::FileError error) {
  MessageBox::error(parent, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden. %2")
                                .arg(QDir::toNativeSeparators(path), writeFailureReason(path, error)));
}

}  // namespace

// The byte count is compared because a short write counts as a failure too. QSaveFile writes to a
// temporary file and replaces the target only in commit(), so when an earlier step fails the chain
// stops there and an existing file keeps its content.
void exportCsv(QWidget* parent, const audit::CsvTable& table, const QString& name) {
  const QString path = SaveDialog::askFile(parent, QStringLiteral("Als CSV speichern"), name + QStringLiteral(".csv"),
                                           QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral(".csv"));
  if (path.isEmpty()) return;
  const std::string bytes = audit::writeCsv(table);
  QSaveFile file(path);
  const bool written =
      file.open(QIODevice::WriteOnly) &&
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) && file.commit();
  if (!written) tellFailure(parent, path, file.error());
}

// The picture is taken after the dialog has closed, at the size the widget then has on screen.
void exportPng(QWidget* parent, QWidget* view, const QString& name) {
  const QString path = SaveDialog::askFile(parent, QStringLiteral("Als PNG speichern"), name + QStringLiteral(".png"),
                                           QStringLiteral("PNG-Bilder (*.png)"), QStringLiteral(".png"));
  if (path.isEmpty()) return;
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) && view->grab().save(&file, "PNG") && file.commit();
  if (!written) tellFailure(parent, path, file.error());
}

}  // namespace velaro::ui
