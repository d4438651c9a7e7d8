/*
 * Draws an angle item: the first arm and, once the second arm has length, the second arm, an arc
 * about the vertex and the angle in degrees along the first arm. The arms change only through
 * setArms, which announces the geometry change before storing them. That keeps boundingRect in
 * step with paint: it unites both arms' spans, the arc square and the label rotated into the first
 * arm's frame. Font, text colour and pen are copied from the scene's measuring style when the item
 * is made.
 */
#include "measureangle.h"

#include "diagramscene.h"
#include "itemstyle.h"
#include "measureitempaint.h"
#include "pictureinfo.h"

#include <QPainter>

using namespace MeasureItemPaint;

namespace {
// A line's bounding box from p1 by dx and dy, normalized so that a line running left or up still
// gives a positive width and height.
QRectF span(const QLineF &line)
{
    return QRectF(line.p1(), QSizeF(line.dx(), line.dy())).normalized();
}
}

MeasureAngle::MeasureAngle(QGraphicsItem *parent, DiagramScene *scene)
    : QGraphicsItem(parent)
    , info(scene->pictureInfo.get())
    , font(info->measureStyle->font)
    , textColor(info->measureStyle->textColor)
    , pen(info->measureStyle->pen)
{
}

MeasureAngle::~MeasureAngle() = default;

void MeasureAngle::setArms(const QLineF &first, const QLineF &second)
{
    prepareGeometryChange();
    arm1 = first;
    arm2 = second;
    update();
}

QRectF MeasureAngle::arcRect() const
{
    const QPointF v = arm1.p1();
    // The arc's radius is a quarter of the first arm: an arm of 40 gives a 20 by 20 square centred
    // on the vertex, radius 10.
    const qreal f = arm1.length() / 4;
    return QRectF(v.x() - f, v.y() - f, 2 * f, 2 * f);
}

QRectF MeasureAngle::labelRect(const QString &text) const
{
    const QPointF v = arm1.p1();
    const QSizeF size = textSize(font, text);
    return QRectF(v.x(), v.y(), qMax(arm1.length(), size.width()), size.height() + 4);
}

QString MeasureAngle::label() const
{
    return QString::number(value(), 'f', 3);
}

QRectF MeasureAngle::boundingRect() const
{
    // Pads with the current style's pen when there is one, and otherwise with the pen copied at
    // construction.
    const qreal e = margin(info->measureStyle ? info->measureStyle->pen : pen);
    const QRectF text = frameAlong(arm1.p1(), arm1.angle()).mapRect(labelRect(label()));
    // The arc reaches beyond the arms wherever the angle opens clockwise.
    return text.normalized().united(span(arm1)).united(span(arm2)).united(arcRect()).normalized().adjusted(-e, -e, e, e);
}

void MeasureAngle::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    prepare(painter, font, pen);
    painter->drawLine(arm1);
    const qreal a = value();
    const qreal a1 = arm1.angle();
    // While the first arm is drawn only it shows.
    if (!(arm2.length() > 0))
        return;
    painter->drawLine(arm2);
    // Qt arcs take sixteenths of a degree, counter-clockwise from the x axis: a first arm at 30
    // degrees and a value of 45 give start 480 and span 720, ending on the second arm.
    painter->drawArc(arcRect(), int(a1 * 16), int(a * 16));

    const QString text = label();
    // Combined with the painter's transform so that the label turns with the first arm about the
    // vertex; it comes after the arms and arc, which are drawn unturned.
    painter->setTransform(frameAlong(arm1.p1(), a1), true);
    painter->setPen(textPen(pen, textColor));
    painter->drawText(labelRect(text), Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, text);
}
