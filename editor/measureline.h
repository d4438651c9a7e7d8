#ifndef MEASURELINE_H
#define MEASURELINE_H

#include <QColor>
#include <QFont>
#include <QGraphicsLineItem>
#include <QPen>

class DiagramScene;
struct PictureInfo;

// A measured straight line with a tick at each end and its length below it, in the measuring
// unit and at the picture's calibration as they are when it paints, in the font it was made
// with.
class MeasureLine : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 10 };

    MeasureLine(QGraphicsItem *parent, DiagramScene *scene);
    ~MeasureLine() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    // The length as last painted, in the unit it was shown in.
    double value() const { return m_value; }
    // The label, and so the bounds, are about to change with the unit or the calibration.
    void prepareRelabel() { prepareGeometryChange(); }

private:
    QString label() const;

    const PictureInfo *info;
    double m_value = 0.0;
    QFont font;
    QColor textColor;
    QPen pen;
};

#endif // MEASURELINE_H
