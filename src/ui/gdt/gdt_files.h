#pragma once

#include <QByteArray>
#include <QString>

// The exchange folder's files: each failure comes back as a German sentence, never swallowed.
namespace velaro::ui {

struct RequestBytes {
  QByteArray bytes;  // one byte beyond the codec's limit at most, so that a larger file is refused as such
  QString failure;   // empty when read
};

RequestBytes readRequestBytes(const QString& path);

// A refused request kept for the administrator beside its name with ".fehler", never overwriting an
// earlier one; the new path, or empty when the file could not be renamed.
QString keepRefusedRequest(const QString& path);

// Written to a temporary file in the same folder and renamed, so the practice software never reads
// half a file; the German failure, or empty.
QString writeAnswerFile(const QString& path, const QByteArray& bytes);

}  // namespace velaro::ui
