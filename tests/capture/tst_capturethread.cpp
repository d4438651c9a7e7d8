/*
 * Exercises CaptureThread against a simulated camera set up through SimCameraEnv, with an
 * ImageBuffer of capacity 5 as the queue between the capture loop and the test or a Drain
 * consumer. The tests cover opening at a requested or substitute size, the loop filling the buffer
 * and blocking when it is full, stopping and restarting, changing resolution while stopped or
 * running, disconnecting, and failed reads. LogCapture records messages so each test can check
 * exactly which log lines an operation writes.
 */
#include "capturethread.h"
#include "imagebuffer.h"
#include "logcapture.h"
#include "simcamera.h"
#include "testutil.h"

#include <QTest>

#include <atomic>
#include <functional>

namespace {

// Consumer thread that polls every 2 ms while the buffer is empty. For each frame it takes, it
// counts the frame and stores its size, packed the same way as packed(), so the test can watch the
// delivered size change from another thread.
class Drain : public QThread
{
public:
    explicit Drain(ImageBuffer *buffer) : buffer(buffer) {}
    void run() override
    {
        while (!quit) {
            if (buffer->size() == 0) {
                QThread::msleep(2);
                continue;
            }
            const cv::Mat frame = buffer->getFrame();
            // 640x480 packs to 64000480, which the test compares with packed(640, 480).
            lastSize = frame.cols * 100000 + frame.rows;
            ++frames;
        }
    }
    ImageBuffer *buffer;
    std::atomic<bool> quit{false};
    std::atomic<int> frames{0};
    std::atomic<int> lastSize{0};
};

// Packs a size into one int so it can be compared atomically; 1280x1024 gives 128001024, which
// still fits in an int.
int packed(int w, int h)
{
    return w * 100000 + h;
}

} // namespace

class TestCaptureThread : public QObject
{
    Q_OBJECT

private slots:
    void missingDeviceStaysClosed();
    void opensAtRequestedSize();
    void loopFillsBufferAndStops();
    void changeResolutionWhenStopped();
    void changeResolutionWhileRunning();
    void disconnectCamera();
    void failedReadsQueueEmptyFrames();
};

void TestCaptureThread::missingDeviceStaysClosed()
{
    // With the simulation off and device 57, opening fails, both sizes stay 0, and disconnecting
    // the closed camera writes no log line.
    SimCameraEnv::disable();
    LogCapture log;
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 57, 1280, 1024);
    QVERIFY(!thread.isCameraOpen());
    QCOMPARE(thread.frameWidth(), 0);
    QCOMPARE(thread.frameHeight(), 0);
    thread.disconnectCamera();
    QCOMPARE(log.messages(), QStringList());
}

void TestCaptureThread::opensAtRequestedSize()
{
    SimCameraEnv sim("pattern", "", "640x480,1280x1024");
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 0, 1280, 1024);
    QVERIFY(thread.isCameraOpen());
    QCOMPARE(thread.frameWidth(), 1280);
    QCOMPARE(thread.frameHeight(), 1024);
    QCOMPARE(thread.capture->get(cv::CAP_PROP_FOURCC), 1196444237.0);

    // A size the camera cannot deliver: it answers with another one, and says so.
    CaptureThread other(&buffer, 0, 1600, 1200);
    QCOMPARE(other.frameWidth(), 1280);
    QCOMPARE(other.frameHeight(), 1024);
}

void TestCaptureThread::loopFillsBufferAndStops()
{
    SimCameraEnv sim("pattern", "", "640x480");
    LogCapture log;
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 0, 640, 480);
    thread.start();
    QTRY_COMPARE_WITH_TIMEOUT(buffer.size(), 5, hangTimeoutMs);
    // Gives a producer that did not block time to overfill, which the next check would catch.
    QThread::msleep(100);
    QCOMPARE(buffer.size(), 5); // the producer waits on the full buffer

    const cv::Mat frame = buffer.getFrame();
    QCOMPARE(frame.cols, 640);
    QCOMPARE(frame.rows, 480);
    QCOMPARE(frame.type(), CV_8UC3);

    // The loop finishes its pass, which may still queue a frame into the place just freed, and
    // stops.
    thread.stopCaptureThread();
    QVERIFY(thread.wait(hangTimeoutMs));
    QCOMPARE(log.count("Stopping capture thread..."), 1);

    // The stop flag was cleared: the thread can run again.
    buffer.clearBuffer();
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(buffer.size() > 0, hangTimeoutMs);
    thread.stopCaptureThread();
    // Snapshot taken before the stop takes effect; frames taken later are counted in taken, so the
    // number queued after the stop is size + taken - atStop.
    const int atStop = buffer.size();
    // A producer that waits on the full buffer gets a place, so that it can see the request.
    int taken = 0;
    // Each poll frees one place when the buffer is full, so a blocked producer can return to the
    // top of the loop and see the stop; wait(10) returns true once run() has ended.
    QVERIFY(waitUntil([&] {
        if (buffer.size() == 5) {
            buffer.getFrame();
            ++taken;
        }
        return thread.wait(10);
    }));
    // Once asked, the loop queues at most the frame of the pass in progress.
    QVERIFY2(buffer.size() + taken - atStop <= 1,
             qPrintable(QString("%1 queued after the stop").arg(buffer.size() + taken - atStop)));
    QCOMPARE(log.count("Stopping capture thread..."), 2);
}

