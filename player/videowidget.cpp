#include "videowidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

VideoWidget::VideoWidget(QWidget *parent)
    : QVideoWidget(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    QPalette p = palette();
    p.setBrush(QPalette::Window, QBrush(Qt::black));
    setPalette(p);

    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoWidget::mousePressEvent(QMouseEvent *event)
{
    QVideoWidget::mousePressEvent(event);
}

void VideoWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    toggleFullScreen();
    event->accept();
}

void VideoWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        setFullScreen(false);
        event->accept();
    } else if (event->key() == Qt::Key_Enter && (event->modifiers() & Qt::AltModifier)) {
        toggleFullScreen();
        event->accept();
    } else {
        QVideoWidget::keyPressEvent(event);
    }
}

// The widget sits inside the player window, where showFullScreen() alone would change nothing on
// screen; QVideoWidget's own call makes it a window of its own first and puts it back afterwards.
void VideoWidget::toggleFullScreen()
{
    setFullScreen(!isFullScreen());
}
