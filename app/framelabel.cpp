/*
 * Turns left-button drags on the live-view label into a rubber-band rectangle, reported through
 * newMouseData, and paints that band, a centred cross-hair and a full-screen hint over the label's
 * picture. A left press starts the drag state (startPoint, box, drawBox), each move stretches the
 * box, and a left release reports it; a right release either cancels the drag or reports a right
 * click. paintEvent reads the same state. Escape and double clicks are only passed on as signals.
 */
#include "framelabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

FrameLabel::FrameLabel(QWidget *parent)
    : QLabel(parent)
{
    // Without auto-fill, the dark grey brush set below would not be painted behind the picture.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::darkGray, Qt::SolidPattern));
    setPalette(pal);
}

// Becomes a top-level window of its own, covering the screen.
void FrameLabel::enterFullScreen()
{
    setWindowFlags(Qt::Dialog);
    showFullScreen();
}

// Goes back into the parent's layout.
void FrameLabel::leaveFullScreen()
{
    setWindowFlags(Qt::SubWindow);
    showNormal();
}

void FrameLabel::mousePressEvent(QMouseEvent *event)
{
    mouseCursorPos = event->pos();
    if (event->button() != Qt::LeftButton)
        return;
    startPoint = event->pos();
    // Zero size at the press point; mouseMoveEvent stretches it from here.
    box = QRect(startPoint, QSize(0, 0));
    drawBox = true;
}

void FrameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    mouseCursorPos = event->pos();
    if (event->button() == Qt::LeftButton) {
        if (drawBox) {
            mouseData.leftButtonRelease = true;
            drawBox = false;
            // Sent as dragged, not normalised: a drag from (100,80) to (40,50) reports width -60
            // and height -30.
            mouseData.selectionBox = box;
            emit newMouseData(mouseData);
        }
        // Cleared after the report so that a later right-click report does not carry it too.
        mouseData.leftButtonRelease = false;
    } else if (event->button() == Qt::RightButton) {
        if (drawBox) {
            // A right click while dragging cancels the band.
            drawBox = false;
        } else {
            mouseData.rightButtonRelease = true;
            emit newMouseData(mouseData);
            mouseData.rightButtonRelease = false;
        }
    }
}

void FrameLabel::mouseDoubleClickEvent(QMouseEvent *)
{
    emit onMouseDoubleClickE();
}

void FrameLabel::mouseMoveEvent(QMouseEvent *event)
{
    mouseCursorPos = event->pos();
    if (drawBox) {
        // The corner stays where the drag began; width and height go negative leftwards and upwards.
        box.setWidth(mouseCursorPos.x() - startPoint.x());
        box.setHeight(mouseCursorPos.y() - startPoint.y());
    }
    emit onMouseMoveEvent();
}

void FrameLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        emit onExitFullScreen();
    else
        QLabel::keyPressEvent(event);
}

void FrameLabel::paintEvent(QPaintEvent *event)
{
    // The picture goes first, so the band and lines land on top of it.
    QLabel::paintEvent(event);

    QPainter painter(this);
    if (drawBox) {
        painter.setPen(Qt::blue);
        painter.drawRect(box);
    }
    if (showCrossing) {
        // Through the label's centre, not the picture's.
        const qreal w = width();
        const qreal h = height();
        painter.setPen(Qt::blue);
        painter.drawLine(QLineF(0, h / 2, w, h / 2));
        painter.drawLine(QLineF(w / 2, 0, w / 2, h));
    }
    if (isFullScreen()) {
        QFont font = painter.font();
        font.setPointSize(14);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(10, 20), tr("Press Esc to exit full-screen mode"));
    }
}
