// A long random session on the working window: whatever the user types, pastes, clicks or presses,
// every measurement field of the record must hold the value its box shows, and every box the user
// has left must hold an accepted entry.
#include <QClipboard>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyleHints>
#include <QtTest>
#include <cmath>
#include <deque>
#include <random>

#include "casedata/case_record.h"
#include "casedata/field_catalogue.h"
#include "ui/common/app_state.h"
#include "ui/common/message_box.h"
#include "ui/common/window_host.h"
#include "ui/entry/frm_in_out.h"

namespace {

using velaro::CaseRecord;

class QuietHost : public velaro::ui::WindowHost {
 public:
  void openLimitWarning() override {}
  void openLabETWarning() override {}
  void openRectiWarning(const QString&) override {}
  void closeWarnings() override {}
  void closeAuxiliaryWindows() override {}
  void endProgram() override { ended = true; }
  bool ended = false;
};

// The monkey's own reading of a box as the user sees it: blanks, then a number with optional
// sign, fraction and exponent; the rest is ignored. Halves go to the even neighbour and values
// beyond 16 bits stop at its ends.
struct SeenNumber {
  int value = 0;
  bool alone = false;  // nothing but blanks around the number
};

SeenNumber seenNumber(const QString& text) {
  static const QRegularExpression leading(
      QStringLiteral(R"(^ *([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)( *$)?)"));
  const QRegularExpressionMatch match = leading.match(text);
  if (!match.hasMatch()) return {};
  const double rounded = std::nearbyint(match.captured(1).toDouble());
  return {static_cast<int>(std::clamp(rounded, -32768.0, 32767.0)), match.hasCaptured(4)};
}

// The texts a surgeon might paste from a letter or a spreadsheet.
const QStringList kPastes = {"\n20",
                             "\r\n-7",
                             "\r5",
                             "\f20",
                             "\t8",
                             "  12",
                             " 4",
                             " -3",
                             "2\n0",
                             "40\r\n",
                             "\v9",
                             " j",
                             "\nL",
                             "\x1b"
                             "3",
                             QString(QChar(0xA0)) + "6",
                             QString(QChar(0x200B)) + "9",
                             QString(QChar(0x2028)) + "11",
                             QString(QChar(0xFEFF)) + "-2"};

const QStringList kOptions = {"optSingleValue", "optFillAll", "optFillRow", "optFillColumn", "optBegleit",
                              "optLabET",       "optParese",  "optN4Par",   "optN6Par",      "optRetrakt"};

const QString kKeys = QStringLiteral("0123456789-+.-+0159ajnrlbxeJNRLB");

// Drives the window at random and remembers the last steps for the failure message.
class Monkey {
 public:
  Monkey(velaro::ui::FrmInOut& form, unsigned seed) : form_(form), random_(seed) {
    watch_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget* old, QWidget* now) {
      auto* box = qobject_cast<QLineEdit*>(old);
      // A box the focus only passed through, while another refused its entry, was never the user's.
      // Its text is taken as the leave check left it: a spread later in the same step may empty it.
      if (box && box == settledFocus_ && box != now && form_.isAncestorOf(box)) boxesLeft_.insert(box, box->text());
    });
  }

  void step() {
    const int roll = pick(100);
    boxesLeft_.clear();
    settledFocus_ = QApplication::focusWidget();
    if (roll < 40)
      typeKey();
    else if (roll < 45)
      paste();
    else if (roll < 52)
      doubleClick();
    else if (roll < 64)
      moveFocus();
    else if (roll < 84)
      clickOption();
    else if (roll < 94)
      press(QStringLiteral("cmdIndication"));
    else
      press(QStringLiteral("cmdNewData"));
    settle();
  }

  ~Monkey() { QObject::disconnect(watch_); }
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // The boxes the focus left during the last step and did not come back to, with the text each
  // held when the focus left it.
  QHash<QLineEdit*, QString> boxesLeft() const {
    QHash<QLineEdit*, QString> left = boxesLeft_;
    left.remove(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    return left;
  }

  QString recentSteps() const { return QStringList(log_.begin(), log_.end()).join(QStringLiteral("\n")); }

  // Runs whatever the step posted, zero-time timers included, until nothing is left.
  static void settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

 private:
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  void note(const QString& what) {
    log_.push_back(what);
    if (log_.size() > 25) log_.pop_front();
  }

  QLineEdit* enabledBox() {
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : form_.findChildren<QLineEdit*>())
      if (box->objectName().startsWith(QStringLiteral("txt")) && box->isEnabled() && box->isVisible()) boxes << box;
    return boxes.isEmpty() ? nullptr : boxes[pick(boxes.size())];
  }

  // Clicks into a box at random and returns where the focus went: a box refusing its entry keeps it,
  // and keys go where the focus is, as they would for the user.
  QWidget* clickIntoABox() {
    QLineEdit* box = enabledBox();
    if (!box) return nullptr;
    QTest::mouseClick(box, Qt::LeftButton);
    settle();
    settledFocus_ = QApplication::focusWidget();
    return settledFocus_ ? settledFocus_ : box;
  }

  void typeKey() {
    QWidget* target = clickIntoABox();
    if (!target) return;
    const int which = pick(kKeys.size() + 2);
    if (which == kKeys.size()) {
      note(target->objectName() + QStringLiteral(" <Backspace>"));
      QTest::keyClick(target, Qt::Key_Backspace);
    } else if (which == kKeys.size() + 1) {
      note(target->objectName() + QStringLiteral(" <Tab>"));
      QTest::keyClick(target, Qt::Key_Tab);
    } else {
      const char key = kKeys[which].toLatin1();
      note(target->objectName() + QStringLiteral(" key ") + QChar::fromLatin1(key));
      QTest::keyClick(target, key);
    }
  }

  void paste() {
    QWidget* target = clickIntoABox();
    if (!target) return;
    const QString text = kPastes[pick(kPastes.size())];
    note(target->objectName() + QStringLiteral(" paste ") + QString::fromLatin1(text.toUtf8().toPercentEncoding(" ")));
    if (auto* edit = qobject_cast<QLineEdit*>(target); edit && pick(2) == 0) edit->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
  }

  void doubleClick() {
    if (QLineEdit* box = enabledBox()) {
      note(box->objectName() + QStringLiteral(" double click"));
      QTest::mouseDClick(box, Qt::LeftButton);
    }
  }

  void moveFocus() {
    if (pick(2) == 0) {
      QWidget* focus = QApplication::focusWidget();
      note(QStringLiteral("Tab from ") + (focus ? focus->objectName() : QStringLiteral("nowhere")));
      QTest::keyClick(focus ? focus : &form_, Qt::Key_Tab);
    } else if (QLineEdit* box = enabledBox()) {
      note(QStringLiteral("focus to ") + box->objectName());
      box->setFocus(Qt::TabFocusReason);
    }
  }

  void clickOption() {
    auto* option = form_.findChild<QRadioButton*>(kOptions[pick(kOptions.size())]);
    if (!option || !option->isEnabled()) return;
    note(QStringLiteral("click ") + option->objectName());
    QTest::mouseClick(option, Qt::LeftButton);
  }

  void press(const QString& name) {
    auto* button = form_.findChild<QPushButton*>(name);
    if (!button || !button->isEnabled()) return;
    note(QStringLiteral("press ") + name);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  velaro::ui::FrmInOut& form_;
  std::mt19937 random_;
  std::deque<QString> log_;
  QHash<QLineEdit*, QString> boxesLeft_;
  QMetaObject::Connection watch_;
  QWidget* settledFocus_ = nullptr;  // where the focus rested after the last step settled
};

