// Soak run of the main window with the simulated microscope: the live view at 2592 x 1944 for a
// set time, switching the resolution and the date-and-time stamp now and then, sampling the
// resident memory every second.  It fails when memory grows (the highest sample of the last
// third of the run above the highest of the second third, the first third being the warm-up),
// when the memory the program holds after the window's teardown stays above what it held before
// the window opened, when frames stop arriving, or when the teardown hangs.  Comparing highest samples
// rather than averages leaves room for the few frames in flight at any moment, which swing the
// samples by a frame's size or two.
//
//   soak [seconds]       (default 600, at least 30)
#include "framepool.h"
#include "privatehome.h"
#include "globelsettings.h"
#include "mainwindow.h"
#include "startup.h"
#include "videodevicelist.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <opencv2/core/utils/logger.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

// Growth of the last third's highest sample over the second third's that still counts as
// steady.  A 2592 x 1944 frame is 15 MB as the camera delivers it and 20 MB as the live view
// shows it; a few of them are in flight at any moment, and after each resolution change the
// libraries' heaps settle a frame or two higher or lower than the time before.
constexpr double kGrowthBoundMb = 64.0;
// What the session's allocations may leave behind once the window is gone: the state and caches
// of the libraries it loaded (GStreamer's plug-ins, OpenCV's and FFmpeg's state, Qt's fonts).
// Counted as the bytes the C library's heaps have handed out plus the frame pools' blocks, not
// as resident memory: the C library keeps the free tops of the heaps of the threads that carried
// frames (the simulated camera's among them) mapped for good, even through malloc_trim, which
// says nothing about what the program still holds.
constexpr double kTeardownBoundMb = 16.0;
constexpr int kStallSeconds = 20;

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0.0;
}

// What the program's allocations hold: the bytes in use in the C library's heaps, the blocks it
// mapped for large requests, and the frame pools' blocks.
double allocatedMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd + FramePool::mappedBytes()) / (1024.0 * 1024.0);
}

std::atomic<qint64> heartbeat{0};

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

int main(int argc, char **argv)
{
    // Shorter runs end before the memory has settled.
    const int seconds = argc > 1 ? std::max(30, atoi(argv[1])) : 600;
    QTemporaryDir home;
    usePrivateHome(home);
    if (qEnvironmentVariableIsEmpty("VISTREL_SIMULATED_CAMERA"))
        qputenv("VISTREL_SIMULATED_CAMERA", "pattern");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The simulated camera's source warns on every open; OpenCV reads its variable too early
    // for it to be set here.
    if (qEnvironmentVariableIsEmpty("OPENCV_LOG_LEVEL"))
        cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_ERROR);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VistrelPlus"));
    initResources();
    QTemporaryDir sysfs; // only the simulated microscope takes part
    VideoDeviceList::setSysfsRoot(sysfs.path());
    GlobelSettings::instance()->videoSize = QSize(2592, 1944);
    GlobelSettings::instance()->lastDeviceType = 1;

    // A GUI thread that stops answering is a hang: end the run with an error.
    heartbeat = nowMs();
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        while (!done) {
            if (nowMs() - heartbeat > kStallSeconds * 1000) {
                std::fprintf(stderr, "soak: FAIL: the GUI thread hangs\n");
                std::fflush(stderr);
                _exit(3);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });

    const double beforeWindow = residentMb();
    const double allocatedBeforeWindow = allocatedMb();
    auto window = std::make_unique<MainWindow>();
    window->show();
    QLabel *liveView = window->findChild<QLabel *>(QStringLiteral("frameLabel"));
    QMenu *resolutions = window->findChild<QMenu *>(QStringLiteral("menuPreview_Size"));
    QAction *stampOn = window->findChild<QAction *>(QStringLiteral("actionON"));
    QAction *stampOff = window->findChild<QAction *>(QStringLiteral("actionOff"));

    QVector<double> samples;
    double peak = 0.0;
    qint64 lastFrameKey = 0;
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    QElapsedTimer clock;
    clock.start();
    int tick = 0;
    int frameChanges = 0;
    int failures = 0;
    const QStringList cycle{"1920*1080", "2592*1944", "1280*1024", "2592*1944"};

    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        heartbeat = nowMs();
        ++tick;
        const double rss = residentMb();
        samples << rss;
        peak = std::max(peak, rss);

        const qint64 key = liveView->pixmap(Qt::ReturnByValue).cacheKey();
        if (key != lastFrameKey) {
            lastFrameKey = key;
            ++frameChanges;
            sinceFrame.restart();
        } else if (tick > 10 && sinceFrame.elapsed() > kStallSeconds * 1000) {
            std::fprintf(stderr, "soak: FAIL: no new frame for %d s\n", kStallSeconds);
            ++failures;
            QApplication::quit();
        }
        if (tick % 7 == 0) {
            const QString next = cycle[(tick / 7) % cycle.size()];
            for (QAction *a : resolutions->actions())
                if (a->text() == next && a->isVisible())
                    a->trigger();
        }
        if (tick % 11 == 0)
            (stampOn->isChecked() ? stampOff : stampOn)->trigger();
        if (tick % 10 == 0)
            std::printf("soak: %4d s  %7.1f MB\n", tick, rss), std::fflush(stdout);
        if (clock.elapsed() >= qint64(seconds) * 1000)
            QApplication::quit();
    });
    sampler.start(1000);
    app.exec();
    sampler.stop();

    heartbeat = nowMs();
    window->close();
    window.reset(); // tears the pipeline down; the watchdog catches a hang
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    done = true;
    watchdog.join();
    const double afterTeardown = residentMb();
    const double allocatedAfterTeardown = allocatedMb();

    const int n = samples.size();
    auto highest = [&](int from, int to) { return *std::max_element(samples.begin() + from, samples.begin() + to); };
    auto average = [&](int from, int to) {
        double sum = 0.0;
        for (int i = from; i < to; ++i)
            sum += samples[i];
        return sum / (to - from);
    };
    const int secondThird = n / 3, lastThird = 2 * n / 3;
    const double earlyPeak = highest(secondThird, lastThird), latePeak = highest(lastThird, n);
    std::printf("soak: %d s, %d frame changes seen; memory before the window %.1f MB, "
                "second third average %.1f MB highest %.1f MB, last third average %.1f MB highest %.1f MB, "
                "peak %.1f MB, after teardown %.1f MB; allocated before the window %.1f MB, after teardown %.1f MB\n",
                n, frameChanges, beforeWindow, average(secondThird, lastThird), earlyPeak, average(lastThird, n),
                latePeak, peak, afterTeardown, allocatedBeforeWindow, allocatedAfterTeardown);
    if (frameChanges < n / 2) {
        std::fprintf(stderr, "soak: FAIL: frames arrived in only %d of %d seconds\n", frameChanges, n);
        ++failures;
    }
    if (latePeak - earlyPeak > kGrowthBoundMb) {
        std::fprintf(stderr, "soak: FAIL: memory grew: highest sample %.1f MB in the last third, %.1f MB before\n",
                     latePeak, earlyPeak);
        ++failures;
    }
    if (allocatedAfterTeardown - allocatedBeforeWindow > kTeardownBoundMb) {
        std::fprintf(stderr, "soak: FAIL: %.1f MB allocated after the teardown, %.1f MB before the window opened\n",
                     allocatedAfterTeardown, allocatedBeforeWindow);
        ++failures;
    }
    std::printf("soak: %s\n", failures ? "FAIL" : "ok");
    return failures ? 1 : 0;
}
