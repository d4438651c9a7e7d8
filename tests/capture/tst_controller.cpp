/*
 * Exercises Controller, which holds the image buffer, capture thread and processing thread,
 * against a simulated camera. The tests check the working size it adopts, the order of the log
 * lines written during teardown, stopping capture while the buffer is full, the scheduling policy
 * of the capture thread, and teardown when no camera opened. startPipeline, tearDownPipeline and
 * waitUntil are shared test helpers used to drive the pipeline and wait on it.
 */
#include "capturethread.h"
#include "controller.h"
#include "imagebuffer.h"
#include "logcapture.h"
#include "pipelineteardown.h"
#include "processingthread.h"
#include "simcamera.h"
#include "testutil.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <sched.h>

namespace {


// Every line a teardown step may log; the running-pipeline test expects the first six in this
// order, and entries 6 and 7 are the two alternatives for clearing the buffer.
const QStringList kTeardownLines = {
    "About to stop processing thread...", "Stopping processing thread...", "Processing thread successfully stopped.",
    "About to stop capture thread...",    "Stopping capture thread...",    "Capture thread successfully stopped.",
    "Image buffer successfully cleared.", "WARNING: Could not clear image buffer: already empty.",
    "Camera successfully disconnected.",  "ERROR: Camera could not be disconnected."};

// Keeps only teardown lines, in the order they were logged, and drops any other output.
QStringList teardownLines(const LogCapture &log)
{
    QStringList out;
    for (const QString &line : log.messages())
        if (kTeardownLines.contains(line))
            out << line;
    return out;
}

} // namespace

class TestController : public QObject
{
    Q_OBJECT

private slots:
    void workingSizeIsTheDeliveredOne();
    void teardownOfARunningPipeline();
    void captureStopWithFullBuffer();
    void captureThreadIsNotIdle();
    void teardownWithoutCamera();
};

void TestController::workingSizeIsTheDeliveredOne()
{
    SimCameraEnv sim("pattern", "", "640x480,1280x1024");
    LogCapture log;
    // 1600x1200 is not offered, so the camera answers with 1280x1024, and the controller logs and
    // reports that size; constructing it starts neither thread.
    Controller controller(0, 5, 1600, 1200);
    QCOMPARE(log.messages(), QStringList{"width= 1280 ,height= 1024"});
    QCOMPARE(controller.frameWidth(), 1280);
    QCOMPARE(controller.frameHeight(), 1024);
    QVERIFY(!controller.processingThread->isRunning());
    QVERIFY(!controller.captureThread->isRunning());

    // The processing thread was sized 1280 wide: an unmeasured recording runs at 15 a second.
    QTemporaryDir dir;
    QMetaObject::invokeMethod(controller.processingThread, "startAvi", Q_ARG(QString, dir.filePath("a.avi")));
    QVERIFY(log.contains("fps = 15"));
    tearDownPipeline(&controller);
}

void TestController::teardownOfARunningPipeline()
{
    SimCameraEnv sim("pattern", "", "640x480");
    auto *controller = new Controller(0, 5, 640, 480);
    int frames = 0;
    QSize lastSize;
    // Frames still queued when the pipeline is gone go with this, not to a later test.
    QObject context;
    // Binding the lambda to context ends the connection when context is destroyed at return, so
    // the captured locals are not touched afterwards.
    connect(controller->processingThread, &ProcessingThread::newFrame, &context, [&](const QImage &frame) {
        ++frames;
        lastSize = frame.size();
    });
    startPipeline(controller);
    // Five frames show that the pipeline runs end to end; 30 s leaves room for a slow machine.
    QVERIFY(waitUntil([&] { return frames >= 5; }, 30000));
    QCOMPARE(lastSize, QSize(640, 480));

    LogCapture log;
    tearDownPipeline(controller);
    // tearDownPipeline leaves both thread pointers null; the controller itself is still deleted
    // here.
    QVERIFY(!controller->processingThread && !controller->captureThread);
    delete controller;

    QStringList expected = kTeardownLines.mid(0, 6);
    const QStringList lines = teardownLines(log);
    // What is left in the buffer depends on the moment; either clear line is right.
    QCOMPARE(lines.mid(0, 6), expected);
    // Eight lines in all: six stop lines, one clear line and one disconnect line.
    QCOMPARE(lines.size(), 8);
    QVERIFY(lines[6] == kTeardownLines[6] || lines[6] == kTeardownLines[7]);
    QCOMPARE(lines[7], QString("Camera successfully disconnected."));
}

