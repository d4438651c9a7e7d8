#ifndef PROCESSINGTHREAD_H
#define PROCESSINGTHREAD_H

#include "framefitter.h"
#include "processingflags.h"
#include "processingsettings.h"
#include "recordingwatch.h"
#include "taskdata.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QThread>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <atomic>
#include <memory>

class FramePool;
class ImageBuffer;

// The consumer side of the pipeline: takes each frame from the frame buffer, applies the
// enabled operations and the date-and-time stamp, converts it for display, measures the
// frame rate and records it while a recording runs.
//
// The object lives on the GUI thread, so its slots run there while run() runs on the
// processing thread; both meet under parametersMutex.
class ProcessingThread : public QThread
{
    Q_OBJECT

public:
    // The second argument of captureStatus.
    enum RecordingStatus {
        RecordingStarted = 1,
        RecordingClosed = 0,
        // Nothing recorded, no file: the writer could not open the file, or the disk holding
        // it has less room than a recording needs.
        RecordingNotOpened = -1,
        RecordingNoRoom = -2,
        // Closed early, and complete: the disk holding the file was almost full.
        RecordingStoppedDiskFull = -3,
        // Closed, but not finished: the disk took no more of it, and what is there may not play.
        RecordingIncomplete = -4
    };

    // What the last start refused for want of room found: the file, the free bytes of its disk,
    // what a recording of its frame size and rate needs, and that size.
    struct RoomShortfall
    {
        QString file;
        qint64 freeBytes = 0;
        qint64 neededBytes = 0;
        QSize frameSize;
    };

    ProcessingThread(ImageBuffer *imageBuffer, int inputWidth, int inputHeight);
    ~ProcessingThread() override;

    void stopProcessingThread();

    // Draws the red "yyyy-MM-dd hh:mm:ss" stamp of the current local time on image.
    static void stampDateTime(cv::Mat &image);

    // Read on the GUI thread, where startAvi runs.
    RoomShortfall lastShortfall() const { return shortfall; }

signals:
    void newFrame(QImage frame);
    // (file, RecordingStatus): started, then closed (as asked, or early), or not started at all.
    void captureStatus(QString, int);
    void videoTime(double);

protected:
    void run() override;

private slots:
    void updateProcessingFlags(ProcessingFlags flags);
    void updateProcessingSettings(ProcessingSettings settings);
    void updateTaskData(TaskData taskData);
    void startAvi(QString fname);
    void stopAvi();

private:
    void adaptToFrameSize(const cv::Mat &frame);
    void processWorkingImage();
    void applyOperations(cv::Mat &region);
    void recordFrame();
    void updateFPS(int timeElapsed);
    cv::Rect clippedRoi() const;

    ImageBuffer *imageBuffer;
    bool stopped = false;
    int inputWidth;
    int inputHeight;
    cv::Mat frameCopy;
    cv::Rect fullFrameRoi;
    cv::Rect currentRoi;
    QImage outputImage;
    QElapsedTimer loopTimer;
    int processingTime = 0;
    QList<int> fpsSamples;
    int averageFps = 0;
    QMutex stoppedMutex;
    QMutex parametersMutex;
    bool smoothOn = false;
    bool dilateOn = false;
    bool erodeOn = false;
    bool flipOn = false;
    bool dateTimeOn = false;
    int smoothType = 2; // CV_GAUSSIAN
    int smoothSize1 = 3;
    int smoothSize2 = 0;
    double smoothSigma1 = 0.0;
    double smoothSigma2 = 0.0;
    int dilateIterations = 1;
    int erodeIterations = 1;
    int flipMode = 0;
    bool setROIFlag = false;
    bool resetROIFlag = false;
    cv::Rect selectionBox;
    QString aviFileName;
    std::atomic<bool> recording{false};
    std::unique_ptr<cv::VideoWriter> writer;
    int videoFps = 0;
    unsigned int frameCount = 0;
    RoomShortfall shortfall;
    // Frames of another size than the file's (after a resolution change) are fitted to it.
    FrameFitter fitter;
    RecordingWatch watch;
    // The display images' memory, which comes back as the live view lets go of each.
    std::shared_ptr<FramePool> displayMemory;
    // Frames sent to the GUI thread that its event loop has not reached yet.
    std::atomic<int> framesOnTheWay{0};
};

#endif // PROCESSINGTHREAD_H
