// The GUI thread's share of the live view: one updateFrame and repaint of the live view, beside
// the interval at which the pipeline delivers frames of that size from the simulated microscope,
// both measured in the same run.  The ratio printed at the end is that share (target: < 0.25).
#include "privatehome.h"
#include "benchratio.h"
#include "capturethread.h"
#include "controller.h"
#include "mainwindow.h"
#include "processingthread.h"
#include "startup.h"
#include "videodevicelist.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>

#include <opencv2/core.hpp>

#include <atomic>
#include <memory>

namespace {

QImage testImage(int width, int height)
{
    cv::Mat bgr(height, width, CV_8UC3);
    cv::randu(bgr, 0, 256);
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        memcpy(image.scanLine(y), bgr.ptr(y), size_t(width) * 3);
    return image;
}

// Made on first use; main destroys it while the application object still exists.
std::unique_ptr<MainWindow> mainWindow;

MainWindow *window()
{
    if (!mainWindow) {
        mainWindow = std::make_unique<MainWindow>();
        mainWindow->show();
    }
    return mainWindow.get();
}

void BM_UpdateFrame(benchmark::State &state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    MainWindow *w = window();
    QLabel *label = w->findChild<QLabel *>(QStringLiteral("frameLabel"));
    // A frame comes out of the pipeline as a new image each time; two alternate here so that
    // no cached pixmap is reused.
    const QImage frames[2] = {testImage(width, height), testImage(width, height)};
    int i = 0;
    for (auto _ : state) {
        QMetaObject::invokeMethod(w, "updateFrame", Qt::DirectConnection, Q_ARG(QImage, frames[i ^= 1]));
        label->repaint();
    }
}

// Average interval between two frames handed out by a running pipeline at this size.
void BM_FrameInterval(benchmark::State &state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const QByteArray sizes = QByteArray::number(width) + 'x' + QByteArray::number(height);
    qputenv("VISTREL_SIMULATED_CAMERA", "pattern");
    qputenv("VISTREL_SIMULATED_SIZES", sizes);
    qputenv("VISTREL_SIMULATED_INDEX", "0");
    Controller controller(0, 5, width, height);
    std::atomic<int> frames{0};
    QObject::connect(controller.processingThread, &ProcessingThread::newFrame, controller.processingThread,
                     [&frames](const QImage &) { ++frames; }, Qt::DirectConnection);
    startPipeline(&controller);
    // The pipeline hands a frame out only while fewer than two wait for the GUI thread, which
    // this thread is: it takes them as the live view's event loop would, or none would follow.
    auto waitForFrames = [&frames](int count) {
        while (frames < count)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    waitForFrames(5); // warm up
    for (auto _ : state) {
        const int start = frames;
        QElapsedTimer timer;
        timer.start();
        waitForFrames(start + 20);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9 / 20.0);
    }
    controller.stopProcessingThread();
    controller.stopCaptureThread();
    controller.clearImageBuffer();
    controller.disconnectCamera();
    controller.deleteProcessingThread();
    controller.deleteCaptureThread();
    qunsetenv("VISTREL_SIMULATED_CAMERA");
}

} // namespace

BENCHMARK(BM_UpdateFrame)->Args({1280, 1024})->Args({2592, 1944})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameInterval)->Args({1280, 1024})->Args({2592, 1944})->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    usePrivateHome(home);
    QApplication app(argc, argv);
    initResources();
    QTemporaryDir sysfs; // no real camera takes part
    VideoDeviceList::setSysfsRoot(sysfs.path());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int rc = runWithRatios(argc, argv, {{"BM_UpdateFrame", "BM_FrameInterval"}});
    mainWindow.reset();
    return rc;
}
