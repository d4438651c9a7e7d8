/*
 * Checks each listed picture from the application's resources, after initResources and with the
 * working directory moved to an empty folder. The data table gives each resource path with its
 * expected pixel size, and the test loads it as PNG and compares that size. A picture also fails
 * if no more than one row's worth of its pixels has any opacity.
 */
#include "startup.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picture_data();
    void picture();

private:
    QTemporaryDir m_emptyDir;
};

void TestResources::initTestCase()
{
    initResources();
    // Nothing beside the working directory to fall back on.
    QVERIFY(m_emptyDir.isValid());
    // A relative path that only worked next to the program now finds nothing, so every row must be
    // served by the resource system.
    QVERIFY(QDir::setCurrent(m_emptyDir.path()));
}

void TestResources::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    // Each row holds a resource path and the width and height it must load at; the path also names
    // the test row.
    const struct { const char *path; int w, h; } table[] = {
        {":/new/res/tessik.png", 400, 320},
        {":/new/res/microscope.png", 703, 703},
        {":/new/res/32/camera.png", 128, 128},
        {":/new/res/32/video-camera.png", 32, 32},
        {":/new/res/32/video-camera1.png", 32, 32},
        {":/new/res/32/fullscreen.png", 32, 32},
        {":/new/res/32/time.png", 128, 128},
        {":/new/res/32/save.png", 128, 128},
        {":/new/res/32/file_copy.png", 128, 128},
        {":/new/res/32/restore.png", 128, 128},
        {":/new/res/32/back.png", 128, 128},
        {":/new/res/32/forward.png", 128, 128},
        {":/new/res/32/undo.png", 128, 128},
        {":/new/res/32/redo.png", 128, 128},
        {":/new/res/32/pencil.png", 128, 128},
        {":/images/text.png", 64, 64},
        {":/new/res/32/kruler.png", 128, 128},
        {":/new/res/32/kruler2.png", 128, 128},
        {":/images/linepointer.png", 27, 27},
        {":/images/arrow.png", 24, 24},
        {":/images/curve.png", 24, 24},
        {":/images/rect.png", 27, 27},
        {":/images/ruler.png", 24, 24},
        {":/images/lines.png", 24, 24},
        {":/images/halfcircle.png", 24, 24},
        {":/images/circle.png", 24, 24},
        {":/images/angle.png", 24, 24},
        {":/images/text_size.png", 24, 23},
        {":/images/solid_style_pen.png", 128, 128},
        {":/images/dash_style_pen.png", 128, 128},
        {":/images/dot_style_pen.png", 128, 128},
        {":/images/dash_dot_style_pen.png", 128, 128},
        {":/images/dash_dot_dot_style_pen.png", 128, 128},
    };
    for (const auto &row : table)
        QTest::newRow(row.path) << QString(row.path) << QSize(row.w, row.h);
}

void TestResources::picture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    QImageReader reader(path);
    // The reader settles the format from the data itself, so a picture saved in another format
    // under a .png name fails here.
    QCOMPARE(reader.format(), QByteArray("png"));
    const QPixmap pixmap(path);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), size);
    // Not a blank canvas.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    // The image must have more non-transparent pixels than its width; for 24 by 24 that means at
    // least 25, more than one full row.
    QVERIFY(painted > image.width());
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
