#pragma once

#include <QLineEdit>
#include <QTest>
#include <QWidget>

// How the end-to-end tests reach the program's controls and type into them.
namespace e2e {

template <typename Control>
Control* control(QWidget* window, const char* name) {
  auto* found = window->findChild<Control*>(QString::fromLatin1(name));
  if (!found) qFatal("control %s not found", name);
  return found;
}

// Clicks into the box, deletes its text and types the new one, as the surgeon would.
inline void typeInto(QWidget* form, const char* name, const QString& text) {
  auto* box = control<QLineEdit>(form, name);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_End);
  while (!box->text().isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
}

}  // namespace e2e
