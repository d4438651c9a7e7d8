#include "imagerecycler.h"

#include <utility>

ImageRecycler::ImageRecycler(int capacity)
    : capacity(capacity)
{
}

QImage ImageRecycler::take()
{
    for (auto it = images.begin(); it != images.end(); ++it) {
        // Only this list holds it: the last holder elsewhere has let go.
        if (it->isDetached()) {
            QImage image = std::move(*it);
            images.erase(it);
            return image;
        }
    }
    return QImage();
}

void ImageRecycler::keep(const QImage &image)
{
    images.push_back(image);
    if (int(images.size()) > capacity)
        images.pop_front();
}
