/*
 * Draws a circle item whose line is a diameter: the line, the circle and a centred label with
 * diameter, circumference and area in the picture's measuring unit. circleRect and label are
 * virtual, so the radius-measured subclass reuses boundingRect and paintCircle with its own square
 * and label. Nothing is drawn while the line has zero length.
 */
#include "measurecircle.h"

#include "diagramscene.h"
#include "itemstyle.h"
#include "measureitempaint.h"
#include "pictureinfo.h"

#include <QPainter>

using namespace MeasureItemPaint;

namespace {
const double Pi = 3.141592653;
}

MeasureCircle::MeasureCircle(QGraphicsItem *parent, DiagramScene *scene)
    : QGraphicsLineItem(parent)
    , info(scene->pictureInfo.get())
    , font(info->measureStyle->font)
    , textColor(info->measureStyle->textColor)
    , pen(info->measureStyle->pen)
{
    setPen(pen);
}

MeasureCircle::~MeasureCircle() = default;

QRectF MeasureCircle::circleRect(const QLineF &line) const
{
    // The line's length is the diameter, and the square of that side is centred on the line's
    // midpoint: a line from (0,0) to (10,0) gives the square from (0,-5) to (10,5).
    const qreal d = line.length();
    QRectF rect(0, 0, d, d);
    rect.moveCenter(line.center());
    return rect;
}

QString MeasureCircle::label() const
{
    // Half the square's width is the radius in scene units; once converted to the unit, twice it
    // is shown as the diameter.
    const double v = info->lengthInUnit(circleRect(line()).width() / 2);
    return QLatin1String("D=") + info->formatLength(2 * v) + roundLabel(v);
}

QString MeasureCircle::roundLabel(double r) const
{
    // Circumference 2πr and area πr², each formatted as a length, with "^2" after the area: r = 2
    // gives about 12.566 for both.
    return QLatin1String("\nC=") + info->formatLength(2 * r * Pi) + QLatin1String("\nS=")
        + info->formatLength(Pi * r * r) + QLatin1String("^2");
}

// The label standing centred in the circle, as painted, may reach beyond it.
QRectF MeasureCircle::boundingRect() const
{
    const QRectF circle = circleRect(line());
    QRectF text(QPointF(0, 0), textSize(font, label()));
    text.moveCenter(circle.center());
    const qreal e = margin(pen);
    return circle.united(text).normalized().adjusted(-e, -e, e, e);
}

QPainterPath MeasureCircle::shape() const
{
    // Picking and selection use the stroked line only, not the circle's area.
    return QGraphicsLineItem::shape();
}

void MeasureCircle::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    paintCircle(painter);
}

void MeasureCircle::paintCircle(QPainter *painter)
{
    const QRectF circle = circleRect(line());
    const qreal r = circle.width() / 2;
    // A zero radius, as on the press before any drag, draws nothing.
    if (r == 0)
        return;
    prepare(painter, font, pen);
    painter->drawLine(line());
    painter->drawEllipse(circle);

    const QString text = label();
    QRectF textRect(QPointF(0, 0), textSize(font, text));
    textRect.moveCenter(circle.center());
    painter->setPen(textPen(pen, textColor));
    // Drawn in the union of circle and text box, so that centred alignment puts the label at the
    // circle's centre even when it is wider than the circle.
    painter->drawText(circle.united(textRect), Qt::AlignCenter | Qt::TextDontClip, text);
}
