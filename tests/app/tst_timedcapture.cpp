// The Timer dialog with the real main window and the simulated microscope, at short intervals:
// photo and video series, Stop in every state, reports that cross Stop, totals and lengths of 0,
// a manual recording when a series starts, closing during a recording, a photo that fails, a
// camera that gives no picture, a dialog opened before the camera is connected, and a start
// time that no tick falls on.
#include "filesizelimit.h"
#include "globelsettings.h"
#include "logcapture.h"
#include "mytimer.h"
#include "playeddisk.h"
#include "simcamera.h"
#include "startup.h"
#include "tst_capturewindow.h"
#include "videodevicelist.h"

#include <QElapsedTimer>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLCDNumber>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// The bound of every wait.  It only catches a hang: a slow 2-core machine under AddressSanitizer
// takes many times the usual time, and a hang still fails by name well inside CTest's limit.
const int kPatience = 60000;

// The rate a recording was written at, from ffprobe's "num/den"; 0 when it cannot be read.
double frameRate(const QMap<QString, QString> &probe)
{
    const QStringList rate = probe.value("r_frame_rate").split('/');
    return rate.size() == 2 && rate[1].toDouble() > 0 ? rate[0].toDouble() / rate[1].toDouble() : 0.0;
}

// The numbers the LCD has shown, each once however often it was painted.
class LcdWatch : public QObject
{
public:
    explicit LcdWatch(QLCDNumber *lcd)
        : lcd(lcd)
    {
        lcd->installEventFilter(this);
    }

    QList<int> shown;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && (shown.isEmpty() || shown.last() != lcd->intValue()))
            shown << lcd->intValue();
        return false;
    }

private:
    QLCDNumber *lcd;
};

// Answers every message box after holding it open for a while (long enough for a timer to fire
// under it), and keeps the texts.  The Timer dialog itself is modal too, and stays.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(int holdMs = 0)
        : holdMs(holdMs)
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                held.invalidate();
                return;
            }
            if (!held.isValid())
                held.start();
            if (held.elapsed() < this->holdMs)
                return;
            held.invalidate();
            boxes << BoxWatcher::Box{box->windowTitle(), box->text(), box->icon(), box->parentWidget() == nullptr,
                                     box->parentWidget() && box->parentWidget()->window()->isVisible()};
            box->defaultButton() ? box->defaultButton()->click() : box->reject();
        });
        timer.start(20);
    }

    QList<BoxWatcher::Box> boxes;

private:
    int holdMs;
    QTimer timer;
    QElapsedTimer held;
};

} // namespace

class TestTimedCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void formAndStartTimeWarning();
    void photoSeries_data();
    void photoSeries();
    void videoSeries_data();
    void videoSeries();
    void recordingEndsAtItsLength_data();
    void recordingEndsAtItsLength();
    void stopInEachState_data();
    void stopInEachState();
    void reportsCrossingStop();
    void intervalZeroKeepsEveryRecording();
    void manualRecordingGivesWay();
    void closingDuringRecording();
    void closingWhileReportsArrive();
    void failingPhotoStopsSeries();
    void diskFullStopsSeries_data();
    void diskFullStopsSeries();
    void seriesWaitingOnCutShortRecording_data();
    void seriesWaitingOnCutShortRecording();
    void seriesWithoutPicture_data();
    void seriesWithoutPicture();
    void seriesWaitingStartWithoutPicture();
    void dialogOpenedBeforeConnection();
    void lateTickStartsAtOnce_data();
    void lateTickStartsAtOnce();
    void programEndsDuringTimedRecording();
    void resolutionChangeDuringRecording();

private:
    CaptureWindow *liveWindow();
    MyTimer *openTimer(CaptureWindow *win);
    static void setUp(MyTimer *dialog, bool video, int interval, int videoTime, int total);
    // Sets the start time ahead of now and presses Start: press() once, start() until the time
    // is taken.
    static void press(MyTimer *dialog, int aheadMs);
    static void start(MyTimer *dialog, int aheadMs = 1600);
    template<typename T> static T *part(MyTimer *dialog, const char *name)
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    static bool idle(MyTimer *dialog);
    QStringList files(const QString &folder, const QString &pattern) const;

    QTemporaryDir sysfs;
    std::unique_ptr<QTemporaryDir> folders;
    std::unique_ptr<SimCameraEnv> sim;
    std::unique_ptr<CaptureWindow> live;
};

void TestTimedCapture::initTestCase()
{
    initResources();
    VideoDeviceList::setSysfsRoot(sysfs.path());
    sim = std::make_unique<SimCameraEnv>("pattern", "VID_735F&PID_2205", "640x480");
}

void TestTimedCapture::init()
{
    folders = useFreshFolders();
    // Each test starts with no recording running and no dialog open.
    if (live) {
        QVERIFY(waitUntil([&] { return !live->blinkRunning(); }, kPatience));
        QVERIFY(!live->w->findChild<MyTimer *>());
    }
}

// A test that failed half-way leaves neither its dialog nor its recording to the next one.
void TestTimedCapture::cleanup()
{
    if (!live)
        return;
    while (MyTimer *dialog = live->w->findChild<MyTimer *>()) {
        QPointer<MyTimer> closing = dialog;
        dialog->close();
        waitUntil([&] { return closing.isNull(); }, kPatience);
    }
    QMetaObject::invokeMethod(live->w.get(), "doCaptureVideo", Q_ARG(bool, false));
    waitUntil([&] { return !live->blinkRunning(); }, kPatience);
}