QString boxName(const velaro::FieldSpec& spec) { return QString::fromUtf8(spec.boxName.data(), spec.boxName.size()); }

// The first field that does not hold the value its box shows; empty when all agree.
QString fieldMismatch(const velaro::ui::FrmInOut& form, const CaseRecord& record) {
  for (const velaro::FieldSpec& spec : velaro::fieldCatalogue()) {
    if (!spec.number && !(spec.text && velaro::isMeasurementFamily(spec.family))) continue;
    const auto* box = form.findChild<QLineEdit*>(boxName(spec));
    if (!box) return QStringLiteral("no box ") + boxName(spec);
    if (spec.text) {
      if (box->text().toUpper().toStdString() != record.*spec.text)
        return QStringLiteral("%1 shows \"%2\" but the field holds \"%3\"")
            .arg(boxName(spec), box->text(), QString::fromStdString(record.*spec.text));
      continue;
    }
    const int shown = seenNumber(box->text()).value;
    const int16_t field = record.*spec.number;
    // An indication replaces a missing axial length by 24 in the record only.
    const bool axialReplaced = spec.family == velaro::FieldFamily::AxialLength && shown == 0 && field == 24;
    if (field != shown && !axialReplaced)
      return QStringLiteral("%1 shows \"%2\" but the field holds %3").arg(boxName(spec), box->text()).arg(field);
  }
  return {};
}

