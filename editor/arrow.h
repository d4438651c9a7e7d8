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
    // The head triangle for a line: its end point and two corners; none without a length.
    static QPolygonF headFor(const QLineF &line);

    QColor color;
    QPolygonF head;
};

#endif // ARROW_H
