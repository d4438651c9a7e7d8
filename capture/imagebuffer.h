#ifndef IMAGEBUFFER_H
#define IMAGEBUFFER_H

#include <QList>
#include <QMutex>
#include <QSemaphore>

#include <opencv2/core.hpp>

#include <memory>

class FramePool;

// Bounded first-in-first-out buffer of frame copies between the capture thread (producer)
// and the processing thread (consumer).  The producer blocks while the buffer is full and
// the consumer blocks while it is empty.  The memory of frames the consumer has let go is
// reused for the next copies.
class ImageBuffer
{
public:
    explicit ImageBuffer(int size);
    ~ImageBuffer();

    ImageBuffer(const ImageBuffer &) = delete;
    ImageBuffer &operator=(const ImageBuffer &) = delete;

    void addFrame(const cv::Mat &frame);
    cv::Mat getFrame();
    void clearBuffer();
    int size();

private:
    QMutex queueMutex;
    QList<cv::Mat> frameQueue;
    std::unique_ptr<QSemaphore> freeSlots;
    std::unique_ptr<QSemaphore> usedSlots;
    std::unique_ptr<QSemaphore> producerGate;
    std::unique_ptr<QSemaphore> consumerGate;
    int bufferSize;
    std::shared_ptr<FramePool> framePool;
};

#endif // IMAGEBUFFER_H
