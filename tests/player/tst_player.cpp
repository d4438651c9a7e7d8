// The player window with real media: recordings made by the pipeline and ffmpeg-made files of
// known length, played through Qt Multimedia. Opened from the video gallery as a user would.
#include "capturethread.h"
#include "controller.h"
#include "photoview.h"
#include "pipelineteardown.h"
#include "player.h"
#include "playercontrols.h"
#include "probevideo.h"
#include "processingthread.h"
#include "simcamera.h"
#include "testutil.h"
#include "videowidget.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMediaPlayer>
#include <QMetaEnum>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QToolButton>
#include <QWindow>

#include <memory>

namespace {

const int loadTimeoutMs = 30000;

// Makes a video with ffmpeg from one of its generated sources.
bool ffmpeg(const QStringList &args)
{
    QProcess p;
    p.start("ffmpeg", QStringList{"-v", "error", "-y", "-f", "lavfi"} + args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// An MPEG-4 Visual ("mp4v") AVI of the given length, like the pipeline's recordings.
bool makeAvi(const QString &path, int seconds, int fps)
{
    return ffmpeg({"-i", QString("testsrc=size=64x48:rate=%1").arg(fps), "-t", QString::number(seconds),
                   "-c:v", "mpeg4", "-vtag", "mp4v", path});
}

// Records with the pipeline and the simulated microscope until the file holds `seconds`. As in
// the program, the recording starts once the processing loop has measured its frame rate (one
// block of 16 frames), which is the rate the file gets.
bool recordWithPipeline(const QString &file, double seconds)
{
    SimCameraEnv sim("pattern", "", "640x480");
    Controller controller(0, 5, 640, 480);
    if (!controller.captureThread->isCameraOpen())
        return false;
    QObject context;
    int frames = 0;
    double recorded = 0;
    bool closed = false;
    QObject::connect(controller.processingThread, &ProcessingThread::newFrame, &context, [&] { ++frames; });
    QObject::connect(controller.processingThread, &ProcessingThread::videoTime, &context,
                     [&](double t) { recorded = t; });
    QObject::connect(controller.processingThread, &ProcessingThread::captureStatus, &context,
                     [&](const QString &, int status) { closed = closed || status == 0; });
    startPipeline(&controller);
    const bool measured = waitUntil([&] { return frames > 20; }, 60000);
    QMetaObject::invokeMethod(controller.processingThread, "startAvi", Q_ARG(QString, file));
    const bool full = waitUntil([&] { return recorded >= seconds; }, 60000);
    QMetaObject::invokeMethod(controller.processingThread, "stopAvi");
    const bool done = waitUntil([&] { return closed; }, 30000);
    tearDownPipeline(&controller);
    return measured && full && done;
}

// The parts of a player window that a user sees and uses.
struct Parts
{
    explicit Parts(Player *player)
        : player(player),
          media(player->findChild<QMediaPlayer *>()),
          slider(player->findChild<QSlider *>()),
          time(player->findChild<QLabel *>()),
          controls(player->findChild<PlayerControls *>()),
          video(player->findChild<VideoWidget *>()),
          fullScreenButton(player->findChild<QPushButton *>())
    {
    }

    // In the row's order: stop, skip back, play/pause, skip forward.
    QToolButton *button(int i) const
    {
        return qobject_cast<QToolButton *>(controls->layout()->itemAt(i)->widget());
    }
    QToolButton *stopButton() const { return button(0); }
    QToolButton *playPauseButton() const { return button(2); }

    bool showsPlay() const { return showsIcon(playPauseButton(), QStyle::SP_MediaPlay); }
    bool showsPause() const { return showsIcon(playPauseButton(), QStyle::SP_MediaPause); }

    static bool showsIcon(const QToolButton *b, QStyle::StandardPixmap icon)
    {
        return b->icon().pixmap(16).toImage() == b->style()->standardIcon(icon).pixmap(16).toImage();
    }

    // Loaded and playing, with its duration known.
    bool waitPlaying() const
    {
        return waitUntil([this] {
            return media->state() == QMediaPlayer::PlayingState && media->duration() > 0
                && media->mediaStatus() == QMediaPlayer::BufferedMedia;
        }, loadTimeoutMs);
    }

    // Loaded and held still, so that no report of the media comes in between the test's own.
    bool waitPaused() const
    {
        if (!waitPlaying())
            return false;
        media->pause();
        return waitUntil([this] { return media->state() == QMediaPlayer::PausedState; }, loadTimeoutMs);
    }

    void reportPosition(qint64 ms) const
    {
        QMetaObject::invokeMethod(player, "positionChanged", Q_ARG(qint64, ms));
    }

    // Seeks `intoSecondMs` into the given second and waits until the handle and the elapsed time
    // show that second. On a busy machine a playing video may have left the second, or even
    // ended, before the report of the seek comes in: then it plays there again.
    bool showSecond(int seconds, int intoSecondMs) const
    {
        const qint64 place = seconds * 1000 + intoSecondMs;
        const QString elapsed = QTime(0, 0).addSecs(seconds).toString("mm:ss") + " / ";
        const bool playing = media->state() == QMediaPlayer::PlayingState;
        media->setPosition(place);
        const bool shown = waitUntil([&] {
            if (slider->value() == seconds && time->text().startsWith(elapsed))
                return true;
            const bool ended = playing && media->state() != QMediaPlayer::PlayingState;
            if (ended)
                media->play();
            if (ended || media->position() >= (seconds + 1) * 1000)
                media->setPosition(place);
            return false;
        }, loadTimeoutMs);
        // The label's first text takes room from the slider: the handle's places are those after
        // it. Only the layout is brought up to date, so that no further report moves the handle.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return shown;
    }

    Player *player;
    QMediaPlayer *media;
    QSlider *slider;
    QLabel *time;
    PlayerControls *controls;
    VideoWidget *video;
    QPushButton *fullScreenButton;
};

// Where the slider draws its handle when it stands at `value`.
QPoint handleCentre(const QSlider *slider, int value)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    option.tickPosition = slider->tickPosition();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// A user's drag of the slider's handle from where it stands to the point `end` (in the slider's
// coordinates) in `steps` moves, held there for `holdMs` before it is let go; with no steps, a
// click on the handle, let go where it was pressed. The events go through the window, as the
// mouse's do: the widget variant of a move only sets the cursor, which reaches the slider without
// the held button.
void dragHandle(QSlider *slider, const QPoint &end, int holdMs, int steps = 10)
{
    QWindow *window = slider->window()->windowHandle();
    const auto inWindow = [slider](const QPoint &p) { return slider->mapTo(slider->window(), p); };
    const QPoint start = handleCentre(slider, slider->value());
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inWindow(start));
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(window, inWindow(start + (end - start) * i / steps), 20);
    QTest::qWait(holdMs);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow(steps > 0 ? end : start));
}

void clickHandle(QSlider *slider, int holdMs)
{
    dragHandle(slider, QPoint(), holdMs, 0);
}

QMediaPlayer::MediaStatus statusNamed(const QString &name)
{
    const QMetaObject &meta = QMediaPlayer::staticMetaObject;
    const QMetaEnum e = meta.enumerator(meta.indexOfEnumerator("MediaStatus"));
    return QMediaPlayer::MediaStatus(e.keyToValue(name.toLatin1().constData()));
}

} // namespace

class TestPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void recordingPlaysFromTheGallery();
    void timeLabel_data();
    void timeLabel();
    void timeLabelEmptyBeforeADuration();
    void sliderHeldAndMoved();
    void dragTheHandle_data();
    void dragTheHandle();
    void clickTheHandle_data();
    void clickTheHandle();
    void playPauseAndStop();
    void rateBoxSetsThePlayersRate();
    void titles_data();
    void titles();
    void fileThatCannotBePlayed_data();
    void fileThatCannotBePlayed();
    void videoFullScreen();
    void closedPlayerIsDeleted();

private:
    QString file(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

void TestPlayer::initTestCase()
{
    QCoreApplication::setOrganizationName("VistrelPlus");
    QCoreApplication::setApplicationName("VistrelPlus");
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());

    QVERIFY(makeAvi(file("125s.avi"), 125, 5));
    QVERIFY(makeAvi(file("59min.avi"), 59 * 60, 1));
    QVERIFY(makeAvi(file("1h.avi"), 3600, 1));
    // AVI carries no album artist that the back end reads; an Ogg file does.
    QVERIFY(ffmpeg({"-i", "testsrc=size=64x48:rate=5", "-t", "20", "-c:v", "libtheora", "-metadata",
                    "album_artist=A", "-metadata", "title=T", file("tagged.ogv")}));
    QFile garbage(file("garbage.avi"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(64 * 1024, 'x'));
    garbage.close();
    QVERIFY(recordWithPipeline(file("recording.avi"), 4.7));
}

// A recording of the pipeline, double-clicked in the video gallery, plays to its end.
void TestPlayer::recordingPlaysFromTheGallery()
{
    const QString recording = file("recording.avi");
    const QMap<QString, QString> probe = probeVideo(recording);
    QCOMPARE(probe.value("codec_name"), QString("mpeg4"));
    const QStringList rate = probe.value("r_frame_rate").split('/');
    QCOMPARE(rate.size(), 2);
    const int seconds = int(probe.value("nb_frames").toLongLong() * rate[1].toLongLong() / rate[0].toLongLong());
    QVERIFY(seconds >= 3);

    PhotoView gallery(nullptr);
    gallery.setObjectName("VideolistView");
    gallery.addMediaFile(recording);
    gallery.openItem(gallery.QAbstractItemView::model()->index(0, 0));

    auto *player = gallery.findChild<Player *>();
    QVERIFY(player);
    QVERIFY(player->isWindow());
    QVERIFY(player->isVisible());
    // It opens at its size hint, as far as the screen leaves room for a new window.
    QCOMPARE(player->sizeHint(), QSize(640, 480));
    const QSize room = player->screen()->geometry().size() * 2 / 3;
    QCOMPARE(player->size(), player->sizeHint().boundedTo(room));
    Parts parts(player);
    QCOMPARE(parts.media->media().request().url(), QUrl::fromLocalFile(recording));

    QVERIFY(parts.waitPlaying());
    QCOMPARE(parts.slider->maximum(), seconds);
    QVERIFY(parts.showsPause());
    QVERIFY(parts.stopButton()->isEnabled());
    // No artist and no title in a recording: the track text is the bare dash.
    QCOMPARE(player->windowTitle(), QString(" - "));

    // The media's reports move the handle and the elapsed time along together.
    QVERIFY2(waitUntil([&] { return parts.slider->value() > 0; }, loadTimeoutMs), qPrintable(parts.time->text()));
    const int shown = parts.slider->value();
    QVERIFY(shown <= seconds);
    QCOMPARE(parts.time->text(),
             QString("00:%1 / 00:%2").arg(shown, 2, 10, QChar('0')).arg(seconds, 2, 10, QChar('0')));

    QVERIFY(waitUntil([&] { return parts.media->mediaStatus() == QMediaPlayer::EndOfMedia; }, loadTimeoutMs));
    QVERIFY(waitUntil([&] { return parts.showsPlay(); }));
    QVERIFY(!parts.stopButton()->isEnabled());
    QCOMPARE(player->windowTitle(), QString(" - "));
}

void TestPlayer::timeLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("duration");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("label");
    QTest::newRow("125 s at 65.4 s") << "125s.avi" << 125 << qint64(65400) << "01:05 / 02:05";
    QTest::newRow("125 s at the start") << "125s.avi" << 125 << qint64(0) << "00:00 / 02:05";
    QTest::newRow("125 s at its end") << "125s.avi" << 125 << qint64(125000) << "02:05 / 02:05";
    QTest::newRow("59 min at 65.4 s") << "59min.avi" << 3540 << qint64(65400) << "01:05 / 59:00";
    QTest::newRow("1 h at 3599 s") << "1h.avi" << 3600 << qint64(3599000) << "00:59:59 / 01:00:00";
    QTest::newRow("1 h at 65.4 s") << "1h.avi" << 3600 << qint64(65400) << "00:01:05 / 01:00:00";
}

