/*
 * Runs the built program as a child process and checks how it starts under different platform
 * settings. Where no display can be reached it must end with status 1 and a single message; on the
 * offscreen platform it must keep running. Each test takes its rows from the _data function of the
 * same name and launches through start(), which controls the environment.
 */
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

const QString kNoDisplay =
    QStringLiteral("VELARO 2007 kann nicht starten: Es ist keine grafische Anzeige erreichbar.\n");

// Starts the program with the window-system variables of the row and no inherited ones.
void start(QProcess& velaro, const QStringList& variables, const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Removing these first makes the result independent of the desktop the tests run on; only the
  // row's own variables come back.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  // Splits at the first equals sign: "DISPLAY=:4711" gives DISPLAY and ":4711", and a value
  // containing further equals signs stays whole.
  for (const QString& variable : variables) environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
  velaro.setProcessEnvironment(environment);
  velaro.start(QStringLiteral(VELARO_BINARY), arguments);
}

}  // namespace

class VelaroProcessTest : public QObject {
  Q_OBJECT

 private slots:
  void refusesToStartWithoutDisplay_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no DISPLAY") << QStringList{} << QStringList{};
    QTest::newRow("DISPLAY without a server") << QStringList{"DISPLAY=:4711"} << QStringList{};
    QTest::newRow("xcb asked for") << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{};
    // The environment alone would select a platform that needs no display, so a refusal here shows
    // that the argument wins.
    QTest::newRow("-platform xcb overrides offscreen")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"-platform", "xcb"};
    QTest::newRow("--platform xcb overrides offscreen")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"--platform", "xcb"};
  }

  // One German line and status 1 instead of the toolkit's abort.
  void refusesToStartWithoutDisplay() {
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QProcess velaro;
    start(velaro, variables, arguments);
    QVERIFY(velaro.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(velaro.exitStatus(), QProcess::NormalExit);
    QCOMPARE(velaro.exitCode(), 1);
    // Compares the whole error output, so an extra line from the toolkit fails the test too.
    QCOMPARE(QString::fromUtf8(velaro.readAllStandardError()), kNoDisplay);
    QCOMPARE(velaro.readAllStandardOutput(), QByteArray());
  }

  void startsOnAnotherPlatformWithoutDisplay_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("QT_QPA_PLATFORM") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{};
    QTest::newRow("-platform") << QStringList{} << QStringList{"-platform", "offscreen"};
  }

  // The disclaimer opens and the program waits for the surgeon; it is still running after a while.
  void startsOnAnotherPlatformWithoutDisplay() {
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QProcess velaro;
    start(velaro, variables, arguments);
    QVERIFY(velaro.waitForStarted(30000));
    // False is the good outcome here: the three seconds passed and the program was still running.
    const bool ended = velaro.waitForFinished(3000);
    const QString errors = QString::fromUtf8(velaro.readAllStandardError());
    // Killing comes before the checks because a failed QVERIFY2 leaves the function at once.
    velaro.kill();
    velaro.waitForFinished();
    QVERIFY2(!ended, qPrintable(errors));
    // "Anzeige" is a word of the refusal message.
    QVERIFY2(!errors.contains(QStringLiteral("Anzeige")), qPrintable(errors));
  }
};

// Runs without a GUI application, so the test itself needs no display.
QTEST_GUILESS_MAIN(VelaroProcessTest)
#include "velaro_process_test.moc"
