#include "framefitter.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Where a frame of this size lands inside the target: as large as fits, centred.
cv::Rect placement(const cv::Size &frame, const cv::Size &target)
{
    const double scale = std::min(double(target.width) / frame.width, double(target.height) / frame.height);
    const int w = std::clamp(int(std::lround(frame.width * scale)), 1, target.width);
    const int h = std::clamp(int(std::lround(frame.height * scale)), 1, target.height);
    return cv::Rect((target.width - w) / 2, (target.height - h) / 2, w, h);
}

} // namespace

void FrameFitter::setSize(const cv::Size &size)
{
    target = size;
    canvas.release();
    laidOutFor = cv::Size();
}

const cv::Mat &FrameFitter::fit(const cv::Mat &frame)
{
    if (frame.size() == target || target.empty() || frame.empty())
        return frame;
    if (frame.size() != laidOutFor || canvas.type() != frame.type()) {
        canvas = cv::Mat(target, frame.type(), cv::Scalar::all(0));
        laidOutFor = frame.size();
        place = placement(frame.size(), target);
    }
    cv::Mat picture = canvas(place);
    // Area averaging keeps a reduced picture free of aliasing; enlarging interpolates.
    const int interpolation = place.width < frame.cols ? cv::INTER_AREA : cv::INTER_LINEAR;
    cv::resize(frame, picture, place.size(), 0, 0, interpolation);
    return canvas;
}
