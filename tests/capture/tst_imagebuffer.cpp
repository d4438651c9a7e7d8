#include "imagebuffer.h"
#include "logcapture.h"
#include "testutil.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>

namespace {

cv::Mat numbered(int n)
{
    cv::Mat m(2, 2, CV_32SC1, cv::Scalar(n));
    return m;
}

int numberOf(const cv::Mat &m)
{
    return m.at<int>(0, 0);
}

// Runs fn on its own thread and reports when it returns.
class Runner : public QThread
{
public:
    explicit Runner(std::function<void()> fn) : fn(std::move(fn)) {}
    void run() override { fn(); }
    std::function<void()> fn;
};

} // namespace

class TestImageBuffer : public QObject
{
    Q_OBJECT

private slots:
    void fullBufferBlocksProducerUntilGet();
    void emptyBufferBlocksConsumerUntilAdd();
    void keepsOrderAndAcceptsEmptyFrames();
    void copiesTheCallersFrame();
    void clearWithFramesQueued();
    void clearEmptyBufferChangesNothing();
    void clearDoesNotWaitForStarvedConsumer();
    void producerConsumerStress();
    void reusesOnlyFramesLetGo();
    void frameOutlivesBuffer();
};

void TestImageBuffer::fullBufferBlocksProducerUntilGet()
{
    ImageBuffer buffer(5);
    for (int i = 0; i < 5; ++i)
        buffer.addFrame(numbered(i));
    QCOMPARE(buffer.size(), 5);

    std::atomic<bool> added{false};
    Runner producer([&] { buffer.addFrame(numbered(5)); added = true; });
    producer.start();
    QVERIFY(!producer.wait(200));
    QVERIFY(!added);

    QCOMPARE(numberOf(buffer.getFrame()), 0);
    QVERIFY(producer.wait(hangTimeoutMs));
    QVERIFY(added);
    QCOMPARE(buffer.size(), 5);
}

void TestImageBuffer::emptyBufferBlocksConsumerUntilAdd()
{
    ImageBuffer buffer(5);
    cv::Mat got;
    Runner consumer([&] { got = buffer.getFrame(); });
    consumer.start();
    QVERIFY(!consumer.wait(200));
    buffer.addFrame(numbered(42));
    QVERIFY(consumer.wait(hangTimeoutMs));
    QCOMPARE(numberOf(got), 42);
}

void TestImageBuffer::keepsOrderAndAcceptsEmptyFrames()
{
    ImageBuffer buffer(5);
    buffer.addFrame(numbered(1));
    buffer.addFrame(cv::Mat());
    buffer.addFrame(numbered(3));
    QCOMPARE(numberOf(buffer.getFrame()), 1);
    const cv::Mat empty = buffer.getFrame();
    QVERIFY(empty.empty());
    QCOMPARE(empty.cols, 0);
    QCOMPARE(empty.rows, 0);
    QCOMPARE(numberOf(buffer.getFrame()), 3);
    QCOMPARE(buffer.size(), 0);
}

void TestImageBuffer::copiesTheCallersFrame()
{
    ImageBuffer buffer(5);
    cv::Mat frame = numbered(7);
    buffer.addFrame(frame);
    frame.setTo(cv::Scalar(99)); // reused at once by the caller
    frame.release();
    QCOMPARE(numberOf(buffer.getFrame()), 7);
}

void TestImageBuffer::clearWithFramesQueued()
{
    LogCapture log;
    ImageBuffer buffer(5);
    for (int i = 0; i < 3; ++i)
        buffer.addFrame(numbered(i));
    buffer.clearBuffer();
    QCOMPARE(log.messages(), QStringList{"Image buffer successfully cleared."});
    QCOMPARE(buffer.size(), 0);

    // All five places are free again: five adds do not block.
    Runner producer([&] {
        for (int i = 10; i < 15; ++i)
            buffer.addFrame(numbered(i));
    });
    producer.start();
    QVERIFY(producer.wait(hangTimeoutMs));
    QCOMPARE(buffer.size(), 5);
    QCOMPARE(numberOf(buffer.getFrame()), 10);
}

