/*
 * Asks where to save a file and returns the path with its suffix, or an empty string on cancel.
 * askPdf is askFile with fixed PDF values; askFile proposes a path in the documents folder and
 * takes the answer from the installed chooser or else from the dialog. proposedFileName stands
 * apart and only builds a name.
 */
#include "ui/common/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace velaro::ui {

namespace {

SaveDialog::Chooser& chooser() {
  static SaveDialog::Chooser c;
  return c;
}

QString documentsFolder() {
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return docs.isEmpty() ? QDir::homePath() : docs;
}

QString runDialog(QWidget* parent, const QString& title, const QString& proposedPath, const QString& filter) {
  // The toolkit's own dialog, which speaks the program's German; a desktop's follows the desktop.
  const QString chosen =
      QFileDialog::getSaveFileName(parent, title, proposedPath, filter, nullptr, QFileDialog::DontUseNativeDialog);
  // Without a window manager the closed dialog leaves no window active, and its shortcuts would not act.
  if (parent) parent->window()->activateWindow();
  return chosen;
}

}  // namespace

QString SaveDialog::askPdf(QWidget* parent, const QString& title, const QString& fileName) {
  return askFile(parent, title, fileName, QStringLiteral("PDF-Dateien (*.pdf)"), QStringLiteral(".pdf"));
}

QString SaveDialog::askFile(QWidget* parent, const QString& title, const QString& fileName, const QString& filter,
                            const QString& suffix) {
  const QString proposed = QDir(documentsFolder()).filePath(fileName);
  const QString chosen = chooser() ? chooser()(title, proposed) : runDialog(parent, title, proposed, filter);
  // Cancel must be caught before the suffix is added, or the empty answer would become the path
  // ".pdf".
  return chosen.isEmpty() ? QString() : withSuffix(chosen, suffix);
}

void SaveDialog::setChooser(Chooser c) { chooser() = std::move(c); }

void SaveDialog::clearChooser() { chooser() = {}; }

QString withSuffix(const QString& path, const QString& suffix) {
  // "Plan.PDF" stays as it is, while "Befund_01.02" becomes "Befund_01.02.pdf".
  return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

QString proposedFileName(const QStringList& parts, const QString& suffix) {
  static const QRegularExpression unsafe(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])"));
  QStringList kept;
  for (const QString& part : parts) {
    // Trimming comes first, so blanks and tabs at the ends vanish instead of turning into "_".
    // {"A/B", " ", "C"} gives "A_B_C.pdf"; with no part left, only the suffix remains.
    QString clean = part.trimmed();
    clean.replace(unsafe, QStringLiteral("_"));
    if (!clean.isEmpty()) kept << clean;
  }
  return kept.join(QLatin1Char('_')) + suffix;
}

}  // namespace velaro::ui