void TestPlayer::timeLabel()
{
    QFETCH(QString, name);
    QFETCH(int, duration);
    QFETCH(qint64, position);
    QFETCH(QString, label);

    Player player(nullptr, file(name));
    Parts parts(&player);
    QVERIFY(parts.waitPaused());
    QCOMPARE(parts.media->duration() / 1000, qint64(duration));
    QCOMPARE(parts.slider->maximum(), duration);

    parts.reportPosition(position);
    QCOMPARE(parts.time->text(), label);
    QCOMPARE(qint64(parts.slider->value()), position / 1000);
}

void TestPlayer::timeLabelEmptyBeforeADuration()
{
    Player player(nullptr, file("125s.avi"));
    Parts parts(&player);
    QCOMPARE(parts.time->text(), QString());
    QCOMPARE(parts.slider->maximum(), 0);
    parts.reportPosition(0);
    QCOMPARE(parts.time->text(), QString());
    // A position alone is enough to show the times.
    parts.reportPosition(2000);
    QCOMPARE(parts.time->text(), QString("00:02 / 00:00"));
}

void TestPlayer::sliderHeldAndMoved()
{
    Player player(nullptr, file("125s.avi"));
    Parts parts(&player);
    QVERIFY(parts.waitPaused());

    parts.slider->setSliderDown(true);
    const int held = parts.slider->value();
    parts.reportPosition(30000);
    QCOMPARE(parts.slider->value(), held);
    QCOMPARE(parts.time->text(), QString("00:30 / 02:05"));

    // Moving the handle seeks at once, while it is still held.
    parts.slider->setSliderPosition(80);
    QVERIFY(waitUntil([&] { return qAbs(parts.media->position() - 80000) < 1000; }, loadTimeoutMs));
    parts.slider->setSliderDown(false);

    // Played on, the media's own reports move the handle and the times from there, no further
    // than the time since allows.
    QElapsedTimer sincePlay;
    sincePlay.start();
    parts.media->play();
    QVERIFY2(waitUntil([&] { return parts.slider->value() > 80; }, loadTimeoutMs), qPrintable(parts.time->text()));
    const int shown = parts.slider->value();
    QVERIFY2(shown * 1000 <= 80000 + sincePlay.elapsed() + 500,
             qPrintable(QString("at %1 s after %2 ms").arg(shown).arg(sincePlay.elapsed())));
    QCOMPARE(parts.time->text(), QTime(0, 0).addSecs(shown).toString("mm:ss") + " / 02:05");
}

