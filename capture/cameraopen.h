#ifndef CAMERAOPEN_H
#define CAMERAOPEN_H

#include <opencv2/videoio.hpp>

#include <memory>

// Opens the camera with this device index: /dev/videoN through OpenCV's V4L2 back end, or the
// simulated microscope when it is switched on and answers to that index.  A negative index
// never names a camera.  The result is never null; check isOpened().
std::unique_ptr<cv::VideoCapture> openCamera(int index);

#endif // CAMERAOPEN_H
