/*
 * Stands in for a camera through the cv::VideoCapture interface. The static helpers read the
 * environment to decide whether it is switched on, which index and model it claims and which sizes
 * it offers. An instance opens its source once in the constructor. It then produces frames from a
 * GStreamer test pipeline, from a looped video file, or from nothing at all for "broken". Every
 * frame is scaled to the size chosen from the last width and height requests. Size changes reopen
 * only the test pipeline, and only at the next read.
 */
#include "simulatedcamera.h"

#include <QByteArray>
#include <QStringList>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

struct ModelSizes
{
    const char *id;
    std::vector<cv::Size> sizes;
};

// The frame sizes the main window offers for each supported model.
const std::vector<ModelSizes> &modelTable()
{
    // Each entry pairs a model's identifier text, compared in upper case, with the sizes listed in
    // that order.
    static const std::vector<ModelSizes> table = {
        {"VID_0C45&PID_6366", {{1280, 1024}, {1920, 1080}, {2048, 1536}, {2320, 1744}, {2592, 1944}}},
        {"VID_0C45&PID_62C0", {{640, 480}, {1280, 720}, {1280, 1024}}},
        {"VID_735F&PID_2205", {{640, 480}, {1280, 720}, {1920, 1080}}},
        {"VID_0C45&PID_6368", {{640, 480}, {1280, 720}, {1280, 960}}},
        {"VID_0603&PID_8612", {{640, 480}, {1280, 720}, {1920, 1080}}},
    };
    return table;
}

QString env(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name)).trimmed();
}

std::vector<cv::Size> parseSizes(const QString &text)
{
    std::vector<cv::Size> sizes;
    // "640x480, 1280x1024" gives two sizes; items that do not split into two positive integers on
    // a lowercase 'x' ("640X480", "0x480", "abc") are dropped without a word.
    for (const QString &item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList wh = item.trimmed().split(QLatin1Char('x'));
        bool okW = false, okH = false;
        if (wh.size() == 2) {
            const int w = wh[0].toInt(&okW), h = wh[1].toInt(&okH);
            if (okW && okH && w > 0 && h > 0)
                sizes.emplace_back(w, h);
        }
    }
    return sizes;
}

} // namespace

SimulatedCamera::SimulatedCamera(const std::string &source, const std::vector<cv::Size> &offeredSizes)
    : source(source)
    , sizes(offeredSizes.empty() ? std::vector<cv::Size>{{640, 480}} : offeredSizes)
    , currentSize(sizes.front())
    , requestedSize(sizes.front())
{
    opened = openSource();
}

SimulatedCamera::~SimulatedCamera() = default;

bool SimulatedCamera::enabled()
{
    return !env("VISTREL_SIMULATED_CAMERA").isEmpty();
}

int SimulatedCamera::index()
{
    bool ok = false;
    const int value = env("VISTREL_SIMULATED_INDEX").toInt(&ok);
    // A missing, non-numeric or negative value falls back to index 0.
    return ok && value >= 0 ? value : 0;
}

QString SimulatedCamera::modelId()
{
    // The comparison is against the table's upper-case texts, so any case is accepted; an empty or
    // unknown model falls back to the first table entry.
    const QString id = env("VISTREL_SIMULATED_MODEL").toUpper();
    for (const ModelSizes &model : modelTable())
        if (id == QLatin1String(model.id))
            return id;
    return QStringLiteral("VID_0C45&PID_6366");
}

std::vector<cv::Size> SimulatedCamera::sizesOfModel(const QString &modelId)
{
    for (const ModelSizes &model : modelTable())
        if (modelId == QLatin1String(model.id))
            return model.sizes;
    return {};
}

std::vector<cv::Size> SimulatedCamera::offeredSizes()
{
    const std::vector<cv::Size> custom = parseSizes(env("VISTREL_SIMULATED_SIZES"));
    // Sizes given in the environment win over the model's; if none of them parse, the model's list
    // is used.
    return custom.empty() ? sizesOfModel(modelId()) : custom;
}

cv::Size SimulatedCamera::deliverableSize(cv::Size requested) const
{
    // Like a real driver: an offered size as asked, otherwise the largest offered one that
    // fits inside the request, otherwise the smallest there is.
    if (std::find(sizes.begin(), sizes.end(), requested) != sizes.end())
        return requested;
    cv::Size best(0, 0);
    for (const cv::Size &s : sizes)
        if (s.width <= requested.width && s.height <= requested.height && s.area() > best.area())
            best = s;
    if (best.area() > 0)
        return best;
    return *std::min_element(sizes.begin(), sizes.end(),
                             [](const cv::Size &a, const cv::Size &b) { return a.area() < b.area(); });
}

