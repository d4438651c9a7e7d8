#ifndef MEASURETOOL_LINE_H
#define MEASURETOOL_LINE_H

#include "measuretool.h"

class MeasureLine;

// A measured straight line from press to release.  In calibration the line is not recorded:
// the scene takes it away when the calibration is over.
class MeasureTool_Line : public MeasureTool
{
public:
    explicit MeasureTool_Line(bool undoable);

    void mouseMove(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) override;
    void mousePress(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) override;
    void mouseRelease(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) override;

    MeasureLine *item = nullptr;
    bool undoable;
};

#endif // MEASURETOOL_LINE_H
