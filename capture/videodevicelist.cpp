/*
 * Lists the video devices a Linux system offers for capture and the frame sizes of each. Device
 * numbers come from the video4linux class folder under the sysfs root, and nodes are opened under
 * the device root; both roots can be redirected and fall back to /sys and /dev when empty. Each
 * node is kept only if it captures, and it is given a USB-style device path when a USB ancestor
 * with vendor and product identifiers is found. When the simulated camera is on, it takes the
 * place of the real device with its index. Frame sizes come from V4L2 enumeration, from an
 * installed query, or from the simulated camera's offered sizes.
 */
#include "videodevicelist.h"

#include "simulatedcamera.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

struct Settings
{
    QString sysfsRoot;
    QString devRoot;
    VideoDeviceList::FrameSizeQuery frameSizeQuery;
};

// Lookups run on the GUI thread only, so these need no lock.
Settings &settings()
{
    static Settings s;
    return s;
}

// Repeats the call when a signal interrupted it (EINTR), so a stray signal does not read as a
// failed query.
int xioctl(int fd, unsigned long request, void *arg)
{
    int result;
    do {
        result = ioctl(fd, request, arg);
    } while (result == -1 && errno == EINTR);
    return result;
}

// Closes the descriptor on every way out.
class DeviceFile
{
public:
    // fd is -1 when the open fails; every caller checks fd >= 0 before using it. O_CLOEXEC keeps
    // the descriptor out of programs started with exec.
    explicit DeviceFile(const QString &path, int flags)
        : fd(::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~DeviceFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Copying is forbidden so that each descriptor is closed exactly once.
    DeviceFile(const DeviceFile &) = delete;
    DeviceFile &operator=(const DeviceFile &) = delete;

    const int fd;
};

bool queryCaps(int fd, quint32 &caps)
{
    v4l2_capability cap;
    std::memset(&cap, 0, sizeof cap);
    if (xioctl(fd, VIDIOC_QUERYCAP, &cap) == -1)
        return false;
    // With V4L2_CAP_DEVICE_CAPS set, device_caps describes this node alone, rather than the whole
    // device with all its nodes.
    caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    return true;
}

bool readAttribute(const QString &path, QString &value)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Trimming drops the newline that sysfs attributes end with.
    value = QString::fromUtf8(file.readAll()).trimmed();
    return true;
}

} // namespace

void VideoDeviceList::setSysfsRoot(const QString &root)
{
    settings().sysfsRoot = root;
}

QString VideoDeviceList::sysfsRoot()
{
    return settings().sysfsRoot.isEmpty() ? QStringLiteral("/sys") : settings().sysfsRoot;
}

void VideoDeviceList::setDevRoot(const QString &root)
{
    settings().devRoot = root;
}

QString VideoDeviceList::devRoot()
{
    return settings().devRoot.isEmpty() ? QStringLiteral("/dev") : settings().devRoot;
}

void VideoDeviceList::setFrameSizeQuery(const FrameSizeQuery &query)
{
    settings().frameSizeQuery = query;
}

QVector<VideoDeviceList::Device> VideoDeviceList::devices()
{
    const QDir classDir(sysfsRoot() + QStringLiteral("/class/video4linux"));
    // Only "video" followed by digits counts; the number is parsed so that the sort below is
    // numeric, putting video2 before video10, unlike the directory's name order.
    static const QRegularExpression nodeName(QStringLiteral("^video(\\d+)$"));

    QVector<int> numbers;
    const QStringList entries =
        classDir.entryList(QStringList() << QStringLiteral("video*"), QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = nodeName.match(entry);
        bool ok = false;
        const int number = match.hasMatch() ? match.captured(1).toInt(&ok) : -1;
        if (ok)
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());

    const bool withSimulated = SimulatedCamera::enabled();
    const int simulatedIndex = SimulatedCamera::index();

    QVector<Device> list;
    for (int number : numbers) {
        // The simulated microscope stands in for whatever real device has its index.
        if (withSimulated && number == simulatedIndex)
            continue;
        Device device;
        if (readDevice(classDir.filePath(QStringLiteral("video%1").arg(number)), number, device))
            list.append(device);
    }

    if (withSimulated) {
        Device device;
        device.index = simulatedIndex;
        device.devicePath = QStringLiteral("usb#%1#simulated").arg(SimulatedCamera::modelId().toLower());
        device.friendlyName = QStringLiteral("Simulated Microscope");
        device.simulated = true;
        // Inserting before the first higher index keeps the list ordered by index. With real
        // devices 0, 2 and 4 and a simulated index of 3, it goes before 4; when no index is
        // higher, it goes at the end.
        const auto at = std::find_if(list.begin(), list.end(),
                                     [&](const Device &d) { return d.index > simulatedIndex; });
        list.insert(at, device);
    }
    return list;
}

