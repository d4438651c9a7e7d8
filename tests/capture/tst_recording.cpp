#include "capturethread.h"
#include "controller.h"
#include "framefitter.h"
#include "imagebuffer.h"
#include "logcapture.h"
#include "pipelineteardown.h"
#include "playeddisk.h"
#include "probevideo.h"
#include "filesizelimit.h"
#include "processingthread.h"
#include "recordingwatch.h"
#include "simcamera.h"
#include "testutil.h"

#include <QDeadlineTimer>
#include <QRect>
#include <QSize>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace {

using Status = QPair<QString, int>;

// A picture that changes from frame to frame and compresses like a real one.
cv::Mat scene(int w, int h, int i)
{
    cv::Mat m(h, w, CV_8UC3, cv::Scalar(40, 80, 120));
    cv::rectangle(m, cv::Rect((i * 16) % (w - w / 5), h / 3, w / 5, h / 5), cv::Scalar(230, 230, 230), cv::FILLED);
    cv::circle(m, cv::Point(w / 2, h / 2), h / 6, cv::Scalar(0, 160, 40), cv::FILLED);
    return m;
}

// Reads a recording back: its frames, all of them.
QVector<cv::Mat> readBack(const QString &file)
{
    QVector<cv::Mat> frames;
    cv::VideoCapture in(file.toStdString(), cv::CAP_FFMPEG);
    cv::Mat frame;
    while (in.read(frame))
        frames.append(frame.clone());
    return frames;
}

// Collects the processing thread's reports on the test's thread.
class Reports : public QObject
{
public:
    explicit Reports(ProcessingThread *thread)
    {
        connect(thread, &ProcessingThread::newFrame, this, [this](const QImage &) { ++frames; });
        connect(thread, &ProcessingThread::captureStatus, this,
                [this](const QString &file, int status) { statuses.append({file, status}); });
        connect(thread, &ProcessingThread::videoTime, this, [this](double t) { times.append(t); });
    }

    int frames = 0;
    QList<Status> statuses;
    QList<double> times;
};

// A processing thread fed directly by the test.
class Harness
{
public:
    Harness(int width, int height)
        : buffer(5)
        , thread(&buffer, width, height)
        , reports(&thread)
    {
        thread.start();
    }

    ~Harness() { stop(); }

    bool process(const cv::Mat &frame)
    {
        const int before = reports.frames;
        buffer.addFrame(frame);
        return waitUntil([&] { return reports.frames > before; }, 60000);
    }

    // Stops the loop and delivers everything it has reported.
    void stop()
    {
        if (thread.isRunning()) {
            thread.stopProcessingThread();
            buffer.addFrame(cv::Mat());
            runBounded("processing thread stop", [this] { thread.wait(); });
        }
        QCoreApplication::processEvents();
    }

    void startAvi(const QString &file) { QMetaObject::invokeMethod(&thread, "startAvi", Q_ARG(QString, file)); }

    // Asks for the stop once the pass in progress is over: taking the parameter lock waits
    // for it, so the next frame is the one after which the file is closed.
    void stopAvi()
    {
        QMetaObject::invokeMethod(&thread, "updateProcessingFlags", Q_ARG(ProcessingFlags, ProcessingFlags()));
        QMetaObject::invokeMethod(&thread, "stopAvi");
    }

    ImageBuffer buffer;
    ProcessingThread thread;
    Reports reports;
};


constexpr qint64 kMiB = PlayedDisk::MiB;

int loggedRate(const LogCapture &log, int from)
{
    const QStringList lines = log.messages().mid(from);
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = QRegularExpression("^fps = (\\d+)$").match(line);
        if (m.hasMatch())
            return m.captured(1).toInt();
    }
    return -1;
}

} // namespace

