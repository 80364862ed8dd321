#pragma once

#include <QWidget>

#include "archive/archive_values.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace velaro::ui {

// "Einstellungen › Archiv": a local file or a clinic's server. No password field: libpq's password file
// or the server's own authentication serves.
class FrmArchiveSettings : public QWidget {
  Q_OBJECT

 public:
  FrmArchiveSettings(const archive::ArchiveLocation& current, const QString& defaultFile, QWidget* parent = nullptr);

  archive::ArchiveLocation chosen() const;

 signals:
  void accepted(const velaro::archive::ArchiveLocation& location);
  void cancelled();

 private:
  void showLocation(const archive::ArchiveLocation& location);
  void enableFields();

  QRadioButton* localFile_;
  QRadioButton* server_;
  QLineEdit* file_;
  QLineEdit* host_;
  QSpinBox* port_;
  QLineEdit* database_;
  QLineEdit* user_;
  QComboBox* tls_;
};

}  // namespace velaro::ui
