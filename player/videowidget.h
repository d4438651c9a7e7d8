#ifndef VIDEOWIDGET_H
#define VIDEOWIDGET_H

#include <QVideoWidget>

// The surface the player draws into: black behind the picture, and full screen on double click
// or Alt+Enter, left again with Escape.
class VideoWidget : public QVideoWidget
{
    Q_OBJECT

public:
    explicit VideoWidget(QWidget *parent);

public slots:
    // Stands in for QVideoWidget's own, for every caller and connection: see the source.
    void setFullScreen(bool fullScreen);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void toggleFullScreen();
};

#endif // VIDEOWIDGET_H