void TestController::captureStopWithFullBuffer()
{
    SimCameraEnv sim("pattern", "", "640x480");
    Controller controller(0, 5, 640, 480);
    startPipeline(&controller);
    controller.stopProcessingThread();
    QVERIFY(!controller.processingThread->isRunning());

    // Nobody takes frames now: the producer fills the buffer and waits on it.
    QVERIFY(waitUntil([&] { return controller.imageBuffer->size() == 5; }, 30000));
    // Lets the producer reach its wait on the full buffer, so the stop below is tested against a
    // blocked producer.
    QTest::qWait(100);
    LogCapture log;
    controller.stopCaptureThread();
    // Checked straight away: stopCaptureThread must have let the blocked thread finish before
    // returning.
    QVERIFY(controller.captureThread->isFinished());
    controller.clearImageBuffer();
    QCOMPARE(log.messages(), (QStringList{"About to stop capture thread...", "Stopping capture thread...",
                                          "Capture thread successfully stopped.", "Image buffer successfully cleared."}));
    QCOMPARE(controller.imageBuffer->size(), 0);
    // Finishes the teardown by hand, disconnecting the camera before deleting both threads.
    controller.disconnectCamera();
    controller.deleteProcessingThread();
    controller.deleteCaptureThread();
}

// SCHED_IDLE (what QThread::IdlePriority gives on Linux) is starved for as long as the machine is
// busy: the live view would stop and closing would wait.  Read by the thread itself, as the
// system schedules it once started.
void TestController::captureThreadIsNotIdle()
{
    SimCameraEnv sim("pattern", "", "640x480");
    Controller controller(0, 5, 640, 480);
    // sched_getscheduler returns -1 on failure, so -2 marks that the slot has not run yet.
    std::atomic<int> policy{-2}; // -2: not started yet
    // DirectConnection runs the lambda in the capture thread as it starts, so pid 0 reads that
    // thread's own policy.
    connect(controller.captureThread, &QThread::started, controller.captureThread,
            [&policy] { policy = sched_getscheduler(0); }, Qt::DirectConnection);
    startPipeline(&controller);
    QVERIFY(waitUntil([&] { return policy != -2; }));
    QVERIFY2(policy != -1, "sched_getscheduler failed");
    QVERIFY2(policy != SCHED_IDLE, qPrintable(QString("policy %1").arg(int(policy))));
    QVERIFY(controller.captureThread->priority() != QThread::IdlePriority);
    tearDownPipeline(&controller);
}

void TestController::teardownWithoutCamera()
{
    SimCameraEnv::disable();
    LogCapture log;
    // Device 57 does not open with the simulation disabled, yet the processing thread is still
    // created.
    auto *controller = new Controller(57, 5, 1280, 1024);
    QVERIFY(!controller->captureThread->isCameraOpen());
    QVERIFY(controller->processingThread);
    QCOMPARE(controller->frameWidth(), 0);
    tearDownPipeline(controller);
    QVERIFY(!controller->processingThread && !controller->captureThread);
    delete controller;
    // With neither thread started and no camera open, teardown logs only the empty-buffer warning;
    // the width line comes from the constructor.
    QCOMPARE(log.messages(),
             (QStringList{"width= 0 ,height= 0", "WARNING: Could not clear image buffer: already empty."}));
}

QTEST_GUILESS_MAIN(TestController)
#include "tst_controller.moc"
