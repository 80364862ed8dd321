#pragma once

#include <QObject>

class QAbstractButton;
class QKeySequence;
class QMdiArea;

namespace velaro::ui {

// When an access key belongs both to a menu of the frame and to a command button of the active
// child window ("&Information" and "&Indikation"), the button takes it; the menu stays reachable
// by Alt or F10 and the arrow keys. A key shared by several buttons of the window stays the window's.
class CommandMnemonics : public QObject {
 public:
  explicit CommandMnemonics(QMdiArea* area);
  ~CommandMnemonics() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractButton* activeChildButton(const QKeySequence& key) const;

  QMdiArea* area_;
};

}  // namespace velaro::ui
