#ifndef MEASURETOOL_CIRCLE_H
#define MEASURETOOL_CIRCLE_H

#include "measuretool.h"

class QGraphicsLineItem;

// A circle measured by its diameter, dragged from one side to the other.
class MeasureTool_Circle : public MeasureTool
{
public:
    void mouseMove(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) override;
    void mousePress(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) override;
    void mouseRelease(DiagramScene *scene, QPointF scenePos, Qt::MouseButton button) override;
    virtual QGraphicsLineItem *createItem(DiagramScene *scene);

    QGraphicsLineItem *item = nullptr;
};

#endif // MEASURETOOL_CIRCLE_H
