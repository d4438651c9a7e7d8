/*
 * Drags a circle item from press to release and records it; subclasses change only the item made
 * through createItem.
 */
#include "measuretool_circle.h"

#include "diagramscene.h"
#include "measurecircle.h"

QGraphicsLineItem *MeasureTool_Circle::createItem(DiagramScene *scene)
{
    return new MeasureCircle(nullptr, scene);
}

void MeasureTool_Circle::mousePress(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    startPoint = std::make_unique<QPointF>(scenePos);
    // Each press makes a new item through the virtual factory.
    item = createItem(scene);
    item->setLine(QLineF(scenePos, scenePos));
    scene->addItem(item);
}

void MeasureTool_Circle::mouseMove(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button)
{
    Q_UNUSED(scene)
    Q_UNUSED(button)
    if (startPoint)
        item->setLine(QLineF(*startPoint, scenePos));
}

void MeasureTool_Circle::mouseRelease(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    if (startPoint) {
        // Equal points would give a circle of zero size.
        if (scenePos == *startPoint) {
            // A click: no circle.  The tool stays, idle, until the next press replaces it.
            delete item;
            item = nullptr;
            startPoint.reset();
            return;
        }
        item->setLine(QLineF(*startPoint, scenePos));
        record(scene, item);
        startPoint.reset();
    }
    // Also reached on a release with no press under way; no member is touched after this call.
    scene->clearTools(); // deletes this tool
}
