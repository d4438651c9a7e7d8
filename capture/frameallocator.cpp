#include "frameallocator.h"

#include <QMutexLocker>

std::shared_ptr<FrameAllocator> FrameAllocator::create(int spareBlocks)
{
    return std::shared_ptr<FrameAllocator>(new FrameAllocator(spareBlocks));
}

FrameAllocator::FrameAllocator(int spareBlocks)
    : spareBlocks(spareBlocks)
{
}

FrameAllocator::~FrameAllocator()
{
    for (void *block : spare)
        cv::fastFree(block);
}

cv::Mat FrameAllocator::copyOf(const cv::Mat &frame)
{
    cv::Mat copy;
    if (frame.empty())
        return copy;
    copy.allocator = this;
    frame.copyTo(copy);
    // The memory still comes back here when the copy goes; a later image written into the same
    // header (which may outlive this allocator) gets memory of OpenCV's own.
    copy.allocator = nullptr;
    return copy;
}

cv::UMatData *FrameAllocator::allocate(int dims, const int *sizes, int type, void *data, size_t *step,
                                       cv::AccessFlag flags, cv::UMatUsageFlags usageFlags) const
{
    // Memory that the caller brings is none of ours.
    if (data)
        return cv::Mat::getStdAllocator()->allocate(dims, sizes, type, data, step, flags, usageFlags);

    // Rows packed one after the other, as OpenCV's own allocator lays them out.
    size_t total = CV_ELEM_SIZE(type);
    for (int i = dims - 1; i >= 0; --i) {
        if (step)
            step[i] = total;
        total *= size_t(sizes[i]);
    }
    auto *u = new cv::UMatData(this);
    u->data = u->origdata = static_cast<uchar *>(takeBlock(total));
    u->size = total;
    u->allocatorContext = std::const_pointer_cast<FrameAllocator>(shared_from_this());
    return u;
}

bool FrameAllocator::allocate(cv::UMatData *data, cv::AccessFlag, cv::UMatUsageFlags) const
{
    return data != nullptr;
}

void FrameAllocator::deallocate(cv::UMatData *data) const
{
    if (!data)
        return;
    giveBack(data->origdata, data->size);
    // The frame may hold the last reference to this allocator: nothing here is touched after it.
    std::shared_ptr<void> self = std::move(data->allocatorContext);
    delete data;
}

void *FrameAllocator::takeBlock(size_t bytes) const
{
    std::vector<void *> stale;
    {
        QMutexLocker locker(&spareMutex);
        if (bytes == spareBytes && !spare.empty()) {
            void *block = spare.back();
            spare.pop_back();
            return block;
        }
        // Frames of another size from now on (a new resolution): the blocks kept are of no use.
        if (bytes != spareBytes) {
            stale.swap(spare);
            spareBytes = bytes;
        }
    }
    for (void *block : stale)
        cv::fastFree(block);
    return cv::fastMalloc(bytes);
}

void FrameAllocator::giveBack(void *block, size_t bytes) const
{
    {
        QMutexLocker locker(&spareMutex);
        if (bytes == spareBytes && int(spare.size()) < spareBlocks) {
            spare.push_back(block);
            return;
        }
    }
    cv::fastFree(block);
}