class TestRecording : public QObject
{
    Q_OBJECT

private slots:
    void rateBeforeMeasurement_data();
    void rateBeforeMeasurement();
    void measuredRateAndSecondStart();
    void unopenableFile();
    void teardownWhileRecording_data();
    void teardownWhileRecording();
    void reserve_data();
    void reserve();
    void noRoomToStart();
    void diskFillingStopsRecording_data();
    void diskFillingStopsRecording();
    void stopOnTheWatchsFrame();
    void fileThatStopsGrowing_data();
    void fileThatStopsGrowing();
    void frameSizeChange_data();
    void frameSizeChange();

private:
    QTemporaryDir dir;
};

void TestRecording::rateBeforeMeasurement_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("videoFps");
    QTest::newRow("640 wide") << 640 << 480 << "fps = 30" << "30/1" << 30;
    QTest::newRow("1280 wide") << 1280 << 1024 << "fps = 15" << "15/1" << 15;
    QTest::newRow("2048 wide") << 2048 << 1536 << "fps = 9.375" << "75/8" << 9;
}

void TestRecording::rateBeforeMeasurement()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, logLine);
    QFETCH(QString, rate);
    QFETCH(int, videoFps);

    const QString file = dir.filePath(QString("rec %1 x %2.avi").arg(width).arg(height));
    LogCapture log;
    Harness h(width, height);
    h.startAvi(file);
    QCOMPARE(log.messages(), QStringList{logLine});
    QCOMPARE(h.reports.statuses, QList<Status>{Status(file, 1)});

    // One second of video and one more frame: that frame starts at 1.0.
    const int frames = videoFps + 1;
    for (int i = 0; i < frames; ++i)
        QVERIFY(h.process(scene(width, height, i)));

    // After the stop request one more frame is written, then the file is closed.
    h.stopAvi();
    QVERIFY(h.process(scene(width, height, frames)));
    QVERIFY(h.process(scene(width, height, frames + 1)));
    QVERIFY(h.process(scene(width, height, frames + 2)));
    h.stop();

    QCOMPARE(h.reports.statuses, (QList<Status>{Status(file, 1), Status(file, 0)}));
    QCOMPARE(h.reports.times.size(), frames + 1);
    for (int i = 0; i < h.reports.times.size(); ++i)
        QCOMPARE(h.reports.times[i], double(i) / videoFps);
    QCOMPARE(h.reports.times[videoFps], 1.0);

    const QMap<QString, QString> info = probeVideo(file);
    QCOMPARE(info.value("codec_name"), QString("mpeg4"));
    QCOMPARE(info.value("format_name"), QString("avi"));
    QCOMPARE(info.value("width").toInt(), width);
    QCOMPARE(info.value("height").toInt(), height);
    QCOMPARE(info.value("nb_read_frames").toInt(), frames + 1);
    QCOMPARE(info.value("r_frame_rate"), rate);

    const QVector<cv::Mat> back = readBack(file);
    QCOMPARE(back.size(), frames + 1);
    QVERIFY2(cv::PSNR(back[0], scene(width, height, 0)) > 30, "the first frame is what went in");
    QVERIFY(cv::PSNR(back[frames], scene(width, height, frames)) > 30);
}

void TestRecording::measuredRateAndSecondStart()
{
    const QString first = dir.filePath("first.avi");
    const QString second = dir.filePath("second.avi");
    LogCapture log;
    Harness h(640, 480);

    // Sixteen frames give fifteen intervals (the first pass has none): nothing measured yet.
    QTest::qWait(150);
    for (int i = 0; i < 16; ++i) {
        QVERIFY(h.process(scene(640, 480, i)));
        QTest::qWait(100);
    }
    h.startAvi(first);
    QCOMPARE(loggedRate(log, 0), 30);

    // The seventeenth completes the block; at least 100 ms apart, frames come at 10 a second at most.
    QVERIFY(h.process(scene(640, 480, 16)));
    const int mark = log.messages().size();
    h.startAvi(second);
    const int measured = loggedRate(log, mark);
    QVERIFY2(measured >= 1 && measured <= 10, qPrintable(QString::number(measured)));
    // The first file is finished without an end report.
    QCOMPARE(h.reports.statuses, (QList<Status>{Status(first, 1), Status(second, 1)}));

    QVERIFY(h.process(scene(640, 480, 17)));
    QVERIFY(h.process(scene(640, 480, 18)));
    h.stopAvi();
    QVERIFY(h.process(scene(640, 480, 19)));
    h.stop();
    QCOMPARE(h.reports.statuses, (QList<Status>{Status(first, 1), Status(second, 1), Status(second, 0)}));
    QCOMPARE(h.reports.times, (QList<double>{0.0, 0.0, 1.0 / measured, 2.0 / measured}));

    const QMap<QString, QString> a = probeVideo(first);
    QCOMPARE(a.value("nb_read_frames").toInt(), 1);
    QCOMPARE(a.value("r_frame_rate"), QString("30/1"));
    const QMap<QString, QString> b = probeVideo(second);
    QCOMPARE(b.value("codec_name"), QString("mpeg4"));
    QCOMPARE(b.value("nb_read_frames").toInt(), 3);
    QCOMPARE(b.value("r_frame_rate"), QString("%1/1").arg(measured));
}

