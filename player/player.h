#ifndef PLAYER_H
#define PLAYER_H

#include <QMainWindow>
#include <QMediaPlayer>
#include <QModelIndex>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QSlider;
class VideoWidget;

// The window that plays one recorded video: the picture, a seek slider with the elapsed and
// total time, and the transport controls. Playback starts as soon as the window is built; the
// window is deleted when it is closed, which stops the video and releases its media pipeline.
class Player : public QMainWindow
{
    Q_OBJECT

public:
    Player(QWidget *parent, const QString &fileName);
    ~Player() override;

    QSize sizeHint() const override;

signals:
    void fullScreenChanged(bool fullScreen);

private slots:
    void open();
    void durationChanged(qint64 duration);
    void positionChanged(qint64 progress);
    void metaDataChanged();

    void previousClicked();

    void seek(int seconds);
    void sliderPressed();
    void sliderReleased();
    void stopped();
    void jump(QModelIndex index);

    void statusChanged(QMediaPlayer::MediaStatus status);
    void bufferingProgress(int progress);
    void videoAvailableChanged(bool available);

    void displayErrorMessage();

    void addToPlaylist(QStringList fileNames);

private:
    void updateStatusText(const QString &text);
    void updateWindowTitle();
    void updateBusyCursor(QMediaPlayer::MediaStatus status);
    void updateTimeLabel(qint64 currentInfo);

    QMediaPlayer *mediaPlayer = nullptr;
    VideoWidget *videoView = nullptr;
    QSlider *positionSlider = nullptr;
    QLabel *timeLabel = nullptr;
    QPushButton *fullScreenButton = nullptr;
    QString trackText;
    QString statusText;
    qint64 durationSeconds = 0;
    QString fileName;
    bool playingWhenGrabbed = false;
    // Where the media's last report put the handle, in whole seconds.
    int reportedSeconds = 0;
};

#endif // PLAYER_H
