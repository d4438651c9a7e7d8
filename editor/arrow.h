#ifndef ARROW_H
#define ARROW_H

#include <QColor>
#include <QGraphicsLineItem>
#include <QPolygonF>

// A straight line with a filled triangular head at its end point.
class Arrow : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 4 };

    explicit Arrow(QGraphicsItem *parent = nullptr, QGraphicsScene *scene = nullptr);
    ~Arrow() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    // The head as the last paint drew it.
    QPolygonF headPolygon() const { return head; }

private:
    QColor color;
    QPolygonF head;
};

#endif // ARROW_H
