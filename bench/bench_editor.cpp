// Repainting the editor's view of a camera-sized photo (2592 x 1944) that holds 200 annotations,
// at 100% and 300% zoom, beside repainting the same view of the bare picture.  The view is the
// size of a maximised editor; each iteration paints its viewport in full.
#include "benchratio.h"
#include "privatehome.h"

#include "../tests/editor/editorfixture.h"
#include "arrow.h"
#include "diagramscene.h"
#include "diagramtextitem.h"
#include "itemstyle.h"
#include "measureline.h"

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

#include <memory>

namespace {

const QSize PhotoSize(2592, 1944);
const QSize ViewSize(1600, 1000);
const int Annotations = 200;

// Made on first use and freed in main, while the application object still exists.
std::unique_ptr<QPixmap> photo;

const QPixmap &cameraPhoto()
{
    if (photo)
        return *photo;
    QImage image(PhotoSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int v = int(127 + 120 * qSin(x / 37.0) * qCos(y / 23.0));
            line[x] = qRgb(v, (x ^ y) & 0xff, 255 - v);
        }
    }
    photo = std::make_unique<QPixmap>(QPixmap::fromImage(image));
    return *photo;
}

// The photo in the editor's drawing scene, with or without the annotations, and a view of it
// the size of a maximised editor.
struct Editor : editortest::DrawingScene
{
    explicit Editor(bool annotated)
        : DrawingScene(cameraPhoto())
    {
        if (annotated)
            annotate();
        view->resize(ViewSize);
        view->show();
    }

    // Every kind the user draws, in turn, spread over the whole picture.
    void annotate()
    {
        QRandomGenerator random(11);
        const auto point = [&] {
            return QPointF(random.bounded(PhotoSize.width() - 300) + 150, random.bounded(PhotoSize.height() - 300) + 150);
        };
        for (int i = 0; i < Annotations; ++i) {
            const QPointF p = point();
            const QPointF q = p + QPointF(random.bounded(240) - 120, random.bounded(240) - 120);
            switch (i % 6) {
            case 0: {
                auto *line = new QGraphicsLineItem(QLineF(p, q));
                line->setPen(drawStyle.pen);
                scene->addItem(line);
                break;
            }
            case 1: {
                auto *arrow = new Arrow;
                arrow->setLine(QLineF(p, q));
                arrow->setPen(drawStyle.pen);
                scene->addItem(arrow);
                break;
            }
            case 2: {
                QPainterPath path(p);
                for (int s = 1; s <= 40; ++s)
                    path.lineTo(p + QPointF(s * 4, 30 * qSin(s / 4.0)));
                scene->addPath(path, drawStyle.pen, QBrush(Qt::NoBrush));
                break;
            }
            case 3:
                scene->addRect(QRectF(p, q).normalized(), drawStyle.pen, QBrush(Qt::NoBrush));
                break;
            case 4: {
                auto *note = new DiagramTextItem;
                note->setFont(noteStyle.font);
                note->setPlainText(QString("Note %1: a detail worth a look").arg(i));
                note->setZValue(1000);
                scene->addItem(note);
                note->setDefaultTextColor(noteStyle.textColor);
                note->setPos(p);
                break;
            }
            default: {
                auto *measured = new MeasureLine(nullptr, scene.get());
                measured->setLine(QLineF(p, q));
                scene->addItem(measured);
                break;
            }
            }
        }
    }

    void zoom(int percent)
    {
        view->resetTransform();
        view->scale(percent / 100.0, percent / 100.0);
        view->centerOn(scene->sceneRect().center());
    }
};

void repaint(benchmark::State &state, bool annotated)
{
    Editor editor(annotated);
    editor.zoom(int(state.range(0)));
    QWidget *viewport = editor.view->viewport();
    // The viewport's paint event drawn into an image of its size: the same painting as a
    // repaint on screen, without waiting for the window system.
    QImage target(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::magenta);
    viewport->render(&target);
    if (target.pixelColor(target.width() / 2, target.height() / 2) == QColor(Qt::magenta))
        state.SkipWithError("the view painted nothing");
    for (auto _ : state)
        viewport->render(&target);
    const QRectF shown = editor.view->mapToScene(viewport->rect()).boundingRect();
    state.counters["items_shown"] = double(editor.scene->items(shown).size() - 1);
}

void BM_RepaintAnnotated(benchmark::State &state)
{
    repaint(state, true);
}

void BM_RepaintPicture(benchmark::State &state)
{
    repaint(state, false);
}

} // namespace

BENCHMARK(BM_RepaintAnnotated)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintPicture)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    usePrivateHome(home);
    QApplication app(argc, argv);
    const int rc = runWithRatios(argc, argv, {{"BM_RepaintAnnotated", "BM_RepaintPicture"}});
    photo.reset();
    return rc;
}
