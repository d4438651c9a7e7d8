#ifndef MEASUREHALFCIRCLE_H
#define MEASUREHALFCIRCLE_H

#include "measurecircle.h"

// A circle measured by its radius: the item's line runs from the centre to the rim.
class MeasureHalfCircle : public MeasureCircle
{
public:
    enum { Type = UserType + 13 };

    MeasureHalfCircle(QGraphicsItem *parent, DiagramScene *scene);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override { return Type; }
    QRectF circleRect(const QLineF &line) const override;

protected:
    // The three-line label: radius, circumference and area.
    QString label() const override;
};

#endif // MEASUREHALFCIRCLE_H
