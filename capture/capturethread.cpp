#include "capturethread.h"

#include "cameraopen.h"
#include "imagebuffer.h"

#include <QDebug>

namespace {
// M, J, P, G with the first character in the lowest byte.
constexpr double kMjpg = 1196444237.0;
}

CaptureThread::CaptureThread(ImageBuffer *imageBuffer, int deviceNumber, int width, int height)
    : QThread(nullptr)
    , capture(openCamera(deviceNumber))
    , imageBuffer(imageBuffer)
{
    if (capture->isOpened()) {
        capture->set(cv::CAP_PROP_FRAME_WIDTH, width);
        capture->set(cv::CAP_PROP_FRAME_HEIGHT, height);
        capture->set(cv::CAP_PROP_FOURCC, kMjpg);
    }
}

CaptureThread::~CaptureThread() = default;

void CaptureThread::run()
{
    // Kept from pass to pass, so that the camera reads each frame into the memory of the one
    // before (the frame buffer has its own copy of that).
    cv::Mat frame;
    for (;;) {
        stoppedMutex.lock();
        if (stopped) {
            stopped = false;
            stoppedMutex.unlock();
            qDebug() << "Stopping capture thread...";
            return;
        }
        stoppedMutex.unlock();

        // A failed read leaves the frame empty; it is queued all the same and the processing
        // loop skips it.
        *capture >> frame;
        imageBuffer->addFrame(frame);
        QThread::msleep(30);
    }
}

void CaptureThread::stopCaptureThread()
{
    QMutexLocker locker(&stoppedMutex);
    stopped = true;
}

void CaptureThread::changeResolution(int width, int height)
{
    const bool wasRunning = isRunning();
    if (wasRunning) {
        stoppedMutex.lock();
        stopped = true;
        stoppedMutex.unlock();
        for (;;) {
            stoppedMutex.lock();
            const bool pending = stopped;
            stoppedMutex.unlock();
            if (!pending)
                break;
            QThread::msleep(100);
        }
        wait();
        // No frame of the old size may stay queued.
        imageBuffer->clearBuffer();
    }
    if (capture->isOpened()) {
        capture->set(cv::CAP_PROP_FOURCC, kMjpg);
        capture->set(cv::CAP_PROP_FRAME_WIDTH, width);
        capture->set(cv::CAP_PROP_FRAME_HEIGHT, height);
    }
    if (wasRunning)
        start(QThread::InheritPriority);
}

void CaptureThread::disconnectCamera()
{
    if (!capture->isOpened())
        return;
    capture->release();
    if (!capture->isOpened())
        qDebug() << "Camera successfully disconnected.";
    else
        qDebug() << "ERROR: Camera could not be disconnected.";
}

bool CaptureThread::isCameraOpen()
{
    return capture->isOpened();
}

int CaptureThread::frameWidth()
{
    return int(capture->get(cv::CAP_PROP_FRAME_WIDTH));
}

int CaptureThread::frameHeight()
{
    return int(capture->get(cv::CAP_PROP_FRAME_HEIGHT));
}
