/*
 * Drives an angle item through steps 0, 1 and 2. The first press makes the item with both arms
 * collapsed on the vertex, and dragging stretches the first arm until the release fixes it. Moves
 * then swing the second arm, a press fixes it, and the next release records the item and has the
 * scene clear its tools.
 */
#include "measuretool_angle.h"

#include "diagramscene.h"
#include "measureangle.h"

void MeasureTool_Angle::mousePress(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    switch (step) {
    case 0:
        // A further press in step 0 while a gesture is already under way is ignored.
        if (startPoint)
            return;
        startPoint = std::make_unique<QPointF>(scenePos);
        item = new MeasureAngle(nullptr, scene);
        item->setArms(QLineF(scenePos, scenePos), QLineF(scenePos, scenePos));
        scene->addItem(item);
        break;
    case 1:
        item->setAcceptHoverEvents(false);
        item->setArms(QLineF(*startPoint, armEnd), QLineF(*startPoint, scenePos));
        step = 2;
        break;
    default:
        break;
    }
}

void MeasureTool_Angle::mouseMove(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button)
{
    Q_UNUSED(scene)
    Q_UNUSED(button)
    if (step == 0 && startPoint)
        item->setArms(QLineF(*startPoint, scenePos), QLineF(*startPoint, *startPoint));
    else if (step == 1)
        item->setArms(QLineF(*startPoint, armEnd), QLineF(*startPoint, scenePos));
}

void MeasureTool_Angle::mouseRelease(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    if (step == 0) {
        if (!startPoint)
            return;
        item->setArms(QLineF(*startPoint, scenePos), QLineF(*startPoint, *startPoint));
        item->setAcceptHoverEvents(true);
        // A release on the vertex leaves the tool in step 0 with startPoint still set, so moves go
        // on stretching the first arm until a release elsewhere.
        if (scenePos != *startPoint) {
            armEnd = scenePos;
            step = 1;
        }
    } else if (step == 2) {
        // Reset before clearTools, which deletes the tool; no member may be used after that call.
        startPoint.reset();
        step = 0;
        item->setAcceptHoverEvents(false);
        record(scene, item);
        scene->clearTools(); // deletes this tool
    }
}
