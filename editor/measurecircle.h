#ifndef MEASURECIRCLE_H
#define MEASURECIRCLE_H

#include <QColor>
#include <QFont>
#include <QGraphicsLineItem>
#include <QPen>

class DiagramScene;
struct PictureInfo;

// A circle measured by its diameter (the item's line), labelled inside with the diameter,
// circumference and area.
class MeasureCircle : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 12 };

    MeasureCircle(QGraphicsItem *parent, DiagramScene *scene);
    ~MeasureCircle() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override { return Type; }
    // The circle's square for a line: here the line is a diameter.
    virtual QRectF circleRect(const QLineF &line) const;
    // The label, and so the bounds, are about to change with the unit or the calibration.
    void prepareRelabel() { prepareGeometryChange(); }

protected:
    // The three-line label: diameter, circumference and area.
    virtual QString label() const;
    // The circumference and area lines for the radius r in the measuring unit.
    QString roundLabel(double r) const;
    // Draws the line, the circle and the label.
    void paintCircle(QPainter *painter);

    const PictureInfo *info;
    QFont font;
    QColor textColor;
    QPen pen;
};

#endif // MEASURECIRCLE_H
