/*
 * Builds a chain of lines. Each press makes a new segment, rubber-banded from the press point.
 * Each release moves that segment to start at the previous release, so segments after the first
 * join end to end, and records it. Nothing here clears the tool, so lastPoint carries the chain's
 * end from one drag to the next.
 */
#include "measuretool_polyline.h"

#include "diagramscene.h"
#include "measureline.h"

void MeasureTool_PolyLine::mousePress(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    startPoint = std::make_unique<QPointF>(scenePos);
    segment = new MeasureLine(nullptr, scene);
    segment->setLine(QLineF(scenePos, scenePos));
    segment->setAcceptHoverEvents(false);
    scene->addItem(segment);
}

void MeasureTool_PolyLine::mouseMove(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button)
{
    Q_UNUSED(scene)
    Q_UNUSED(button)
    // The rubber band runs from the press point; the segment joins the chain at the release.
    if (startPoint)
        segment->setLine(QLineF(*startPoint, scenePos));
}

void MeasureTool_PolyLine::mouseRelease(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    if (!startPoint)
        return;
    // Laid from the press point first; for the first segment this is the final line.
    segment->setLine(QLineF(*startPoint, scenePos));
    startPoint.reset();
    if (lastPoint) {
        // Later segments start at the previous release, not at this press: a release at (40,0),
        // then a press at (50,0) and a release at (60,0), records the line from (40,0) to (60,0).
        segment->setLine(QLineF(*lastPoint, scenePos));
        record(scene, segment);
        *lastPoint = scenePos;
    } else {
        // The first release starts the chain, and only its segment is also limited to left-button
        // presses.
        lastPoint = std::make_unique<QPointF>(scenePos);
        segment->setAcceptHoverEvents(false);
        segment->setAcceptedMouseButtons(Qt::LeftButton);
        record(scene, segment);
    }
}
