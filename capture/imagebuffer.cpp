#include "imagebuffer.h"

#include "framepool.h"

#include <QDebug>

namespace {
// How often clearBuffer looks again while the consumer holds its gate.
constexpr int kGatePollMs = 10;

// Frame memory kept once no frame uses it: enough for the next copy while the consumer still
// holds the frame before, without holding on to a burst's worth after the buffer was full.
constexpr int kSpareFrameBlocks = 2;
}

ImageBuffer::ImageBuffer(int size)
    : freeSlots(std::make_unique<QSemaphore>(size))
    , usedSlots(std::make_unique<QSemaphore>(0))
    , producerGate(std::make_unique<QSemaphore>(1))
    , consumerGate(std::make_unique<QSemaphore>(1))
    , bufferSize(size)
    , framePool(FramePool::create(kSpareFrameBlocks))
{
}

ImageBuffer::~ImageBuffer() = default;

void ImageBuffer::addFrame(const cv::Mat &frame)
{
    producerGate->acquire();
    freeSlots->acquire();
    // The deep copy is made outside the mutex so that the consumer is never held up by it.
    cv::Mat copy = framePool->copyOf(frame);
    queueMutex.lock();
    frameQueue.append(copy);
    // From here the queue holds the only reference, so the frame's memory goes back where the
    // consumer lets go of it, after the consumer's last look at its pixels.
    copy.release();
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
