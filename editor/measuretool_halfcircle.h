#ifndef MEASURETOOL_HALFCIRCLE_H
#define MEASURETOOL_HALFCIRCLE_H

#include "measuretool_circle.h"

// A circle measured by its radius, dragged from the centre outwards.
class MeasureTool_HalfCircle : public MeasureTool_Circle
{
public:
    QGraphicsLineItem *createItem(DiagramScene *scene) override;
};

#endif // MEASURETOOL_HALFCIRCLE_H
