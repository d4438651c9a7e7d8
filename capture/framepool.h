#ifndef FRAMEPOOL_H
#define FRAMEPOOL_H

#include <QImage>
#include <QMutex>

#include <opencv2/core.hpp>

#include <memory>
#include <vector>

// Pixel memory for frames (the frame buffer's copies) and display images, recycled: a block
// comes back here when the last cv::Mat or QImage that shares it lets go, on whichever thread
// that is, and carries a later frame of the same size.  A live session would otherwise allocate
// several frame-sized blocks per frame, and what the C library does with those once freed
// (keep them in one of its heaps, or hand them back to the system and fault them in again)
// decides how far the process grows or how much each frame costs.  The blocks are mapped from
// the system directly, so they never sit in those heaps, and go back to it when dropped.
//
// Frames and images may outlive whoever made the pool: each one keeps it alive.
class FramePool : public cv::MatAllocator, public std::enable_shared_from_this<FramePool>
{
public:
    // Keeps at most spareBlocks blocks that nothing uses.  When the system has no memory to map,
    // frames and images get memory the ordinary way.
    static std::shared_ptr<FramePool> create(int spareBlocks);
    ~FramePool() override;

    // A copy of frame in memory from here; an empty frame gives an empty copy.
    cv::Mat copyOf(const cv::Mat &frame);
    // An image with its pixels in memory from here, rows padded to 4 bytes as QImage's own.
    QImage image(int width, int height, QImage::Format format);

    // Bytes mapped by every pool together, blocks in use and spare ones.
    static size_t mappedBytes();

    cv::UMatData *allocate(int dims, const int *sizes, int type, void *data, size_t *step, cv::AccessFlag flags,
                           cv::UMatUsageFlags usageFlags) const override;
    bool allocate(cv::UMatData *data, cv::AccessFlag accessFlags, cv::UMatUsageFlags usageFlags) const override;
    void deallocate(cv::UMatData *data) const override;

private:
    struct ImageBlock;

    explicit FramePool(int spareBlocks);

    void *takeBlock(size_t bytes) const;
    void giveBack(void *block, size_t bytes) const;
    static void imageReleased(void *info);

    int spareBlocks;
    mutable QMutex spareMutex;
    // Free blocks, all of spareBytes each: the size asked for last.
    mutable std::vector<void *> spare;
    mutable size_t spareBytes = 0;
};

#endif // FRAMEPOOL_H
