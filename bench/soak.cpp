// Soak run of the main window with the simulated microscope: the live view at 2592 x 1944 for a
// set time, switching the resolution and the date-and-time stamp now and then, sampling the
// resident memory every second.  It prints the peak and final memory and fails on growth beyond
// a small bound, on frames that stop arriving, or on a teardown that hangs.
//
//   soak [seconds]       (default 600, at least 30)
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

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

// Growth of the late average over the early one that still counts as steady.
constexpr double kGrowthBoundMb = 48.0;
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
    if (qEnvironmentVariableIsEmpty("OPENCV_LOG_LEVEL"))
        qputenv("OPENCV_LOG_LEVEL", "ERROR"); // the simulated camera's source warns on every open
    if (qEnvironmentVariableIsEmpty("VISTREL_SIMULATED_CAMERA"))
        qputenv("VISTREL_SIMULATED_CAMERA", "pattern");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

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
        if (tick % 30 == 0)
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
    done = true;
    watchdog.join();

    // Compare the last quarter of the run with the second quarter (past the warm-up).
    const int n = samples.size();
    auto average = [&](int from, int to) {
        double sum = 0.0;
        for (int i = from; i < to; ++i)
            sum += samples[i];
        return to > from ? sum / (to - from) : 0.0;
    };
    const double early = average(n / 4, n / 2);
    const double late = average(n - n / 4, n);
    const double finalMb = residentMb();
    std::printf("soak: %d s, %d frame changes seen, peak %.1f MB, final %.1f MB, "
                "early average %.1f MB, late average %.1f MB\n",
                n, frameChanges, peak, finalMb, early, late);
    if (frameChanges < n / 2) {
        std::fprintf(stderr, "soak: FAIL: frames arrived in only %d of %d seconds\n", frameChanges, n);
        ++failures;
    }
    if (late - early > kGrowthBoundMb) {
        std::fprintf(stderr, "soak: FAIL: memory grew by %.1f MB\n", late - early);
        ++failures;
    }
    std::printf("soak: %s\n", failures ? "FAIL" : "ok");
    return failures ? 1 : 0;
}