void TestTimedCapture::cleanupTestCase()
{
    live.reset();
}

// One window with live frames, shared by the tests; each test has its own folders.  Its first
// frame may take long on a slow machine.
CaptureWindow *TestTimedCapture::liveWindow()
{
    if (!live) {
        live = std::make_unique<CaptureWindow>();
        if (!live->waitForFrame(kPatience))
            live.reset();
    }
    return live.get();
}

MyTimer *TestTimedCapture::openTimer(CaptureWindow *win)
{
    win->action("actionTimer")->trigger();
    return win->w->findChild<MyTimer *>();
}

void TestTimedCapture::setUp(MyTimer *dialog, bool video, int interval, int videoTime, int total)
{
    (video ? part<QRadioButton>(dialog, "radioVideo") : part<QRadioButton>(dialog, "radioPhoto"))->setChecked(true);
    part<QSpinBox>(dialog, "spinInterval")->setValue(interval);
    part<QSpinBox>(dialog, "spinVideoTime")->setValue(videoTime);
    part<QSpinBox>(dialog, "spinTotalNumber")->setValue(total);
}

void TestTimedCapture::press(MyTimer *dialog, int aheadMs)
{
    part<QDateTimeEdit>(dialog, "dateTimeEdit")->setDateTime(QDateTime::currentDateTime().addMSecs(aheadMs));
    QTest::mouseClick(part<QPushButton>(dialog, "startButton"), Qt::LeftButton);
}

// A machine too busy to press Start within the margin gets the refusal of a time already past:
// then the time is set again.
void TestTimedCapture::start(MyTimer *dialog, int aheadMs)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        BoxAnswerer refusals;
        press(dialog, aheadMs);
        if (refusals.boxes.isEmpty())
            return;
    }
    QFAIL("The start time was refused every time.");
}

bool TestTimedCapture::idle(MyTimer *dialog)
{
    auto *startButton = part<QPushButton>(dialog, "startButton");
    return startButton->isEnabled() && !startButton->isChecked() && !part<QPushButton>(dialog, "cancelButton")->isEnabled()
        && part<QLCDNumber>(dialog, "lcdNumber")->intValue() == 0 && part<QSpinBox>(dialog, "spinInterval")->isEnabled()
        && part<QSpinBox>(dialog, "spinTotalNumber")->isEnabled() && part<QDateTimeEdit>(dialog, "dateTimeEdit")->isEnabled()
        && part<QRadioButton>(dialog, "radioPhoto")->isEnabled() && part<QRadioButton>(dialog, "radioVideo")->isEnabled()
        && part<QSpinBox>(dialog, "spinVideoTime")->isEnabled() == part<QRadioButton>(dialog, "radioVideo")->isChecked();
}

QStringList TestTimedCapture::files(const QString &folder, const QString &pattern) const
{
    QStringList out;
    for (const QString &name : QDir(folders->filePath(folder)).entryList({pattern}, QDir::Files, QDir::Name))
        out << folders->filePath(folder + QLatin1Char('/') + name);
    return out;
}

void TestTimedCapture::formAndStartTimeWarning()
{
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    const QDateTime opening = QDateTime::currentDateTime();
    QPointer<MyTimer> dialog = openTimer(win);
    const QDateTime opened = QDateTime::currentDateTime();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QString("Timer"));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(dialog->isModal());
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(part<QRadioButton>(dialog, "radioPhoto")->isChecked());
    QVERIFY(part<QPushButton>(dialog, "startButton")->isCheckable());
    QVERIFY(!part<QLCDNumber>(dialog, "lcdNumber")->isEnabled());
    // The moment it was opened, to the second it shows.
    const QDateTime shown = part<QDateTimeEdit>(dialog, "dateTimeEdit")->dateTime();
    QVERIFY2(shown >= opening.addSecs(-1) && shown <= opened.addSecs(1), qPrintable(shown.toString(Qt::ISODateWithMs)));
    QCOMPARE(part<QDateTimeEdit>(dialog, "dateTimeEdit")->displayFormat(), QString("yyyy/MM/dd hh:mm:ss"));
    for (const char *name : {"spinInterval", "spinVideoTime", "spinTotalNumber"}) {
        QCOMPARE(part<QSpinBox>(dialog, name)->value(), 10);
        QCOMPARE(part<QSpinBox>(dialog, name)->maximum(), 99);
    }
    QVERIFY(idle(dialog));

    // The Video time field follows the choice at once.
    part<QRadioButton>(dialog, "radioVideo")->setChecked(true);
    QVERIFY(part<QSpinBox>(dialog, "spinVideoTime")->isEnabled());
    part<QRadioButton>(dialog, "radioPhoto")->setChecked(true);
    QVERIFY(!part<QSpinBox>(dialog, "spinVideoTime")->isEnabled());

    // Half a second ahead is not a whole second: refused, and nothing starts.
    QSignalSpy captures(dialog.data(), SIGNAL(doCapture()));
    {
        BoxAnswerer answerer;
        press(dialog, 500);
        QVERIFY(waitUntil([&] { return answerer.boxes.size() == 1; }, kPatience));
        QCOMPARE(answerer.boxes[0].title, QString("Warning"));
        QCOMPARE(answerer.boxes[0].text, QString("The start time must be later than the current system time!"));
        QCOMPARE(answerer.boxes[0].icon, QMessageBox::Warning);
        QVERIFY(answerer.boxes[0].topLevel);
    }
    QVERIFY(idle(dialog));
    QTest::qWait(1200);
    QCOMPARE(captures.count(), 0);
    QVERIFY(dialog);

    dialog->close();
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience));
}