void TestCaptureThread::changeResolutionWhenStopped()
{
    SimCameraEnv sim("pattern", "", "640x480,1280x1024");
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 0, 640, 480);
    // Marker frame that shows the buffer is left alone when the thread is not running.
    buffer.addFrame(cv::Mat(2, 2, CV_8UC3));
    LogCapture log;
    thread.changeResolution(1280, 1024);
    QVERIFY(!thread.isRunning());
    QCOMPARE(buffer.size(), 1); // not cleared
    QCOMPARE(log.messages(), QStringList());
    QCOMPARE(thread.frameWidth(), 1280);
    QCOMPARE(thread.frameHeight(), 1024);
}

void TestCaptureThread::changeResolutionWhileRunning()
{
    SimCameraEnv sim("pattern", "", "640x480,1280x1024");
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 0, 640, 480);
    // Drain keeps the buffer from filling, so the producer is not blocked while the resolution
    // changes.
    Drain consumer(&buffer);
    consumer.start();
    thread.start();
    QTRY_COMPARE_WITH_TIMEOUT(consumer.lastSize.load(), packed(640, 480), hangTimeoutMs);

    LogCapture log;
    thread.changeResolution(1280, 1024);
    QVERIFY(thread.isRunning());
    // Which clear line appears depends on whether Drain had already emptied the buffer; exactly
    // one of them must.
    const QStringList lines = log.messages();
    QCOMPARE(lines.count("Stopping capture thread..."), 1);
    QCOMPARE(lines.count("Image buffer successfully cleared.")
                 + lines.count("WARNING: Could not clear image buffer: already empty."),
             1);
    QCOMPARE(thread.frameWidth(), 1280);
    // Frames of the old size may still be consumed first, so the test waits until the packed new
    // size is seen.
    QTRY_COMPARE_WITH_TIMEOUT(consumer.lastSize.load(), packed(1280, 1024), hangTimeoutMs);

    thread.stopCaptureThread();
    QVERIFY(thread.wait(hangTimeoutMs));
    // Drain is stopped only after the producer has ended, so the producer cannot block on a full
    // buffer in between.
    consumer.quit = true;
    QVERIFY(consumer.wait(hangTimeoutMs));
}

void TestCaptureThread::disconnectCamera()
{
    SimCameraEnv sim("pattern", "", "640x480");
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 0, 640, 480);
    LogCapture log;
    thread.disconnectCamera();
    QVERIFY(!thread.isCameraOpen());
    QCOMPARE(log.messages(), QStringList{"Camera successfully disconnected."});
    thread.disconnectCamera(); // closed now: silent
    QCOMPARE(log.messages().size(), 1);
}

void TestCaptureThread::failedReadsQueueEmptyFrames()
{
    // The broken simulation opens but every read fails; the loop still queues each result, as an
    // empty Mat.
    SimCameraEnv sim("broken", "", "640x480");
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 0, 640, 480);
    QVERIFY(thread.isCameraOpen());
    thread.start();
    QTRY_COMPARE_WITH_TIMEOUT(buffer.size(), 5, hangTimeoutMs);
    for (int i = 0; i < 3; ++i) {
        const cv::Mat frame = buffer.getFrame();
        QVERIFY(frame.empty());
        QCOMPARE(frame.cols, 0);
    }
    thread.stopCaptureThread();
    // A producer that waits on the full buffer gets a place, so that it can see the request.
    QVERIFY(waitUntil([&] {
        if (buffer.size() == 5)
            buffer.getFrame();
        return thread.wait(10);
    }));
}

QTEST_GUILESS_MAIN(TestCaptureThread)
#include "tst_capturethread.moc"
