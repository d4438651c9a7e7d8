/*
 * Drags a measured line from press to release, then has the scene clear its tools, which deletes
 * the tool. The line is pushed onto the undo stack only when the tool was made undoable.
 */
#include "measuretool_line.h"

#include "diagramscene.h"
#include "measureline.h"

MeasureTool_Line::MeasureTool_Line(bool undoable)
    : undoable(undoable)
{
}

void MeasureTool_Line::mousePress(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    startPoint = std::make_unique<QPointF>(scenePos);
    item = new MeasureLine(nullptr, scene);
    item->setLine(QLineF(scenePos, scenePos));
    scene->addItem(item);
}

void MeasureTool_Line::mouseMove(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button)
{
    Q_UNUSED(scene)
    Q_UNUSED(button)
    if (startPoint)
        item->setLine(QLineF(*startPoint, scenePos));
}

void MeasureTool_Line::mouseRelease(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    if (startPoint) {
        item->setLine(QLineF(*startPoint, scenePos));
        // Without recording, the line stays in the scene but is not on the undo stack.
        if (undoable)
            record(scene, item);
        startPoint.reset();
    }
    // Also reached on a release with no press under way; no member is used after this call.
    scene->clearTools(); // deletes this tool
}
