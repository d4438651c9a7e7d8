#include "measureitempaint.h"

#include "itemstyle.h"
#include "pictureinfo.h"

#include <QFontMetricsF>
#include <QPainter>

namespace MeasureItemPaint {

void prepare(QPainter *painter, const QFont &font, const QPen &pen)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(font);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
}

QPen textPen(const QPen &pen, const QColor &textColor)
{
    QPen p = pen;
    p.setColor(textColor);
    return p;
}

QSizeF textSize(const PictureInfo *info, const QString &text)
{
    const QFont font = info->measureStyle ? info->measureStyle->font : QFont();
    return QFontMetricsF(font).size(0, text);
}

qreal margin(const QPen &pen)
{
    return (pen.width() + 20) * 0.5;
}

QTransform frameAlong(const QPointF &origin, qreal angle)
{
    QTransform t;
    t.translate(origin.x(), origin.y());
    t.rotate(-angle);
    t.translate(-origin.x(), -origin.y());
    return t;
}

} // namespace MeasureItemPaint
