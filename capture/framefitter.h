#ifndef FRAMEFITTER_H
#define FRAMEFITTER_H

#include <opencv2/core.hpp>

// Brings frames to one size: the video writer takes only frames of the size its file was opened
// with and drops every other one without a word, so after a resolution change a recording would
// go on storing nothing.  A frame of another size is scaled to fit, keeping its proportions, and
// centred on black; a frame of the target size is passed through as it is.
class FrameFitter
{
public:
    void setSize(const cv::Size &size);

    // The frame itself when it has the target size, otherwise the fitted copy, which stays valid
    // until the next call.
    const cv::Mat &fit(const cv::Mat &frame);

private:
    cv::Size target;
    // The black canvas and the frame size it is laid out for: only the picture's place is drawn
    // again, so the borders stay black.
    cv::Mat canvas;
    cv::Size laidOutFor;
    cv::Rect place;
};

#endif // FRAMEFITTER_H
