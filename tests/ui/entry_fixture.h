#pragma once

#include <QStringList>
#include <QtTest>
#include <memory>

#include "ui/common/app_state.h"
#include "ui/common/message_box.h"
#include "ui/common/window_host.h"
#include "ui/entry/frm_in_out.h"

// Records what the working window asks of the frame, in order.
struct FakeHost : velaro::ui::WindowHost {
  QStringList calls;
  void openLimitWarning() override { calls << "limit"; }
  void openLabETWarning() override { calls << "labET"; }
  void openRectiWarning(const QString& text) override { calls << "recti:" + text; }
  void closeWarnings() override { calls << "close"; }
  void closeAuxiliaryWindows() override { calls << "aux"; }
  void endProgram() override { calls << "end"; }
};

// A fresh working window, shown; every message it shows is answered and collected in `messages`.
inline std::unique_ptr<velaro::ui::FrmInOut> openForm(velaro::ui::AppState& state, FakeHost& host,
                                                      QStringList& messages) {
  messages.clear();
  velaro::ui::MessageBox::setAnswerer([&messages](const QString& title, const QString& text) {
    QCOMPARE(title, QStringLiteral("VELARO 2007"));
    messages << text;
  });
  host.calls.clear();
  auto form = std::make_unique<velaro::ui::FrmInOut>(state, host);
  form->show();
  form->activateWindow();
  return form;
}

// The window each working-window test starts from and what it reports; the tests' init() and
// cleanup() only call openWindow() and closeWindow().
struct EntryWindow {
  std::unique_ptr<velaro::ui::AppState> state;
  FakeHost host;
  std::unique_ptr<velaro::ui::FrmInOut> form;
  QStringList messages;

  // A fresh window on a fresh state; false when it never became active.
  bool openWindow() {
    state = std::make_unique<velaro::ui::AppState>();
    form = openForm(*state, host, messages);
    return QTest::qWaitForWindowActive(form.get());
  }

  void closeWindow() {
    form.reset();
    velaro::ui::MessageBox::clearAnswerer();
  }
};
