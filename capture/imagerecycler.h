#ifndef IMAGERECYCLER_H
#define IMAGERECYCLER_H

#include <QImage>

#include <deque>

// Keeps the last few display images after they are sent, so that a later frame can be
// converted into memory that is already there instead of a fresh frame-sized block each time.
// A kept image is handed out again only once nobody else holds it.
//
// Not thread-safe: it serves the thread that converts; the images may be held and let go
// anywhere.
class ImageRecycler
{
public:
    explicit ImageRecycler(int capacity);

    // A kept image that nobody else holds any more, given up by the recycler, or a null image
    // when every kept image is still in use.  Its size or format may not be the one needed.
    QImage take();
    // Keeps image (shared with its other holders) for a later take(); beyond the capacity the
    // oldest kept image is let go.
    void keep(const QImage &image);

private:
    int capacity;
    std::deque<QImage> images;
};

#endif // IMAGERECYCLER_H