void TestTimedCapture::photoSeries_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("photos");
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("total 0 takes one") << 0 << 1;
}

// The photos, their entries and the count on the LCD; right after the last photo the LCD shows
// 0 and the dialog closes.
void TestTimedCapture::photoSeries()
{
    QFETCH(int, total);
    QFETCH(int, photos);
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    const int listed = CaptureWindow::rows(win->photoGallery());
    QPointer<MyTimer> dialog = openTimer(win);
    setUp(dialog, false, 1, 10, total);
    LcdWatch lcd(part<QLCDNumber>(dialog, "lcdNumber"));
    QSignalSpy captures(dialog.data(), SIGNAL(doCapture()));

    start(dialog);
    QVERIFY(!part<QPushButton>(dialog, "startButton")->isEnabled());
    QVERIFY(part<QPushButton>(dialog, "cancelButton")->isEnabled());
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience + 1000 * photos));

    QCOMPARE(captures.count(), photos);
    QList<int> expected{0};
    for (int k = 1; k <= photos; ++k)
        expected << k;
    expected << 0;
    QCOMPARE(lcd.shown, expected);
    const QStringList taken = files("photos", "*.jpg");
    QCOMPARE(taken.size(), photos);
    QCOMPARE(CaptureWindow::paths(win->photoGallery()).mid(listed), taken);
    for (const QString &photo : taken)
        QCOMPARE(QImage(photo).size(), QSize(640, 480));
}

void TestTimedCapture::videoSeries_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("videoTime");
    QTest::addColumn<int>("recordings");
    QTest::newRow("two of 2 s") << 2 << 2 << 2;
    QTest::newRow("total 0 and length 0: one, shortest") << 0 << 0 << 1;
}

void TestTimedCapture::videoSeries()
{
    QFETCH(int, total);
    QFETCH(int, videoTime);
    QFETCH(int, recordings);
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    const int listed = CaptureWindow::rows(win->videoGallery());
    WrittenFrames written;
    QVERIFY(written.found());
    QPointer<MyTimer> dialog = openTimer(win);
    setUp(dialog, true, 1, videoTime, total);
    LcdWatch lcd(part<QLCDNumber>(dialog, "lcdNumber"));
    QSignalSpy starts(win->w.get(), SIGNAL(startCapture(QString)));

    start(dialog);
    // Under load the video is written slower than the clock runs.
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience + recordings * (videoTime + 1) * 5000));
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win->videoGallery()) == listed + recordings; }, kPatience));

    QList<int> expected{0};
    for (int k = 1; k <= recordings; ++k)
        expected << k;
    expected << 0;
    QCOMPARE(lcd.shown, expected);
    QCOMPARE(starts.count(), recordings);
    const QStringList videos = files("videos", "*.avi");
    QCOMPARE(videos.size(), recordings);
    QCOMPARE(CaptureWindow::paths(win->videoGallery()).mid(listed), videos);
    QList<int> decoded;
    for (const QString &video : videos) {
        QVERIFY(QFile::exists(video.left(video.size() - 3) + "jpg"));
        const QMap<QString, QString> probe = probeVideo(video);
        QCOMPARE(probe.value("codec_name"), QStringLiteral("mpeg4"));
        const int frames = probe.value("nb_read_frames").toInt();
        const double fps = frameRate(probe);
        QVERIFY(fps > 0);
        // Each lasts its length of written video at least.  How many frames follow before the
        // stop request has passed the event loop depends on the load; that the request is made
        // at the frame that reaches the length is recordingEndsAtItsLength's concern.
        QVERIFY2(frames >= 1 && frames / fps >= videoTime,
                 qPrintable(QString("%1 frames at %2").arg(frames).arg(probe.value("r_frame_rate"))));
        decoded << frames;
    }
    // Each file holds every frame written into it.
    QCOMPARE(written.perRecording(), decoded);
    QVERIFY(waitUntil([&] { return !win->blinkRunning(); }, kPatience));
}

void TestTimedCapture::recordingEndsAtItsLength_data()
{
    QTest::addColumn<int>("videoTime");
    QTest::addColumn<QList<double>>("reports");
    QTest::addColumn<int>("endsAt");
    QTest::newRow("2 s") << 2 << QList<double>{0.0, 0.5, 1.0, 1.5, 1.999, 2.0, 2.5} << 5;
    QTest::newRow("a frame past the length") << 1 << QList<double>{0.0, 0.4, 0.8, 1.2, 1.6} << 3;
    QTest::newRow("length 0: the first frame") << 0 << QList<double>{0.0, 0.1} << 0;
}

