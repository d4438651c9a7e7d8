#ifndef MEASURETOOL_H
#define MEASURETOOL_H

#include <QPointF>

#include <memory>

class DiagramScene;

// The state machine behind one measuring mode.  The scene hands it left-button presses, every
// move (hovering too) and releases while it is the scene's current tool.  A tool makes its
// measuring item, stretches it with the pointer and records it on the undo stack when the
// measurement is finished; it never owns the item.
class MeasureTool
{
public:
    virtual ~MeasureTool();
    virtual void release();
    virtual void mouseMove(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) = 0;
    virtual void mousePress(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) = 0;
    virtual void mouseRelease(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) = 0;

    // Where the press that began the current gesture was; null while none is under way.
    std::unique_ptr<QPointF> startPoint;

protected:
    // Records a finished measurement.
    static void record(DiagramScene *scene, class QGraphicsItem *item);
};

#endif // MEASURETOOL_H
