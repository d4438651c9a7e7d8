#include "imagebuffer.h"

#include <QDebug>

namespace {
// How often clearBuffer looks again while the consumer holds its gate.
constexpr int kGatePollMs = 10;

// Copies kept for reuse besides the full buffer: the frame the consumer works on and the one
// that it has just let go.
constexpr int kSpareFramesBeyondSize = 2;
}

ImageBuffer::ImageBuffer(int size)
    : freeSlots(std::make_unique<QSemaphore>(size))
    , usedSlots(std::make_unique<QSemaphore>(0))
    , producerGate(std::make_unique<QSemaphore>(1))
    , consumerGate(std::make_unique<QSemaphore>(1))
    , bufferSize(size)
    , spareFrames(size + kSpareFramesBeyondSize)
{
}

ImageBuffer::~ImageBuffer() = default;

void ImageBuffer::addFrame(const cv::Mat &frame)
{
    producerGate->acquire();
    freeSlots->acquire();
    // The deep copy is made outside the mutex so that the consumer is never held up by it.
    cv::Mat copy;
    if (!frame.empty()) {
        copy = spareFrames.take();
        frame.copyTo(copy);
        spareFrames.keep(copy);
    }
    queueMutex.lock();
    frameQueue.append(copy);
    queueMutex.unlock();
    producerGate->release();
    usedSlots->release();
}

cv::Mat ImageBuffer::getFrame()
{
    consumerGate->acquire();
    usedSlots->acquire();
    queueMutex.lock();
    cv::Mat frame = frameQueue.takeFirst();
    queueMutex.unlock();
    freeSlots->release();
    consumerGate->release();
    return frame;
}

void ImageBuffer::clearBuffer()
{
    queueMutex.lock();
    const bool empty = frameQueue.isEmpty();
    queueMutex.unlock();
    if (empty) {
        qDebug() << "WARNING: Could not clear image buffer: already empty.";
        return;
    }

    producerGate->acquire();
    // A consumer may have entered getFrame after the test above and now hold its gate while it
    // waits for a frame that a stopped producer will never deliver.  It can only be waiting
    // there when the queue is empty, and then there is nothing to clear; otherwise it is about
    // to take a frame and give the gate back.
    while (!consumerGate->tryAcquire(1, kGatePollMs)) {
        queueMutex.lock();
        const bool drained = frameQueue.isEmpty();
        queueMutex.unlock();
        if (drained) {
            producerGate->release();
            qDebug() << "WARNING: Could not clear image buffer: already empty.";
            return;
        }
    }

    queueMutex.lock();
    const int queued = frameQueue.size();
    queueMutex.unlock();

    freeSlots->release(queued);
    freeSlots->acquire(bufferSize);
    usedSlots->acquire(queued);
    queueMutex.lock();
    frameQueue.clear();
    queueMutex.unlock();
    freeSlots->release(bufferSize);

    consumerGate->release();
    producerGate->release();
    qDebug() << "Image buffer successfully cleared.";
}

int ImageBuffer::size()
{
    QMutexLocker locker(&queueMutex);
    return frameQueue.size();
}
