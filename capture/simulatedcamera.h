#ifndef SIMULATEDCAMERA_H
#define SIMULATEDCAMERA_H

#include <QString>

#include <opencv2/videoio.hpp>

#include <memory>
#include <string>
#include <vector>

// A microscope camera for machines that have none.  It is switched on by the environment:
//   VISTREL_SIMULATED_CAMERA  "pattern" (a moving test picture from GStreamer's videotestsrc),
//                             "broken" (opens, but every read fails), or the path of a video
//                             file, played in a loop;
//   VISTREL_SIMULATED_MODEL   the USB identifier text of the model it claims to be
//                             (default "VID_0C45&PID_6366");
//   VISTREL_SIMULATED_SIZES   the frame sizes it offers, "640x480,1280x1024" (default: the
//                             sizes the main window offers for that model);
//   VISTREL_SIMULATED_INDEX   the device index it answers to (default 0).
// It is read through the cv::VideoCapture interface like a real camera: it honours the
// requested frame size (answering a size it does not offer with the nearest one below it)
// and accepts the MJPG request.
class SimulatedCamera : public cv::VideoCapture
{
public:
    explicit SimulatedCamera(const std::string &source, const std::vector<cv::Size> &offeredSizes);
    ~SimulatedCamera() override;

    bool isOpened() const override;
    void release() override;
    bool grab() override;
    bool retrieve(cv::OutputArray image, int flag = 0) override;
    bool read(cv::OutputArray image) override;
    cv::VideoCapture &operator>>(cv::Mat &image) override;
    bool set(int propId, double value) override;
    double get(int propId) const override;

    static bool enabled();
    static int index();
    static QString modelId();
    static std::vector<cv::Size> offeredSizes();
    static std::vector<cv::Size> sizesOfModel(const QString &modelId);

private:
    cv::Size deliverableSize(cv::Size requested) const;
    bool openSource();
    bool readFrame(cv::Mat &frame);

    std::string source;
    std::vector<cv::Size> sizes;
    cv::VideoCapture backend;
    cv::Size currentSize;
    cv::Size requestedSize;
    double fourcc = 0.0;
    bool opened = false;
    bool sourceDirty = false;
};

#endif // SIMULATEDCAMERA_H
