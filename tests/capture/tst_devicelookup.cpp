/*
 * Builds a small kernel-style sysfs tree in a temporary folder, points VideoDeviceList at it, and
 * checks what the camera lookups (findDeviceIndex, findMicroscopeDevice, isDevicePresent,
 * listDeviceResolutions, probeResolution and VideoDeviceList::devices) report for it. Each test
 * makes its own SysfsFixture, adds nodes, then calls use(), and cleanup clears both roots and the
 * frame-size query afterwards. The fixture's dev folder holds no device files. Frame sizes
 * therefore reach the tests only through a query set with setFrameSizeQuery, or through a
 * simulated camera from SimCameraEnv, which init switches off before every test.
 */
#include "devicelookup.h"
#include "simcamera.h"
#include "videodevicelist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

using SizeList = QList<QPair<int, int>>;

// A small sysfs tree shaped like the kernel's: class/video4linux/videoN links to the node's
// folder under its USB interface, whose parent (the USB device) holds idVendor and idProduct.
// The device folder is empty, so no node answers an ioctl.
class SysfsFixture
{
public:
    SysfsFixture()
    {
        // Both folders exist before any node is added, so a fixture with no nodes, as in
        // noDeviceAttached, is an empty tree rather than a missing one.
        QDir(root()).mkpath(QStringLiteral("class/video4linux"));
        QDir(root()).mkpath(QStringLiteral("dev"));
        // The root hub carries identifiers too; the nearest USB device must win.
        write(QStringLiteral("%1/idVendor").arg(hub()), "1d6b\n");
        write(QStringLiteral("%1/idProduct").arg(hub()), "0002\n");
    }

    // The tree lives in the QTemporaryDir below, which removes it when the fixture goes out of
    // scope at the end of each test.
    QString root() const { return dir.path(); }
    QString devRoot() const { return dir.path() + QStringLiteral("/dev"); }

    // The roots are static and outlive the fixture; cleanup resets them so that no test reads
    // another test's removed tree.
    void use() const
    {
        VideoDeviceList::setSysfsRoot(root());
        VideoDeviceList::setDevRoot(devRoot());
    }

    // Video node N of the USB device on port `port`; nodeIndex 1 is a UVC metadata node.
    // An empty name leaves the name attribute out, so the entry cannot be read.
    void addUsbNode(int n, const QByteArray &name, const QByteArray &vid, const QByteArray &pid, int port,
                    int nodeIndex = 0)
    {
        // For port 2 the device folder is <hub>/1-2 and the interface is 1-2:1.0, so node 2 ends
        // up at <hub>/1-2/1-2:1.0/video4linux/video2. Two nodes on one port share this folder, and
        // their id files are simply rewritten.
        const QString usbDevice = QStringLiteral("%1/1-%2").arg(hub()).arg(port);
        const QString interface = QStringLiteral("1-%1:1.0").arg(port);
        write(usbDevice + QStringLiteral("/idVendor"), vid + '\n');
        write(usbDevice + QStringLiteral("/idProduct"), pid + '\n');
        addNode(n, usbDevice + QLatin1Char('/') + interface, interface, name, nodeIndex);
    }

    // A node without a USB parent, like a virtual test driver's.
    void addPlatformNode(int n, const QByteArray &name)
    {
        addNode(n, root() + QStringLiteral("/devices/platform/vivid.0"), QStringLiteral("vivid.0"), name, 0);
    }

private:
    QString hub() const { return root() + QStringLiteral("/devices/pci0000:00/0000:00:14.0/usb1"); }

    void addNode(int n, const QString &parent, const QString &parentName, const QByteArray &name, int nodeIndex)
    {
        const QString node = QStringLiteral("%1/video4linux/video%2").arg(parent).arg(n);
        QVERIFY(QDir().mkpath(node));
        if (!name.isEmpty())
            write(node + QStringLiteral("/name"), name + '\n');
        // The index is always written, and the tests expect every lookup to pass over nodes with
        // index 1.
        write(node + QStringLiteral("/index"), QByteArray::number(nodeIndex) + '\n');
        // The link is resolved from the node folder <parent>/video4linux/videoN. Three steps up
        // plus parentName lead back to <parent>, so device points at the interface (or vivid.0)
        // folder that holds the node.
        link(QStringLiteral("../../../%1").arg(parentName), node + QStringLiteral("/device"));
        const QString entry = QStringLiteral("%1/class/video4linux/video%2").arg(root()).arg(n);
        // node.mid(root().size()) keeps the leading slash. For node 2 the entry
        // class/video4linux/video2 therefore links to ../../devices/.../video4linux/video2, which
        // resolves from class/video4linux back under root.
        link(QStringLiteral("../..") + node.mid(root().size()), entry);
    }

