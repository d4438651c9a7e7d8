#ifndef FRAMELABEL_H
#define FRAMELABEL_H

#include "mousedata.h"

#include <QLabel>
#include <QPoint>
#include <QRect>

// The live-view label: shows the camera picture and paints the rubber band, the
// cross-hair and, in full screen, the hint how to leave it.
class FrameLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FrameLabel(QWidget *parent);

    void enterFullScreen();
    void leaveFullScreen();

signals:
    void newMouseData(MouseData mouseData);
    void onMouseMoveEvent();
    void onMouseDoubleClickE();
    void onExitFullScreen();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    MouseData mouseData;
    QPoint startPoint;
    QPoint mouseCursorPos;
    bool drawBox = false;

public:
    // Written by the main window; read on every paint.
    bool showCrossing = false;

private:
    QRect box;
};

#endif // FRAMELABEL_H