// The series asks for the stop at the report of the first frame whose time reaches the length,
// never before it, and only once.  The reports are made by the test, so no frame rate or load
// decides where the recording ends.
void TestTimedCapture::recordingEndsAtItsLength()
{
    QFETCH(int, videoTime);
    QFETCH(QList<double>, reports);
    QFETCH(int, endsAt);
    live.reset();
    SimCameraEnv noCamera{QByteArray()};
    CaptureWindow win;
    QPixmap picture(64, 48);
    picture.fill(Qt::darkCyan);
    win.frameLabel()->setPixmap(picture);
    QPointer<MyTimer> dialog = openTimer(&win);
    setUp(dialog, true, 1, videoTime, 1);
    QSignalSpy starts(win.w.get(), SIGNAL(startCapture(QString)));
    QSignalSpy records(dialog.data(), SIGNAL(doRecord(bool)));
    start(dialog);
    QVERIFY(waitUntil([&] { return starts.count() == 1; }, kPatience));
    QCOMPARE(records.count(), 1);
    const QString avi = starts.first().first().toString();

    QMetaObject::invokeMethod(dialog, "recordingStatus", Q_ARG(QString, avi), Q_ARG(int, 1));
    for (int i = 0; i < reports.size(); ++i) {
        QMetaObject::invokeMethod(dialog, "videoTime", Q_ARG(double, reports[i]));
        QCoreApplication::processEvents();
        QVERIFY2(records.count() == (i < endsAt ? 1 : 2), qPrintable(QString("at %1 s").arg(reports[i])));
    }
    QCOMPARE(records.last().first().toBool(), false);
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience));
}

void TestTimedCapture::stopInEachState_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("waiting") << "waiting";
    QTest::newRow("photo series") << "photos";
    QTest::newRow("recording") << "recording";
    QTest::newRow("pause after a recording") << "pause";
}

// Stop returns to idle with the dialog open, and nothing more is taken or recorded; a recording
// that Stop ends is listed.
void TestTimedCapture::stopInEachState()
{
    QFETCH(QString, state);
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    const int photosListed = CaptureWindow::rows(win->photoGallery());
    const int videosListed = CaptureWindow::rows(win->videoGallery());
    QPointer<MyTimer> dialog = openTimer(win);
    const bool video = state == "recording" || state == "pause";
    setUp(dialog, video, 2, 1, 5);
    QSignalSpy captures(dialog.data(), SIGNAL(doCapture()));
    QSignalSpy starts(win->w.get(), SIGNAL(startCapture(QString)));
    start(dialog);

    int recorded = 0;
    if (state == "photos") {
        QVERIFY(waitUntil([&] { return captures.count() == 1; }, kPatience));
        QCOMPARE(part<QLCDNumber>(dialog, "lcdNumber")->intValue(), 1);
    } else if (state == "recording") {
        QVERIFY(waitUntil([&] { return win->blinkRunning(); }, kPatience));
        QCOMPARE(part<QLCDNumber>(dialog, "lcdNumber")->intValue(), 1);
        recorded = 1;
    } else if (state == "pause") {
        QVERIFY(waitUntil([&] { return CaptureWindow::rows(win->videoGallery()) == videosListed + 1; }, kPatience));
        QCOMPARE(part<QLCDNumber>(dialog, "lcdNumber")->intValue(), 1);
        recorded = 1;
    }
    const int taken = captures.count();
    QTest::mouseClick(part<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    QVERIFY(idle(dialog));

    // The recording that Stop ended is listed; then nothing more comes.
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win->videoGallery()) == videosListed + recorded
                                   && !win->blinkRunning(); }, kPatience));
    QTest::qWait(state == "waiting" ? 2500 : 3000);
    QVERIFY(dialog);
    QVERIFY(idle(dialog));
    QCOMPARE(captures.count(), taken);
    QCOMPARE(starts.count(), recorded);
    QCOMPARE(CaptureWindow::rows(win->videoGallery()), videosListed + recorded);
    QCOMPARE(CaptureWindow::rows(win->photoGallery()), photosListed + taken);
    QVERIFY(!win->blinkRunning());

    // The same dialog starts again.
    if (state == "waiting") {
        setUp(dialog, false, 1, 1, 1);
        start(dialog);
        QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience));
        QCOMPARE(captures.count(), 1);
    } else {
        dialog->close();
        QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience));
    }
}

// An end report already on its way when Stop is pressed, and the frame that the stopped
// recording still writes, count for nothing: no recording follows Stop.
void TestTimedCapture::reportsCrossingStop()
{
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    const int listed = CaptureWindow::rows(win->videoGallery());
    WrittenFrames written;
    QVERIFY(written.found());
    QPointer<MyTimer> dialog = openTimer(win);
    // Long enough that the series cannot end the recording itself before Stop.
    setUp(dialog, true, 0, 99, 3);
    QSignalSpy starts(win->w.get(), SIGNAL(startCapture(QString)));
    start(dialog);
    QVERIFY(waitUntil([&] { return win->blinkRunning() && written.total() >= 3; }, kPatience));

    // A time report past the length and an end already on their way.
    QMetaObject::invokeMethod(dialog, "videoTime", Qt::QueuedConnection, Q_ARG(double, 99.0));
    QMetaObject::invokeMethod(dialog, "endAviWrite", Qt::QueuedConnection);
    QTest::mouseClick(part<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win->videoGallery()) == listed + 1 && !win->blinkRunning(); },
                      kPatience));
    QTest::qWait(1500);

    QCOMPARE(starts.count(), 1);
    QCOMPARE(CaptureWindow::rows(win->videoGallery()), listed + 1);
    QVERIFY(!win->blinkRunning());
    QVERIFY(dialog && idle(dialog));
    dialog->close();
}

