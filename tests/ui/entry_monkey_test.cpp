// A long random session on the working window: whatever the user types, clicks or presses, every
// measurement field of the record must hold the value of its box's text.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QtTest>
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

struct MeasurementBox {
  const char* name;
  int16_t CaseRecord::*field;
};

constexpr MeasurementBox kNumberBoxes[] = {
    {"txtHDLIO", &CaseRecord::hdlio}, {"txtVDLIO", &CaseRecord::vdlio}, {"txtHDO", &CaseRecord::hdo},
    {"txtVDO", &CaseRecord::vdo},     {"txtCDO", &CaseRecord::cdo},     {"txtHDREO", &CaseRecord::hdreo},
    {"txtVDREO", &CaseRecord::vdreo}, {"txtHDLI", &CaseRecord::hdli},   {"txtVDLI", &CaseRecord::vdli},
    {"txtHDPP", &CaseRecord::hdpp},   {"txtVDPP", &CaseRecord::vdpp},   {"txtCDPP", &CaseRecord::cdpp},
    {"txtHDRE", &CaseRecord::hdre},   {"txtVDRE", &CaseRecord::vdre},   {"txtHDLIU", &CaseRecord::hdliu},
    {"txtVDLIU", &CaseRecord::vdliu}, {"txtHDU", &CaseRecord::hdu},     {"txtVDU", &CaseRecord::vdu},
    {"txtCDU", &CaseRecord::cdu},     {"txtHDREU", &CaseRecord::hdreu}, {"txtVDREU", &CaseRecord::vdreu},
    {"txtHDN", &CaseRecord::hdn},     {"txtALRA", &CaseRecord::alra},   {"txtALLA", &CaseRecord::alla},
    {"txtRAAUF", &CaseRecord::raauf}, {"txtLAAUF", &CaseRecord::laauf}, {"txtRAABW", &CaseRecord::raabw},
    {"txtLAABW", &CaseRecord::laabw}, {"txtRAABD", &CaseRecord::raabd}, {"txtRAADD", &CaseRecord::raadd},
    {"txtLAABD", &CaseRecord::laabd}, {"txtLAADD", &CaseRecord::laadd}, {"txtZHORZ", &CaseRecord::zhorz},
    {"txtZNEIG", &CaseRecord::zneig}, {"txtZVERT", &CaseRecord::zvert}};

const QStringList kOptions = {"optSingleValue", "optFillAll", "optFillRow", "optFillColumn", "optBegleit",
                              "optLabET",       "optParese",  "optN4Par",   "optN6Par",      "optRetrakt"};

const QString kKeys = QStringLiteral("0123456789-+.-+0159ajnrlbxeJNRLB");

// Drives the window at random and remembers the last steps for the failure message.
class Monkey {
 public:
  Monkey(velaro::ui::FrmInOut& form, unsigned seed) : form_(form), random_(seed) {}

  void step() {
    const int roll = pick(100);
    if (roll < 45)
      typeKey();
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

  // Keys go where the focus is, as they would for the user; a refused box keeps it.
  void typeKey() {
    QLineEdit* box = enabledBox();
    if (!box) return;
    QTest::mouseClick(box, Qt::LeftButton);
    settle();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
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
};

// The first field that does not hold its box's value; empty when all agree.
QString fieldMismatch(const velaro::ui::FrmInOut& form, const CaseRecord& record) {
  for (const MeasurementBox& m : kNumberBoxes) {
    const auto* box = form.findChild<QLineEdit*>(QString::fromLatin1(m.name));
    if (!box) return QStringLiteral("no box ") + m.name;
    const int16_t boxValue = velaro::captureValue(box->text().toStdString());
    const int16_t field = record.*m.field;
    // An indication replaces a missing axial length by 24 in the record only.
    const bool axialReplaced =
        (m.field == &CaseRecord::alra || m.field == &CaseRecord::alla) && boxValue == 0 && field == 24;
    if (field != boxValue && !axialReplaced)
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
      const QString mismatch = fieldMismatch(form, state.record);
      QVERIFY2(mismatch.isEmpty(),
               qPrintable(QStringLiteral("step %1: %2\nlast steps:\n%3").arg(i).arg(mismatch, monkey.recentSteps())));
      QVERIFY2(!host.ended, "the session ended the program");
    }
  }
};

QTEST_MAIN(EntryMonkeyTest)
#include "entry_monkey_test.moc"
