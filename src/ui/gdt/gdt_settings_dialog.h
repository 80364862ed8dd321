#pragma once

#include <QDialog>

#include "ui/gdt/gdt_settings.h"

class QComboBox;
class QLineEdit;

namespace velaro::ui {

// "Einstellungen › Praxissoftware (GDT)": the exchange folder, both sides' GDT ids and short
// names, the character set of the answer and the procedure code. OK takes the entries only when
// they can be used; otherwise a message says what is wrong and the dialog stays.
class GdtSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  GdtSettingsDialog(const GdtSettings& settings, QWidget* parent = nullptr);

  GdtSettings settings() const;
  void accept() override;

 private:
  QLineEdit* addLine(const QString& objectName, const QString& label, const std::string& text, int length);
  void chooseFolder();

  QLineEdit* folder_;
  QLineEdit* programId_;
  QLineEdit* programShort_;
  QLineEdit* practiceId_;
  QLineEdit* practiceShort_;
  QComboBox* charset_;
  QLineEdit* procedureCode_;
};

}  // namespace velaro::ui
