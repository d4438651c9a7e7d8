#ifndef MATTOQIMAGE_H
#define MATTOQIMAGE_H

#include <QImage>

#include <opencv2/core.hpp>

class FramePool;

// Converts an 8-bit grey or blue-green-red frame into an independent QImage for display.
// Any other format gives a null image and one log line.  With memory, the image's pixels are
// in memory from that pool.
QImage MatToQImage(const cv::Mat &mat, FramePool *memory = nullptr);

#endif // MATTOQIMAGE_H
