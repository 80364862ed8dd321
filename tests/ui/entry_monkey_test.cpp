// A long random session on the working window: whatever the user types, pastes, clicks or presses,
// every measurement field of the record must hold the value its box shows, and every box the user
// has left must hold an accepted entry.
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QtTest>
#include <cmath>
#include <deque>
#include <random>

#include "casedata/case_record.h"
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

// A measurement box, its field and the largest absolute value (and for the axial lengths the
// smallest) that leaving it accepts.
struct MeasurementBox {
  const char* name;
  int16_t CaseRecord::*field;
  int lowest;
  int highest;
};

constexpr MeasurementBox kNumberBoxes[] = {
    {"txtHDLIO", &CaseRecord::hdlio, 0, 50}, {"txtVDLIO", &CaseRecord::vdlio, 0, 50},
    {"txtHDO", &CaseRecord::hdo, 0, 50},     {"txtVDO", &CaseRecord::vdo, 0, 50},
    {"txtCDO", &CaseRecord::cdo, 0, 50},     {"txtHDREO", &CaseRecord::hdreo, 0, 50},
    {"txtVDREO", &CaseRecord::vdreo, 0, 50}, {"txtHDLI", &CaseRecord::hdli, 0, 50},
    {"txtVDLI", &CaseRecord::vdli, 0, 50},   {"txtHDPP", &CaseRecord::hdpp, 0, 50},
    {"txtVDPP", &CaseRecord::vdpp, 0, 50},   {"txtCDPP", &CaseRecord::cdpp, 0, 50},
    {"txtHDRE", &CaseRecord::hdre, 0, 50},   {"txtVDRE", &CaseRecord::vdre, 0, 50},
    {"txtHDLIU", &CaseRecord::hdliu, 0, 50}, {"txtVDLIU", &CaseRecord::vdliu, 0, 50},
    {"txtHDU", &CaseRecord::hdu, 0, 50},     {"txtVDU", &CaseRecord::vdu, 0, 50},
    {"txtCDU", &CaseRecord::cdu, 0, 50},     {"txtHDREU", &CaseRecord::hdreu, 0, 50},
    {"txtVDREU", &CaseRecord::vdreu, 0, 50}, {"txtHDN", &CaseRecord::hdn, 0, 50},
    {"txtALRA", &CaseRecord::alra, 17, 35},  {"txtALLA", &CaseRecord::alla, 17, 35},
    {"txtRAAUF", &CaseRecord::raauf, 0, 8},  {"txtLAAUF", &CaseRecord::laauf, 0, 8},
    {"txtRAABW", &CaseRecord::raabw, 0, 11}, {"txtLAABW", &CaseRecord::laabw, 0, 11},
    {"txtRAABD", &CaseRecord::raabd, 0, 11}, {"txtRAADD", &CaseRecord::raadd, 0, 11},
    {"txtLAABD", &CaseRecord::laabd, 0, 11}, {"txtLAADD", &CaseRecord::laadd, 0, 11},
    {"txtZHORZ", &CaseRecord::zhorz, 0, 50}, {"txtZNEIG", &CaseRecord::zneig, 0, 50},
    {"txtZVERT", &CaseRecord::zvert, 0, 50}};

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
      if (box && box == settledFocus_ && box != now && form_.isAncestorOf(box)) boxesLeft_.insert(box);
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

  // The boxes the focus left during the last step and did not come back to.
  QList<QLineEdit*> boxesLeft() const {
    QList<QLineEdit*> left;
    for (QLineEdit* box : boxesLeft_)
      if (box != QApplication::focusWidget()) left << box;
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
  QSet<QLineEdit*> boxesLeft_;
  QMetaObject::Connection watch_;
  QWidget* settledFocus_ = nullptr;  // where the focus rested after the last step settled
};

// The first field that does not hold the value its box shows; empty when all agree.
QString fieldMismatch(const velaro::ui::FrmInOut& form, const CaseRecord& record) {
  for (const MeasurementBox& m : kNumberBoxes) {
    const auto* box = form.findChild<QLineEdit*>(QString::fromLatin1(m.name));
    if (!box) return QStringLiteral("no box ") + m.name;
    const int shown = seenNumber(box->text()).value;
    const int16_t field = record.*m.field;
    // An indication replaces a missing axial length by 24 in the record only.
    const bool axialReplaced = m.lowest > 0 && shown == 0 && field == 24;
    if (field != shown && !axialReplaced)
      return QStringLiteral("%1 shows \"%2\" but the field holds %3").arg(m.name, box->text()).arg(field);
  }
  const std::pair<const char*, const std::string*> letters[] = {{"txtNRC", &record.nrc}, {"txtSQE", &record.sqe}};
  for (const auto& [name, field] : letters) {
    const auto* box = form.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!box) return QStringLiteral("no box ") + name;
    if (box->text().toUpper().toStdString() != *field)
      return QStringLiteral("%1 shows \"%2\" but the field holds \"%3\"")
          .arg(name, box->text(), QString::fromStdString(*field));
  }
  return {};
}

// Whether leaving a box with this text should have been accepted.
bool acceptedOnLeaving(const QString& name, const QString& text) {
  if (name == QLatin1String("txtNRC")) return text == u"J" || text == u"N";
  if (name == QLatin1String("txtSQE")) return text == u"R" || text == u"L" || text == u"B";
  for (const MeasurementBox& m : kNumberBoxes) {
    if (name != QLatin1String(m.name)) continue;
    const SeenNumber seen = seenNumber(text);
    return seen.alone && std::abs(seen.value) >= m.lowest && std::abs(seen.value) <= m.highest;
  }
  return true;  // patient data: not the monkey's concern
}

// The first box the user left that holds an entry its leave check should have refused.
QString refusalMissed(const QList<QLineEdit*>& left) {
  for (const QLineEdit* box : left)
    if (!acceptedOnLeaving(box->objectName(), box->text()))
      return QStringLiteral("%1 was left holding \"%2\"").arg(box->objectName(), box->text());
  return {};
}

}  // namespace

class EntryMonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    velaro::ui::MessageBox::setAnswerer([](const QString&, const QString&) {});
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