// With no pause between recordings, the next one starts only after the previous file has been
// closed, so every recording is complete and listed.
void TestTimedCapture::intervalZeroKeepsEveryRecording()
{
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    const int listed = CaptureWindow::rows(win->videoGallery());
    WrittenFrames written;
    QVERIFY(written.found());
    QPointer<MyTimer> dialog = openTimer(win);
    setUp(dialog, true, 0, 1, 3);
    start(dialog);
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience + 15000));
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win->videoGallery()) == listed + 3; }, kPatience));
    const QStringList videos = files("videos", "*.avi");
    QCOMPARE(videos.size(), 3);
    QCOMPARE(CaptureWindow::paths(win->videoGallery()).mid(listed), videos);
    QList<int> decoded;
    for (const QString &video : videos) {
        const QMap<QString, QString> probe = probeVideo(video);
        // A second of video at the rate it was written at, however slowly the machine ran.
        const int frames = probe.value("nb_read_frames").toInt();
        QVERIFY2(frameRate(probe) > 0 && frames >= frameRate(probe),
                 qPrintable(QString("%1: %2 frames at %3").arg(video).arg(frames).arg(probe.value("r_frame_rate"))));
        QCOMPARE(probe.value("nb_frames"), probe.value("nb_read_frames"));
        decoded << frames;
    }
    QCOMPARE(written.perRecording(), decoded);
}

// A manual recording that runs when the series' first recording is due is ended and listed, and
// the series records after it.
void TestTimedCapture::manualRecordingGivesWay()
{
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    const int listed = CaptureWindow::rows(win->videoGallery());
    QAction *videoAction = win->action("actionVideo");
    QSignalSpy starts(win->w.get(), SIGNAL(startCapture(QString)));
    videoAction->trigger();
    QVERIFY(waitUntil([&] { return win->blinkRunning(); }, kPatience));
    const QString manual = starts.first().first().toString();

    QPointer<MyTimer> dialog = openTimer(win);
    setUp(dialog, true, 1, 1, 1);
    start(dialog);
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win->videoGallery()) == listed + 1; }, kPatience));
    QCOMPARE(CaptureWindow::paths(win->videoGallery()).mid(listed), QStringList{manual});
    QVERIFY(!videoAction->isChecked());
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience));
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win->videoGallery()) == listed + 2; }, kPatience));

    QCOMPARE(starts.count(), 2);
    const QString timed = starts.at(1).first().toString();
    QCOMPARE(CaptureWindow::paths(win->videoGallery()).mid(listed), (QStringList{manual, timed}));
    for (const QString &video : {manual, timed})
        QVERIFY2(probeVideo(video).value("nb_read_frames").toInt() > 0, qPrintable(video));
    QVERIFY(!videoAction->isChecked());
}

// Closing the dialog (its close button, or Esc) during a series' recording stops that recording,
// which is listed; nothing runs on unseen and no further recording starts.
void TestTimedCapture::closingDuringRecording()
{
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    int listed = CaptureWindow::rows(win->videoGallery());
    QSignalSpy starts(win->w.get(), SIGNAL(startCapture(QString)));
    WrittenFrames written;
    QVERIFY(written.found());
    // Closed as soon as the recording is asked for, and after some of its frames.
    const QList<int> framesBeforeClosing{0, 3, 10};
    for (int i = 0; i < framesBeforeClosing.size(); ++i) {
        QPointer<MyTimer> dialog = openTimer(win);
        // Long enough that the series cannot end the recording itself before the close.
        setUp(dialog, true, 0, 99, 3);
        start(dialog);
        QVERIFY(waitUntil([&] { return starts.count() == i + 1; }, kPatience));
        const int before = written.total();
        QVERIFY(waitUntil([&] { return written.total() >= before + framesBeforeClosing[i]; }, kPatience));
        if (i == 1)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience));
        QVERIFY(waitUntil([&] { return CaptureWindow::rows(win->videoGallery()) == listed + 1; }, kPatience));
        QCOMPARE(CaptureWindow::paths(win->videoGallery()).last(), starts.last().first().toString());
        QVERIFY(waitUntil([&] { return !win->blinkRunning(); }, kPatience));
        listed += 1;
    }
    QTest::qWait(500);
    QCOMPARE(starts.count(), framesBeforeClosing.size());
    QVERIFY(!win->action("actionVideo")->isChecked());
}

// Dialogs that get the time reports of a running recording are closed and destroyed again and
// again while the reports arrive.
void TestTimedCapture::closingWhileReportsArrive()
{
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    QAction *videoAction = win->action("actionVideo");
    videoAction->trigger();
    QVERIFY(waitUntil([&] { return win->blinkRunning(); }, kPatience));
    for (int i = 0; i < 40; ++i) {
        QPointer<MyTimer> dialog = openTimer(win);
        QVERIFY(dialog);
        QTest::qWait(i % 4 * 7);
        dialog->close();
        if (i % 2)
            QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience));
    }
    QVERIFY(waitUntil([&] { return !win->w->findChild<MyTimer *>(); }, kPatience));
    QTest::qWait(100);
    QVERIFY(win->blinkRunning());
    const int listed = CaptureWindow::rows(win->videoGallery());
    videoAction->trigger();
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win->videoGallery()) == listed + 1; }, kPatience));
}

// A photo that cannot be saved gives its one message and stops the series: the timer firing
// under the message takes no further photo.
void TestTimedCapture::failingPhotoStopsSeries()
{
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    const QString blocker = folders->filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    GlobelSettings::instance()->photoDir = blocker + QStringLiteral("/photos");
    const int listed = CaptureWindow::rows(win->photoGallery());
    QPointer<MyTimer> dialog = openTimer(win);
    setUp(dialog, false, 0, 1, 3);
    QSignalSpy captures(dialog.data(), SIGNAL(doCapture()));

    BoxAnswerer answerer(800);
    start(dialog);
    QVERIFY(waitUntil([&] { return answerer.boxes.size() == 1; }, kPatience));
    QTest::qWait(1500);
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(captures.count(), 1);
    QVERIFY(dialog && idle(dialog));
    QCOMPARE(CaptureWindow::rows(win->photoGallery()), listed);
    dialog->close();
}

