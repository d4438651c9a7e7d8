#ifndef MEASUREFIXTURE_H
#define MEASUREFIXTURE_H

// An editor window opened the way the gallery opens it, on pictures made by the test, with real
// mouse input on its view and a way to read the texts the scene paints.

#include "diagramscene.h"
#include "mediafileinfo.h"
#include "previewwindow.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QMap>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <QTimer>

#include <functional>
#include <memory>

// A picture file of the given size whose resolution field holds exactly the given dots per metre
// (PNG stores them as they are).
inline QString makePicture(const QString &path, int width, int height, int dotsPerMeter,
                           const QColor &color = QColor(200, 200, 200))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.save(path);
    return path;
}

struct EditorWindow
{
    QList<MediaFileInfo *> records;
    QMap<QString, PreviewWindow *> openEditors;
    QPointer<PreviewWindow> window;

    explicit EditorWindow(const QStringList &paths, int index = 0)
    {
        for (const QString &path : paths)
            records << new MediaFileInfo(path);
        window = new PreviewWindow(nullptr, &records, index, &openEditors);
        openEditors.insert(paths.at(index), window);
        window->resize(1000, 800);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("editor window not exposed");
    }
    ~EditorWindow()
    {
        if (window) {
            // Tests that leave annotations behind do not want the save question.
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete window;
        }
        qDeleteAll(records);
    }

    QGraphicsView *view() const { return window->findChild<QGraphicsView *>(); }
    DiagramScene *scene() const { return static_cast<DiagramScene *>(view()->scene()); }
    QWidget *viewport() const { return view()->viewport(); }
    QPoint at(const QPointF &scenePos) const { return view()->mapFromScene(scenePos); }

    void press(const QPointF &p, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mousePress(viewport(), button, Qt::NoModifier, at(p));
    }
    // A move with the given buttons held (none: hovering).
    void move(const QPointF &p, Qt::MouseButtons held = Qt::LeftButton) const
    {
        QMouseEvent event(QEvent::MouseMove, at(p), viewport()->mapToGlobal(at(p)), Qt::NoButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }
    void release(const QPointF &p, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseRelease(viewport(), button, Qt::NoModifier, at(p));
    }
    // Press, moves in steps with the button held, release.
    void drag(const QPointF &from, const QPointF &to, int steps = 5) const
    {
        press(from);
        for (int i = 1; i <= steps; ++i)
            move(from + (to - from) * (qreal(i) / steps));
        release(to);
    }
    void click(const QPointF &p) const
    {
        press(p);
        release(p);
    }
};

// A paint device that keeps the texts drawn on it: what a rendered scene shows as labels.
class TextRecorder : public QPaintDevice
{
public:
    explicit TextRecorder(const QSize &size)
        : engine(this)
        , size(size)
    {
    }
    QPaintEngine *paintEngine() const override { return const_cast<Engine *>(&engine); }
    QStringList texts() const { return engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return 1 * QPaintDevice::devicePixelRatioFScale();
        default:
            return 0;
        }
    }

private:
    struct Engine : QPaintEngine
    {
        explicit Engine(TextRecorder *)
            : QPaintEngine(AllFeatures)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
        Type type() const override { return User; }
        QStringList texts;
    };
    Engine engine;
    QSize size;
};

// The labels of everything in the scene, as it paints them now.
inline QStringList renderedTexts(QGraphicsScene *scene)
{
    TextRecorder recorder(scene->sceneRect().size().toSize().expandedTo(QSize(1, 1)));
    QPainter painter(&recorder);
    scene->render(&painter);
    painter.end();
    return recorder.texts();
}

// Runs the handler once on the first modal dialog of type T that opens (polling the event loop).
template<typename T>
void onModal(std::function<void(T *)> handler)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, handler] {
        if (T *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            handler(dialog);
        }
    });
    timer->start();
}

// Triggers the window's action with this text (menus, tool bars and submenus alike).
inline bool trigger(QWidget *window, const QString &text)
{
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == text) {
            action->trigger();
            return true;
        }
    return false;
}

#endif // MEASUREFIXTURE_H
