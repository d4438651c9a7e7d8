#include "processingthread.h"

#include "framepool.h"
#include "imagebuffer.h"
#include "mattoqimage.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

#include <opencv2/imgproc.hpp>

namespace {

// The smoothing methods, numbered as the classic OpenCV smoothing call numbers them.
enum SmoothMethod { BlurNoScale = 0, Blur = 1, Gaussian = 2, Median = 3 };

// Recordings run at this many pixels per second of frame width until a rate is measured:
// 30 frames per second at 640 pixels, 15 at 1280.
constexpr double kUnmeasuredRateFactor = 19200.0;

// Leaves the GUI thread room to take the parameter lock between frames.
constexpr unsigned long kPassSleepMs = 16;

constexpr int kFpsBlock = 16;

// Display image memory kept once no image uses it: one for the next frame and one for an image
// the live view lets go of late.
constexpr int kSpareDisplayBlocks = 2;

// Frames sent to the GUI thread and not yet handed out there.  A GUI thread slower than the
// camera (a large resolution on a slow machine) would otherwise queue frames without end, each
// holding its image; past this it gets the newest frame once it has caught up.
constexpr int kMostFramesOnTheWay = 2;

} // namespace

ProcessingThread::ProcessingThread(ImageBuffer *imageBuffer, int inputWidth, int inputHeight)
    : QThread(nullptr)
    , imageBuffer(imageBuffer)
    , inputWidth(inputWidth)
    , inputHeight(inputHeight)
    , frameCopy(inputHeight, inputWidth, CV_8UC3)
    , fullFrameRoi(0, 0, inputWidth, inputHeight)
    , currentRoi(0, 0, inputWidth, inputHeight)
    , displayMemory(FramePool::create(kSpareDisplayBlocks))
{
}

ProcessingThread::~ProcessingThread()
{
    // A recording still open when the pipeline is taken down is finished into a complete file.
    QMutexLocker locker(&parametersMutex);
    writer.reset();
}

void ProcessingThread::stopProcessingThread()
{
    QMutexLocker locker(&stoppedMutex);
    stopped = true;
}

void ProcessingThread::stampDateTime(cv::Mat &image)
{
    const QByteArray text =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
    cv::putText(image, text.constData(), cv::Point(0, 20), cv::FONT_HERSHEY_SIMPLEX, 0.5,
                cv::Scalar(0, 0, 255), 1, cv::LINE_8);
}

void ProcessingThread::run()
{
    for (;;) {
        stoppedMutex.lock();
        if (stopped) {
            stopped = false;
            stoppedMutex.unlock();
            qDebug() << "Stopping processing thread...";
            return;
        }
        stoppedMutex.unlock();

        processingTime = loopTimer.isValid() ? int(loopTimer.elapsed()) : 0;
        loopTimer.start();

        cv::Mat frame = imageBuffer->getFrame();
        // A failed camera read arrives as an empty frame.
        if (frame.cols == 0) {
            msleep(kPassSleepMs);
            continue;
        }
        adaptToFrameSize(frame);
        const cv::Rect roi = clippedRoi();
        cv::Mat target = frameCopy(roi);
        frame(roi).copyTo(target);

        parametersMutex.lock();
        processWorkingImage();
        if (framesOnTheWay < kMostFramesOnTheWay) {
            outputImage = MatToQImage(frameCopy, displayMemory.get());
            ++framesOnTheWay;
            emit newFrame(outputImage);
            // The object lives on the GUI thread: this call runs there after the frame's own
            // delivery, which was queued before it.
            QMetaObject::invokeMethod(this, [this] { --framesOnTheWay; }, Qt::QueuedConnection);
        }
        updateFPS(processingTime);
        if (writer)
            recordFrame();
        parametersMutex.unlock();

        frame.release();
        msleep(kPassSleepMs);
    }
}

void ProcessingThread::adaptToFrameSize(const cv::Mat &frame)
{
    if (frame.cols == frameCopy.cols && frame.rows == frameCopy.rows)
        return;
    {
        // startAvi reads the size on the GUI thread.
        QMutexLocker locker(&parametersMutex);
        inputWidth = frame.cols;
        inputHeight = frame.rows;
    }
    frameCopy = cv::Mat(frame.rows, frame.cols, CV_8UC3);
    fullFrameRoi = cv::Rect(0, 0, frame.cols, frame.rows);
    currentRoi = fullFrameRoi;
}

// A region reaching past the frame acts on the part inside it.
cv::Rect ProcessingThread::clippedRoi() const
{
    return currentRoi & cv::Rect(0, 0, frameCopy.cols, frameCopy.rows);
}

void ProcessingThread::processWorkingImage()
{
    if (resetROIFlag) {
        currentRoi = fullFrameRoi;
        qDebug() << "ROI successfully RESET.";
        resetROIFlag = false;
    } else if (setROIFlag) {
        frameCopy(clippedRoi()).setTo(cv::Scalar(127, 0, 0));
        currentRoi = selectionBox;
        qDebug() << "ROI successfully SET.";
        setROIFlag = false;
    } else {
        cv::Mat region = frameCopy(clippedRoi());
        if (!region.empty())
            applyOperations(region);
    }
}

