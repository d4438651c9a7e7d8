#ifndef MATTOQIMAGE_H
#define MATTOQIMAGE_H

#include <QImage>

#include <opencv2/core.hpp>

class FramePool;

// Converts an 8-bit grey or blue-green-red frame into an independent QImage for display.
// Any other format gives a null image and one log line.
QImage MatToQImage(const cv::Mat &mat);

// The same, with the image's pixels in memory from the pool.
QImage MatToQImage(const cv::Mat &mat, FramePool &memory);

#endif // MATTOQIMAGE_H