    static void write(const QString &path, const QByteArray &content)
    {
        // Parent folders are made first because QFile does not create them. Truncate lets a second
        // node on the same port rewrite the id files.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static void link(const QString &target, const QString &linkPath)
    {
        // symlink returns 0 on success. Adding the same node number twice fails here because the
        // link already exists.
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(linkPath).constData()), 0);
    }

    QTemporaryDir dir;
};

} // namespace

class TestDeviceLookup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findDeviceIndexMatching_data();
    void findDeviceIndexMatching();
    void lowerCaseIdentifierInPath();
    void microscopeOrder_data();
    void microscopeOrder();
    void resolutionsThroughSeam();
    void resolutionsUnreadable();
    void simulatedCameraListed();
    void probeResolution();
    void noDeviceAttached();
};

// Each test starts without a simulated camera, so lookups read only the fixture;
// simulatedCameraListed and probeResolution turn one on with a SimCameraEnv.
void TestDeviceLookup::init()
{
    SimCameraEnv::disable();
}

// Resetting the query matters: resolutionsThroughSeam's query captures a local list by reference,
// and that reference would dangle if a later test called the query.
void TestDeviceLookup::cleanup()
{
    VideoDeviceList::setSysfsRoot(QString());
    VideoDeviceList::setDevRoot(QString());
    VideoDeviceList::setFrameSizeQuery(VideoDeviceList::FrameSizeQuery());
}

// expected is the node number N of videoN, or -1 when nothing matches.
void TestDeviceLookup::findDeviceIndexMatching_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<int>("expected");

    // The id has the form VID_xxxx&PID_yyyy in upper case. Vendor 0c45 and product 62c0 on port 2
    // match node 2, whose capture node comes before its metadata node 3.
    QTest::newRow("id in path") << QByteArray() << QByteArray("VID_0C45&PID_62C0") << 2;
    QTest::newRow("id itself is not upper-cased") << QByteArray() << QByteArray("vid_0c45&pid_62c0") << -1;
    QTest::newRow("built-in camera by id") << QByteArray() << QByteArray("VID_04F2&PID_B6D9") << 0;
    // Device names are upper-cased before the search text is matched against them. So INTEGRATED
    // matches node 0's "Integrated Camera: Integrated C" while Integrated does not.
    QTest::newRow("name upper-cased") << QByteArray("INTEGRATED") << QByteArray() << 0;
    QTest::newRow("name taken as given") << QByteArray("Integrated") << QByteArray() << -1;
    QTest::newRow("None never matches") << QByteArray("None") << QByteArray() << -1;
    // Node 0 matches the name and node 2 matches the id; the lower node is returned.
    QTest::newRow("name or id, first device wins") << QByteArray("INTEGRATED") << QByteArray("VID_0C45&PID_62C0") << 0;
    QTest::newRow("node without USB parent by name") << QByteArray("VIVID") << QByteArray() << 10;
    // Nodes are scanned by number, so node 2 comes before node 10, even though video10 sorts
    // before video2 as text.
    QTest::newRow("numeric node order") << QByteArray("VIVID") << QByteArray("VID_0C45&PID_62C0") << 2;
    QTest::newRow("empty name and id") << QByteArray("") << QByteArray("") << -1;
    QTest::newRow("metadata node is no camera") << QByteArray() << QByteArray("VID_1234&PID_0001") << -1;
    QTest::newRow("metadata node by name") << QByteArray("META ONLY") << QByteArray() << -1;
    // Node 6 has matching ids but no name file, so it is skipped rather than returned.
    QTest::newRow("unreadable entry skipped") << QByteArray() << QByteArray("VID_0603&PID_8612") << -1;
}