void TestTimedCapture::diskFullStopsSeries_data()
{
    QTest::addColumn<bool>("fullAtStart");
    QTest::newRow("full at the first start") << true;
    QTest::newRow("filling during the first recording") << false;
}

// A disk without room for the first recording of a series, or one that fills while it runs: the
// message says why, what was recorded is listed, and the series stops instead of starting its
// next recording.
void TestTimedCapture::diskFullStopsSeries()
{
    QFETCH(bool, fullAtStart);
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    PlayedDisk disk((fullAtStart ? 5 : 100) * PlayedDisk::MiB);
    const int listed = CaptureWindow::rows(win->videoGallery());
    QPointer<MyTimer> dialog = openTimer(win);
    setUp(dialog, true, 1, 60, 3);
    QSignalSpy starts(win->w.get(), SIGNAL(startCapture(QString)));
    start(dialog);
    // Made after the start, so that a start time a busy machine refused is not counted.
    BoxAnswerer answerer;
    if (!fullAtStart) {
        QVERIFY(waitUntil([&] { return win->blinkRunning(); }, kPatience));
        PlayedDisk::free() = 10 * PlayedDisk::MiB;
    }
    QVERIFY(waitUntil([&] { return answerer.boxes.size() == 1; }, kPatience));
    QVERIFY2(answerer.boxes[0].text.startsWith(fullAtStart ? "The video could not be recorded:"
                                                           : "The recording was stopped because the disk holding"),
             qPrintable(answerer.boxes[0].text));
    QVERIFY(waitUntil([&] { return dialog && idle(dialog); }, kPatience));
    QCOMPARE(CaptureWindow::rows(win->videoGallery()), listed + (fullAtStart ? 0 : 1));
    QCOMPARE(files("videos", "*.avi").size(), fullAtStart ? 0 : 1);
    // Past the interval no further recording has started.
    QTest::qWait(2500);
    QCOMPARE(starts.count(), 1);
    QVERIFY(!win->blinkRunning());
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(dialog && idle(dialog));
    dialog->close();
}

void TestTimedCapture::seriesWaitingOnCutShortRecording_data()
{
    QTest::addColumn<int>("end");
    QTest::newRow("its file cannot be finished") << int(ProcessingThread::RecordingIncomplete);
    QTest::newRow("the disk filled just before") << int(ProcessingThread::RecordingStoppedDiskFull);
}

// A series first ends the manual recording that runs.  When that one's end is cut short, the
// start that waited for it is not made, and the series hears of it: it stops with the one message
// the main window gives, ready for another Start, and that start is never made later.
void TestTimedCapture::seriesWaitingOnCutShortRecording()
{
    QFETCH(int, end);
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    PlayedDisk disk(100 * PlayedDisk::MiB);
    WrittenFrames written;
    QVERIFY(written.found());
    const int listed = CaptureWindow::rows(win->videoGallery());
    QAction *videoAction = win->action("actionVideo");
    QSignalSpy starts(win->w.get(), SIGNAL(startCapture(QString)));
    videoAction->trigger();
    QVERIFY(waitUntil([&] { return win->blinkRunning(); }, kPatience));
    const QString manual = starts.first().first().toString();
    QVERIFY(waitUntil([&] { return QFileInfo(manual).size() > 0; }, kPatience));

    QPointer<MyTimer> dialog = openTimer(win);
    setUp(dialog, true, 1, 1, 3);
    QSignalSpy records(dialog.data(), SIGNAL(doRecord(bool)));
    std::unique_ptr<FileSizeLimit> limit;
    start(dialog);
    BoxAnswerer answerer;
    if (end == ProcessingThread::RecordingIncomplete) {
        // The file takes no more, so finishing it at the series' stop fails.
        limit = std::make_unique<FileSizeLimit>(QFileInfo(manual).size());
    } else {
        // The watch ends the recording, and its end report is still on its way when the series
        // asks: the event loop does not run until the series has asked.
        auto reported = std::make_shared<std::atomic<bool>>(false);
        const QMetaObject::Connection watch = connect(
            written.processingThread(), &ProcessingThread::captureStatus, written.processingThread(),
            [reported, end](const QString &, int status) {
                if (status == end)
                    *reported = true;
            },
            Qt::DirectConnection);
        PlayedDisk::free() = 0;
        const QDateTime startTime = part<QDateTimeEdit>(dialog, "dateTimeEdit")->dateTime();
        QElapsedTimer waited;
        waited.start();
        while (!*reported || QDateTime::currentDateTime().secsTo(startTime) > 0) {
            QVERIFY2(waited.elapsed() < kPatience, "the recording did not end, or the start time did not come");
            QThread::msleep(10);
        }
        disconnect(watch);
        QMetaObject::invokeMethod(dialog, "timeoutslot");
    }
    QVERIFY(waitUntil([&] { return answerer.boxes.size() == 1; }, kPatience));
    limit.reset();
    // The series asked for its recording, and stopped.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.first().first().toBool(), true);
    QVERIFY2(answerer.boxes[0].text.startsWith(end == ProcessingThread::RecordingIncomplete
                                                   ? "The recording was stopped because the disk holding this "
                                                     "folder took no more of it:"
                                                   : "The recording was stopped because the disk holding this "
                                                     "folder is almost full:"),
             qPrintable(answerer.boxes[0].text));
    QVERIFY(waitUntil([&] { return dialog && idle(dialog); }, kPatience));
    QCOMPARE(CaptureWindow::paths(win->videoGallery()).mid(listed), QStringList{manual});
    // Past the interval nothing has started, and nothing more was said.
    QTest::qWait(2500);
    QCOMPARE(starts.count(), 1);
    QVERIFY(!win->blinkRunning());
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(dialog && idle(dialog));
    dialog->close();
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience));

    // The dropped start is not made by the next recording's end: one start for each request.
    PlayedDisk::free() = 100 * PlayedDisk::MiB;
    videoAction->trigger();
    QVERIFY(waitUntil([&] { return win->blinkRunning(); }, kPatience));
    videoAction->trigger();
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win->videoGallery()) == listed + 2; }, kPatience));
    QTest::qWait(1000);
    QCOMPARE(starts.count(), 2);
    QVERIFY(!win->blinkRunning());
    QCOMPARE(answerer.boxes.size(), 1);
}