void TestRecording::unopenableFile()
{
    const QString good = dir.filePath("good.avi");
    const QString bad = dir.filePath("no such folder/bad.avi");
    const QString after = dir.filePath("after.avi");
    LogCapture log;
    Harness h(640, 480);

    h.startAvi(good);
    QVERIFY(h.process(scene(640, 480, 0)));
    QVERIFY(h.process(scene(640, 480, 1)));

    // The open recording is finished silently; the failed one reports -1 and nothing else.
    h.startAvi(bad);
    QVERIFY(log.contains("ERROR: Could not open video file " + bad));
    QCOMPARE(h.reports.statuses, (QList<Status>{Status(good, 1), Status(bad, -1)}));
    QVERIFY(h.process(scene(640, 480, 2)));
    h.stopAvi();
    QVERIFY(h.process(scene(640, 480, 3)));
    QVERIFY(h.process(scene(640, 480, 4)));
    QCoreApplication::processEvents();
    QCOMPARE(h.reports.statuses.size(), 2);
    QCOMPARE(h.reports.times.size(), 2);
    QVERIFY(!QFileInfo::exists(bad));

    // A later recording works as usual.
    h.startAvi(after);
    QVERIFY(h.process(scene(640, 480, 5)));
    h.stopAvi();
    QVERIFY(h.process(scene(640, 480, 6)));
    h.stop();
    QCOMPARE(h.reports.statuses,
             (QList<Status>{Status(good, 1), Status(bad, -1), Status(after, 1), Status(after, 0)}));
    QCOMPARE(probeVideo(good).value("nb_read_frames").toInt(), 2);
    QCOMPARE(probeVideo(after).value("nb_read_frames").toInt(), 2);
}

void TestRecording::teardownWhileRecording_data()
{
    QTest::addColumn<bool>("stopFirst");
    QTest::newRow("recording") << false;
    QTest::newRow("stop just requested") << true;
}

void TestRecording::teardownWhileRecording()
{
    QFETCH(bool, stopFirst);
    SimCameraEnv sim("pattern", "", "640x480,1280x1024");
    const QString file = dir.filePath(QString("teardown %1.avi").arg(stopFirst));

    auto *controller = new Controller(0, 5, 640, 480);
    QVERIFY(controller->captureThread->isCameraOpen());
    Reports reports(controller->processingThread);
    startPipeline(controller);
    QMetaObject::invokeMethod(controller->processingThread, "startAvi", Q_ARG(QString, file));
    QVERIFY(waitUntil([&] { return reports.times.size() >= 10; }, 60000));

    if (stopFirst)
        QMetaObject::invokeMethod(controller->processingThread, "stopAvi");
    tearDownPipeline(controller);
    delete controller;
    QCoreApplication::processEvents();

    QCOMPARE(reports.statuses.value(0), Status(file, 1));
    QVERIFY(reports.statuses.size() == 1 || (stopFirst && reports.statuses.value(1) == Status(file, 0)));
    const QMap<QString, QString> info = probeVideo(file);
    QCOMPARE(info.value("codec_name"), QString("mpeg4"));
    QCOMPARE(info.value("width").toInt(), 640);
    QCOMPARE(info.value("nb_read_frames").toInt(), reports.times.size());
    QCOMPARE(readBack(file).size(), reports.times.size());
}

