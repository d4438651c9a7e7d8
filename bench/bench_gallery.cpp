// The gallery's list file: loading and saving galleries whose thumbnails are already cached,
// and making the thumbnail of one full-size photo.  After the run it prints how loading and
// saving grow with the number of entries (linear growth gives about 10x per tenfold).
#include "privatehome.h"
#include "photoview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QtMath>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

// Set by main to its temporary folder before any benchmark runs; every photo, thumbnail and list
// of the run lives under it.
QTemporaryDir *workDir = nullptr;

// N photos and a cached thumbnail for each; the photos themselves are never decoded.
QStringList preparePhotos(int count)
{
    // Encoded once per process and reused for every count, so each cached thumbnail has the same
    // bytes.
    static QByteArray thumbnailBytes;
    if (thumbnailBytes.isEmpty()) {
        QImage thumbnail(144, 108, QImage::Format_RGB32);
        QPainter painter(&thumbnail);
        painter.fillRect(thumbnail.rect(), QLinearGradient(0, 0, 144, 108));
        painter.setPen(Qt::white);
        painter.drawEllipse(20, 10, 100, 80);
        painter.end();
        QBuffer buffer(&thumbnailBytes);
        buffer.open(QIODevice::WriteOnly);
        thumbnail.save(&buffer, "JPG");
    }

    // Each count gets its own folder, so the 100, 1000 and 10000 cases never share photos.
    const QString photoDir = workDir->filePath(QString("photos%1").arg(count));
    QDir().mkpath(photoDir);
    QDir().mkpath(PhotoView::dataFolder());
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        // For count 100 and i 7 this gives "100_000007.jpg"; the six-digit padding keeps names
        // sorted in entry order.
        const QString path = photoDir + QString("/%1_%2.jpg").arg(count).arg(i, 6, 10, QChar('0'));
        paths << path;
        // A photo left by an earlier repetition is kept, along with the thumbnail written beside
        // it then.
        if (QFile::exists(path))
            continue;
        QFile photo(path);
        photo.open(QIODevice::WriteOnly);
        photo.write("photo");
        // Written where PhotoView looks for the photo's thumbnail, in the data folder made above.
        QFile thumbnail(PhotoView::thumbnailPath(path));
        thumbnail.open(QIODevice::WriteOnly);
        thumbnail.write(thumbnailBytes);
    }
    return paths;
}

// The object name matches the one BM_LoadList gives its fresh view, so the view that saves and the
// one that loads are named alike.
std::unique_ptr<PhotoView> galleryOf(const QStringList &paths)
{
    auto view = std::make_unique<PhotoView>(nullptr);
    view->setObjectName("PhotolistView");
    for (const QString &path : paths)
        view->addMediaFile(path);
    return view;
}

void BM_LoadList(benchmark::State &state)
{
    const QStringList paths = preparePhotos(int(state.range(0)));
    // Writes the full list once before timing; the temporary view is destroyed at the end of this
    // statement.
    galleryOf(paths)->saveList();
    for (auto _ : state) {
        auto view = std::make_unique<PhotoView>(nullptr);
        view->setObjectName("PhotolistView");
        view->loadList();
        state.PauseTiming();
        // The count check runs with timing paused and compares against every prepared path.
        if (static_cast<QAbstractItemView *>(view.get())->model()->rowCount() != paths.size())
            state.SkipWithError("the list did not load in full");
        view.reset(); // writes the same list again
        state.ResumeTiming();
    }
    // Reports entries per second: with 1000 entries and 50 iterations, 50000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SaveList(benchmark::State &state)
{
    const std::unique_ptr<PhotoView> view = galleryOf(preparePhotos(int(state.range(0))));
    for (auto _ : state) {
        // Each iteration writes the same list of all entries again; a failure marks the case but
        // the loop goes on.
        if (!view->saveList())
            state.SkipWithError("the list could not be written");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A camera-sized photo with smooth detail, saved as the capture command saves it.
void BM_Thumbnail(benchmark::State &state)
{
    const QString path = workDir->filePath("full/scope.jpg");
    QDir().mkpath(workDir->filePath("full"));
    QImage photo(2592, 1944, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            // v stays within 7..247 (127 ± 120), so it fits a colour channel; green takes the low
            // byte of x ^ y for fine detail.
            const int v = int(127 + 120 * qSin(x / 37.0) * qCos(y / 23.0));
            line[x] = qRgb(v, (x ^ y) & 0xff, 255 - v);
        }
    }
    photo.save(path, "JPG", 95);
    QDir().mkpath(PhotoView::dataFolder());
    const QString thumbnail = PhotoView::thumbnailPath(path);
    for (auto _ : state) {
        state.PauseTiming();
        // Done with timing paused, so each timed call starts without a thumbnail file.
        QFile::remove(thumbnail);
        state.ResumeTiming();
        benchmark::DoNotOptimize(PhotoView::makeThumbnail(path));
    }
    // Only the thumbnail left by the last iteration is checked.
    if (!QFile::exists(thumbnail))
        state.SkipWithError("no thumbnail was made");
}

// Prints each case's time relative to the one ten times smaller.
class GrowthReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the case.
        for (const Run &run : runs) {
            // Without repetitions a plain run's own name, such as "BM_LoadList/1000", is the key.
            std::string name = run.benchmark_name();
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median")
                    continue;
                // Turns "BM_LoadList/1000_median" into "BM_LoadList/1000", the same key a plain
                // run would use.
                name.erase(name.find("_median"));
            }
            // A later run with the same key overwrites the earlier time.
            times[name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nGrowth per tenfold entries (linear is 10x):\n");
        for (const char *name : {"BM_LoadList", "BM_SaveList"}) {
            for (int n : {1000, 10000}) {
                // Keys are built as the registered names are, for example "BM_SaveList/10000"
                // against "BM_SaveList/1000".
                const auto big = times.find(std::string(name) + "/" + std::to_string(n));
                const auto small = times.find(std::string(name) + "/" + std::to_string(n / 10));
                // A case left out by a filter, or a zero time, prints no line.
                if (big != times.end() && small != times.end() && small->second > 0)
                    std::printf("  %s/%d vs /%d: %.2fx\n", name, n, n / 10, big->second / small->second);
            }
        }
    }

private:
    std::map<std::string, double> times;
};

} // namespace

// The three counts give the two tenfold steps that Finalize compares.
BENCHMARK(BM_LoadList)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveList)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thumbnail)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // A private data folder, so the run never touches a real user's galleries.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    workDir = &home;
    usePrivateHome(home);

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("VistrelPlus");
    QCoreApplication::setApplicationName("VistrelPlus");

    // Removes the library's own flags from argv; anything left over ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    GrowthReporter reporter;
    // The reporter prints its growth lines in Finalize, after all cases have run.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
