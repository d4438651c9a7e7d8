#ifndef FRAMEALLOCATOR_H
#define FRAMEALLOCATOR_H

#include <QMutex>

#include <opencv2/core.hpp>

#include <memory>
#include <vector>

// Pixel memory for the frame buffer's copies.  A frame's memory comes back here when the last
// cv::Mat that shares it lets go, on whichever thread that is, and carries a later copy of the
// same size.  A live session would otherwise allocate a frame-sized block for every frame, and
// what the C library does with such blocks once freed (hand them back to the system, or keep
// them in one of its heaps) decides how far the process grows.
//
// Frames may outlive whoever made the allocator: each one keeps it alive.
class FrameAllocator : public cv::MatAllocator, public std::enable_shared_from_this<FrameAllocator>
{
public:
    // Keeps at most spareBlocks blocks that no frame uses.
    static std::shared_ptr<FrameAllocator> create(int spareBlocks);
    ~FrameAllocator() override;

    // A copy of frame in memory from here; an empty frame gives an empty copy.
    cv::Mat copyOf(const cv::Mat &frame);

    cv::UMatData *allocate(int dims, const int *sizes, int type, void *data, size_t *step, cv::AccessFlag flags,
                           cv::UMatUsageFlags usageFlags) const override;
    bool allocate(cv::UMatData *data, cv::AccessFlag accessFlags, cv::UMatUsageFlags usageFlags) const override;
    void deallocate(cv::UMatData *data) const override;

private:
    explicit FrameAllocator(int spareBlocks);

    void *takeBlock(size_t bytes) const;
    void giveBack(void *block, size_t bytes) const;

    int spareBlocks;
    mutable QMutex spareMutex;
    // Free blocks, all of spareBytes each: the size of the frames being copied now.
    mutable std::vector<void *> spare;
    mutable size_t spareBytes = 0;
};

#endif // FRAMEALLOCATOR_H
