#include "videowidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

namespace {

// Time for the window manager to let go of the full-screen window.
const int releaseDelayMs = 250;

} // namespace

VideoWidget::VideoWidget(QWidget *parent)
    : QVideoWidget(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    QPalette p = palette();
    p.setBrush(QPalette::Window, QBrush(Qt::black));
    setPalette(p);

    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Full screen makes the widget a window of its own, managed by the window manager. Put back into
// the player at once, an X11 window manager can still be letting go of it and then keeps it as a
// separate window beside the player. So the full-screen window is hidden first and goes back into
// the player once the window manager has had time to release it.
void VideoWidget::setFullScreen(bool fullScreen)
{
    if (fullScreen || !isFullScreen() || !isWindow()) {
        QVideoWidget::setFullScreen(fullScreen);
        return;
    }
    hide();
    QTimer::singleShot(releaseDelayMs, this, [this] { QVideoWidget::setFullScreen(false); });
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