void TestRecording::reserve_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("fps");
    QTest::addColumn<quint64>("frames");
    QTest::addColumn<qint64>("reserve");
    // Four seconds at a third of a byte a pixel, 16 bytes of index a frame, 16 to 64 MiB.
    QTest::newRow("small: the floor") << 640 << 480 << 30.0 << quint64(0) << 16 * kMiB;
    QTest::newRow("5 Mpixel at 9 fps") << 2592 << 1944 << 9.0 << quint64(0) << qint64(60466176);
    QTest::newRow("its index after a while") << 2592 << 1944 << 9.0 << quint64(100000) << qint64(62066176);
    QTest::newRow("5 Mpixel at 30 fps: the cap") << 2592 << 1944 << 30.0 << quint64(0) << 64 * kMiB;
    QTest::newRow("hours of index: the cap") << 640 << 480 << 30.0 << quint64(10000000) << 64 * kMiB;
}

void TestRecording::reserve()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, fps);
    QFETCH(quint64, frames);
    QFETCH(qint64, reserve);
    QCOMPARE(RecordingWatch::reserve(cv::Size(width, height), fps, frames), reserve);
    // So a recording always starts with 100 MiB free, and needs more than its reserve.
    PlayedDisk disk(100 * kMiB);
    QVERIFY(RecordingWatch::hasRoom(dir.filePath("x.avi"), cv::Size(width, height), fps));
    PlayedDisk::free() = RecordingWatch::reserve(cv::Size(width, height), fps);
    QVERIFY(!RecordingWatch::hasRoom(dir.filePath("x.avi"), cv::Size(width, height), fps));
}

void TestRecording::noRoomToStart()
{
    const QString refused = dir.filePath("refused.avi");
    const QString later = dir.filePath("later.avi");
    LogCapture log;
    PlayedDisk disk(16 * kMiB);
    Harness h(640, 480);

    h.startAvi(refused);
    QCOMPARE(h.reports.statuses, QList<Status>{Status(refused, ProcessingThread::RecordingNoRoom)});
    QVERIFY(log.contains("ERROR: No room for video file " + refused));
    QVERIFY(h.process(scene(640, 480, 0)));
    QVERIFY(h.process(scene(640, 480, 1)));
    QCOMPARE(h.reports.times.size(), 0);
    QVERIFY(!QFileInfo::exists(refused));

    // With room again, a recording starts as usual.
    PlayedDisk::free() = 100 * kMiB;
    h.startAvi(later);
    QVERIFY(h.process(scene(640, 480, 2)));
    h.stopAvi();
    QVERIFY(h.process(scene(640, 480, 3)));
    h.stop();
    QCOMPARE(h.reports.statuses.mid(1), (QList<Status>{Status(later, 1), Status(later, 0)}));
    QCOMPARE(probeVideo(later).value("nb_read_frames").toInt(), 2);
}

void TestRecording::diskFillingStopsRecording_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::newRow("below the reserve") << 10 * kMiB;
    QTest::newRow("none at all") << qint64(0);
}

