/*
 * Builds the video window around a QMediaPlayer and keeps its widgets in step with the player's
 * signals. The constructor wires the player's reports to the slots here, the PlayerControls
 * buttons straight to the player's play, pause, stop and rate slots, and the seek slider to seek
 * and the grab handlers, then starts playing fileName. Position reports move the slider and the
 * time label. Status and error reports go into statusText and metadata into trackText, and the
 * window title is rebuilt from those two on each change. durationSeconds and reportedSeconds, both
 * in whole seconds, carry what later reports and the slider's release need.
 */
#include "player.h"

#include "playercontrols.h"
#include "videowidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMediaMetaData>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTime>
#include <QUrl>

Player::Player(QWidget *parent, const QString &fileName)
    : QMainWindow(parent),
      fileName(fileName)
{
    // A closed player must not go on playing nor hold its pipeline until the gallery goes.
    setAttribute(Qt::WA_DeleteOnClose);

    // Owned by the window, so it goes when the closed window is deleted; every connection below is
    // made before setMedia, so the first reports about the new media reach these slots.
    mediaPlayer = new QMediaPlayer(this);
    connect(mediaPlayer, SIGNAL(durationChanged(qint64)), this, SLOT(durationChanged(qint64)));
    connect(mediaPlayer, SIGNAL(positionChanged(qint64)), this, SLOT(positionChanged(qint64)));
    connect(mediaPlayer, SIGNAL(metaDataChanged()), this, SLOT(metaDataChanged()));
    connect(mediaPlayer, SIGNAL(mediaStatusChanged(QMediaPlayer::MediaStatus)),
            this, SLOT(statusChanged(QMediaPlayer::MediaStatus)));
    connect(mediaPlayer, SIGNAL(bufferStatusChanged(int)), this, SLOT(bufferingProgress(int)));
    connect(mediaPlayer, SIGNAL(videoAvailableChanged(bool)), this, SLOT(videoAvailableChanged(bool)));
    connect(mediaPlayer, SIGNAL(error(QMediaPlayer::Error)), this, SLOT(displayErrorMessage()));

    videoView = new VideoWidget(this);
    mediaPlayer->setVideoOutput(videoView);

    positionSlider = new QSlider(Qt::Horizontal, this);
    // The player has been given no media yet here; durationChanged sets the real maximum once the
    // length is reported.
    positionSlider->setRange(0, int(mediaPlayer->duration() / 1000));

    timeLabel = new QLabel(this);

    connect(positionSlider, SIGNAL(sliderMoved(int)), this, SLOT(seek(int)));
    connect(positionSlider, SIGNAL(sliderPressed()), this, SLOT(sliderPressed()));
    connect(positionSlider, SIGNAL(sliderReleased()), this, SLOT(sliderReleased()));

    auto *controls = new PlayerControls(this);
    // Starts the buttons in the player's current state; the stateChanged connection below keeps
    // them in step afterwards.
    controls->setState(mediaPlayer->state());
    connect(controls, SIGNAL(play()), mediaPlayer, SLOT(play()));
    connect(controls, SIGNAL(pause()), mediaPlayer, SLOT(pause()));
    connect(controls, SIGNAL(stop()), mediaPlayer, SLOT(stop()));
    connect(controls, SIGNAL(changeRate(qreal)), mediaPlayer, SLOT(setPlaybackRate(qreal)));
    // Slots run in the order they were connected, so by the time stopped() asks for the position
    // the player has already been stopped by the connection above.
    connect(controls, SIGNAL(stop()), videoView, SLOT(update()));
    connect(controls, SIGNAL(stop()), this, SLOT(stopped()));
    connect(mediaPlayer, SIGNAL(stateChanged(QMediaPlayer::State)),
            controls, SLOT(setState(QMediaPlayer::State)));

    fullScreenButton = new QPushButton(tr("FullScreen mode"), this);
    fullScreenButton->setCheckable(true);
    fullScreenButton->setIcon(QIcon(QStringLiteral(":/new/res/32/fullscreen.png")));
    // Only wired to the video in videoAvailableChanged, once there is video to show full screen.
    fullScreenButton->setVisible(false);

    auto *central = new QWidget(this);
    auto *layout = new QGridLayout(central);
    layout->addWidget(videoView, 0, 0);
    auto *sliderRow = new QHBoxLayout;
    sliderRow->addWidget(positionSlider);
    sliderRow->addWidget(timeLabel);
    layout->addLayout(sliderRow, 1, 0);
    auto *controlRow = new QHBoxLayout;
    controlRow->addWidget(controls);
    controlRow->addWidget(fullScreenButton);
    layout->addLayout(controlRow, 2, 0);
    // Row 0 takes 30 parts of spare height to the slider row's 1, so the video gets almost all of
    // it.
    layout->setRowStretch(0, 30);
    layout->setRowStretch(1, 1);
    setCentralWidget(central);

    // The title holds the file name until the first metadata or status update rebuilds it from
    // trackText and statusText.
    setWindowTitle(fileName);
    setWindowIcon(style()->standardIcon(QStyle::SP_MediaPlay));

    // Without a media service nothing can play, so the controls and the full-screen button are
    // disabled, though the media is still set below.
    if (!mediaPlayer->isAvailable()) {
        QMessageBox::warning(this, tr("Service not available"),
                             tr("The QMediaPlayer object does not have a valid service.\n"
                                "Please check the media service plugins are installed."),
                             QMessageBox::Ok);
        controls->setEnabled(false);
        fullScreenButton->setEnabled(false);
    }

    metaDataChanged();

    // Stopping first leaves no earlier state behind before the new media is set; play() asks for
    // playback at once, so the window opens playing.
    mediaPlayer->stop();
    mediaPlayer->setMedia(QMediaContent(QUrl::fromLocalFile(fileName)), nullptr);
    mediaPlayer->play();
}

