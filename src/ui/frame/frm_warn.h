#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace velaro::ui {

class TextBox;

// One of the three warning windows: a red or blue text and, for frmWarn and frmWarn2, the
// do-not-show-again check box drawn over the text's lower part.
class WarningWindow : public QWidget {
  Q_OBJECT

 public:
  struct Design {
    QString windowName;   // frmWarn, frmWarn2, frmWarn3
    QString suffix;       // of txtWarn... and chkWarn...
    QRect twipsGeometry;  // place and outer size of the window
    int textHeightTwips;
    QColor textColour;
    bool withCheckBox;
  };

  explicit WarningWindow(const Design& design, QWidget* parent = nullptr);

  QRect twipsGeometry() const { return twipsGeometry_; }
  void setText(const QString& crlfText);

 signals:
  void textClicked();
  void checkClicked();

 private:
  void addCheckBox(const QString& suffix);

  QRect twipsGeometry_;
  TextBox* text_;
};

WarningWindow* createFrmWarn();   // the limit warning
WarningWindow* createFrmWarn2();  // the instructions for "Labile Esotropie"
WarningWindow* createFrmWarn3();  // too many recti; the engine composes its text

}  // namespace velaro::ui