void TestDeviceLookup::findDeviceIndexMatching()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, id);
    QFETCH(int, expected);

    SysfsFixture fixture;
    // Ports 5 and 2 each get a capture node and a metadata node. Node 4 is absent, node 5 is
    // metadata only, node 6 lacks a name and node 10 has no USB parent.
    fixture.addUsbNode(0, "Integrated Camera: Integrated C", "04f2", "b6d9", 5);
    fixture.addUsbNode(1, "Integrated Camera: Integrated C", "04f2", "b6d9", 5, 1);
    fixture.addUsbNode(2, "USB Microscope", "0c45", "62c0", 2);
    fixture.addUsbNode(3, "USB Microscope", "0c45", "62c0", 2, 1);
    fixture.addUsbNode(5, "Meta only", "1234", "0001", 3, 1);
    fixture.addUsbNode(6, QByteArray(), "0603", "8612", 4);
    fixture.addPlatformNode(10, "vivid-000-vid-cap");
    fixture.use();

    QCOMPARE(findDeviceIndex(name.constData(), id.constData()), expected);
}

void TestDeviceLookup::lowerCaseIdentifierInPath()
{
    SysfsFixture fixture;
    fixture.addUsbNode(0, "Integrated Camera", "04f2", "b6d9", 5);
    fixture.addUsbNode(1, "Integrated Camera", "04f2", "b6d9", 5, 1);
    fixture.addUsbNode(2, "USB Microscope", "0c45", "62c0", 2);
    fixture.use();

    // The id files hold lower-case hex, so 0x0C45 and 0x62C0 must match 0c45 and 62c0.
    QVERIFY(isDevicePresent(0x0C45, 0x62C0));
    QVERIFY(!isDevicePresent(0x0C45, 0x6366));
    QCOMPARE(findMicroscopeDevice("None"), 2);
}

void TestDeviceLookup::microscopeOrder_data()
{
    QTest::addColumn<bool>("newerFirst");
    QTest::newRow("6366 first") << true;
    QTest::newRow("62c0 first") << false;
}

// In both rows the node carrying product 6366 is expected, whether it is node 0 or node 4.
void TestDeviceLookup::microscopeOrder()
{
    QFETCH(bool, newerFirst);

    SysfsFixture fixture;
    fixture.addUsbNode(0, "Microscope A", "0c45", newerFirst ? "6366" : "62c0", 1);
    fixture.addUsbNode(4, "Microscope B", "0c45", newerFirst ? "62c0" : "6366", 2);
    fixture.use();

    QCOMPARE(findMicroscopeDevice("None"), newerFirst ? 0 : 4);
}

void TestDeviceLookup::resolutionsThroughSeam()
{
    SysfsFixture fixture;
    fixture.addUsbNode(0, "Integrated Camera", "04f2", "b6d9", 5);
    fixture.addUsbNode(2, "USB Microscope", "0c45", "62c0", 2);
    fixture.use();

    QStringList asked;
    VideoDeviceList::setFrameSizeQuery([&](const QString &node, SizeList &sizes) {
        asked << node;
        sizes << qMakePair(640, 480) << qMakePair(640, 480) << qMakePair(1280, 1024);
        return true;
    });

    // The list starts non-empty. Sizes are appended after (1, 1), and the duplicate 640 x 480 is
    // kept just as the query gave it.
    SizeList list{qMakePair(1, 1)};
    QVERIFY(listDeviceResolutions(0x0C45, 0x62C0, list));
    QCOMPARE(list, (SizeList{qMakePair(1, 1), qMakePair(640, 480), qMakePair(640, 480), qMakePair(1280, 1024)}));
    QCOMPARE(asked, QStringList{fixture.devRoot() + QStringLiteral("/video2")});

    SizeList untouched;
    // With no such device the call fails before asking the query, so asked keeps its one entry and
    // the list stays empty.
    QVERIFY(!listDeviceResolutions(0x0C45, 0x6366, untouched));
    QVERIFY(untouched.isEmpty());
    QCOMPARE(asked.size(), 1);
}

