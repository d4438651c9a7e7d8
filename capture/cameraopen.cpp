/*
 * Picks the simulated microscope, built from VISTREL_SIMULATED_CAMERA's source and its offered
 * sizes, or else a V4L2 camera opened by index.
 */
#include "cameraopen.h"

#include "simulatedcamera.h"

std::unique_ptr<cv::VideoCapture> openCamera(int index)
{
    if (SimulatedCamera::enabled() && index == SimulatedCamera::index()) {
        const std::string source = qgetenv("VISTREL_SIMULATED_CAMERA").trimmed().toStdString();
        return std::make_unique<SimulatedCamera>(source, SimulatedCamera::offeredSizes());
    }
    auto capture = std::make_unique<cv::VideoCapture>();
    if (index >= 0)
        capture->open(index, cv::CAP_V4L2);
    return capture;
}
