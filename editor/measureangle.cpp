#include "measureangle.h"

#include "diagramscene.h"
#include "itemstyle.h"
#include "measureitempaint.h"
#include "pictureinfo.h"

#include <QPainter>

using namespace MeasureItemPaint;

namespace {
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

QRectF MeasureAngle::boundingRect() const
{
    const qreal e = margin(info->measureStyle ? info->measureStyle->pen : pen);
    const QPointF v = arm1.p1();
    const QSizeF size = textSize(info, QStringLiteral("R= 360 0C"));
    const QRectF text = frameAlong(v, arm1.angle()).mapRect(QRectF(v.x(), v.y(), arm1.length(), size.height() + 4));
    return text.normalized().united(span(arm1)).united(span(arm2)).normalized().adjusted(-e, -e, e, e);
}

void MeasureAngle::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    prepare(painter, font, pen);
    painter->drawLine(arm1);
    const qreal a = arm1.angleTo(arm2);
    const qreal a1 = arm1.angle();
    // While the first arm is drawn only it shows.
    if (!(arm2.length() > 0))
        return;
    painter->drawLine(arm2);

    const QPointF v = arm1.p1();
    const qreal f = arm1.length() / 4;
    painter->drawArc(QRectF(v.x() - f, v.y() - f, 2 * f, 2 * f), int(a1 * 16), int(a * 16));

    const QString text = QString::number(a, 'f', 3);
    const QSizeF size = textSize(info, text);
    painter->setTransform(frameAlong(v, a1), true);
    painter->setPen(textPen(pen, textColor));
    painter->drawText(QRectF(v.x(), v.y(), arm1.length(), size.height() + 4),
                      Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, text);
}
