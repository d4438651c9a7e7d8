#ifndef RECYCLER_H
#define RECYCLER_H

#include <QImage>

#include <opencv2/core.hpp>

#include <deque>
#include <utility>

// Whether image is held by this one handle alone, so that writing into it disturbs nobody.
inline bool heldOnlyHere(const cv::Mat &image)
{
    return image.u && CV_XADD(&image.u->refcount, 0) == 1;
}

inline bool heldOnlyHere(const QImage &image)
{
    return image.isDetached();
}

// Keeps the last few images (frames or display images) after use, so that the next one can be
// written into memory that is already there.  A live session allocates several frame-sized
// blocks per frame otherwise, and what the C library does with such blocks once freed (hand
// them back to the system, or keep them in one of its heaps) decides how far the process grows.
//
// Not thread-safe: each recycler serves one thread.  The images it keeps may be held and
// released anywhere; a kept image is handed out again only once nobody else holds it.
template<typename Image>
class Recycler
{
public:
    explicit Recycler(int capacity)
        : capacity(capacity)
    {
    }

    // A kept image that nobody else holds any more, given up by the recycler, or an empty one
    // when every kept image is still in use.  Its size may not be the one needed: the caller
    // writes into it as into any image, which reuses its memory when the size fits.
    Image take()
    {
        for (auto it = images.begin(); it != images.end(); ++it) {
            if (heldOnlyHere(*it)) {
                Image image = std::move(*it);
                images.erase(it);
                return image;
            }
        }
        return Image();
    }

    // Keeps image (shared with its other holders) for a later take(); beyond the capacity the
    // oldest kept image is let go.
    void keep(const Image &image)
    {
        images.push_back(image);
        if (int(images.size()) > capacity)
            images.pop_front();
    }

private:
    int capacity;
    std::deque<Image> images;
};

#endif // RECYCLER_H