// A drag of the handle while a recording plays leaves the video playing from where the handle
// was let go, however long it was held there, also longer than the rest of the video lasts.
void TestPlayer::dragTheHandle_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("beyondTheGroove");
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<bool>("pastTheEnd");
    QTest::newRow("back to the far left") << 3 << 0 << true << 1500 << false;
    QTest::newRow("back one second") << 2 << 1 << false << 1500 << false;
    QTest::newRow("forward, held past the video's end") << 1 << 3 << false << 1000 << true;
    QTest::newRow("forward, let go at once") << 0 << 2 << false << 0 << false;
}

void TestPlayer::dragTheHandle()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, beyondTheGroove);
    QFETCH(int, holdMs);
    QFETCH(bool, pastTheEnd);

    Player player(nullptr, file("recording.avi"));
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player, hangTimeoutMs));
    Parts parts(&player);
    QVERIFY(parts.waitPlaying());
    // The recording runs a little longer the busier the machine was while it was made.
    QVERIFY(parts.slider->maximum() >= 4);
    if (pastTheEnd)
        holdMs += int(parts.media->duration()) - to * 1000;
    QVERIFY(parts.showSecond(from, 200));

    // The far left lies beyond the groove's end, outside the window.
    QPoint end = handleCentre(parts.slider, to);
    if (beyondTheGroove)
        end.rx() -= parts.slider->mapTo(&player, QPoint()).x() + 50;
    QElapsedTimer sinceRelease;
    dragHandle(parts.slider, end, holdMs);
    sinceRelease.start();
    QCOMPARE(parts.slider->value(), to);

    // Played on from there: the media moves past the place sought, no further than the time
    // since the release allows.
    QVERIFY2(waitUntil([&] {
        return parts.media->state() == QMediaPlayer::PlayingState && parts.media->position() > to * 1000 + 100;
    }, loadTimeoutMs), qPrintable(QString::number(parts.media->position())));
    const qint64 position = parts.media->position();
    QVERIFY2(position <= to * 1000 + sinceRelease.elapsed() + 500,
             qPrintable(QString("%1 ms, %2 ms after the release").arg(position).arg(sinceRelease.elapsed())));
    // And the handle follows it again.
    QVERIFY2(waitUntil([&] { return parts.slider->value() > to; }, loadTimeoutMs),
             qPrintable(QString("at %1, the media at %2 ms").arg(parts.slider->value()).arg(parts.media->position())));
}

