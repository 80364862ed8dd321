// The working window's texts at the sizes of the drawing, and sharp at any scale factor.
#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QtTest>
#include <cstdlib>

#include "entry_fixture.h"
#include "ui/common/fonts.h"

using namespace velaro::ui;

namespace {

QString shownText(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text().remove(QLatin1Char('&'));
  return {};
}

const QWidget* showing(const QWidget& window, const QString& text) {
  for (const QWidget* control : window.findChildren<QWidget*>())
    if (shownText(control) == text) return control;
  return nullptr;
}

}  // namespace

class FormFontsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { loadVelaroFonts(); }

  // Widths in pixels as the drawing of frmInOut measures them (9.75 pt headings and command buttons);
  // the drawing's stand-in face differs from Tahoma by up to 4 pixels. The bitmap face's one size,
  // 8.25 pt, makes them 93, 87, 56, 46 and 58.
  void headingsAndCommandsHaveTheDrawingsWidths_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("drawing");
    QTest::newRow("heading Objektive Winkel") << QStringLiteral("Objektive Winkel [°]") << 111;
    QTest::newRow("heading Achsenlänge") << QStringLiteral("Achsenlänge [mm]") << 106;
    QTest::newRow("heading Kopfhaltung") << QStringLiteral("Kopfhaltung") << 67;
    QTest::newRow("command Indikation") << QStringLiteral("Indikation") << 53;
    QTest::newRow("command Neue Daten") << QStringLiteral("Neue Daten") << 67;
  }
  void headingsAndCommandsHaveTheDrawingsWidths() {
    QFETCH(QString, text);
    QFETCH(int, drawing);
    AppState state;
    FakeHost host;
    QStringList messages;
    const auto form = openForm(state, host, messages);
    const QWidget* control = showing(*form, text);
    QVERIFY(control != nullptr);
    const int width = QFontMetrics(control->font()).horizontalAdvance(text);
    QVERIFY2(std::abs(width - drawing) <= 5, qPrintable(QStringLiteral("%1 px").arg(width)));
  }

  // At a device pixel ratio other than 1 a bitmap face would be drawn letter-spaced.
  void everyTextIsScalableWhenScaled() {
    if (qGuiApp->devicePixelRatio() == 1.0) QSKIP("runs with QT_SCALE_FACTOR=1.5");
    AppState state;
    FakeHost host;
    QStringList messages;
    const auto form = openForm(state, host, messages);
    QStringList bitmap;
    for (const QWidget* control : form->findChildren<QWidget*>()) {
      const QFontInfo shown(control->font());
      if (!QFontDatabase::isSmoothlyScalable(shown.family(), shown.styleName()))
        bitmap << control->objectName() + QLatin1Char(' ') + shownText(control) + QLatin1String(": ") + shown.family();
    }
    QVERIFY2(bitmap.isEmpty(), qPrintable(bitmap.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(FormFontsTest)
#include "form_fonts_test.moc"
