/*
 * Helpers the measuring items call to set up a painter, derive the label pen, measure text, and
 * pad and rotate their bounds.
 */
#include "measureitempaint.h"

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

QSizeF textSize(const QFont &font, const QString &text)
{
    // With no flags, each newline in the label starts a further line in the measured size.
    return QFontMetricsF(font).size(0, text);
}

qreal margin(const QPen &pen)
{
    // Half of the pen width plus 20: a pen of width 2 gives 11.
    return (pen.width() + 20) * 0.5;
}

QTransform frameAlong(const QPointF &origin, qreal angle)
{
    QTransform t;
    t.translate(origin.x(), origin.y());
    // Negated because Qt line angles run counter-clockwise, while rotate() turns clockwise in
    // y-down coordinates.
    t.rotate(-angle);
    t.translate(-origin.x(), -origin.y());
    return t;
}

} // namespace MeasureItemPaint