Player::~Player() = default;

QSize Player::sizeHint() const
{
    return QSize(640, 480);
}

void Player::open()
{
}

void Player::durationChanged(qint64 duration)
{
    // Truncated to whole seconds: 125,900 ms gives 125, which is the slider's maximum and the
    // total shown by updateTimeLabel.
    durationSeconds = duration / 1000;
    positionSlider->setMaximum(int(durationSeconds));
}

void Player::positionChanged(qint64 progress)
{
    // A stopped player may still report where it played before the stop; where it stands is
    // where it starts again.
    if (mediaPlayer->state() == QMediaPlayer::StoppedState)
        progress = mediaPlayer->position();
    // For example, 75,400 ms becomes 75. reportedSeconds takes the slider's value after setValue,
    // so it is the clamped value the handle really shows.
    const qint64 seconds = progress / 1000;
    // A report must not pull the handle away from the user's hand.
    if (!positionSlider->isSliderDown()) {
        positionSlider->setValue(int(seconds));
        reportedSeconds = positionSlider->value();
    }
    updateTimeLabel(seconds);
}

void Player::metaDataChanged()
{
    // With no metadata the title stays as it is; the constructor calls this once before any media
    // is set.
    if (!mediaPlayer->isMetaDataAvailable())
        return;
    // Either part may be empty, which leaves for example " - Title".
    trackText = QStringLiteral("%1 - %2")
                    .arg(mediaPlayer->metaData(QMediaMetaData::AlbumArtist).toString(),
                         mediaPlayer->metaData(QMediaMetaData::Title).toString());
    updateWindowTitle();
}

void Player::previousClicked()
{
    mediaPlayer->setPosition(0);
}

void Player::seek(int seconds)
{
    // Widened before multiplying so that long positions do not overflow int: 3,000,000 s is
    // 3,000,000,000 ms.
    mediaPlayer->setPosition(qint64(seconds) * 1000);
}

// A video that went on playing while the handle is held would leave the place that the last
// move sought, or even run to its end: it waits, showing each place sought, and plays on from
// where the handle is let go. A handle let go where the media's report put it has not been
// moved: seeking to its whole second would throw the video back by up to a second.
void Player::sliderPressed()
{
    playingWhenGrabbed = mediaPlayer->state() == QMediaPlayer::PlayingState;
    if (playingWhenGrabbed)
        mediaPlayer->pause();
}

void Player::sliderReleased()
{
    // For example, a report at 75,400 ms puts the handle at 75; letting it go there unmoved keeps
    // 75.4 s instead of seeking back to 75,000 ms.
    if (positionSlider->value() != reportedSeconds)
        seek(positionSlider->value());
    if (playingWhenGrabbed)
        mediaPlayer->play();
}