void TestImageBuffer::clearEmptyBufferChangesNothing()
{
    LogCapture log;
    ImageBuffer buffer(5);
    buffer.clearBuffer();
    QCOMPARE(log.messages(), QStringList{"WARNING: Could not clear image buffer: already empty."});
    for (int i = 0; i < 5; ++i)
        buffer.addFrame(numbered(i));
    QCOMPARE(buffer.size(), 5);
}

void TestImageBuffer::clearDoesNotWaitForStarvedConsumer()
{
    // The producer is stopped, the consumer has just taken the last frame and waits inside
    // getFrame holding its gate.  A clear that saw the frame must not wait for ever.
    LogCapture log;
    ImageBuffer buffer(5);
    buffer.addFrame(numbered(1));
    cv::Mat got;
    Runner consumer([&] {
        got = buffer.getFrame();
        got = buffer.getFrame(); // starves: nothing more arrives until the test feeds it
    });
    consumer.start();
    QTRY_COMPARE_WITH_TIMEOUT(buffer.size(), 0, hangTimeoutMs);
    QThread::msleep(50); // let the consumer enter its second wait

    Runner clearer([&] { buffer.clearBuffer(); });
    clearer.start();
    QVERIFY2(clearer.wait(hangTimeoutMs), "clearBuffer waited for a starved consumer");
    QCOMPARE(log.messages(), QStringList{"WARNING: Could not clear image buffer: already empty."});

    buffer.addFrame(numbered(2)); // the buffer still works: the waiting consumer gets it
    QVERIFY(consumer.wait(hangTimeoutMs));
    QCOMPARE(numberOf(got), 2);
    QCOMPARE(buffer.size(), 0);
}

void TestImageBuffer::producerConsumerStress()
{
    ImageBuffer buffer(5);
    constexpr int kFrames = 5000;
    QVector<int> received;
    received.reserve(kFrames);
    Runner producer([&] {
        cv::Mat frame(4, 4, CV_32SC1);
        for (int i = 0; i < kFrames; ++i) {
            frame.setTo(cv::Scalar(i)); // one frame reused for every add
            buffer.addFrame(frame);
        }
    });
    Runner consumer([&] {
        for (int i = 0; i < kFrames; ++i)
            received.append(numberOf(buffer.getFrame()));
    });
    producer.start();
    consumer.start();
    QVERIFY(producer.wait(60000));
    QVERIFY(consumer.wait(60000));
    QCOMPARE(received.size(), kFrames);
    for (int i = 0; i < kFrames; ++i)
        QCOMPARE(received[i], i);
    QCOMPARE(buffer.size(), 0);
}

void TestImageBuffer::reusesOnlyFramesLetGo()
{
    ImageBuffer buffer(5);
    buffer.addFrame(numbered(1));
    const uchar *letGo = buffer.getFrame().data;
    buffer.addFrame(numbered(2));
    const cv::Mat held = buffer.getFrame();
    QCOMPARE(held.data, letGo); // the memory of the frame let go carries the next copy
    QCOMPARE(numberOf(held), 2);

    // However many frames follow, one still held keeps its content.
    for (int i = 3; i < 20; ++i) {
        buffer.addFrame(numbered(i));
        const cv::Mat frame = buffer.getFrame();
        QCOMPARE(numberOf(frame), i);
        QVERIFY(frame.data != held.data);
    }
    QCOMPARE(numberOf(held), 2);

    // A frame of another size comes out whole.
    cv::Mat wide(3, 7, CV_8UC3);
    cv::randu(wide, 0, 256);
    buffer.addFrame(wide);
    const cv::Mat out = buffer.getFrame();
    QCOMPARE(out.size(), wide.size());
    QCOMPARE(out.type(), wide.type());
    QCOMPARE(cv::norm(out, wide, cv::NORM_INF), 0.0);
}

void TestImageBuffer::frameOutlivesBuffer()
{
    cv::Mat taken;
    {
        ImageBuffer buffer(5);
        buffer.addFrame(numbered(4));
        buffer.addFrame(numbered(5)); // still queued when the buffer goes
        taken = buffer.getFrame();
    }
    QCOMPARE(numberOf(taken), 4);
    taken.release(); // its memory goes back after the buffer has gone
    taken.create(3, 3, CV_8UC1); // and the header takes new memory as any other
    taken.setTo(cv::Scalar(1));
}

QTEST_GUILESS_MAIN(TestImageBuffer)
#include "tst_imagebuffer.moc"