// A click on the handle, with no move between press and release, leaves the video where it was:
// playing on from there when it played, still when it was paused. The handle stands on a whole
// second, the video well into one.
void TestPlayer::clickTheHandle_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<int>("holdMs");
    QTest::newRow("playing, let go at once") << true << 0;
    QTest::newRow("playing, held") << true << 700;
    QTest::newRow("paused") << false << 300;
}

void TestPlayer::clickTheHandle()
{
    QFETCH(bool, playing);
    QFETCH(int, holdMs);

    Player player(nullptr, file("recording.avi"));
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player, hangTimeoutMs));
    Parts parts(&player);
    QVERIFY(playing ? parts.waitPlaying() : parts.waitPaused());
    QVERIFY(parts.showSecond(1, 600));
    QSignalSpy pressed(parts.slider, &QSlider::sliderPressed);
    QSignalSpy released(parts.slider, &QSlider::sliderReleased);

    const qint64 before = parts.media->position();
    QVERIFY(before >= 1600);
    clickHandle(parts.slider, holdMs);
    const qint64 after = parts.media->position();
    // It was the handle that the click took.
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    QCOMPARE(parts.slider->value(), 1);

    const QString positions = QString("%1 ms before the click, %2 ms after it").arg(before).arg(after);
    if (!playing) {
        QCOMPARE(parts.media->state(), QMediaPlayer::PausedState);
        QVERIFY2(after == before, qPrintable(positions));
        return;
    }
    QVERIFY2(after >= before, qPrintable(positions));
    QCOMPARE(parts.media->state(), QMediaPlayer::PlayingState);
    // It plays on, and at no time from behind where it was.
    qint64 lowest = after;
    QVERIFY2(waitUntil([&] {
        lowest = qMin(lowest, parts.media->position());
        return parts.media->position() > before + 300;
    }, loadTimeoutMs), qPrintable(QString::number(parts.media->position())));
    QVERIFY2(lowest >= before, qPrintable(QString("%1 ms before the click, %2 ms later").arg(before).arg(lowest)));
}