// The media player does not always report its position when it stops: the handle and the
// elapsed time are set to where it stands now, the start.
void Player::stopped()
{
    positionChanged(mediaPlayer->position());
}

void Player::jump(QModelIndex index)
{
    Q_UNUSED(index)
}

void Player::statusChanged(QMediaPlayer::MediaStatus status)
{
    // The cursor is set for every status before the text, so a status that only alerts still
    // restores the cursor.
    updateBusyCursor(status);

    switch (status) {
    case QMediaPlayer::LoadingMedia:
        updateStatusText(tr("Loading..."));
        break;
    case QMediaPlayer::StalledMedia:
        updateStatusText(tr("Media Stalled"));
        break;
    // The end only draws the user's attention; the status text and the title keep what they had.
    case QMediaPlayer::EndOfMedia:
        QApplication::alert(this);
        break;
    // The player's error string goes to the title, as it does for the player's error signal.
    case QMediaPlayer::InvalidMedia:
        displayErrorMessage();
        break;
    case QMediaPlayer::UnknownMediaStatus:
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        updateStatusText(QString());
        break;
    }
}

void Player::bufferingProgress(int progress)
{
    // The lowest-numbered marker is the one filled, so %4 takes the value: 40 gives "Buffering
    // 40%".
    updateStatusText(tr("Buffering %4%").arg(progress));
}

// The button is never shown; the connections keep its checked state with the video's.
void Player::videoAvailableChanged(bool available)
{
    if (available) {
        // Clicks on the button drive full screen and the view's changes keep the button checked; a
        // button still checked brings full screen back when video returns.
        connect(fullScreenButton, SIGNAL(clicked(bool)), videoView, SLOT(setFullScreen(bool)));
        connect(videoView, SIGNAL(fullScreenChanged(bool)), fullScreenButton, SLOT(setChecked(bool)));
        if (fullScreenButton->isChecked())
            videoView->setFullScreen(true);
    } else {
        disconnect(fullScreenButton, SIGNAL(clicked(bool)), videoView, SLOT(setFullScreen(bool)));
        disconnect(videoView, SIGNAL(fullScreenChanged(bool)), fullScreenButton, SLOT(setChecked(bool)));
        // Without video the view leaves full screen through VideoWidget's own setFullScreen, which
        // returns it to the player after a delay.
        videoView->setFullScreen(false);
    }
}

void Player::displayErrorMessage()
{
    updateStatusText(mediaPlayer->errorString());
}

void Player::addToPlaylist(QStringList fileNames)
{
    Q_UNUSED(fileNames)
}

void Player::updateStatusText(const QString &text)
{
    // Each status replaces the last one; an empty text drops the " | " part from the title.
    statusText = text;
    updateWindowTitle();
}

void Player::updateWindowTitle()
{
    // The title reads, for example, "Artist - Title | Loading...".
    if (statusText.isEmpty())
        setWindowTitle(trackText);
    else
        setWindowTitle(QStringLiteral("%1 | %2").arg(trackText, statusText));
}

void Player::updateBusyCursor(QMediaPlayer::MediaStatus status)
{
    // Busy only while media is loading, stalled or buffering; any other status restores the
    // window's usual cursor.
    if (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::StalledMedia
        || status == QMediaPlayer::BufferingMedia)
        setCursor(QCursor(Qt::BusyCursor));
    else
        unsetCursor();
}

void Player::updateTimeLabel(qint64 currentInfo)
{
    QString text;
    // When both are zero, as before any media is known, the label is left empty.
    if (currentInfo != 0 || durationSeconds != 0) {
        const auto toTime = [](qint64 s) {
            return QTime(int((s / 3600) % 60), int((s / 60) % 60), int(s % 60), 0);
        };
        // Hours are shown only when the total reaches an hour: 125 s of 3,725 s gives "00:02:05 /
        // 01:02:05", and 125 s of 300 s gives "02:05 / 05:00".
        const QString format = durationSeconds >= 3600 ? QStringLiteral("hh:mm:ss")
                                                      : QStringLiteral("mm:ss");
        text = toTime(currentInfo).toString(format) + QLatin1String(" / ")
               + toTime(durationSeconds).toString(format);
    }
    timeLabel->setText(text);
}