void TestTimedCapture::seriesWithoutPicture_data()
{
    QTest::addColumn<bool>("video");
    QTest::newRow("photos") << false;
    QTest::newRow("recordings") << true;
}

// The microscope is there but its camera did not open, so the commands are offered and no frame
// ever comes: the series stops at its first photo or recording with one message, and counts
// nothing it did not take.
void TestTimedCapture::seriesWithoutPicture()
{
    QFETCH(bool, video);
    live.reset();
    QTemporaryDir media;
    SimCameraEnv absent(QFile::encodeName(media.filePath(QStringLiteral("missing.avi"))), "VID_735F&PID_2205");
    LogCapture log;
    CaptureWindow win;
    QVERIFY(log.waitFor("width= 0 ,height= 0", kPatience));
    QVERIFY(win.action("actionTimer")->isEnabled());
    QPointer<MyTimer> dialog = openTimer(&win);
    setUp(dialog, video, 0, 1, 3);
    LcdWatch lcd(part<QLCDNumber>(dialog, "lcdNumber"));
    QSignalSpy captures(dialog.data(), SIGNAL(doCapture()));
    QSignalSpy records(dialog.data(), SIGNAL(doRecord(bool)));

    BoxAnswerer answerer;
    start(dialog);
    QVERIFY(waitUntil([&] { return answerer.boxes.size() == 1; }, kPatience));
    QTest::qWait(1500);
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QString("The camera gives no picture, so the timed series has stopped."));
    QCOMPARE(answerer.boxes[0].icon, QMessageBox::Warning);
    QVERIFY(dialog && idle(dialog));
    QCOMPARE(captures.count(), video ? 0 : 1);
    QCOMPARE(records.count(), video ? 2 : 0);
    if (!video)
        QCOMPARE(lcd.shown, QList<int>{0});
    QVERIFY(files("photos", "*").isEmpty());
    QVERIFY(files("videos", "*").isEmpty());
    dialog->close();
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience));
}

// A series waits for the manual recording to close, and by then the camera gives no picture
// any more: the start that waited cannot be made, so the series stops with its message, ready
// for another Start, and nothing starts later.
void TestTimedCapture::seriesWaitingStartWithoutPicture()
{
    // Its own window: this one loses its frames.
    live.reset();
    CaptureWindow win;
    QVERIFY(win.waitForFrame(kPatience));
    WrittenFrames written;
    QVERIFY(written.found());
    QAction *videoAction = win.action("actionVideo");
    QSignalSpy starts(win.w.get(), SIGNAL(startCapture(QString)));
    videoAction->trigger();
    QVERIFY(waitUntil([&] { return win.blinkRunning(); }, kPatience));
    const QString manual = starts.first().first().toString();

    // The camera stops giving pictures; the last one stays on show until the series asks.
    QVERIFY(QObject::disconnect(written.processingThread(), SIGNAL(newFrame(QImage)), win.w.get(),
                                SLOT(updateFrame(QImage))));
    QTest::qWait(200);
    QVERIFY(win.hasFrame());

    QPointer<MyTimer> dialog = openTimer(&win);
    setUp(dialog, true, 1, 1, 3);
    QSignalSpy records(dialog.data(), SIGNAL(doRecord(bool)));
    // Right after the window has taken the series' request, before the manual recording's end
    // report can arrive, the picture goes.
    connect(dialog.data(), &MyTimer::doRecord, win.frameLabel(), [&win](bool on) {
        if (on)
            win.frameLabel()->clear();
    });
    start(dialog);
    BoxAnswerer answerer;
    QVERIFY(waitUntil([&] { return answerer.boxes.size() == 1; }, kPatience));
    QCOMPARE(answerer.boxes[0].text, QString("The camera gives no picture, so the timed series has stopped."));
    QCOMPARE(answerer.boxes[0].icon, QMessageBox::Warning);
    QVERIFY(waitUntil([&] { return dialog && idle(dialog); }, kPatience));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.first().first().toBool(), true);
    QVERIFY(!win.hasFrame());
    QCOMPARE(CaptureWindow::paths(win.videoGallery()), QStringList{manual});
    // Past the interval nothing has started, and nothing more was said.
    QTest::qWait(2500);
    QCOMPARE(starts.count(), 1);
    QVERIFY(!win.blinkRunning());
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(dialog && idle(dialog));
    dialog->close();
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience));
}