void TestPlayer::playPauseAndStop()
{
    Player player(nullptr, file("125s.avi"));
    player.show();
    Parts parts(&player);
    QVERIFY(parts.waitPlaying());
    QVERIFY(parts.showsPause());
    QVERIFY(parts.stopButton()->isEnabled());

    parts.media->setPosition(60000);
    QVERIFY(waitUntil([&] { return parts.media->position() >= 60000; }, loadTimeoutMs));

    QTest::mouseClick(parts.playPauseButton(), Qt::LeftButton);
    QVERIFY(waitUntil([&] { return parts.media->state() == QMediaPlayer::PausedState; }));
    QVERIFY(parts.showsPlay());
    QVERIFY(parts.stopButton()->isEnabled());
    QVERIFY(parts.media->position() >= 60000);

    // Play while paused stops first, so the video starts again from the beginning.
    QSignalSpy states(parts.media, &QMediaPlayer::stateChanged);
    QElapsedTimer sinceRestart;
    sinceRestart.start();
    QTest::mouseClick(parts.playPauseButton(), Qt::LeftButton);
    QVERIFY(states.count() >= 2);
    QCOMPARE(states.at(0).at(0).value<QMediaPlayer::State>(), QMediaPlayer::StoppedState);
    QCOMPARE(states.at(1).at(0).value<QMediaPlayer::State>(), QMediaPlayer::PlayingState);
    QVERIFY(waitUntil([&] { return parts.media->mediaStatus() == QMediaPlayer::BufferedMedia; }, loadTimeoutMs));
    QVERIFY2(parts.media->position() <= sinceRestart.elapsed() + 500,
             qPrintable(QString("%1 ms, %2 ms after the click").arg(parts.media->position()).arg(sinceRestart.elapsed())));
    QVERIFY(parts.showsPause());

    // Stop goes back to the start, and the handle and the elapsed time with it.
    parts.media->setPosition(40000);
    QVERIFY(waitUntil([&] { return parts.slider->value() >= 40; }, loadTimeoutMs));
    QTest::mouseClick(parts.stopButton(), Qt::LeftButton);
    QCOMPARE(parts.media->state(), QMediaPlayer::StoppedState);
    QVERIFY(parts.showsPlay());
    QVERIFY(!parts.stopButton()->isEnabled());
    QCOMPARE(parts.media->position(), qint64(0));
    QCOMPARE(parts.slider->value(), 0);
    QCOMPARE(parts.time->text(), QString("00:00 / 02:05"));
    // No late report of the old place moves them back.
    QTest::qWait(1500);
    QCOMPARE(parts.slider->value(), 0);
    QCOMPARE(parts.time->text(), QString("00:00 / 02:05"));

    QTest::mouseClick(parts.playPauseButton(), Qt::LeftButton);
    QVERIFY(waitUntil([&] { return parts.media->state() == QMediaPlayer::PlayingState; }));
    QVERIFY(parts.showsPause());
}

void TestPlayer::rateBoxSetsThePlayersRate()
{
    Player player(nullptr, file("125s.avi"));
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player, hangTimeoutMs));
    Parts parts(&player);
    QVERIFY(parts.waitPlaying());
    QCOMPARE(parts.media->playbackRate(), 1.0);

    auto *box = parts.controls->findChild<QComboBox *>();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(parts.media->playbackRate(), 2.0);
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->currentText(), QString("0.5x"));
    QCOMPARE(parts.media->playbackRate(), 0.5);
}

// Steps: a media status by name, or a buffering percentage.
void TestPlayer::titles_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("busy");
    QTest::newRow("loading") << QStringList{"LoadingMedia"} << "A - T | Loading..." << true;
    QTest::newRow("stalled") << QStringList{"StalledMedia"} << "A - T | Media Stalled" << true;
    QTest::newRow("buffering status") << QStringList{"BufferingMedia"} << "A - T" << true;
    QTest::newRow("loaded") << QStringList{"LoadingMedia", "LoadedMedia"} << "A - T" << false;
    QTest::newRow("buffered") << QStringList{"StalledMedia", "BufferedMedia"} << "A - T" << false;
    QTest::newRow("no media") << QStringList{"LoadingMedia", "NoMedia"} << "A - T" << false;
    QTest::newRow("end keeps the text") << QStringList{"LoadingMedia", "EndOfMedia"} << "A - T | Loading..." << false;
    QTest::newRow("buffering 40 %") << QStringList{"40"} << "A - T | Buffering 40%" << false;
    QTest::newRow("buffering while stalled") << QStringList{"StalledMedia", "40"} << "A - T | Buffering 40%" << true;
}

void TestPlayer::titles()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, title);
    QFETCH(bool, busy);

    Player player(nullptr, file("tagged.ogv"));
    // Before any metadata the track text is empty, so the loading text follows a bare bar.
    QCOMPARE(player.windowTitle(), QString(" | Loading..."));
    Parts parts(&player);
    QVERIFY(parts.waitPaused());
    QCOMPARE(player.windowTitle(), QString("A - T"));
    QCOMPARE(player.cursor().shape(), Qt::ArrowCursor);

    for (const QString &step : steps) {
        bool isNumber = false;
        const int progress = step.toInt(&isNumber);
        if (isNumber)
            QMetaObject::invokeMethod(&player, "bufferingProgress", Q_ARG(int, progress));
        else
            QMetaObject::invokeMethod(&player, "statusChanged", Q_ARG(QMediaPlayer::MediaStatus, statusNamed(step)));
    }
    QCOMPARE(player.windowTitle(), title);
    QCOMPARE(player.cursor().shape(), busy ? Qt::BusyCursor : Qt::ArrowCursor);
}