// Whether leaving a box with this text should have been accepted.
bool acceptedOnLeaving(const QString& name, const QString& text) {
  const velaro::FieldSpec* spec = velaro::fieldByBoxName(name.toStdString());
  if (!spec || !velaro::isMeasurementFamily(spec->family)) return true;  // patient data: not the monkey's concern
  if (spec->text) return spec->acceptsLetter(text.toStdString());
  const SeenNumber seen = seenNumber(text);
  return seen.alone && spec->windowAccepts(seen.value);
}

// The first box the user left holding an entry its leave check should have refused.
QString refusalMissed(const QHash<QLineEdit*, QString>& left) {
  for (auto [box, text] : left.asKeyValueRange())
    if (!acceptedOnLeaving(box->objectName(), text))
      return QStringLiteral("%1 was left holding \"%2\"").arg(box->objectName(), text);
  return {};
}

}  // namespace

class EntryMonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    velaro::ui::MessageBox::setAnswerer([](const QString&, const QString&) {});
    // A line edit takes a click soon after a double click as a triple click and selects its text.
    // "Soon" is wall-clock time, and the monkey's steps are microseconds apart: with the default
    // interval whether a later click selects depended on the machine's speed, and the session
    // forked. With no interval the window runs out while the double click settles.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
  }
  void cleanup() { velaro::ui::MessageBox::clearAnswerer(); }

  void fieldsFollowTheBoxesThroughARandomSession_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("steps");
    QTest::newRow("seed 1") << 1u << 2000;
    QTest::newRow("seed 2007") << 2007u << 2000;
    QTest::newRow("seed 424242") << 424242u << 2000;
  }

  void fieldsFollowTheBoxesThroughARandomSession() {
    QFETCH(unsigned, seed);
    QFETCH(int, steps);
    velaro::ui::AppState state;
    QuietHost host;
    velaro::ui::FrmInOut form(state, host);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Monkey monkey(form, seed);
    Monkey::settle();
    QVERIFY2(fieldMismatch(form, state.record).isEmpty(), qPrintable(fieldMismatch(form, state.record)));
    for (int i = 1; i <= steps; ++i) {
      monkey.step();
      QString mismatch = fieldMismatch(form, state.record);
      if (mismatch.isEmpty()) mismatch = refusalMissed(monkey.boxesLeft());
      QVERIFY2(mismatch.isEmpty(),
               qPrintable(QStringLiteral("step %1: %2\nlast steps:\n%3").arg(i).arg(mismatch, monkey.recentSteps())));
      QVERIFY2(!host.ended, "the session ended the program");
    }
  }
};

QTEST_MAIN(EntryMonkeyTest)
#include "entry_monkey_test.moc"
