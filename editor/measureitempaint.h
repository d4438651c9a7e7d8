#ifndef MEASUREITEMPAINT_H
#define MEASUREITEMPAINT_H

#include <QColor>
#include <QFont>
#include <QPen>
#include <QSizeF>
#include <QString>
#include <QTransform>

class QPainter;

// What the measuring items share when they paint and size themselves.
namespace MeasureItemPaint {

// Antialiasing, the item's font and pen, no brush.
void prepare(QPainter *painter, const QFont &font, const QPen &pen);
// The pen labels are drawn with: the item's pen in its text colour.
QPen textPen(const QPen &pen, const QColor &textColor);
// A label's size in the font it is drawn with, line by line.
QSizeF textSize(const QFont &font, const QString &text);
// The margin around an item drawn with a pen of this width.
qreal margin(const QPen &pen);
// Turning by a line's angle about a point: the frame in which that line runs to the right.
QTransform frameAlong(const QPointF &origin, qreal angle);

} // namespace MeasureItemPaint

#endif // MEASUREITEMPAINT_H
