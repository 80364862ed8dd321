#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "archive/archive.h"
#include "archive/archive_settings.h"
#include "ui/common/message_box.h"
#include "ui/common/save_dialog.h"
#include "ui/entry/frm_in_out.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"

// The program's settings and data folders in a folder of the test's own, set before the application
// starts, so that no test reads or writes the user's real archive or settings.
#define VELARO_ARCHIVE_TEST_MAIN(TestClass)                          \
  int main(int argc, char** argv) {                                  \
    QTemporaryDir home;                                              \
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());  \
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());      \
    QApplication app(argc, argv);                                    \
    QApplication::setApplicationName(QStringLiteral("VELARO 2007")); \
    TestClass test;                                                  \
    return QTest::qExec(&test, argc, argv);                          \
  }

// Typing letter by letter, umlauts too (QTest's own key clicks take ASCII only).
inline void typeText(QWidget* widget, const QString& text) {
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A session past the disclaimer on an archive file of its own; its messages collected, questions
// answered yes until `answerQuestions` says otherwise.
struct ArchiveSessionFixture {
  QTemporaryDir folder;
  QString file = folder.filePath(QStringLiteral("archiv.sqlite"));
  velaro::ui::Session session;
  QStringList messages;
  QStringList errors;  // the messages told with the error icon
  velaro::ui::FrmMDIVelaro* frame = nullptr;

  ArchiveSessionFixture() {
    velaro::archive::storeArchiveLocation(*velaro::archive::programSettings(),
                                          velaro::archive::ArchiveLocation::localFile(file));
    answerQuestions(true);
    session.start();
    QTest::mouseClick(session.splash()->findChild<QWidget*>(QStringLiteral("lblKeyPress")), Qt::LeftButton);
    frame = session.frame();
    QVERIFY(QTest::qWaitForWindowActive(frame));
  }
  ~ArchiveSessionFixture() {
    velaro::ui::MessageBox::clearAnswerer();
    velaro::ui::SaveDialog::clearChooser();
  }
  ArchiveSessionFixture(const ArchiveSessionFixture&) = delete;
  ArchiveSessionFixture& operator=(const ArchiveSessionFixture&) = delete;

  void answerQuestions(bool yes) {
    using Kind = velaro::ui::MessageBox::Kind;
    velaro::ui::MessageBox::setAnswerer(
        [this](Kind kind, const QString&, const QString& text) {
          messages << text;
          if (kind == Kind::Error) errors << text;
        },
        yes);
  }
  std::unique_ptr<velaro::archive::Archive> archive() const {
    return std::make_unique<velaro::archive::Archive>(velaro::archive::ArchiveLocation::localFile(file));
  }
  velaro::ui::FrmInOut* form() const { return frame->findChild<velaro::ui::FrmInOut*>(); }
  void menu(const char* entry) const { frame->findChild<QAction*>(QString::fromLatin1(entry))->trigger(); }

  template <typename Window = QWidget>
  Window* window(const char* name) const {
    return frame->findChild<Window*>(QString::fromLatin1(name));
  }
  template <typename Widget>
  Widget* in(const char* window, const char* name) const {
    QWidget* w = this->window(window);
    return w ? w->findChild<Widget*>(QString::fromLatin1(name)) : nullptr;
  }
  void click(const char* window, const char* button) const {
    QPushButton* b = in<QPushButton>(window, button);
    QVERIFY2(b && b->isEnabled(), button);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void typeInto(const char* box, const QString& text) const {
    auto* edit = form()->findChild<QLineEdit*>(QString::fromLatin1(box));
    edit->setFocus();
    edit->selectAll();
    typeText(edit, text);
  }
  void clickForm(const char* button) const {
    QTest::mouseClick(form()->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  }
  QString archiveEntry() const {
    auto* label = frame->findChild<QLabel*>(QStringLiteral("lblArchiveEntry"));
    return label ? label->text() : QString();
  }

  // Under a real X server and with VELARO_SHOT_DIR set: the whole screen as the user sees it, the
  // window `front` in front.
  void shoot(const QString& name, const char* front) const {
    const QString dir = qEnvironmentVariable("VELARO_SHOT_DIR");
    if (dir.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    if (auto* child = qobject_cast<QMdiSubWindow*>(window(front)->parentWidget())) frame->bringToFront(child);
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name + ".png");
  }
};

// A table's cell text.
inline QString cell(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item ? item->text() : QString();
}
