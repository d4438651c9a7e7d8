#include "devicelookup.h"

#include "cameraopen.h"
#include "videodevicelist.h"

#include <QByteArray>

#include <cstring>

namespace {

// M, J, P, G with the first character in the lowest byte.
constexpr double kMjpg = 1196444237.0;

const char *const kMicroscopeIds[] = {
    "VID_0C45&PID_6366",
    "VID_0C45&PID_62C0",
    "VID_735F&PID_2205",
    "VID_0C45&PID_6368",
    "VID_0603&PID_8612",
};

// Narrowed to 8 bits (the low byte of each unit) with only a to z upper-cased, so matching
// does not depend on the locale.
QByteArray upperNarrow(const QString &text)
{
    QByteArray result(text.size(), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i) {
        char c = char(text.at(i).unicode() & 0xFF);
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        result[i] = c;
    }
    return result;
}

bool contains(const QString &text, const char *part)
{
    return part && *part && std::strstr(upperNarrow(text).constData(), part);
}

QByteArray identifierText(int vendorId, int productId)
{
    char text[32];
    qsnprintf(text, sizeof text, "VID_%04X&PID_%04X", unsigned(vendorId), unsigned(productId));
    return QByteArray(text);
}

const VideoDeviceList::Device *findByPath(const QVector<VideoDeviceList::Device> &devices, const char *id)
{
    for (const VideoDeviceList::Device &device : devices)
        if (contains(device.devicePath, id))
            return &device;
    return nullptr;
}

} // namespace

int findDeviceIndex(const char *name, const char *id)
{
    for (const VideoDeviceList::Device &device : VideoDeviceList::devices()) {
        if (contains(device.devicePath, id))
            return device.index;
        const QString &label = device.friendlyName.isEmpty() ? device.description : device.friendlyName;
        if (contains(label, name))
            return device.index;
    }
    return -1;
}

int findMicroscopeDevice(const char *name)
{
    for (const char *id : kMicroscopeIds) {
        const int index = findDeviceIndex(name, id);
        if (index != -1)
            return index;
    }
    return -1;
}

bool isDevicePresent(int vendorId, int productId)
{
    return findDeviceIndex("", identifierText(vendorId, productId).constData()) != -1;
}

bool listDeviceResolutions(int vendorId, int productId, QList<QPair<int, int>> &resolutions)
{
    const QVector<VideoDeviceList::Device> devices = VideoDeviceList::devices();
    const VideoDeviceList::Device *device = findByPath(devices, identifierText(vendorId, productId).constData());
    if (!device)
        return false;
    // A device whose sizes cannot be read is still found; the list stays as it was.
    QList<QPair<int, int>> sizes;
    if (VideoDeviceList::frameSizes(*device, sizes))
        resolutions += sizes;
    return true;
}

bool probeResolution(int index, int width, int height)
{
    // A negative index names no microscope; OpenCV would open any camera for it.
    if (index < 0)
        return false;
    const std::unique_ptr<cv::VideoCapture> capture = openCamera(index);
    if (!capture->isOpened())
        return false;
    capture->set(cv::CAP_PROP_FOURCC, kMjpg);
    capture->set(cv::CAP_PROP_FRAME_WIDTH, width);
    capture->set(cv::CAP_PROP_FRAME_HEIGHT, height);
    cv::Mat frame;
    *capture >> frame;
    return frame.cols == width && frame.rows == height;
}
