/*
 * Sets the four simulated-camera environment variables for a SimCameraEnv's lifetime, first saving
 * whether each was set and its value so the destructor restores or unsets each one. disable()
 * unsets all four without saving anything. writeTestVideo writes an MJPG video at 25 fps, each
 * frame a flat colour with its number drawn on it.
 */
#include "simcamera.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace {
const char *const kNames[4] = {"VISTREL_SIMULATED_CAMERA", "VISTREL_SIMULATED_MODEL",
                               "VISTREL_SIMULATED_SIZES", "VISTREL_SIMULATED_INDEX"};

// An empty value removes the variable rather than setting it to empty.
void setOrUnset(const char *name, const QByteArray &value)
{
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}
} // namespace

SimCameraEnv::SimCameraEnv(const QByteArray &source, const QByteArray &model, const QByteArray &sizes, int index)
{
    // Whether each was set is kept apart from its value, since qgetenv returns empty both for
    // unset and for set-to-empty.
    for (int i = 0; i < 4; ++i)
        saved[i] = {kNames[i], qEnvironmentVariableIsSet(kNames[i]), qgetenv(kNames[i])};
    setOrUnset(kNames[0], source);
    setOrUnset(kNames[1], model);
    setOrUnset(kNames[2], sizes);
    // Always set, as a number is never empty: 0 gives "0".
    setOrUnset(kNames[3], QByteArray::number(index));
}

SimCameraEnv::~SimCameraEnv()
{
    for (const Saved &s : saved) {
        if (s.had)
            qputenv(s.name, s.value);
        else
            qunsetenv(s.name);
    }
}

void SimCameraEnv::disable()
{
    for (const char *name : kNames)
        qunsetenv(name);
}

QString writeTestVideo(const QString &path, int width, int height, int frames)
{
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 25.0,
                           cv::Size(width, height), true);
    // An empty string when the writer cannot open; a frames count of 0 still returns the path.
    if (!writer.isOpened())
        return QString();
    for (int i = 0; i < frames; ++i) {
        cv::Mat frame(height, width, CV_8UC3, cv::Scalar(40, 80, 120));
        // Drawn at x 10 on the vertical middle: for 320×240 the baseline is at y 120.
        cv::putText(frame, std::to_string(i), cv::Point(10, height / 2), cv::FONT_HERSHEY_SIMPLEX, 1.0,
                    cv::Scalar(255, 255, 255), 2);
        writer.write(frame);
    }
    return path;
}
