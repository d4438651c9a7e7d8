#ifndef PLAYERCONTROLS_H
#define PLAYERCONTROLS_H

#include <QMediaPlayer>
#include <QWidget>

class QComboBox;
class QToolButton;

// The row of transport buttons under the player's seek slider. It holds no media object: it
// asks for playback changes through its signals and shows the player's state given to setState.
class PlayerControls : public QWidget
{
    Q_OBJECT

public:
    explicit PlayerControls(QWidget *parent);

signals:
    void play();
    void pause();
    void stop();
    void next();
    void previous();
    void changeRate(qreal rate);

public slots:
    void setState(QMediaPlayer::State state);
    void setPlaybackRate(float rate);

private slots:
    void playClicked();
    void updateRate();

private:
    QMediaPlayer::State currentState;
    QToolButton *playPauseButton;
    QToolButton *stopButton;
    QToolButton *skipForwardButton;
    QToolButton *skipBackButton;
    QComboBox *rateCombo;
};

#endif // PLAYERCONTROLS_H
