/*
 * Builds the form for the GDT settings, fills it from the settings passed in and reads the entries
 * back on request. The widgets hold the state while the dialog is open: settings() assembles a
 * fresh value from them, and accept() checks that value before it lets the dialog close. The
 * caller reads settings() after an accepted dialog; nothing is stored here.
 */
#include "ui/gdt/gdt_settings_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/message_box.h"
#include "ui/common/program_name.h"

namespace velaro::ui {

namespace {

QLineEdit* lineEdit(QWidget* parent, const QString& objectName, const QString& text, int length) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(objectName);
  // Set after the text, the limit also shortens a longer stored value: with a limit of 8, an entry
  // of 11 characters opens with its first 8.
  edit->setMaxLength(length);
  return edit;
}

QDialogButtonBox* okAndCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(dialog);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("cmdOK"));
  buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("cmdCancel"));
  // QDialog::accept is virtual, so OK reaches the checks in GdtSettingsDialog::accept.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

GdtSettingsDialog::GdtSettingsDialog(const GdtSettings& settings, QWidget* parent)
    : QDialog(parent),
      folder_(lineEdit(this, QStringLiteral("txtGdtFolder"), settings.folder, 32767)),
      charset_(new QComboBox(this)) {
  setObjectName(QStringLiteral("frmGdtSettings"));
  setWindowTitle(QStringLiteral("Praxissoftware (GDT) – ") + programName());
  // The form has to be the dialog's layout before the first addLine call, which fetches it through
  // layout().
  auto* form = new QFormLayout(this);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_);
  auto* browse = new QPushButton(QStringLiteral("&Durchsuchen …"), this);
  browse->setObjectName(QStringLiteral("cmdGdtFolder"));
  connect(browse, &QPushButton::clicked, this, &GdtSettingsDialog::chooseFolder);
  folderRow->addWidget(browse);
  form->addRow(QStringLiteral("&Austauschordner:"), folderRow);
  const gdt::Exchange& exchange = settings.exchange;
  programId_ = addLine(QStringLiteral("txtGdtProgramId"), QStringLiteral("GDT-Kennung dieses &Programms:"),
                       exchange.programId, 8);
  programShort_ = addLine(QStringLiteral("txtGdtProgramShort"), QStringLiteral("&Kurzname dieses Programms:"),
                          exchange.programShort, 4);
  practiceId_ = addLine(QStringLiteral("txtGdtPracticeId"), QStringLiteral("GDT-Kennung der Pra&xissoftware:"),
                        exchange.practiceId, 8);
  practiceShort_ = addLine(QStringLiteral("txtGdtPracticeShort"), QStringLiteral("K&urzname der Praxissoftware:"),
                           exchange.practiceShort, 4);
  charset_->setObjectName(QStringLiteral("cboGdtCharset"));
  // Each item carries its enumerator's number as data, so selecting and reading back do not depend
  // on the order of the items.
  for (gdt::Charset charset : {gdt::Charset::German7Bit, gdt::Charset::Cp437, gdt::Charset::Latin1})
    charset_->addItem(QString::fromUtf8(gdt::charsetTitle(charset)), static_cast<int>(charset));
  charset_->setCurrentIndex(charset_->findData(static_cast<int>(exchange.charset)));
  form->addRow(QStringLiteral("&Zeichensatz der Antwort:"), charset_);
  procedureCode_ = addLine(QStringLiteral("txtGdtProcedureCode"), QStringLiteral("&Gerätekennung (8402):"),
                           exchange.procedureCode, 6);
  form->addRow(okAndCancel(this));
}

QLineEdit* GdtSettingsDialog::addLine(const QString& objectName, const QString& label, const std::string& text,
                                      int length) {
  QLineEdit* edit = lineEdit(this, objectName, QString::fromStdString(text), length);
  // The cast holds because the constructor installs a QFormLayout; another kind of layout would
  // make it undefined behaviour.
  static_cast<QFormLayout*>(layout())->addRow(label, edit);
  return edit;
}

// The values fill gdt::Exchange by position: both ids come before both short names, unlike in the
// form. Reordering the members there without changing this list would swap texts without a
// compiler error.
GdtSettings GdtSettingsDialog::settings() const {
  auto text = [](const QLineEdit* edit) { return edit->text().trimmed().toStdString(); };
  return {folder_->text().trimmed(),
          {text(programId_), text(practiceId_), text(programShort_), text(practiceShort_),
           static_cast<gdt::Charset>(charset_->currentData().toInt()), text(procedureCode_)}};
}

// The exchange values are checked first and the folder after them, so one message appears at a
// time. An empty folder passes, because it means that nothing is exchanged. A refusal returns
// before QDialog::accept, which keeps the dialog and its entries open.
void GdtSettingsDialog::accept() {
  const GdtSettings chosen = settings();
  QString refusal = QString::fromStdString(gdt::exchangeRefusal(chosen.exchange));
  if (refusal.isEmpty() && !chosen.folder.isEmpty() && !QDir(chosen.folder).exists())
    refusal = QStringLiteral("Der Austauschordner „%1“ ist nicht vorhanden.").arg(chosen.folder);
  if (!refusal.isEmpty()) return MessageBox::information(this, refusal);
  QDialog::accept();
}

void GdtSettingsDialog::chooseFolder() {
  const QString chosen =
      QFileDialog::getExistingDirectory(this, QStringLiteral("Austauschordner wählen"), folder_->text(),
                                        QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
  // A cancelled selection returns an empty string and leaves the entered folder as it was.
  if (!chosen.isEmpty()) folder_->setText(QDir::toNativeSeparators(chosen));
}

}  // namespace velaro::ui
