/*
 * A circle measured by its radius, reusing the diameter circle's drawing with its own square and
 * label.
 */
#include "measurehalfcircle.h"

#include "pictureinfo.h"

MeasureHalfCircle::MeasureHalfCircle(QGraphicsItem *parent, DiagramScene *scene)
    : MeasureCircle(parent, scene)
{
}

QRectF MeasureHalfCircle::circleRect(const QLineF &line) const
{
    // The line is a radius from the centre p1: a line of length 5 from (10,10) gives the square
    // from (5,5), 10 wide.
    const qreal r = line.length();
    return QRectF(line.p1().x() - r, line.p1().y() - r, 2 * r, 2 * r);
}

void MeasureHalfCircle::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    paintCircle(painter);
}

QString MeasureHalfCircle::label() const
{
    // The radius in the measuring unit heads the label as R and feeds the same circumference and
    // area lines.
    const double v = info->lengthInUnit(line().length());
    return QLatin1String("R=") + info->formatLength(v) + roundLabel(v);
}
