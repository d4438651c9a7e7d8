#ifndef MATTOQIMAGE_H
#define MATTOQIMAGE_H

#include <QImage>

#include <opencv2/core.hpp>

// Converts an 8-bit grey or blue-green-red frame into an independent QImage for display.
// Any other format gives a null image and one log line.
QImage MatToQImage(const cv::Mat &mat);

// The same, written into reuse's memory when reuse has the size and format needed and nobody
// else holds it; otherwise into a new image.
QImage MatToQImage(const cv::Mat &mat, QImage reuse);

#endif // MATTOQIMAGE_H