bool VideoDeviceList::readDevice(const QString &entry, int index, Device &device)
{
    QString name;
    // A device whose name cannot be read is left out.
    if (!readAttribute(entry + QStringLiteral("/name"), name))
        return false;

    device.index = index;
    // The node path is built from the sysfs number under the device root, not taken from sysfs.
    device.deviceNode = devRoot() + QStringLiteral("/video%1").arg(index);
    if (!canCapture(entry, device.deviceNode))
        return false;
    device.friendlyName = name;

    // canonicalFilePath resolves the class entry's symbolic link; the result stays the device path
    // when no USB identifiers are found above it.
    const QString sysfsPath = QFileInfo(entry).canonicalFilePath();
    device.devicePath = sysfsPath;

    // The USB device is the first folder above the interface that carries both identifiers.
    const QString top = QFileInfo(sysfsRoot()).canonicalFilePath();
    QString folder = QFileInfo(entry + QStringLiteral("/device")).canonicalFilePath();
    // The walk stays inside the sysfs root and stops at it. An empty path, from a missing device
    // link, skips the walk.
    while (!folder.isEmpty() && folder.startsWith(top) && folder != top) {
        QString vendor, product;
        if (readAttribute(folder + QStringLiteral("/idVendor"), vendor)
            && readAttribute(folder + QStringLiteral("/idProduct"), product)) {
            device.devicePath = QStringLiteral("usb#vid_%1&pid_%2#%3").arg(vendor, product, sysfsPath);
            break;
        }
        const QString parent = QFileInfo(folder).path();
        // At the file system root a folder is its own parent, so this ends the climb there.
        if (parent == folder)
            break;
        folder = parent;
    }
    return true;
}

bool VideoDeviceList::canCapture(const QString &entry, const QString &deviceNode)
{
    const DeviceFile file(deviceNode, O_RDONLY);
    quint32 caps = 0;
    if (file.fd >= 0 && queryCaps(file.fd, caps))
        return caps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE);

    // Without an answering node, sysfs alone decides: a driver's first node of a device
    // (index 0) is its capture node; further ones, such as a UVC camera's metadata node, are not.
    QString nodeIndex;
    // A missing index attribute counts as a capture node, so a node that cannot be opened is still
    // listed unless sysfs says it is not the first.
    return !readAttribute(entry + QStringLiteral("/index"), nodeIndex) || nodeIndex.toInt() == 0;
}

bool VideoDeviceList::frameSizes(const Device &device, SizeList &sizes)
{
    // The simulated device always succeeds, with the sizes from its environment or model.
    if (device.simulated) {
        for (const cv::Size &size : SimulatedCamera::offeredSizes())
            sizes.append(qMakePair(size.width, size.height));
        return true;
    }
    const FrameSizeQuery &query = settings().frameSizeQuery;
    // An installed query replaces the V4L2 enumeration for every real device.
    return query ? query(device.deviceNode, sizes) : queryV4l2FrameSizes(device.deviceNode, sizes);
}

bool VideoDeviceList::queryV4l2FrameSizes(const QString &deviceNode, SizeList &sizes)
{
    const DeviceFile file(deviceNode, O_RDWR);
    quint32 caps = 0;
    if (file.fd < 0 || !queryCaps(file.fd, caps))
        return false;
    // Single-planar is chosen unless the node offers only multi-planar capture.
    const quint32 type = (caps & V4L2_CAP_VIDEO_CAPTURE) || !(caps & V4L2_CAP_VIDEO_CAPTURE_MPLANE)
                             ? V4L2_BUF_TYPE_VIDEO_CAPTURE
                             : V4L2_BUF_TYPE_VIDEO_CAPTURE_MPLANE;

    bool anyFormat = false;
    // Formats are counted up from 0 until the driver refuses an index. Each format's discrete
    // sizes are appended to the caller's list, which is not cleared first, so a size offered under
    // two formats appears twice.
    for (quint32 f = 0;; ++f) {
        v4l2_fmtdesc format;
        std::memset(&format, 0, sizeof format);
        format.index = f;
        format.type = type;
        if (xioctl(file.fd, VIDIOC_ENUM_FMT, &format) == -1)
            break;
        anyFormat = true;
        for (quint32 s = 0;; ++s) {
            v4l2_frmsizeenum size;
            std::memset(&size, 0, sizeof size);
            size.index = s;
            size.pixel_format = format.pixelformat;
            // Stepwise and continuous ranges name no sizes of their own.
            if (xioctl(file.fd, VIDIOC_ENUM_FRAMESIZES, &size) == -1 || size.type != V4L2_FRMSIZE_TYPE_DISCRETE)
                break;
            sizes.append(qMakePair(int(size.discrete.width), int(size.discrete.height)));
        }
    }
    // True once any format was found, even if none of its sizes are discrete and nothing was
    // appended.
    return anyFormat;
}