// The free space falls below the reserve while the recording runs: it ends as a stop ends it,
// whole and playable, and says why.
void TestRecording::diskFillingStopsRecording()
{
    QFETCH(qint64, freeBytes);
    const QString file = dir.filePath(QString("filling %1.avi").arg(freeBytes));
    LogCapture log;
    PlayedDisk disk(100 * kMiB);
    Harness h(640, 480);
    h.startAvi(file);
    for (int i = 0; i < 5; ++i)
        QVERIFY(h.process(scene(640, 480, i)));
    QCOMPARE(h.reports.statuses, QList<Status>{Status(file, 1)});

    PlayedDisk::free() = freeBytes;
    // The watch looks twice a second: frames go on until it has.
    const QDeadlineTimer hang(hangTimeoutMs);
    for (int i = 5; h.reports.statuses.size() < 2; ++i) {
        QVERIFY2(!hang.hasExpired(), "the recording ran on");
        QVERIFY(h.process(scene(640, 480, i)));
    }
    const int written = h.reports.times.size();
    QVERIFY(h.process(scene(640, 480, 0)));
    h.stop();
    QCOMPARE(h.reports.statuses, (QList<Status>{Status(file, 1), Status(file, ProcessingThread::RecordingStoppedDiskFull)}));
    QCOMPARE(h.reports.times.size(), written);
    QVERIFY(log.contains("WARNING: Recording stopped, the disk is almost full: " + file));
    QVERIFY(RecordingWatch::isComplete(file));
    const QMap<QString, QString> info = probeVideo(file);
    QCOMPARE(info.value("nb_read_frames").toInt(), written);
    QCOMPARE(info.value("nb_frames").toInt(), written);
    QCOMPARE(readBack(file).size(), written);

    // A stop asked for now finds nothing to stop.
    h.stopAvi();
    QCoreApplication::processEvents();
    QCOMPARE(h.reports.statuses.size(), 2);
}

// A stop asked for on the very frame at which the watch finds the disk almost full is a stop
// like any other: the file is closed as asked, and nothing says that the disk ended it.
void TestRecording::stopOnTheWatchsFrame()
{
    const QString file = dir.filePath("stopped as the disk filled.avi");
    LogCapture log;
    PlayedDisk disk(100 * kMiB);
    Harness h(640, 480);
    h.startAvi(file);
    QVERIFY(h.process(scene(640, 480, 0)));
    // Past the watch's half second, so that it looks at the next frame.
    QTest::qWait(700);
    PlayedDisk::free() = 0;
    h.stopAvi();
    QVERIFY(h.process(scene(640, 480, 1)));
    h.stop();
    QCOMPARE(h.reports.statuses, (QList<Status>{Status(file, 1), Status(file, ProcessingThread::RecordingClosed)}));
    QVERIFY(!log.contains("WARNING: Recording stopped, the disk is almost full: " + file));
    QCOMPARE(probeVideo(file).value("nb_read_frames").toInt(), 2);
}

void TestRecording::fileThatStopsGrowing_data()
{
    QTest::addColumn<QSize>("handed"); // the size of the frames handed after the first
    QTest::newRow("frames of the file's size") << QSize(2592, 1944);
    // Frames of another size are scaled into the file, and count as much as the others.
    QTest::newRow("after a resolution change") << QSize(1280, 1024);
}

// A disk that refuses the file's data with room to spare (here a file size limit, as a quota or
// a file system's largest file gives it): the file stops growing, and the recording stops and
// says that its file is incomplete.
void TestRecording::fileThatStopsGrowing()
{
    QFETCH(QSize, handed);
    // Large frames, so that few of them fill the writer's blocks.
    const int w = 2592, hgt = 1944;
    const QString file = dir.filePath(QString("refused data %1.avi").arg(handed.width()));
    LogCapture log;
    {
        Harness h(w, hgt);
        h.startAvi(file);
        QVERIFY(h.process(scene(w, hgt, 0)));
        int i = 1;
        while (QFileInfo(file).size() == 0) {
            QVERIFY2(i < 1000, "the file never grew");
            QVERIFY(h.process(scene(handed.width(), handed.height(), i++)));
        }
        FileSizeLimit limit(QFileInfo(file).size() + 1000);
        // A few dozen frames of this size are more than a block holds; they take a while on a
        // slow machine.
        const QDeadlineTimer hang(4 * hangTimeoutMs);
        for (; h.reports.statuses.size() < 2; ++i) {
            QVERIFY2(!hang.hasExpired(), "the recording ran on");
            QVERIFY(h.process(scene(handed.width(), handed.height(), i)));
        }
        h.stop();
        QCOMPARE(h.reports.statuses,
                 (QList<Status>{Status(file, 1), Status(file, ProcessingThread::RecordingIncomplete)}));
    }
    QVERIFY(log.contains("ERROR: Video file could not be finished: " + file));
    QVERIFY(!RecordingWatch::isComplete(file));
}