void TestDeviceLookup::resolutionsUnreadable()
{
    SysfsFixture fixture;
    fixture.addUsbNode(0, "USB Microscope", "0c45", "62c0", 2);
    fixture.use();

    // The real query: the fixture has no node to ask.
    SizeList list{qMakePair(320, 240)};
    // Success only says the device was found; the list keeps its one prior entry.
    QVERIFY(listDeviceResolutions(0x0C45, 0x62C0, list));
    QCOMPARE(list, SizeList{qMakePair(320, 240)});

    // A query that fails part way leaves nothing behind either.
    VideoDeviceList::setFrameSizeQuery([](const QString &, SizeList &sizes) {
        sizes << qMakePair(640, 480);
        return false;
    });
    // The 640 x 480 that the failing query appended is not kept.
    QVERIFY(listDeviceResolutions(0x0C45, 0x62C0, list));
    QCOMPARE(list, SizeList{qMakePair(320, 240)});
}

void TestDeviceLookup::simulatedCameraListed()
{
    SysfsFixture fixture;
    fixture.addUsbNode(0, "Integrated Camera", "04f2", "b6d9", 5);
    fixture.addUsbNode(2, "Real Microscope", "0c45", "6366", 2);
    fixture.addUsbNode(3, "Other Camera", "046d", "0825", 3);
    fixture.use();
    // Any call to the query fails the test, since the sizes must come from the simulated camera.
    VideoDeviceList::setFrameSizeQuery([](const QString &, SizeList &) {
        QTest::qFail("the simulated camera's sizes are its own", __FILE__, __LINE__);
        return false;
    });

    // The last argument is the real microscope's node number. The simulated entry is expected to
    // take that slot, listed second among nodes 0, 2 and 3.
    SimCameraEnv sim("pattern", "VID_0C45&PID_62C0", "640x480,1280x1024", 2);

    const QVector<VideoDeviceList::Device> devices = VideoDeviceList::devices();
    QCOMPARE(devices.size(), 3);
    QCOMPARE(devices[1].index, 2);
    QCOMPARE(devices[1].devicePath, QStringLiteral("usb#vid_0c45&pid_62c0#simulated"));
    QCOMPARE(devices[1].friendlyName, QStringLiteral("Simulated Microscope"));
    QCOMPARE(devices[2].index, 3);

    // The real device under the same index is left out.
    QVERIFY(!isDevicePresent(0x0C45, 0x6366));
    QVERIFY(isDevicePresent(0x0C45, 0x62C0));
    QCOMPARE(findMicroscopeDevice("None"), 2);
    SizeList list;
    QVERIFY(listDeviceResolutions(0x0C45, 0x62C0, list));
    QCOMPARE(list, (SizeList{qMakePair(640, 480), qMakePair(1280, 1024)}));
}

void TestDeviceLookup::probeResolution()
{
    SysfsFixture fixture;
    fixture.use();
    SimCameraEnv sim("pattern", "", "640x480");

    // The leading :: picks the free function over the test slot of the same name. Only 640 x 480
    // is offered, so 1280 x 1024 fails.
    QVERIFY(!::probeResolution(0, 1280, 1024));
    QVERIFY(::probeResolution(0, 640, 480));
    QVERIFY(!::probeResolution(-1, 640, 480));
}

void TestDeviceLookup::noDeviceAttached()
{
    SysfsFixture fixture;
    fixture.use();

    const char *const ids[] = {"VID_0C45&PID_6366", "VID_0C45&PID_62C0", "VID_735F&PID_2205",
                               "VID_0C45&PID_6368", "VID_0603&PID_8612"};
    for (const char *id : ids)
        QCOMPARE(findDeviceIndex("None", id), -1);
    QCOMPARE(findMicroscopeDevice("None"), -1);
    QVERIFY(!isDevicePresent(0x0C45, 0x6366));
    SizeList list;
    QVERIFY(!listDeviceResolutions(0x0C45, 0x62C0, list));
    QVERIFY(list.isEmpty());
    QVERIFY(!::probeResolution(findMicroscopeDevice("None"), 1280, 1024));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestDeviceLookup)
#include "tst_devicelookup.moc"
