// The hover preview: the pointer moving 50 times across one photo entry of the gallery, each
// move reported to the main window, beside one load of that photo in the same run.  The photo is
// decoded once per entry under the pointer, so the ratio printed at the end stays near 1 however
// often the pointer moves.
#include "benchratio.h"
#include "mainwindow.h"
#include "photoview.h"
#include "privatehome.h"
#include "startup.h"
#include "videodevicelist.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtMath>

#include <memory>

namespace {

QTemporaryDir *workDir = nullptr;

// Made on first use and destroyed in main, while the application object still exists.
std::unique_ptr<MainWindow> mainWindow;

// A camera-sized photo with smooth detail, saved as the photo command saves it.
QString photoOf(int width, int height)
{
    const QString path = workDir->filePath(QStringLiteral("photos/%1x%2.jpg").arg(width).arg(height));
    if (QFile::exists(path))
        return path;
    QDir().mkpath(workDir->filePath(QStringLiteral("photos")));
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int v = int(127 + 120 * qSin(x / 37.0) * qCos(y / 23.0));
            line[x] = qRgb(v, (x ^ y) & 0xff, 255 - v);
        }
    }
    photo.save(path, "JPG", 95);
    return path;
}

PhotoView *photoGalleryWith(const QString &photo)
{
    if (!mainWindow) {
        mainWindow = std::make_unique<MainWindow>();
        mainWindow->resize(1280, 900);
        mainWindow->show();
        QApplication::processEvents();
    }
    auto *gallery = mainWindow->findChild<PhotoView *>(QStringLiteral("PhotolistView"));
    QAbstractItemModel *entries = static_cast<QAbstractItemView *>(gallery)->model();
    if (entries->rowCount() == 0 || entries->index(0, 0).data(Qt::ToolTipRole).toString() != photo) {
        entries->removeRows(0, entries->rowCount());
        gallery->addMediaFile(photo);
    }
    return gallery;
}

// The preview on show over the live view, with the picture's own size.
bool previewShows(const QSize &size)
{
    for (QLabel *label : mainWindow->findChildren<QLabel *>())
        if (label->isVisible() && label->toolTip() == QStringLiteral("%1*%2").arg(size.width()).arg(size.height()))
            return true;
    return false;
}

void BM_HoverEntry(benchmark::State &state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    PhotoView *gallery = photoGalleryWith(photoOf(size.width(), size.height()));
    const QRect item = gallery->visualRect(static_cast<QAbstractItemView *>(gallery)->model()->index(0, 0));
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            const QPoint pos = item.center() + QPoint(i % 10 - 5, i / 10 - 2);
            QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(gallery->viewport(), &move);
        }
        state.PauseTiming();
        if (!previewShows(size))
            state.SkipWithError("no preview was shown");
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(gallery, &leave);
        QPixmapCache::clear();
        state.ResumeTiming();
    }
}

void BM_LoadPhoto(benchmark::State &state)
{
    const QString path = photoOf(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        const QPixmap picture(path);
        if (picture.isNull())
            state.SkipWithError("the photo did not load");
        benchmark::DoNotOptimize(picture);
        state.PauseTiming();
        QPixmapCache::clear();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_HoverEntry)->Args({2592, 1944})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPhoto)->Args({2592, 1944})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    workDir = &home;
    usePrivateHome(home);
    // No camera: the preview covers an empty live view.
    qunsetenv("VISTREL_SIMULATED_CAMERA");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VistrelPlus"));
    QCoreApplication::setApplicationName(QStringLiteral("VistrelPlus"));
    initResources();
    QTemporaryDir sysfs;
    VideoDeviceList::setSysfsRoot(sysfs.path());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int rc = runWithRatios(argc, argv, {{"BM_HoverEntry", "BM_LoadPhoto"}});
    mainWindow.reset();
    return rc;
}
