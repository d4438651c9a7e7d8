#ifndef MEASURETOOL_ANGLE_H
#define MEASURETOOL_ANGLE_H

#include "measuretool.h"

class MeasureAngle;

// A three-point angle: press at the vertex, drag to the end of the first arm and release; the
// second arm then follows the pointer, and a click fixes it and records the angle.
class MeasureTool_Angle : public MeasureTool
{
public:
    void mouseMove(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) override;
    void mousePress(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) override;
    void mouseRelease(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) override;

    int step = 0;
    QPointF armEnd;
    MeasureAngle *item = nullptr;
};

#endif // MEASURETOOL_ANGLE_H