void ProcessingThread::applyOperations(cv::Mat &region)
{
    if (smoothOn) {
        const cv::Size aperture(smoothSize1, smoothSize2 > 0 ? smoothSize2 : smoothSize1);
        // Median and bilateral filtering cannot work in place.
        cv::Mat smoothed;
        switch (smoothType) {
        case BlurNoScale:
        case Blur:
            cv::boxFilter(region, smoothed, -1, aperture, cv::Point(-1, -1), smoothType == Blur,
                          cv::BORDER_REPLICATE);
            break;
        case Gaussian:
            cv::GaussianBlur(region, smoothed, aperture, smoothSigma1, smoothSigma2, cv::BORDER_REPLICATE);
            break;
        case Median:
            cv::medianBlur(region, smoothed, smoothSize1);
            break;
        default:
            cv::bilateralFilter(region, smoothed, smoothSize1, smoothSigma1, smoothSigma2, cv::BORDER_REPLICATE);
            break;
        }
        smoothed.copyTo(region);
    }
    if (dilateOn)
        cv::dilate(region, region, cv::Mat(), cv::Point(-1, -1), dilateIterations, cv::BORDER_REPLICATE);
    if (erodeOn)
        cv::erode(region, region, cv::Mat(), cv::Point(-1, -1), erodeIterations, cv::BORDER_REPLICATE);
    if (flipOn)
        cv::flip(region, region, flipMode);
    if (dateTimeOn)
        stampDateTime(region);
}

void ProcessingThread::recordFrame()
{
    writer->write(fitter.fit(frameCopy));
    emit videoTime(double(frameCount) / videoFps);
    ++frameCount;
    const bool stopAsked = !recording;
    const RecordingWatch::Verdict verdict = watch.frameWritten();
    if (!stopAsked && verdict == RecordingWatch::Room)
        return;
    // Never on unstored: a disk that fills ends the recording as a stop does, while the file
    // can still be finished.
    recording = false;
    writer.reset();
    int status = RecordingClosed;
    if (!RecordingWatch::isComplete(aviFileName)) {
        qDebug().noquote() << QStringLiteral("ERROR: Video file could not be finished: ") + aviFileName;
        status = RecordingIncomplete;
    } else if (!stopAsked) {
        qDebug().noquote() << QStringLiteral("WARNING: Recording stopped, the disk is almost full: ") + aviFileName;
        status = RecordingStoppedDiskFull;
    }
    emit captureStatus(aviFileName, status);
}

void ProcessingThread::updateFPS(int timeElapsed)
{
    if (timeElapsed > 0)
        fpsSamples.append(1000 / timeElapsed);
    if (fpsSamples.size() == kFpsBlock) {
        int sum = 0;
        for (int sample : qAsConst(fpsSamples))
            sum += sample;
        averageFps = sum / kFpsBlock;
        fpsSamples.clear();
    }
}

void ProcessingThread::updateProcessingFlags(ProcessingFlags flags)
{
    QMutexLocker locker(&parametersMutex);
    smoothOn = flags.smoothOn;
    dilateOn = flags.dilateOn;
    erodeOn = flags.erodeOn;
    flipOn = flags.flipOn;
    dateTimeOn = flags.dateTimeOn;
}

void ProcessingThread::updateProcessingSettings(ProcessingSettings settings)
{
    QMutexLocker locker(&parametersMutex);
    smoothType = settings.smoothType;
    smoothSize1 = settings.smoothSize1;
    smoothSize2 = settings.smoothSize2;
    smoothSigma1 = settings.smoothSigma1;
    smoothSigma2 = settings.smoothSigma2;
    dilateIterations = settings.dilateIterations;
    erodeIterations = settings.erodeIterations;
    flipMode = settings.flipMode;
}

void ProcessingThread::updateTaskData(TaskData taskData)
{
    QMutexLocker locker(&parametersMutex);
    setROIFlag = taskData.setROIFlag;
    resetROIFlag = taskData.resetROIFlag;
    selectionBox = toCvRect(taskData.selectionBox);
}

void ProcessingThread::startAvi(QString fname)
{
    parametersMutex.lock();
    // A new start finishes the open file without reporting its end.
    writer.reset();

    const double fps = averageFps > 0 ? double(averageFps) : kUnmeasuredRateFactor / inputWidth;
    qDebug().noquote() << QStringLiteral("fps = %1").arg(fps);
    const QByteArray fileName = fname.toLocal8Bit();
    videoFps = int(fps);
    frameCount = 0;
    const cv::Size size(inputWidth, inputHeight);
    qint64 freeBytes = 0;
    qint64 neededBytes = 0;
    if (!RecordingWatch::hasRoom(fname, size, fps, &freeBytes, &neededBytes)) {
        // Nothing is started that the disk could not hold.
        shortfall = {fname, freeBytes, neededBytes, QSize(size.width, size.height)};
        parametersMutex.unlock();
        qDebug().noquote() << QStringLiteral("ERROR: No room for video file ") + fname;
        emit captureStatus(fname, RecordingNoRoom);
        return;
    }
    writer = std::make_unique<cv::VideoWriter>(fileName.toStdString(), cv::CAP_FFMPEG,
                                               cv::VideoWriter::fourcc('m', 'p', '4', 'v'), fps,
                                               size, true);
    if (!writer->isOpened()) {
        // Nothing will be written: say so rather than report a recording that does not exist.
        writer.reset();
        parametersMutex.unlock();
        qDebug().noquote() << QStringLiteral("ERROR: Could not open video file ") + fname;
        emit captureStatus(fname, RecordingNotOpened);
        return;
    }
    watch.start(fname, size, fps);
    fitter.setSize(size);
    aviFileName = fname;
    recording = true;
    parametersMutex.unlock();
    emit captureStatus(fname, RecordingStarted);
}

void ProcessingThread::stopAvi()
{
    recording = false;
}
