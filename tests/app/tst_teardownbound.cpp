// A window test whose teardown hangs fails within its bound and names the test, rather than
// running into CTest's time limit.
#include "simcamera.h"
#include "startup.h"
#include "tst_capturewindow.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QThread>
#include <QWidget>

namespace {

// A part of the window whose destruction never ends, as a teardown that waits for a thread
// that never finishes.
class Stuck : public QWidget
{
public:
    using QWidget::QWidget;
    ~Stuck() override { QThread::sleep(120); }
};

const char *const kChildSwitch = "VISTREL_TEST_HANGING_TEARDOWN";

} // namespace

class TestTeardownBound : public QObject
{
    Q_OBJECT

private slots:
    void hangFailsByName();
    void hangingTeardown();
};

void TestTeardownBound::hangFailsByName()
{
    if (qEnvironmentVariableIsSet(kChildSwitch))
        QSKIP("runs in the parent only");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildSwitch, "1");
    env.insert("VISTREL_TEARDOWN_LIMIT_MS", "1000");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"hangingTeardown"});
    QVERIFY(child.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY(child.exitCode() != 0);
    QVERIFY2(err.contains("hangingTeardown(): main window teardown did not finish within 1000 ms"), qPrintable(err));
}

void TestTeardownBound::hangingTeardown()
{
    if (!qEnvironmentVariableIsSet(kChildSwitch))
        QSKIP("the hanging child of hangFailsByName");
    SimCameraEnv::disable();
    initResources();
    CaptureWindow win;
    new Stuck(win.w.get());
}

QTEST_MAIN(TestTeardownBound)
#include "tst_teardownbound.moc"
