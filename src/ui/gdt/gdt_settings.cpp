/*
 * Loads the GDT exchange settings from a QSettings store and saves them back. Both directions
 * share the key constants below, so a value written under a key is found again on loading. Texts
 * that are absent take the values of a default-constructed gdt::Exchange, while an absent folder
 * stays empty, which switches the exchange off.
 */
#include "ui/gdt/gdt_settings.h"

#include <QSettings>

namespace velaro::ui {

namespace {

// Renaming a key leaves the value stored under the old name unread, and the default applies again.
const QString kFolder = QStringLiteral("GDT/exchangeFolder");
const QString kProgramId = QStringLiteral("GDT/programId");
const QString kPracticeId = QStringLiteral("GDT/practiceId");
const QString kProgramShort = QStringLiteral("GDT/programShortName");
const QString kPracticeShort = QStringLiteral("GDT/practiceShortName");
const QString kCharset = QStringLiteral("GDT/charset");
const QString kProcedureCode = QStringLiteral("GDT/procedureCode");

// The fallback counts only when the key is absent; a text saved as empty comes back empty.
std::string text(const QSettings& settings, const QString& key, const std::string& fallback) {
  return settings.value(key, QString::fromStdString(fallback)).toString().toStdString();
}

}  // namespace

// A character set the file does not name as 1, 2 or 3 is read as the default.
GdtSettings loadGdtSettings(const QSettings& settings) {
  const gdt::Exchange defaults;
  GdtSettings gdt;
  gdt.folder = settings.value(kFolder).toString();
  gdt.exchange.programId = text(settings, kProgramId, defaults.programId);
  gdt.exchange.practiceId = text(settings, kPracticeId, defaults.practiceId);
  gdt.exchange.programShort = text(settings, kProgramShort, defaults.programShort);
  gdt.exchange.practiceShort = text(settings, kPracticeShort, defaults.practiceShort);
  gdt.exchange.charset =
      gdt::charsetNamed(settings.value(kCharset).toString().toStdString()).value_or(defaults.charset);
  gdt.exchange.procedureCode = text(settings, kProcedureCode, defaults.procedureCode);
  return gdt;
}

void saveGdtSettings(QSettings& settings, const GdtSettings& gdt) {
  settings.setValue(kFolder, gdt.folder);
  settings.setValue(kProgramId, QString::fromStdString(gdt.exchange.programId));
  settings.setValue(kPracticeId, QString::fromStdString(gdt.exchange.practiceId));
  settings.setValue(kProgramShort, QString::fromStdString(gdt.exchange.programShort));
  settings.setValue(kPracticeShort, QString::fromStdString(gdt.exchange.practiceShort));
  // Stored as the enumerator's number, which loadGdtSettings passes to charsetNamed as text; the
  // enumerators must keep matching the digits accepted there.
  settings.setValue(kCharset, static_cast<int>(gdt.exchange.charset));
  settings.setValue(kProcedureCode, QString::fromStdString(gdt.exchange.procedureCode));
}

}  // namespace velaro::ui