// A dialog opened before the first poll has connected the camera hears of its recordings all
// the same: the series' recording ends at its length and the series completes.
void TestTimedCapture::dialogOpenedBeforeConnection()
{
    live.reset();
    auto win = std::make_unique<CaptureWindow>();
    QPointer<MyTimer> dialog = openTimer(win.get());
    QVERIFY(dialog);
    QVERIFY(!win->hasFrame());
    QVERIFY(win->waitForFrame(kPatience));
    const int listed = CaptureWindow::rows(win->videoGallery());
    setUp(dialog, true, 1, 1, 1);
    start(dialog);
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience));
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win->videoGallery()) == listed + 1 && !win->blinkRunning(); },
                      kPatience));
    QCOMPARE(files("videos", "*.avi").size(), 1);
}

void TestTimedCapture::lateTickStartsAtOnce_data()
{
    QTest::addColumn<bool>("video");
    QTest::newRow("photo") << false;
    QTest::newRow("recording") << true;
}

// The machine is too busy for any tick to fall within the second of the start time: the first
// tick after it starts the series at once.
void TestTimedCapture::lateTickStartsAtOnce()
{
    QFETCH(bool, video);
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    const int listed = CaptureWindow::rows(video ? win->videoGallery() : win->photoGallery());
    QPointer<MyTimer> dialog = openTimer(win);
    setUp(dialog, video, 1, 1, 1);
    // The GUI thread is held past the second after the start time.
    start(dialog);
    QThread::msleep(3100);
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience));
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(video ? win->videoGallery() : win->photoGallery()) == listed + 1; },
                      kPatience));
    QCOMPARE(files(video ? "videos" : "photos", video ? "*.avi" : "*.jpg").size(), 1);
}

// The program ends (window closed and destroyed without another pass of the event loop) while
// a series records: the recording is finished and is in the video gallery's list file.
void TestTimedCapture::programEndsDuringTimedRecording()
{
    live.reset();
    auto win = std::make_unique<CaptureWindow>();
    QVERIFY(win->waitForFrame(kPatience));
    WrittenFrames written;
    QVERIFY(written.found());
    QSignalSpy starts(win->w.get(), SIGNAL(startCapture(QString)));
    MyTimer *dialog = openTimer(win.get());
    setUp(dialog, true, 1, 99, 2);
    start(dialog);
    QVERIFY(waitUntil([&] { return win->blinkRunning() && written.total() >= 3; }, kPatience));
    const QString avi = starts.first().first().toString();

    win->w->close();
    win.reset();

    QCOMPARE(written.perRecording(), QList<int>{probeVideo(avi).value("nb_read_frames").toInt()});
    PhotoView reloaded(nullptr);
    reloaded.setObjectName("VideolistView");
    reloaded.loadList();
    QVERIFY2(CaptureWindow::paths(&reloaded).contains(avi), qPrintable(CaptureWindow::paths(&reloaded).join(' ')));
}

// The resolution changes while a timed recording runs: the file keeps its size and every frame,
// so it lasts as long as the series counted, which is its length.
void TestTimedCapture::resolutionChangeDuringRecording()
{
    live.reset();
    SimCameraEnv twoSizes("pattern", "VID_0C45&PID_62C0", "640x480,1280x1024");
    CaptureWindow win;
    QVERIFY(waitUntil([&] { return win.frameLabel()->pixmap(Qt::ReturnByValue).size() == QSize(1280, 1024); },
                      kPatience));
    WrittenFrames written;
    QVERIFY(written.found());
    QSignalSpy starts(win.w.get(), SIGNAL(startCapture(QString)));
    QPointer<MyTimer> dialog = openTimer(&win);
    const int length = 3;
    setUp(dialog, true, 1, length, 1);
    start(dialog);
    QVERIFY(waitUntil([&] { return win.blinkRunning() && written.total() >= 10; }, kPatience));
    win.action("action640_480")->trigger();
    QVERIFY(waitUntil([&] { return win.frameLabel()->pixmap(Qt::ReturnByValue).size() == QSize(640, 480); },
                      kPatience));
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, kPatience + length * 5000));
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win.videoGallery()) == 1; }, kPatience));
    QCOMPARE(starts.count(), 1);

    const QString avi = starts.first().first().toString();
    const QMap<QString, QString> probe = probeVideo(avi);
    QCOMPARE(probe.value("width"), QStringLiteral("1280"));
    QCOMPARE(probe.value("height"), QStringLiteral("1024"));
    QCOMPARE(decodeErrors(avi), QString());
    const int decoded = probe.value("nb_read_frames").toInt();
    QCOMPARE(written.perRecording(), QList<int>{decoded});
    // The series ends the recording at the first frame that reaches its length; the frames that
    // follow until the stop has passed the event loop depend on the load.
    const double fps = frameRate(probe);
    const double duration = probe.value("duration").toDouble();
    QVERIFY2(fps > 0 && duration >= length, qPrintable(QString("%1 s at %2").arg(duration).arg(fps)));
    QVERIFY2(qAbs(duration - decoded / fps) <= 1.0 / fps,
             qPrintable(QString("%1 s for %2 frames at %3").arg(duration).arg(decoded).arg(fps)));
}

QTEST_MAIN(TestTimedCapture)
#include "tst_timedcapture.moc"
