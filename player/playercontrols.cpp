/*
 * Builds the transport row and turns its clicks into requests: stop, skip and rate choices become
 * signals, and what the play button asks for depends on currentState. setState is the only place
 * currentState changes, so the play button's icon, the stop button's enabled state and the meaning
 * of a play click all follow the state last passed in. The rate list starts with 0.5x, 1.0x and
 * 2.0x, with 1.0x selected, and grows when setPlaybackRate is given a rate it lacks.
 */
#include "playercontrols.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {

QIcon standardIcon(const QWidget *widget, QStyle::StandardPixmap icon)
{
    return widget->style()->standardIcon(icon);
}

} // namespace

// Starts as stopped, matching the disabled stop button and the play icon set below.
PlayerControls::PlayerControls(QWidget *parent)
    : QWidget(parent),
      currentState(QMediaPlayer::StoppedState),
      playPauseButton(new QToolButton(this)),
      stopButton(new QToolButton(this)),
      skipForwardButton(new QToolButton(this)),
      skipBackButton(new QToolButton(this)),
      rateCombo(new QComboBox(this))
{
    playPauseButton->setIcon(standardIcon(this, QStyle::SP_MediaPlay));
    connect(playPauseButton, SIGNAL(clicked()), this, SLOT(playClicked()));

    stopButton->setIcon(standardIcon(this, QStyle::SP_MediaStop));
    stopButton->setEnabled(false);
    connect(stopButton, SIGNAL(clicked()), this, SIGNAL(stop()));

    skipForwardButton->setIcon(standardIcon(this, QStyle::SP_MediaSkipForward));
    connect(skipForwardButton, SIGNAL(clicked()), this, SIGNAL(next()));

    skipBackButton->setIcon(standardIcon(this, QStyle::SP_MediaSkipBackward));
    connect(skipBackButton, SIGNAL(clicked()), this, SIGNAL(previous()));

    // Each entry keeps its rate as item data, which updateRate sends and setPlaybackRate compares
    // against.
    rateCombo->addItem(QStringLiteral("0.5x"), QVariant(0.5));
    rateCombo->addItem(QStringLiteral("1.0x"), QVariant(1.0));
    rateCombo->addItem(QStringLiteral("2.0x"), QVariant(2.0));
    rateCombo->setCurrentIndex(1);
    // activated, not currentIndexChanged: choosing the selected rate again asks for it again.
    connect(rateCombo, SIGNAL(activated(int)), this, SLOT(updateRate()));

    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stopButton);
    layout->addWidget(skipBackButton);
    layout->addWidget(playPauseButton);
    layout->addWidget(skipForwardButton);
    layout->addWidget(rateCombo);
    setLayout(layout);
}

void PlayerControls::setState(QMediaPlayer::State state)
{
    // A repeated state changes nothing; for example, the player's initial StoppedState matches the
    // state set here at construction.
    if (state == currentState)
        return;
    currentState = state;

    switch (state) {
    case QMediaPlayer::StoppedState:
        stopButton->setEnabled(false);
        playPauseButton->setIcon(standardIcon(this, QStyle::SP_MediaPlay));
        break;
    case QMediaPlayer::PlayingState:
        stopButton->setEnabled(true);
        playPauseButton->setIcon(standardIcon(this, QStyle::SP_MediaPause));
        break;
    case QMediaPlayer::PausedState:
        stopButton->setEnabled(true);
        playPauseButton->setIcon(standardIcon(this, QStyle::SP_MediaPlay));
        break;
    }
}

void PlayerControls::setPlaybackRate(float rate)
{
    for (int i = 0; i < rateCombo->count(); ++i) {
        // Compared as floats with qFuzzyCompare, so a rate that differs from an entry only by
        // rounding still selects that entry.
        if (qFuzzyCompare(rate, float(rateCombo->itemData(i).toDouble()))) {
            rateCombo->setCurrentIndex(i);
            return;
        }
    }
    // A rate that is not listed is added at the end and selected: 1.5 adds "1.5x".
    rateCombo->addItem(QStringLiteral("%1x").arg(rate), QVariant(rate));
    rateCombo->setCurrentIndex(rateCombo->count() - 1);
}

// Play while paused starts again from the beginning: the player is stopped first.
void PlayerControls::playClicked()
{
    switch (currentState) {
    case QMediaPlayer::StoppedState:
        emit play();
        break;
    case QMediaPlayer::PlayingState:
        emit pause();
        break;
    case QMediaPlayer::PausedState:
        emit stop();
        emit play();
        break;
    }
}

void PlayerControls::updateRate()
{
    // Sends the rate stored with the chosen entry, not its label.
    emit changeRate(rateCombo->itemData(rateCombo->currentIndex()).toDouble());
}