void TestPlayer::fileThatCannotBePlayed_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("not a video") << "garbage.avi";
    QTest::newRow("missing") << "missing.avi";
}

void TestPlayer::fileThatCannotBePlayed()
{
    QFETCH(QString, name);

    Player player(nullptr, file(name));
    player.show();
    Parts parts(&player);
    QVERIFY(waitUntil([&] { return parts.media->mediaStatus() == QMediaPlayer::InvalidMedia; }, loadTimeoutMs));
    QVERIFY(!parts.media->errorString().isEmpty());
    QCOMPARE(player.windowTitle(), " | " + parts.media->errorString());
    QVERIFY(player.isVisible());
    QCOMPARE(parts.time->text(), QString());
    QCOMPARE(parts.slider->maximum(), 0);
    QVERIFY(parts.showsPlay());
    QVERIFY(!parts.stopButton()->isEnabled());
}

void TestPlayer::videoFullScreen()
{
    Player player(nullptr, file("125s.avi"));
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player, hangTimeoutMs));
    Parts parts(&player);
    QVERIFY(parts.waitPlaying());
    QVERIFY(parts.media->isVideoAvailable());
    QVERIFY(!parts.fullScreenButton->isVisible());
    QSignalSpy changes(parts.video, &QVideoWidget::fullScreenChanged);

    QTest::mouseDClick(parts.video, Qt::LeftButton);
    QVERIFY(parts.video->isWindow());
    QVERIFY(parts.video->isFullScreen());
    QTRY_COMPARE_WITH_TIMEOUT(parts.video->geometry(), parts.video->screen()->geometry(), hangTimeoutMs);
    QCOMPARE(changes.count(), 1);
    // The hidden button follows the video's state.
    QVERIFY(parts.fullScreenButton->isChecked());
    QCOMPARE(parts.media->state(), QMediaPlayer::PlayingState);

    QTest::keyClick(parts.video, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!parts.video->isWindow(), hangTimeoutMs);
    QVERIFY(!parts.video->isFullScreen());
    QCOMPARE(parts.video->parentWidget(), player.centralWidget());
    QVERIFY(parts.video->isVisible());
    QVERIFY(!parts.fullScreenButton->isChecked());
    QCOMPARE(changes.count(), 2);

    QTest::keyClick(parts.video, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
    QVERIFY(parts.video->isFullScreen());
    QTest::mouseDClick(parts.video, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!parts.video->isWindow(), hangTimeoutMs);
    QVERIFY(!parts.video->isFullScreen());
    QCOMPARE(parts.video->parentWidget(), player.centralWidget());
}

// Closing stops the video and frees the window with its media player; the other window that
// the same video opened plays on, and the gallery takes it along when it goes.
void TestPlayer::closedPlayerIsDeleted()
{
    auto gallery = std::make_unique<PhotoView>(nullptr);
    gallery->setObjectName("VideolistView");
    gallery->addMediaFile(file("125s.avi"));
    gallery->openItem(gallery->QAbstractItemView::model()->index(0, 0));
    gallery->openItem(gallery->QAbstractItemView::model()->index(0, 0));
    const QList<Player *> players = gallery->findChildren<Player *>();
    QCOMPARE(players.size(), 2);

    QPointer<Player> first = players[0];
    QPointer<Player> second = players[1];
    QPointer<QMediaPlayer> firstMedia = Parts(first).media;
    QVERIFY(Parts(first).waitPlaying());
    QVERIFY(Parts(second).waitPlaying());

    QVERIFY(first->close());
    // The window goes with the deferred deletes, which only a real wait delivers here.
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), hangTimeoutMs);
    QVERIFY(firstMedia.isNull());
    QCOMPARE(gallery->findChildren<Player *>().size(), 1);
    QCOMPARE(Parts(second).media->state(), QMediaPlayer::PlayingState);

    gallery.reset();
    QVERIFY(second.isNull());
}

QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
