/*
 * Loads Qt's German catalogue and installs it for the application. The overload without a
 * directory supplies Qt's own translation folder and turns a failure into a warning, so the
 * program starts either way.
 */
#include "ui/common/toolkit_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/common/program_name.h"

namespace velaro::ui {

namespace {

const QString kCatalogue = QStringLiteral("qtbase_de");

}  // namespace

bool installToolkitGerman(QCoreApplication& app, const QString& directory) {
  // The translator must outlive this call, so the application owns it; one that fails is deleted
  // at once rather than kept until exit.
  auto* translator = new QTranslator(&app);
  if (translator->load(kCatalogue, directory) && QCoreApplication::installTranslator(translator)) return true;
  delete translator;
  return false;
}

void installToolkitGerman(QCoreApplication& app) {
  const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (installToolkitGerman(app, directory)) return;
  // arg() with three texts fills all places in one pass, so a "%1" inside the folder's path is
  // left alone.
  qWarning().noquote() << QStringLiteral(
                              "%1: Die deutschen Texte der Bedienelemente (%2.qm in %3) "
                              "konnten nicht geladen werden; Schaltflächen und Menüs erscheinen englisch.")
                              .arg(programName(), kCatalogue, QDir::toNativeSeparators(directory));
}

}  // namespace velaro::ui
