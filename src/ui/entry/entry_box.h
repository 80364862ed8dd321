#pragma once

#include <QClipboard>
#include <QLineEdit>

#include "ui/entry/box_table.h"

namespace velaro::ui {

class EntryBox;

// The window's answers to the events of its input boxes.
class BoxEvents {
 public:
  virtual ~BoxEvents() = default;
  // Returns false when the key must not take its usual effect.
  virtual bool keyTyped(EntryBox& box, QChar key) = 0;
  virtual void focusArrived(EntryBox& box) = 0;
  virtual void focusLeft(EntryBox& box) = 0;
  virtual void doubleClicked(EntryBox& box) = 0;
};

// A single-line input box that reports typed characters before inserting them, focus changes and
// double clicks to its window.
class EntryBox : public QLineEdit {
  Q_OBJECT

 public:
  EntryBox(const BoxSpec& spec, BoxEvents& events, QWidget* parent);

  const BoxSpec& spec() const { return spec_; }
  // The window stops listening while it is being torn down.
  void stopReporting() { events_ = nullptr; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void pasteVisible(QClipboard::Mode mode);

  const BoxSpec& spec_;
  BoxEvents* events_;
};

}  // namespace velaro::ui
