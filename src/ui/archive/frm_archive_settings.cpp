/*
 * Lets the user pick where the archive lives, a local file or a PostgreSQL server, and hands the
 * choice back as an ArchiveLocation. The constructor builds the fields, puts the given location
 * into them through showLocation() and only then connects the buttons. From there the widgets hold
 * the state: enableFields() follows the radio buttons, and chosen() reads the fields afresh when
 * OK is clicked. The widget itself neither stores the location nor closes; it only emits accepted
 * or cancelled, and its owner acts on them.
 */
#include "ui/archive/frm_archive_settings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/common/program_name.h"

namespace velaro::ui {

namespace {

// libpq's modes in their order, with what each means for the surgeon choosing it.
const QStringList kTlsLabels = {QStringLiteral("aus (disable)"), QStringLiteral("wenn möglich (prefer)"),
                                QStringLiteral("immer (require)"),
                                QStringLiteral("immer, Zertifikat prüfen (verify-ca)"),
                                QStringLiteral("immer, Zertifikat und Servername prüfen (verify-full)")};

// Returns the widget it was given, with its own type, so that a member can be created and named in
// one expression of the constructor's initializer list.
template <typename Widget>
Widget* named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

// The order in the body matters: the port's range and the TLS entries must be there before
// showLocation() sets values in them, and the default file must be entered before it, since
// showLocation() overwrites that text only for a local location.
FrmArchiveSettings::FrmArchiveSettings(const archive::ArchiveLocation& current, const QString& defaultFile,
                                       QWidget* parent)
    : QWidget(parent),
      localFile_(named(new QRadioButton(QStringLiteral("&Lokale Datei"), this), QStringLiteral("optLocalFile"))),
      server_(named(new QRadioButton(QStringLiteral("&Server (PostgreSQL)"), this), QStringLiteral("optServer"))),
      file_(named(new QLineEdit(this), QStringLiteral("txtArchiveFile"))),
      host_(named(new QLineEdit(this), QStringLiteral("txtHost"))),
      port_(named(new QSpinBox(this), QStringLiteral("spnPort"))),
      database_(named(new QLineEdit(this), QStringLiteral("txtDatabase"))),
      user_(named(new QLineEdit(this), QStringLiteral("txtUser"))),
      tls_(named(new QComboBox(this), QStringLiteral("cboTls"))) {
  setObjectName(QStringLiteral("frmArchiveSettings"));
  setWindowTitle(programName() + QStringLiteral(": Archiv"));
  port_->setRange(1, 65535);
  tls_->addItems(kTlsLabels);
  auto* defaultNote = new QLabel(QStringLiteral("Voreinstellung: %1").arg(defaultFile), this);
  defaultNote->setObjectName(QStringLiteral("lblDefaultFile"));
  defaultNote->setWordWrap(true);
  auto* passwordNote = new QLabel(QStringLiteral("Ein Passwort speichert das Programm nicht: Es gilt die "
                                                 "Passwortdatei von libpq (~/.pgpass) oder die Anmeldung, die "
                                                 "der Server selbst vorsieht."),
                                  this);
  passwordNote->setObjectName(QStringLiteral("lblPasswordNote"));
  passwordNote->setWordWrap(true);

  auto* serverFields = new QFormLayout;
  serverFields->addRow(QStringLiteral("&Host:"), host_);
  serverFields->addRow(QStringLiteral("&Port:"), port_);
  serverFields->addRow(QStringLiteral("&Datenbank:"), database_);
  serverFields->addRow(QStringLiteral("&Benutzer:"), user_);
  serverFields->addRow(QStringLiteral("&TLS:"), tls_);
  auto* ok = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOK"));
  auto* cancel = named(new QPushButton(QStringLiteral("Abbrechen"), this), QStringLiteral("cmdCancel"));
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(localFile_);
  layout->addWidget(file_);
  layout->addWidget(defaultNote);
  layout->addSpacing(8);
  layout->addWidget(server_);
  layout->addLayout(serverFields);
  layout->addWidget(passwordNote);
  layout->addStretch();
  layout->addLayout(buttons);
  // The height comes from the finished layout, so this has to follow the last widget added.
  resize(480, sizeHint().height());

  // With a server as the current location, the disabled file field keeps this default, and it is
  // there as a proposal if the user switches to the local file.
  file_->setText(defaultFile);
  showLocation(current);
  // One connection covers both directions: radio buttons with the same parent exclude each other,
  // so choosing the server also toggles localFile_.
  connect(localFile_, &QRadioButton::toggled, this, &FrmArchiveSettings::enableFields);
  // The fields are read at the moment of the click, so the signal carries the last edits.
  connect(ok, &QPushButton::clicked, this, [this] { emit accepted(chosen()); });
  connect(cancel, &QPushButton::clicked, this, &FrmArchiveSettings::cancelled);
}

// Fills the server fields for a local location too, from whatever its server part holds, so that
// switching over shows those values. The file field is left alone for a server location.
void FrmArchiveSettings::showLocation(const archive::ArchiveLocation& location) {
  const bool local = location.kind == archive::ArchiveLocation::Kind::LocalFile;
  (local ? localFile_ : server_)->setChecked(true);
  if (local) file_->setText(location.file);
  host_->setText(location.server.host);
  // The spin box clamps to its range of 1 to 65535, so a stored port of 0 would show, and be
  // returned by chosen(), as 1.
  port_->setValue(location.server.port);
  database_->setText(location.server.database);
  user_->setText(location.server.user);
  // The TLS mode's numeric value serves as the index of its label, so kTlsLabels must keep the
  // order of archive::TlsMode; chosen() casts the index back the same way.
  tls_->setCurrentIndex(static_cast<int>(location.server.tls));
  // Called directly because the radio button emits toggled only on a change, and during
  // construction nothing is connected to it yet.
  enableFields();
}

void FrmArchiveSettings::enableFields() {
  const bool local = localFile_->isChecked();
  file_->setEnabled(local);
  // The element type is spelled out because the pointers have different types, from which a bare
  // braced list could not deduce a common one.
  for (QWidget* field : std::initializer_list<QWidget*>{host_, port_, database_, user_, tls_})
    field->setEnabled(!local);
}

// Only the selected kind's fields go into the result; what stands in the disabled ones is dropped.
// Surrounding spaces are trimmed from each text.
archive::ArchiveLocation FrmArchiveSettings::chosen() const {
  if (localFile_->isChecked()) return archive::ArchiveLocation::localFile(file_->text().trimmed());
  return archive::ArchiveLocation::onServer({host_->text().trimmed(), port_->value(), database_->text().trimmed(),
                                             user_->text().trimmed(),
                                             static_cast<archive::TlsMode>(tls_->currentIndex())});
}

}  // namespace velaro::ui
