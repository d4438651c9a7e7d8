#ifndef TST_CAPTUREWINDOW_H
#define TST_CAPTUREWINDOW_H

// What the photo, magnification and recording tests share: the real main window with a way to
// reach its commands, galleries and timers, a watch on the message boxes it opens, a count of
// the frames its recordings are given, and ffprobe.

#include "framelabel.h"
#include "galleryentries.h"
#include "globelsettings.h"
#include "maglineedit.h"
#include "mainwindow.h"
#include "photoview.h"
#include "pipelineteardown.h"
#include "probevideo.h"
#include "processingthread.h"
#include "testutil.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// Destroying the window tears the pipeline down; a hang there fails the test by name.
struct BoundedDelete
{
    void operator()(MainWindow *window) const
    {
        runBounded("main window teardown", [window] { delete window; });
    }
};

struct CaptureWindow
{
    std::unique_ptr<MainWindow, BoundedDelete> w;

    CaptureWindow()
        : w(new MainWindow)
    {
        w->show();
    }

    QAction *action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    FrameLabel *frameLabel() const { return w->findChild<FrameLabel *>(QStringLiteral("frameLabel")); }
    MagLineEdit *magEdit() const { return w->findChild<MagLineEdit *>(); }
    PhotoView *photoGallery() const { return w->findChild<PhotoView *>(QStringLiteral("PhotolistView")); }
    PhotoView *videoGallery() const { return w->findChild<PhotoView *>(QStringLiteral("VideolistView")); }

    bool hasFrame() const { return !frameLabel()->pixmap(Qt::ReturnByValue).isNull(); }
    bool waitForFrame(int ms = hangTimeoutMs) const
    {
        return waitUntil([this] { return hasFrame(); }, ms);
    }

    static QAbstractItemModel *entries(PhotoView *gallery) { return itemModel(*gallery); }
    static int rows(PhotoView *gallery) { return entries(gallery)->rowCount(); }
    static QStringList paths(PhotoView *gallery) { return listedPaths(*gallery); }

    // The blink timer is the window's only 500 ms timer, and it runs only while a recording runs.
    bool blinkRunning() const
    {
        for (QTimer *timer : w->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            if (timer->isActive() && timer->interval() == 500)
                return true;
        return false;
    }

    void capturePhoto() const { QMetaObject::invokeMethod(w.get(), "doCapturePhoto"); }
};

// The window with live frames that the tests of one program share, made when first asked for.
inline CaptureWindow *sharedLiveWindow(std::unique_ptr<CaptureWindow> &live)
{
    if (!live) {
        live = std::make_unique<CaptureWindow>();
        if (!live->waitForFrame())
            live.reset();
    }
    return live.get();
}

// Fresh photo and video folders in the settings, no stamp and no last device, for one test.
inline std::unique_ptr<QTemporaryDir> useFreshFolders()
{
    auto folders = std::make_unique<QTemporaryDir>();
    GlobelSettings *s = GlobelSettings::instance();
    s->photoDir = folders->filePath(QStringLiteral("photos"));
    s->videoDir = folders->filePath(QStringLiteral("videos"));
    s->showDateTime = false;
    s->lastDeviceType = 0;
    return folders;
}

inline QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether the action shows the compiled-in picture.
inline bool showsPicture(QAction *action, const char *resource)
{
    return iconImage(action->icon()) == iconImage(QIcon(QLatin1String(resource)));
}

// The frames the processing thread writes into recordings, counted where they are written: it
// reports the recorded time once for every frame it hands to the video writer, 0 s for the first
// of each recording.  How many frames the GUI thread gets round to showing meanwhile depends on
// the machine's load; this does not.
class WrittenFrames : public QObject
{
public:
    // Finds the running pipeline by the calls its processing thread receives on the GUI thread;
    // found() is false when no frames flow.
    WrittenFrames()
    {
        qApp->installEventFilter(this);
        waitUntil([this] { return !thread.isNull(); });
        qApp->removeEventFilter(this);
        if (thread)
            connection = connect(thread.data(), &ProcessingThread::videoTime, [counts = counts](double time) {
                QMutexLocker locker(&counts->mutex);
                if (time == 0.0 || counts->perRecording.isEmpty())
                    counts->perRecording.append(0);
                ++counts->perRecording.last();
            });
    }
    ~WrittenFrames() override { disconnect(connection); }

    bool found() const { return bool(connection); }
    ProcessingThread *processingThread() const { return thread; }
    // Frames written into each recording since this count began, in the order of the recordings.
    QList<int> perRecording() const
    {
        QMutexLocker locker(&counts->mutex);
        return counts->perRecording;
    }
    int total() const
    {
        int sum = 0;
        for (int frames : perRecording())
            sum += frames;
        return sum;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall && !thread)
            thread = qobject_cast<ProcessingThread *>(watched);
        return false;
    }

private:
    // Shared with the report, which runs on the processing thread and may still be running
    // when this count goes.
    struct Counts
    {
        QMutex mutex;
        QList<int> perRecording;
    };
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
    QPointer<ProcessingThread> thread;
    QMetaObject::Connection connection;
};

const char *const kVideoIcon = ":/new/res/32/video-camera.png";
const char *const kVideoBlinkIcon = ":/new/res/32/video-camera1.png";

// Records every message box as it is shown (ModalCloser then closes it).
class BoxWatcher : public QObject
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        bool topLevel;
        // Whether the window it belongs to was on show when it opened.
        bool overShownWindow;
    };

    BoxWatcher() { qApp->installEventFilter(this); }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }

    QList<Box> boxes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                boxes.append({box->windowTitle(), box->text(), box->icon(), box->parentWidget() == nullptr,
                              box->parentWidget() && box->parentWidget()->window()->isVisible()});
        return false;
    }
};

#endif // TST_CAPTUREWINDOW_H