bool SimulatedCamera::openSource()
{
    sourceDirty = false;
    backend.release();
    // "broken" counts as opened without any backend, so isOpened() is true while readFrame()
    // refuses every read.
    if (source == "broken")
        return true;
    if (source == "pattern") {
        // The pipeline bakes in currentSize, so a new size needs a new pipeline; appsink keeps at
        // most two buffers and does not pace to the clock.
        const std::string pipeline =
            "videotestsrc pattern=smpte horizontal-speed=4 is-live=false ! video/x-raw,width="
            + std::to_string(currentSize.width) + ",height=" + std::to_string(currentSize.height)
            + ",framerate=30/1 ! videoconvert ! video/x-raw,format=BGR ! appsink max-buffers=2 sync=false";
        return backend.open(pipeline, cv::CAP_GSTREAMER);
    }
    return backend.open(source, cv::CAP_FFMPEG);
}

bool SimulatedCamera::readFrame(cv::Mat &frame)
{
    // A pending reopen happens here, so a size change costs one reopen at the next read; a failed
    // reopen leaves the frame empty.
    if (!opened || (sourceDirty && !openSource()) || source == "broken" || !backend.isOpened()) {
        frame.release();
        return false;
    }
    // Straight into the caller's frame, whose memory is reused when its size fits, as a
    // camera's read does; a failed read leaves it empty.
    auto readInto = [this](cv::Mat &image) {
        if (backend.grab() && backend.retrieve(image) && !image.empty())
            return true;
        image.release();
        return false;
    };
    if (!readInto(frame)) {
        // The test pattern is not rewound; only a file gets one retry from its first frame.
        if (source == "pattern")
            return false;
        // A video file plays in a loop.
        backend.set(cv::CAP_PROP_POS_FRAMES, 0);
        if (!readInto(frame))
            return false;
    }
    // Files, and any pipeline frame of another size, are scaled here, which is why set() marks
    // only the pattern for reopening.
    if (frame.size() != currentSize) {
        cv::Mat resized;
        cv::resize(frame, resized, currentSize);
        frame = resized;
    }
    return true;
}

bool SimulatedCamera::isOpened() const
{
    return opened;
}

void SimulatedCamera::release()
{
    backend.release();
    opened = false;
}

bool SimulatedCamera::grab()
{
    return opened;
}

bool SimulatedCamera::retrieve(cv::OutputArray image, int)
{
    // grab() reads nothing, so grab() followed by retrieve() costs one frame, read here.
    return read(image);
}

bool SimulatedCamera::read(cv::OutputArray image)
{
    // The frame goes through a local Mat, so read() does not reuse the caller's memory as
    // operator>> does.
    cv::Mat frame;
    const bool ok = readFrame(frame);
    if (ok)
        frame.copyTo(image);
    else
        image.release();
    return ok;
}

cv::VideoCapture &SimulatedCamera::operator>>(cv::Mat &image)
{
    readFrame(image);
    return *this;
}

bool SimulatedCamera::set(int propId, double value)
{
    if (!opened)
        return false;
    switch (propId) {
    case cv::CAP_PROP_FRAME_WIDTH:
    case cv::CAP_PROP_FRAME_HEIGHT: {
        // Width and height arrive one at a time. Starting from 640x480 with the sizes above, width
        // 1280 alone asks for 1280x480, which still delivers 640x480. The following height of 720
        // gives 1280x720.
        if (propId == cv::CAP_PROP_FRAME_WIDTH)
            requestedSize.width = int(value);
        else
            requestedSize.height = int(value);
        const cv::Size next = deliverableSize(requestedSize);
        if (next != currentSize) {
            currentSize = next;
            // Reopened lazily, so that width and height set one after the other cost one reopen.
            sourceDirty = source == "pattern";
        }
        return true;
    }
    case cv::CAP_PROP_FOURCC:
        // The requested code is only stored and reported back; frames are produced the same way
        // whatever it is.
        fourcc = value;
        return true;
    default:
        return false;
    }
}

double SimulatedCamera::get(int propId) const
{
    if (!opened)
        return 0.0;
    switch (propId) {
    case cv::CAP_PROP_FRAME_WIDTH:
        return currentSize.width;
    case cv::CAP_PROP_FRAME_HEIGHT:
        return currentSize.height;
    case cv::CAP_PROP_FOURCC:
        return fourcc;
    default:
        return 0.0;
    }
}
