// The photo command at camera sizes: doCapturePhoto on the shown frame (image conversion,
// resolution field, JPEG of quality 95 written to the photo folder, gallery entry with its
// thumbnail), beside OpenCV writing the same frame as a JPEG of quality 95 in the same run.
// The ratio printed at the end is the command's cost relative to that (target: within 1.5x);
// the gallery's thumbnail, part of the command, is measured on its own as well.
#include "benchratio.h"
#include "globelsettings.h"
#include "mainwindow.h"
#include "mattoqimage.h"
#include "photoview.h"
#include "privatehome.h"
#include "startup.h"
#include "videodevicelist.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <map>
#include <memory>
#include <utility>

namespace {

QTemporaryDir *workDir = nullptr;

// A microscope-like frame: smooth shading, round shapes with edges, and a little sensor noise.
// JPEG's cost depends on the content, so both sides get the very same pixels.
const cv::Mat &frameOf(int width, int height)
{
    static std::map<std::pair<int, int>, cv::Mat> frames;
    cv::Mat &frame = frames[{width, height}];
    if (frame.empty()) {
        frame.create(height, width, CV_8UC3);
        for (int y = 0; y < height; ++y) {
            auto *row = frame.ptr<cv::Vec3b>(y);
            for (int x = 0; x < width; ++x)
                row[x] = cv::Vec3b(uchar(60 + 100 * x / width), uchar(90 + 80 * y / height), uchar(150));
        }
        cv::RNG rng(7);
        for (int i = 0; i < 60; ++i)
            cv::circle(frame, cv::Point(rng.uniform(0, width), rng.uniform(0, height)),
                       rng.uniform(width / 80, width / 12),
                       cv::Scalar(rng.uniform(0, 255), rng.uniform(0, 255), rng.uniform(0, 255)),
                       rng.uniform(1, 6), cv::LINE_AA);
        cv::Mat noise(frame.size(), CV_8UC3);
        cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(4));
        frame += noise;
    }
    return frame;
}

// Made on first use and destroyed in main, while the application object still exists.
std::unique_ptr<MainWindow> mainWindow;

MainWindow *window()
{
    if (!mainWindow)
        mainWindow = std::make_unique<MainWindow>();
    return mainWindow.get();
}

// Removes what one photo left behind, so that the folder does not grow during the run.
void removeFiles(const QString &folder)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile::remove(PhotoView::thumbnailPath(dir.filePath(name)));
        dir.remove(name);
    }
}

void BM_CapturePhoto(benchmark::State &state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    MainWindow *w = window();
    const QString folder = workDir->filePath(QStringLiteral("photos"));
    GlobelSettings::instance()->photoDir = folder;
    QMetaObject::invokeMethod(w, "updateFrame", Qt::DirectConnection, Q_ARG(QImage, MatToQImage(frameOf(width, height))));
    for (auto _ : state) {
        QMetaObject::invokeMethod(w, "doCapturePhoto", Qt::DirectConnection);
        state.PauseTiming();
        if (QDir(folder).entryList(QDir::Files).isEmpty())
            state.SkipWithError("no photo was written");
        removeFiles(folder);
        state.ResumeTiming();
    }
}

void BM_Imwrite(benchmark::State &state)
{
    const cv::Mat &frame = frameOf(int(state.range(0)), int(state.range(1)));
    const QString folder = workDir->filePath(QStringLiteral("imwrite"));
    QDir().mkpath(folder);
    const std::string path = QFile::encodeName(folder + QStringLiteral("/frame.jpg")).toStdString();
    const std::vector<int> params{cv::IMWRITE_JPEG_QUALITY, 95};
    for (auto _ : state) {
        if (!cv::imwrite(path, frame, params))
            state.SkipWithError("imwrite failed");
        state.PauseTiming();
        removeFiles(folder);
        state.ResumeTiming();
    }
}

// The gallery's share of the command: the thumbnail of a new photo of that size, which the
// gallery makes by decoding the file the command has just written.
void BM_GalleryThumbnail(benchmark::State &state)
{
    const cv::Mat &frame = frameOf(int(state.range(0)), int(state.range(1)));
    const QString folder = workDir->filePath(QStringLiteral("thumbnail"));
    QDir().mkpath(folder);
    QDir().mkpath(PhotoView::dataFolder());
    const QString path = folder + QStringLiteral("/frame.jpg");
    MatToQImage(frame).save(path, "JPEG", 95);
    const QString thumbnail = PhotoView::thumbnailPath(path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PhotoView::makeThumbnail(path));
        state.PauseTiming();
        if (!QFile::remove(thumbnail))
            state.SkipWithError("no thumbnail was made");
        QPixmapCache::clear(); // a new photo is never in the pixmap cache
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_CapturePhoto)->Args({1280, 1024})->Args({2592, 1944})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Imwrite)->Args({1280, 1024})->Args({2592, 1944})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryThumbnail)->Args({1280, 1024})->Args({2592, 1944})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    workDir = &home;
    usePrivateHome(home);
    // No camera: the frame is handed to the window directly.
    qunsetenv("VISTREL_SIMULATED_CAMERA");
    QApplication app(argc, argv);
    initResources();
    QTemporaryDir sysfs;
    VideoDeviceList::setSysfsRoot(sysfs.path());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int rc = runWithRatios(argc, argv, {{"BM_CapturePhoto", "BM_Imwrite"}});
    mainWindow.reset();
    return rc;
}
