#include "framepool.h"

#include <QMutexLocker>

#include <sys/mman.h>

#include <atomic>

namespace {

std::atomic<size_t> bytesMapped{0};

// Null when the system has no memory to give.
void *mapBlock(size_t bytes)
{
    void *block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
    bytesMapped += bytes;
    return block;
}

void unmapBlock(void *block, size_t bytes)
{
    munmap(block, bytes);
    bytesMapped -= bytes;
}

} // namespace

// What a display image carries to give its block back.
struct FramePool::ImageBlock
{
    std::shared_ptr<const FramePool> pool;
    void *block;
    size_t bytes;
};

std::shared_ptr<FramePool> FramePool::create(int spareBlocks)
{
    return std::shared_ptr<FramePool>(new FramePool(spareBlocks));
}

size_t FramePool::mappedBytes()
{
    return bytesMapped;
}

FramePool::FramePool(int spareBlocks)
    : spareBlocks(spareBlocks)
{
}

FramePool::~FramePool()
{
    for (void *block : spare)
        unmapBlock(block, spareBytes);
}

cv::Mat FramePool::copyOf(const cv::Mat &frame)
{
    cv::Mat copy;
    if (frame.empty())
        return copy;
    copy.allocator = this;
    frame.copyTo(copy);
    // The memory still comes back here when the copy goes; a later image written into the same
    // header (which may outlive this pool) gets memory of OpenCV's own.
    copy.allocator = nullptr;
    return copy;
}

QImage FramePool::image(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return QImage(width, height, format);
    const qsizetype bytesPerLine = ((qsizetype(width) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(height);
    void *block = takeBlock(bytes);
    if (!block)
        return QImage(width, height, format);
    auto *info = new ImageBlock{shared_from_this(), block, bytes};
    return QImage(static_cast<uchar *>(block), width, height, bytesPerLine, format, &FramePool::imageReleased, info);
}

void FramePool::imageReleased(void *info)
{
    std::unique_ptr<ImageBlock> image(static_cast<ImageBlock *>(info));
    image->pool->giveBack(image->block, image->bytes);
}

cv::UMatData *FramePool::allocate(int dims, const int *sizes, int type, void *data, size_t *step,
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
    void *block = takeBlock(total);
    if (!block)
        return cv::Mat::getStdAllocator()->allocate(dims, sizes, type, nullptr, step, flags, usageFlags);
    auto *u = new cv::UMatData(this);
    u->data = u->origdata = static_cast<uchar *>(block);
    u->size = total;
    u->allocatorContext = std::const_pointer_cast<FramePool>(shared_from_this());
    return u;
}

bool FramePool::allocate(cv::UMatData *data, cv::AccessFlag, cv::UMatUsageFlags) const
{
    return data != nullptr;
}

void FramePool::deallocate(cv::UMatData *data) const
{
    if (!data)
        return;
    giveBack(data->origdata, data->size);
    // The frame may hold the last reference to this pool: nothing here is touched after it.
    std::shared_ptr<void> self = std::move(data->allocatorContext);
    delete data;
}

void *FramePool::takeBlock(size_t bytes) const
{
    std::vector<void *> stale;
    size_t staleBytes = 0;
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
            staleBytes = spareBytes;
            spareBytes = bytes;
        }
    }
    for (void *block : stale)
        unmapBlock(block, staleBytes);
    return mapBlock(bytes);
}

void FramePool::giveBack(void *block, size_t bytes) const
{
    {
        QMutexLocker locker(&spareMutex);
        if (bytes == spareBytes && int(spare.size()) < spareBlocks) {
            spare.push_back(block);
            return;
        }
    }
    unmapBlock(block, bytes);
}
