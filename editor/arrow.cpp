#include "arrow.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {
// The head's geometry.  The full turn is 6.28, not 2 pi: the heads have always been drawn so.
const double FullTurn = 6.28;
const double FirstCornerOffset = 1.256;
const double SecondCornerOffset = 1.884;
const double HeadSize = 20.0;
const double MinimumLengthForHead = 1.0;
const int BoundingMargin = 20;
}

Arrow::Arrow(QGraphicsItem *parent, QGraphicsScene *scene)
    : QGraphicsLineItem(parent)
    , color(Qt::black)
{
    Q_UNUSED(scene)
}

Arrow::~Arrow() = default;

QRectF Arrow::boundingRect() const
{
    const qreal extra = (pen().width() + BoundingMargin) / 2.0;
    const QLineF l = line();
    const QRectF rect = QRectF(l.p1(), QSizeF(l.p2().x() - l.p1().x(), l.p2().y() - l.p1().y()))
                            .normalized()
                            .adjusted(-extra, -extra, extra, extra);
    if (!(l.length() > MinimumLengthForHead))
        return rect;
    // The head of a short arrow reaches back past its start; the pen's width covers the joins.
    const qreal w = qMax<qreal>(1, pen().widthF());
    return rect.united(headFor(l).boundingRect().adjusted(-w, -w, w, w));
}

QPainterPath Arrow::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    path.addPolygon(head);
    return path;
}

QPolygonF Arrow::headFor(const QLineF &l)
{
    // A line without length has no direction, and is never drawn with a head anyway.
    const double length = l.length();
    if (!(length > 0.0))
        return QPolygonF();
    const double dx = l.p2().x() - l.p1().x();
    const double dy = l.p2().y() - l.p1().y();
    double angle = std::acos(dx / length);
    if (dy >= 0)
        angle = FullTurn - angle;
    const QPointF p2 = l.p2();
    const QPointF first(p2.x() - HeadSize * std::sin(angle + FirstCornerOffset),
                        p2.y() - HeadSize * std::cos(angle + FirstCornerOffset));
    const QPointF second(p2.x() - HeadSize * std::sin(angle + SecondCornerOffset),
                         p2.y() - HeadSize * std::cos(angle + SecondCornerOffset));
    return QPolygonF() << p2 << first << second;
}

void Arrow::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)

    const QPen myPen = pen();
    color = myPen.color();
    painter->setPen(myPen);
    painter->setBrush(QBrush(color, Qt::SolidPattern));

    const QLineF l = line();
    head = headFor(l);
    painter->drawLine(l);
    if (l.length() > MinimumLengthForHead)
        painter->drawPolygon(head);
}