void TestRecording::frameSizeChange_data()
{
    QTest::addColumn<QSize>("fileSize");
    QTest::addColumn<QSize>("otherSize");
    QTest::addColumn<QRect>("placed");
    // 4:3 frames in a 5:4 file fill its width, 5:4 frames in a 4:3 file its height.
    QTest::newRow("larger to smaller") << QSize(1280, 1024) << QSize(640, 480) << QRect(0, 32, 1280, 960);
    QTest::newRow("smaller to larger") << QSize(640, 480) << QSize(1280, 1024) << QRect(20, 0, 600, 480);
}

// The camera's frames change size during a recording (a resolution change): the file keeps its
// size and takes every frame, the later ones scaled to fit with their proportions kept, on black.
void TestRecording::frameSizeChange()
{
    QFETCH(QSize, fileSize);
    QFETCH(QSize, otherSize);
    QFETCH(QRect, placed);
    const QString file = dir.filePath(QString("resized %1x%2.avi").arg(otherSize.width()).arg(otherSize.height()));
    const int fw = fileSize.width(), fh = fileSize.height(), ow = otherSize.width(), oh = otherSize.height();
    // A frame of the file's own size is handed on as it is: no copy, no scaling.
    FrameFitter fitter;
    fitter.setSize(cv::Size(fw, fh));
    const cv::Mat own = scene(fw, fh, 0);
    QCOMPARE(fitter.fit(own).data, own.data);
    Harness h(fw, fh);
    h.startAvi(file);
    int i = 0;
    for (; i < 5; ++i)
        QVERIFY(h.process(scene(fw, fh, i)));
    for (; i < 10; ++i)
        QVERIFY(h.process(scene(ow, oh, i)));
    h.stopAvi();
    QVERIFY(h.process(scene(ow, oh, i)));
    h.stop();

    QCOMPARE(h.reports.statuses, (QList<Status>{Status(file, 1), Status(file, 0)}));
    const int written = h.reports.times.size();
    QCOMPARE(written, 11);
    const QMap<QString, QString> info = probeVideo(file);
    QCOMPARE(info.value("width").toInt(), fw);
    QCOMPARE(info.value("height").toInt(), fh);
    QCOMPARE(info.value("nb_read_frames").toInt(), written);
    QCOMPARE(info.value("nb_frames").toInt(), written);
    QCOMPARE(decodeErrors(file), QString());

    const QVector<cv::Mat> back = readBack(file);
    QCOMPARE(back.size(), written);
    for (const cv::Mat &frame : back)
        QCOMPARE(frame.size(), cv::Size(fw, fh));
    QVERIFY(cv::PSNR(back[4], scene(fw, fh, 4)) > 30);
    // The last frame: its picture in its place, black around it (a few pixels off the picture,
    // where the encoder's blocks blur the edge).
    const cv::Rect place(placed.x(), placed.y(), placed.width(), placed.height());
    cv::Mat expected;
    cv::resize(scene(ow, oh, 10), expected, place.size(), 0, 0, cv::INTER_AREA);
    QVERIFY2(cv::PSNR(back[10](place), expected) > 25, qPrintable(QString::number(cv::PSNR(back[10](place), expected))));
    const cv::Rect border = place.y > 0 ? cv::Rect(0, 0, fw, place.y - 4) : cv::Rect(0, 0, place.x - 4, fh);
    const cv::Rect farBorder = place.y > 0 ? cv::Rect(0, fh - place.y + 4, fw, place.y - 4)
                                           : cv::Rect(fw - place.x + 4, 0, place.x - 4, fh);
    for (const cv::Rect &r : {border, farBorder}) {
        const cv::Scalar mean = cv::mean(back[10](r));
        QVERIFY2(mean[0] < 8 && mean[1] < 8 && mean[2] < 8, qPrintable(QString("%1 %2 %3").arg(mean[0]).arg(mean[1]).arg(mean[2])));
    }
}

QTEST_GUILESS_MAIN(TestRecording)
#include "tst_recording.moc"
