#include "measureline.h"

#include "diagramscene.h"
#include "itemstyle.h"
#include "measureitempaint.h"
#include "pictureinfo.h"

#include <QPainter>

using namespace MeasureItemPaint;

MeasureLine::MeasureLine(QGraphicsItem *parent, DiagramScene *scene)
    : QGraphicsLineItem(parent)
    , info(scene->pictureInfo.get())
    , font(info->measureStyle->font)
    , textColor(info->measureStyle->textColor)
    , pen(info->measureStyle->pen)
{
    // The stroked line of the base class is the item's shape, so it takes the same pen.
    setPen(pen);
    setAcceptHoverEvents(false);
}

MeasureLine::~MeasureLine() = default;

QRectF MeasureLine::boundingRect() const
{
    const QLineF l = line();
    const QPointF p1 = l.p1();
    const qreal length = l.length();
    // The label as painted: the one it draws, in the font it draws it with.
    const QSizeF size = textSize(font, label());
    const int whole = int(length);
    QRectF rect;
    if (whole > size.width())
        rect = QRectF(p1.x(), p1.y(), whole, size.height() + 4);
    else
        rect = QRectF(p1.x() - int((size.width() - whole) * 0.5), p1.y(), size.width(), size.height() + 4);
    const qreal e = margin(pen);
    return frameAlong(p1, l.angle()).mapRect(rect).normalized().adjusted(-e, -e, e, e);
}

QString MeasureLine::label() const
{
    return info->formatLength(info->lengthInUnit(line().length()));
}

QPainterPath MeasureLine::shape() const
{
    return QGraphicsLineItem::shape();
}

void MeasureLine::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    prepare(painter, font, pen);

    const QLineF l = line();
    const QPointF p1 = l.p1();
    const qreal length = l.length();
    // In the line's own frame the line runs to the right from its first point.
    painter->setTransform(frameAlong(p1, l.angle()), true);
    const int x = int(p1.x());
    const int y = int(p1.y());
    const int e = int(p1.x() + length);
    const int y1 = int(p1.y() - 8);
    const int y2 = int(p1.y() + 8);
    painter->drawLine(x, y, e, y);
    painter->drawLine(x, y1, x, y2);
    painter->drawLine(e, y1, e, y2);

    m_value = info->lengthInUnit(length);
    const QString text = info->formatLength(m_value);
    const QSizeF size = textSize(font, text);
    painter->setPen(textPen(pen, textColor));
    painter->drawText(QRectF(p1.x(), p1.y(), int(length), size.height() + 4),
                      Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom | Qt::TextDontClip, text);
}
