#ifndef SCENETEXTS_H
#define SCENETEXTS_H

// The texts a scene paints, such as the labels of its measurements, recorded as it renders.

#include <QGraphicsScene>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>

namespace editortest {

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

} // namespace editortest

#endif // SCENETEXTS_H
