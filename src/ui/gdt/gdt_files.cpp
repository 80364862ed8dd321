/*
 * Does the file work of the exchange: reads a request, sets a refused one aside and writes the
 * answer. Failures come back as values, a German reason or, from keepRefusedRequest, an empty
 * name, and the caller shows the message.
 */
#include "ui/gdt/gdt_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "gdt/reader.h"
#include "ui/common/write_failure.h"

namespace velaro::ui {

namespace {

// Why a file could not be read: the toolkit's own reasons are English; these say the same in German.
QString readReason(QFileDevice::FileError error) {
  switch (error) {
    case QFileDevice::PermissionsError:
      return QStringLiteral("Der Zugriff ist nicht erlaubt.");
    case QFileDevice::ResourceError:
      return QStringLiteral("Der Speicherplatz reicht nicht aus.");
    case QFileDevice::OpenError:
      return QStringLiteral("Die Datei lässt sich nicht öffnen.");
    case QFileDevice::ReadError:
      return QStringLiteral("Die Datei lässt sich nicht lesen.");
    default:
      return QStringLiteral("Ein Fehler des Dateisystems ist aufgetreten.");
  }
}

}  // namespace

RequestBytes readRequestBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {{}, QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2").arg(path, readReason(file.error()))};
  // One byte over the limit is enough to tell a file that is too long from one that just fits,
  // without loading all of it.
  QByteArray bytes = file.read(static_cast<qint64>(gdt::kMaxFileBytes) + 1);
  // A failed read can look like an empty file, so the error state decides.
  if (file.error() != QFileDevice::NoError)
    return {{}, QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2").arg(path, readReason(file.error()))};
  return {bytes, {}};
}

QString keepRefusedRequest(const QString& path) {
  QString kept = path + QStringLiteral(".fehler");
  // Earlier refused files are kept: after a.gdt.fehler come a.gdt.2.fehler and a.gdt.3.fehler.
  for (int number = 2; QFileInfo::exists(kept); ++number) kept = path + QStringLiteral(".%1.fehler").arg(number);
  return QFile::rename(path, kept) ? kept : QString();
}

QString writeAnswerFile(const QString& path, const QByteArray& bytes) {
  // The bytes go to a temporary file that commit() moves into place, so no half-written answer
  // appears under the name and a failure leaves an earlier answer intact.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    return writeFailureReason(path, file.error());
  return {};
}

}  // namespace velaro::ui
