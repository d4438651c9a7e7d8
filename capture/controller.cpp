#include "controller.h"

#include "capturethread.h"
#include "imagebuffer.h"
#include "processingthread.h"

#include <QDebug>
#include <QThread>

Controller::Controller(int deviceNumber, int imageBufferSize, int width, int height)
    : QObject(nullptr)
    , imageBuffer(new ImageBuffer(imageBufferSize))
    , processingThread(nullptr)
    , captureThread(new CaptureThread(imageBuffer, deviceNumber, width, height))
    , imageBufferSize(imageBufferSize)
{
    qDebug() << "width=" << captureThread->frameWidth() << ",height=" << captureThread->frameHeight();
    // Sized from what the camera delivers, not from what was asked for.
    processingThread = new ProcessingThread(imageBuffer, captureThread->frameWidth(), captureThread->frameHeight());
}

Controller::~Controller()
{
    // The threads are stopped and deleted before this; the buffer goes last.
    delete imageBuffer;
}

void Controller::stopProcessingThread()
{
    qDebug() << "About to stop processing thread...";
    processingThread->stopProcessingThread();
    processingThread->wait();
    qDebug() << "Processing thread successfully stopped.";
}

void Controller::stopCaptureThread()
{
    qDebug() << "About to stop capture thread...";
    captureThread->stopCaptureThread();
    // Nobody takes frames any more: a producer waiting on a full buffer needs one free place
    // to finish its pass and see the request.
    if (imageBuffer->size() == imageBufferSize)
        imageBuffer->getFrame();
    captureThread->wait();
    qDebug() << "Capture thread successfully stopped.";
}

void Controller::clearImageBuffer()
{
    imageBuffer->clearBuffer();
}

void Controller::disconnectCamera()
{
    captureThread->disconnectCamera();
}

void Controller::deleteProcessingThread()
{
    delete processingThread;
    processingThread = nullptr;
}

void Controller::deleteCaptureThread()
{
    delete captureThread;
    captureThread = nullptr;
}

int Controller::frameWidth()
{
    return captureThread->frameWidth();
}

int Controller::frameHeight()
{
    return captureThread->frameHeight();
}

void startPipeline(Controller *controller)
{
    // Not idle: on Linux QThread::IdlePriority is SCHED_IDLE, which a busy machine starves for as
    // long as it stays busy (the live view stops, closing waits).  LowestPriority gives a plain
    // SCHED_OTHER thread at nice 0 there, the same as NormalPriority: Qt only moves a priority
    // within SCHED_OTHER's range, which is just 0.
    controller->captureThread->start(QThread::LowestPriority);
    controller->processingThread->start(QThread::InheritPriority);
}
