#pragma once

#include <QWidget>

namespace velaro::ui {

// The disclaimer: a stand-alone window without title bar at the top-left corner of the screen.
class FrmSplash : public QWidget {
  Q_OBJECT

 public:
  explicit FrmSplash(QWidget* parent = nullptr);

 signals:
  // The acknowledgement label was clicked, or Enter or Space pressed on it.
  void acknowledged();
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildHeading(QWidget* client);
  void buildCredits(QWidget* client);
  void buildDisclaimer(QWidget* client);
  void buildFooter(QWidget* client);
};

}  // namespace velaro::ui
