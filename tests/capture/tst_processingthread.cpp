#include "imagebuffer.h"
#include "logcapture.h"
#include "processingthread.h"
#include "pipelineteardown.h"
#include "testutil.h"

#include <QDateTime>
#include <QTest>

#include <opencv2/imgproc.hpp>

#include <atomic>
#include <functional>

namespace {

const cv::Vec3b kRoiFill(127, 0, 0);

cv::Mat noise(int w, int h, int seed)
{
    cv::Mat m(h, w, CV_8UC3);
    cv::RNG rng{uint64_t(seed)};
    rng.fill(m, cv::RNG::UNIFORM, 0, 256);
    return m;
}

cv::Mat toBgr(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

bool same(const cv::Mat &a, const cv::Mat &b)
{
    return a.size() == b.size() && a.type() == b.type() && (a.empty() || cv::norm(a, b, cv::NORM_INF) == 0);
}

void drawStamp(cv::Mat &image, const QDateTime &when)
{
    const std::string text = when.toString("yyyy-MM-dd hh:mm:ss").toStdString();
    cv::putText(image, text, cv::Point(0, 20), cv::FONT_HERSHEY_SIMPLEX, 0.5, cv::Scalar(0, 0, 255), 1, cv::LINE_8);
}

// Whether out is unstamped with the stamp of one of the seconds from..to drawn inside region.
bool stampedWithin(const cv::Mat &out, const cv::Mat &unstamped, const cv::Rect &region, const QDateTime &from,
                   const QDateTime &to)
{
    for (QDateTime t = from.addMSecs(-from.time().msec()); t <= to; t = t.addSecs(1)) {
        cv::Mat expected = unstamped.clone();
        cv::Mat inside = expected(region);
        drawStamp(inside, t);
        if (same(out, expected))
            return true;
    }
    return false;
}

// A processing thread on its own buffer, fed by the test, whose frames are collected on the
// test's thread.
class Harness : public QObject
{
public:
    Harness(int width, int height)
        : buffer(5)
        , thread(&buffer, width, height)
    {
        connect(&thread, &ProcessingThread::newFrame, this, [this](const QImage &frame) { frames.append(frame); });
        thread.start();
    }

    ~Harness() override { stop(); }

    cv::Mat process(const cv::Mat &frame)
    {
        const int before = frames.size();
        buffer.addFrame(frame);
        if (!waitUntil([&] { return frames.size() > before; }))
            return cv::Mat();
        return toBgr(frames.last());
    }

    void stop()
    {
        if (!thread.isRunning())
            return;
        thread.stopProcessingThread();
        // Wakes a loop that waits for a frame; an empty frame is skipped.
        buffer.addFrame(cv::Mat());
        runBounded("processing thread stop", [this] { thread.wait(); });
    }

    void setFlags(const ProcessingFlags &flags)
    {
        QMetaObject::invokeMethod(&thread, "updateProcessingFlags", Q_ARG(ProcessingFlags, flags));
    }
    void setSettings(const ProcessingSettings &settings)
    {
        QMetaObject::invokeMethod(&thread, "updateProcessingSettings", Q_ARG(ProcessingSettings, settings));
    }
    void setTask(const QRect &box, bool set, bool reset)
    {
        TaskData task;
        task.selectionBox = box;
        task.setROIFlag = set;
        task.resetROIFlag = reset;
        QMetaObject::invokeMethod(&thread, "updateTaskData", Q_ARG(TaskData, task));
    }

    ImageBuffer buffer;
    ProcessingThread thread;
    QList<QImage> frames;
};

ProcessingFlags flagsOf(bool smooth, bool dilate, bool erode, bool flip, bool dateTime)
{
    ProcessingFlags f;
    f.smoothOn = smooth;
    f.dilateOn = dilate;
    f.erodeOn = erode;
    f.flipOn = flip;
    f.dateTimeOn = dateTime;
    return f;
}

const ProcessingSettings kInitialSettings{2, 3, 0, 0.0, 0.0, 1, 1, 0};

struct OperationCase
{
    const char *name;
    ProcessingFlags flags;
    ProcessingSettings settings;
    std::function<cv::Mat(const cv::Mat &)> expected;
};

const std::vector<OperationCase> &operationCases()
{
    static const std::vector<OperationCase> cases = {
        {"nothing set", flagsOf(false, false, false, false, false), kInitialSettings,
         [](const cv::Mat &in) { return in.clone(); }},
        {"Gaussian 3x3", flagsOf(true, false, false, false, false), kInitialSettings,
         [](const cv::Mat &in) {
             cv::Mat out;
             cv::GaussianBlur(in, out, cv::Size(3, 3), 0, 0, cv::BORDER_REPLICATE);
             return out;
         }},
        {"dilate", flagsOf(false, true, false, false, false), kInitialSettings,
         [](const cv::Mat &in) {
             cv::Mat out;
             cv::dilate(in, out, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
             return out;
         }},
        {"erode", flagsOf(false, false, true, false, false), kInitialSettings,
         [](const cv::Mat &in) {
             cv::Mat out;
             cv::erode(in, out, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
             return out;
         }},
        {"flip upside down", flagsOf(false, false, false, true, false), kInitialSettings,
         [](const cv::Mat &in) {
             cv::Mat out;
             cv::flip(in, out, 0);
             return out;
         }},
        {"all four, in order", flagsOf(true, true, true, true, false), kInitialSettings,
         [](const cv::Mat &in) {
             cv::Mat a, b, c, d;
             cv::GaussianBlur(in, a, cv::Size(3, 3), 0, 0, cv::BORDER_REPLICATE);
             cv::dilate(a, b, cv::Mat(), cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
             cv::erode(b, c, cv::Mat(), cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
             cv::flip(c, d, 0);
             return d;
         }},
        {"box 5x3, two dilations, two erosions, mirrored", flagsOf(true, true, true, true, false),
         ProcessingSettings{1, 5, 3, 0.0, 0.0, 2, 2, 1},
         [](const cv::Mat &in) {
             cv::Mat a, b, c, d;
             cv::blur(in, a, cv::Size(5, 3), cv::Point(-1, -1), cv::BORDER_REPLICATE);
             cv::dilate(a, b, cv::Mat(), cv::Point(-1, -1), 2, cv::BORDER_REPLICATE);
             cv::erode(b, c, cv::Mat(), cv::Point(-1, -1), 2, cv::BORDER_REPLICATE);
             cv::flip(c, d, 1);
             return d;
         }},
        {"median 5", flagsOf(true, false, false, false, false), ProcessingSettings{3, 5, 0, 0.0, 0.0, 1, 1, 0},
         [](const cv::Mat &in) {
             cv::Mat out;
             cv::medianBlur(in, out, 5);
             return out;
         }},
        {"Gaussian 5x5 with sigma", flagsOf(true, false, false, false, false),
         ProcessingSettings{2, 5, 0, 1.5, 0.0, 1, 1, 0},
         [](const cv::Mat &in) {
             cv::Mat out;
             cv::GaussianBlur(in, out, cv::Size(5, 5), 1.5, 1.5, cv::BORDER_REPLICATE);
             return out;
         }},
    };
    return cases;
}

} // namespace

class TestProcessingThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void operations_data();
    void operations();
    void dateTimeStamp();
    void emptyFrameIsSkipped();
    void followsFrameSize();
    void regionRequests();
    void flagsUpdateWaitsForCurrentFrame();
    void stopWhileWaitingForFrame();
    void imagesStillHeldAreNotReused();
    void busyGuiThreadIsNotFlooded();
};

void TestProcessingThread::initTestCase()
{
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    qRegisterMetaType<ProcessingSettings>("ProcessingSettings");
    qRegisterMetaType<TaskData>("TaskData");
}

void TestProcessingThread::operations_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < operationCases().size(); ++i)
        QTest::newRow(operationCases()[i].name) << int(i);
}

void TestProcessingThread::operations()
{
    QFETCH(int, row);
    const OperationCase &c = operationCases()[size_t(row)];
    Harness h(320, 240);
    h.setSettings(c.settings);
    h.setFlags(c.flags);
    for (int seed = 1; seed <= 2; ++seed) {
        const cv::Mat in = noise(320, 240, seed);
        const cv::Mat out = h.process(in);
        QCOMPARE(h.frames.last().format(), QImage::Format_RGB888);
        QVERIFY(same(out, c.expected(in)));
    }
}

void TestProcessingThread::dateTimeStamp()
{
    Harness h(640, 480);
    h.setFlags(flagsOf(true, true, true, true, true));
    h.process(noise(640, 480, 1));

    // Only the stamp switch: the operations go off.
    h.setFlags(flagsOf(false, false, false, false, true));
    for (int seed = 2; seed <= 4; ++seed) {
        const cv::Mat in = noise(640, 480, seed);
        const QDateTime from = QDateTime::currentDateTime();
        const cv::Mat out = h.process(in);
        const QDateTime to = QDateTime::currentDateTime();
        QVERIFY(!same(out, in));
        QVERIFY(stampedWithin(out, in, cv::Rect(0, 0, 640, 480), from, to));
        // Nothing below the text's row is touched.
        QVERIFY(same(out.rowRange(30, 480), in.rowRange(30, 480)));
    }
}

void TestProcessingThread::emptyFrameIsSkipped()
{
    Harness h(320, 240);
    h.buffer.addFrame(cv::Mat());
    const cv::Mat in = noise(320, 240, 7);
    QVERIFY(same(h.process(in), in));
    QCOMPARE(h.frames.size(), 1);
    QCOMPARE(h.buffer.size(), 0);
}

void TestProcessingThread::followsFrameSize()
{
    // 0 x 0 is what a camera that did not open reports.
    Harness h(0, 0);
    const cv::Mat big = noise(1280, 1024, 1);
    QVERIFY(same(h.process(big), big));

    const cv::Mat small = noise(640, 480, 2);
    QVERIFY(same(h.process(small), small));

    // A region, then a size change: back to the full frame of the new size.
    h.setTask(QRect(0, 0, 100, 100), true, false);
    h.process(small);
    const cv::Mat tiny = noise(320, 240, 3);
    QVERIFY(same(h.process(tiny), tiny));

    // A region, then a reset: the full 320 x 240 frame again.
    h.setTask(QRect(10, 10, 50, 50), true, false);
    h.process(tiny);
    h.setTask(QRect(), false, true);
    h.process(tiny);
    const cv::Mat next = noise(320, 240, 4);
    QVERIFY(same(h.process(next), next));
}

void TestProcessingThread::regionRequests()
{
    const int w = 640, hgt = 480;
    const cv::Rect first(100, 100, 200, 150);
    const cv::Rect second(50, 60, 80, 40);
    LogCapture log;
    Harness h(w, hgt);
    h.setFlags(flagsOf(false, false, false, false, true));

    const cv::Mat blue(hgt, w, CV_8UC3, cv::Scalar(kRoiFill));

    // The pass that sets the region shows the fill, without the stamp.
    h.setTask(QRect(first.x, first.y, first.width, first.height), true, false);
    QVERIFY(same(h.process(noise(w, hgt, 1)), blue));
    QCOMPARE(log.count("ROI successfully SET."), 1);

    // Afterwards only the region is refreshed, and the stamp is drawn inside it.
    {
        const cv::Mat in = noise(w, hgt, 2);
        cv::Mat expected = blue.clone();
        in(first).copyTo(expected(first));
        const QDateTime from = QDateTime::currentDateTime();
        const cv::Mat out = h.process(in);
        QVERIFY(stampedWithin(out, expected, first, from, QDateTime::currentDateTime()));
    }

    // Both requests: the reset on the next frame, the new region on the one after.
    h.setTask(QRect(second.x, second.y, second.width, second.height), true, true);
    {
        const cv::Mat in = noise(w, hgt, 3);
        cv::Mat expected = blue.clone();
        in(first).copyTo(expected(first));
        QVERIFY(same(h.process(in), expected));
        QCOMPARE(log.count("ROI successfully RESET."), 1);
        QCOMPARE(log.count("ROI successfully SET."), 1);
    }
    QVERIFY(same(h.process(noise(w, hgt, 4)), blue));
    QCOMPARE(log.count("ROI successfully SET."), 2);
    {
        const cv::Mat in = noise(w, hgt, 5);
        cv::Mat expected = blue.clone();
        in(second).copyTo(expected(second));
        const QDateTime from = QDateTime::currentDateTime();
        const cv::Mat out = h.process(in);
        QVERIFY(stampedWithin(out, expected, second, from, QDateTime::currentDateTime()));
    }

    // A reset alone: one unstamped pass through the old region, then full stamped frames.
    h.setTask(QRect(), false, true);
    {
        const cv::Mat in = noise(w, hgt, 6);
        cv::Mat expected = blue.clone();
        in(second).copyTo(expected(second));
        QVERIFY(same(h.process(in), expected));
    }
    {
        const cv::Mat in = noise(w, hgt, 7);
        const QDateTime from = QDateTime::currentDateTime();
        const cv::Mat out = h.process(in);
        QVERIFY(stampedWithin(out, in, cv::Rect(0, 0, w, hgt), from, QDateTime::currentDateTime()));
    }
    QCOMPARE(log.count("ROI successfully RESET."), 2);

    // A region reaching past the frame acts on the part inside it.
    h.setFlags(ProcessingFlags());
    h.setTask(QRect(600, 400, 100, 100), true, false);
    h.process(noise(w, hgt, 8));
    {
        const cv::Mat in = noise(w, hgt, 9);
        cv::Mat expected = blue.clone();
        const cv::Rect inside(600, 400, 40, 80);
        in(inside).copyTo(expected(inside));
        QVERIFY(same(h.process(in), expected));
    }
}

void TestProcessingThread::flagsUpdateWaitsForCurrentFrame()
{
    Harness h(320, 240);
    QObject marker;
    std::atomic<int> passes{0};
    std::atomic<bool> slotDone{false};
    std::atomic<bool> slotDoneDuringPass{false};
    std::atomic<bool> passChecked{false};
    const ProcessingFlags stampOnly = flagsOf(false, false, false, false, true);

    // On the first pass, while it holds its frame, the update is sent from the GUI thread.
    connect(
        &h.thread, &ProcessingThread::newFrame, &h.thread,
        [&](const QImage &) {
            if (passes++ != 0)
                return;
            QMetaObject::invokeMethod(&h.thread, "updateProcessingFlags", Qt::QueuedConnection,
                                      Q_ARG(ProcessingFlags, stampOnly));
            QMetaObject::invokeMethod(&marker, [&] { slotDone = true; }, Qt::QueuedConnection);
            QThread::msleep(200);
            slotDoneDuringPass = slotDone.load();
            passChecked = true;
        },
        Qt::DirectConnection);

    const cv::Mat first = noise(320, 240, 1);
    QVERIFY(same(h.process(first), first));
    QVERIFY(waitUntil([&] { return slotDone && passChecked; }));
    QVERIFY(!slotDoneDuringPass);

    const cv::Mat second = noise(320, 240, 2);
    const QDateTime from = QDateTime::currentDateTime();
    const cv::Mat out = h.process(second);
    QVERIFY(stampedWithin(out, second, cv::Rect(0, 0, 320, 240), from, QDateTime::currentDateTime()));
}

void TestProcessingThread::stopWhileWaitingForFrame()
{
    LogCapture log;
    Harness h(320, 240);
    const cv::Mat in = noise(320, 240, 1);
    // A request made while the loop still sleeps after its frame is seen at once, before the
    // loop waits for the next one.  Which of the two the request meets depends on the load, so
    // it is made again, after a longer pause each time, until it finds the loop waiting.
    int stops = 0;
    for (int pause = 100;; pause *= 2) {
        QVERIFY(same(h.process(in), in));
        QTest::qWait(pause);
        h.thread.stopProcessingThread();
        if (!h.thread.wait(300))
            break;
        ++stops;
        QVERIFY2(pause < 10000, "the loop never waited for a frame: it saw every request at once");
        h.thread.start();
    }
    QCOMPARE(log.count("Stopping processing thread..."), stops);

    // The request is seen once a frame arrives and has been processed.
    const int shown = h.frames.size();
    h.buffer.addFrame(in);
    QVERIFY(h.thread.wait(hangTimeoutMs));
    QVERIFY(waitUntil([&] { return h.frames.size() == shown + 1; }));
    QCOMPARE(log.count("Stopping processing thread..."), stops + 1);

    // The request was consumed: the thread runs again.
    h.thread.start();
    QVERIFY(same(h.process(noise(320, 240, 2)), noise(320, 240, 2)));
}

void TestProcessingThread::imagesStillHeldAreNotReused()
{
    // The live view lets go of most images and keeps some; the memory of those let go carries
    // later frames, and the ones kept never change.
    Harness h(64, 48);
    QList<QImage> kept;
    QVector<cv::Mat> keptSources;
    for (int i = 0; i < 12; ++i) {
        const cv::Mat in = noise(64, 48, i + 1);
        QVERIFY(same(h.process(in), in));
        if (i % 3 == 0) {
            kept << h.frames.last();
            keptSources << in;
        }
        h.frames.clear();
    }
    for (int i = 0; i < kept.size(); ++i)
        QVERIFY2(same(toBgr(kept[i]), keptSources[i]), qPrintable(QString("kept image %1 changed").arg(i)));
}

void TestProcessingThread::busyGuiThreadIsNotFlooded()
{
    // While the GUI thread is busy elsewhere, at most two frames wait for it, however many the
    // camera sends meanwhile; once it is back, frames flow again.
    Harness h(64, 48);
    for (int i = 0; i < 20; ++i) {
        h.buffer.addFrame(noise(64, 48, i + 1));
        QThread::msleep(30);
    }
    QCoreApplication::sendPostedEvents();
    QVERIFY2(h.frames.size() >= 1 && h.frames.size() <= 2, qPrintable(QString::number(h.frames.size())));
    const cv::Mat later = noise(64, 48, 99);
    QVERIFY(same(h.process(later), later));
}

QTEST_GUILESS_MAIN(TestProcessingThread)
#include "tst_processingthread.moc"
