#ifndef VIDEODEVICELIST_H
#define VIDEODEVICELIST_H

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

// The video-input devices of this machine, read from sysfs (/sys/class/video4linux) and V4L2.
// A device's index is the N of /dev/videoN, the number under which OpenCV's V4L2 back end
// opens it, so an index found here is the one the capture thread opens.  When the simulated
// microscope is switched on it is listed too, under its own index.
class VideoDeviceList
{
public:
    using SizeList = QList<QPair<int, int>>;
    // Appends the discrete frame sizes of the device node to the list; false when they cannot
    // be read.
    using FrameSizeQuery = std::function<bool(const QString &deviceNode, SizeList &sizes)>;

    struct Device
    {
        int index = -1;
        // "usb#vid_xxxx&pid_xxxx#" and the sysfs path; the sysfs path alone when the device
        // has no USB parent.
        QString devicePath;
        QString friendlyName;
        QString description;
        // The /dev node, empty for the simulated microscope.
        QString deviceNode;
        bool simulated = false;
    };

    // The capture devices in the order of their index.
    static QVector<Device> devices();
    // Appends the device's frame sizes (every pixel format's discrete sizes, in the driver's
    // order, duplicates kept); false when they cannot be read.
    static bool frameSizes(const Device &device, SizeList &sizes);

    // Where sysfs and the device nodes are: "/sys" and "/dev" unless set; an empty text
    // restores the default.
    static void setSysfsRoot(const QString &root);
    static QString sysfsRoot();
    static void setDevRoot(const QString &root);
    static QString devRoot();
    // Replaces the V4L2 frame-size query; an empty function restores it.
    static void setFrameSizeQuery(const FrameSizeQuery &query);

    static bool queryV4l2FrameSizes(const QString &deviceNode, SizeList &sizes);

private:
    static bool readDevice(const QString &entry, int index, Device &device);
    static bool canCapture(const QString &entry, const QString &deviceNode);
};

#endif // VIDEODEVICELIST_H
