#ifndef MEASURETOOL_POLYLINE_H
#define MEASURETOOL_POLYLINE_H

#include "measuretool.h"

class MeasureLine;

// A chain of measured segments: each drag adds a segment from the end of the previous one to
// its release point.  The chain lasts until another measurement clears the scene's tools.
class MeasureTool_PolyLine : public MeasureTool
{
public:
    void mouseMove(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) override;
    void mousePress(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) override;
    void mouseRelease(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) override;

    std::unique_ptr<QPointF> lastPoint;
    MeasureLine *segment = nullptr;
};

#endif // MEASURETOOL_POLYLINE_H
