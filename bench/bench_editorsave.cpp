// The editor's Save command on an annotated 2592x1944 photo, written as a JPEG at the writer's
// default quality, beside QImage::save of the bare picture at the same quality in the same run.
// The command's time runs from the moment its answered file dialog is destroyed until the
// command returns: drawing the scene at the picture's size and writing the file.  What is left
// of the dialog in that time is measured on its own (the command with its dialog cancelled),
// and so is the drawing of the scene alone.
#include "benchratio.h"
#include "privatehome.h"

#include "../tests/editor/editorfixture.h"
#include "diagramscene.h"
#include "diagramtextitem.h"
#include "measureline.h"
#include "previewwindow.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsLineItem>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <memory>

namespace {

using namespace editortest;
using Clock = std::chrono::steady_clock;

QTemporaryDir *workDir = nullptr;

// A photo-like picture: shading, round shapes and a little noise, since JPEG's cost depends on
// the content.  Written once as the camera writes photos, with a magnification of 10.
QString photoPath(int width, int height)
{
    const QString path = workDir->filePath(QStringLiteral("photo_%1x%2.jpg").arg(width).arg(height));
    if (QFile::exists(path))
        return path;
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, width, height);
    shade.setColorAt(0, QColor(70, 100, 150));
    shade.setColorAt(1, QColor(160, 170, 150));
    painter.fillRect(picture.rect(), shade);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(7);
    for (int i = 0; i < 60; ++i) {
        painter.setPen(QPen(QColor::fromRgb(random.generate()), random.bounded(1, 6)));
        const int r = random.bounded(width / 80, width / 12);
        painter.drawEllipse(QPoint(random.bounded(width), random.bounded(height)), r, r);
    }
    painter.end();
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = random.bounded(-6, 7);
            row[x] = qRgb(qBound(0, qRed(row[x]) + n, 255), qBound(0, qGreen(row[x]) + n, 255),
                          qBound(0, qBlue(row[x]) + n, 255));
        }
    }
    setDotsPerMeter(picture, dotsPerMeterAt(10));
    picture.save(path, "JPEG", 95);
    return path;
}

// An editor on the photo with what a user typically leaves on it: lines, a rectangle, a
// free-hand curve, a note and a measured line.
struct AnnotatedEditor
{
    explicit AnnotatedEditor(const QString &path)
        : gallery({path})
        , window(gallery.open(0))
    {
        DiagramScene *scene = sceneOf(window);
        const QPen pen(Qt::green, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        record(window, scene->addLine(200, 200, 1400, 900, pen));
        record(window, scene->addLine(300, 1600, 2300, 1500, pen));
        record(window, scene->addLine(2400, 100, 1800, 1700, pen));
        record(window, scene->addRect(900, 500, 700, 450, pen));
        QPainterPath curve(QPointF(100, 1800));
        for (int i = 1; i <= 200; ++i)
            curve.lineTo(100 + i * 10, 1800 - 300 * std::sin(i / 15.0));
        record(window, scene->addPath(curve, pen));
        auto *note = new DiagramTextItem(nullptr, nullptr);
        note->setPlainText(QStringLiteral("cell wall, 40x"));
        note->setPos(1000, 1000);
        scene->addItem(note);
        record(window, note);
        auto *measure = new MeasureLine(nullptr, scene);
        measure->setLine(QLineF(500, 300, 1900, 1300));
        scene->addItem(measure);
        record(window, measure);
    }

    Gallery gallery;
    PreviewWindow *window;
};

std::unique_ptr<AnnotatedEditor> editor;

// One editor serves every case, made on first use.
PreviewWindow *annotatedWindow(const benchmark::State &state)
{
    if (!editor)
        editor = std::make_unique<AnnotatedEditor>(photoPath(int(state.range(0)), int(state.range(1))));
    return editor->window;
}

// Runs the editor's Save command once, answering its file dialog with the name (or cancelling
// it when the name is empty); returns the time from the answer until the command returned.
double timedSave(const QString &name)
{
    Clock::time_point answered;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        // The dialog is Qt's, not the editor's: its teardown is left out.
        QObject::connect(dialog, &QObject::destroyed, [&] { answered = Clock::now(); });
        if (name.isEmpty()) {
            dialog->reject();
        } else {
            typeFileName(dialog, name);
            static_cast<QDialog *>(dialog)->accept();
        }
    });
    poll.start();
    QMetaObject::invokeMethod(editor->window, "saveJPG", Qt::DirectConnection);
    if (answered == Clock::time_point())
        return -1; // no dialog was answered
    return std::chrono::duration<double>(Clock::now() - answered).count();
}

void BM_EditorSaveJpeg(benchmark::State &state)
{
    annotatedWindow(state);
    const QString target = workDir->filePath(QStringLiteral("annotated.jpg"));
    for (auto _ : state) {
        const double seconds = timedSave(target);
        if (seconds < 0 || !QFile::remove(target)) {
            state.SkipWithError("the editor wrote no file");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_EditorSaveCancelled(benchmark::State &state)
{
    annotatedWindow(state);
    for (auto _ : state) {
        const double seconds = timedSave(QString());
        if (seconds < 0) {
            state.SkipWithError("no file dialog opened");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_EditorRender(benchmark::State &state)
{
    PreviewWindow *window = annotatedWindow(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(window->renderImage());
}

void BM_QImageSaveJpeg(benchmark::State &state)
{
    const QImage picture(photoPath(int(state.range(0)), int(state.range(1))));
    const QString target = workDir->filePath(QStringLiteral("bare.jpg"));
    for (auto _ : state) {
        if (!picture.save(target))
            state.SkipWithError("QImage::save failed");
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
    }
}

} // namespace

// The machine may be shared: five repetitions each, and the ratios of their medians.
BENCHMARK(BM_EditorSaveJpeg)->Args({2592, 1944})->UseManualTime()->MinTime(0.5)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorSaveCancelled)->Args({2592, 1944})->UseManualTime()->MinTime(0.5)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorRender)->Args({2592, 1944})->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QImageSaveJpeg)->Args({2592, 1944})->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    workDir = &home;
    usePrivateHome(home);
    QApplication app(argc, argv);
    initResources();
    // The file dialog opens on the working folder: an empty one leaves it nothing to list.
    QDir().mkpath(home.filePath(QStringLiteral("empty")));
    QDir::setCurrent(home.filePath(QStringLiteral("empty")));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int rc = runWithRatios(argc, argv, {{"BM_EditorSaveJpeg", "BM_QImageSaveJpeg"},
                                              {"BM_EditorSaveCancelled", "BM_QImageSaveJpeg"},
                                              {"BM_EditorRender", "BM_QImageSaveJpeg"}});
    editor.reset();
    return rc;
}
