#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velaro::ui {

// The program's dialog for saving a file, shared by the screen printout, the report and the audit's exports.
// Tests install a chooser so that no dialog ever blocks them.
class SaveDialog {
 public:
  // Receives the dialog's title and the proposed path; returns the chosen path, empty for cancel.
  using Chooser = std::function<QString(const QString& title, const QString& proposedPath)>;

  // Asks for a PDF file, proposing `fileName` in the user's documents folder. Returns the chosen
  // path with ".pdf" added when the name does not end in it, or an empty string when cancelled.
  static QString askPdf(QWidget* parent, const QString& title, const QString& fileName);
  // Asks for any file, proposing `fileName` in the user's documents folder; `filter` as the toolkit's
  // file dialog takes it ("Archivdateien (*.sqlite)"), `suffix` added when the name lacks it.
  static QString askFile(QWidget* parent, const QString& title, const QString& fileName, const QString& filter,
                         const QString& suffix);

  static void setChooser(Chooser chooser);
  static void clearChooser();
};

// The path with `suffix` (".pdf", ".sqlite") appended unless it ends in it (any case); a dot elsewhere,
// as in the date of "Befundbericht_Müller_01.02.2026", is no extension.
QString withSuffix(const QString& path, const QString& suffix);

// A file name built from parts, with characters that no file system takes replaced by "_", e.g.
// "Befundbericht_Müller_01.02.2026.pdf" from {"Befundbericht", "Müller", "01.02.2026"}; empty parts
// are left out; `suffix` ends it.
QString proposedFileName(const QStringList& parts, const QString& suffix = QStringLiteral(".pdf"));

}  // namespace velaro::ui
