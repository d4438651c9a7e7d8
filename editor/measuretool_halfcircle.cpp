/*
 * Makes the circle tool drag radius-measured circles instead of diameter ones.
 */
#include "measuretool_halfcircle.h"

#include "diagramscene.h"
#include "measurehalfcircle.h"

QGraphicsLineItem *MeasureTool_HalfCircle::createItem(DiagramScene *scene)
{
    return new MeasureHalfCircle(nullptr, scene);
}
