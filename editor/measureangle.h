#ifndef MEASUREANGLE_H
#define MEASUREANGLE_H

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QLineF>
#include <QPen>

class DiagramScene;
struct PictureInfo;

// An angle between two arms from one vertex, with its arc and its value in degrees, measured
// counter-clockwise from the first arm to the second.
class MeasureAngle : public QGraphicsItem
{
public:
    enum { Type = UserType + 14 };

    MeasureAngle(QGraphicsItem *parent, DiagramScene *scene);
    ~MeasureAngle() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    void setArms(const QLineF &first, const QLineF &second);
    QLineF firstArm() const { return arm1; }
    QLineF secondArm() const { return arm2; }
    // The angle from the first arm to the second, 0 up to 360 degrees.
    qreal value() const { return arm1.angleTo(arm2); }

private:
    // The square the arc is drawn in, about the vertex.
    QRectF arcRect() const;
    // Where the label is drawn, in the first arm's frame: along the arm from the vertex, and
    // on past its end when the arm is shorter than the label.
    QRectF labelRect(const QString &text) const;
    QString label() const;

    const PictureInfo *info;
    QLineF arm1;
    QLineF arm2;
    QFont font;
    QColor textColor;
    QPen pen;
};

#endif // MEASUREANGLE_H
