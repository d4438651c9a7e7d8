/*
 * Checks MatToQImage on OpenCV matrices. 8-bit three-channel BGR data becomes Format_RGB888 with
 * red and blue swapped, 8-bit grey becomes Format_Indexed8 with a grey colour table, and other
 * depths or channel counts give a null image plus an error log line. Further tests check that the
 * result owns its pixels and that views with padded rows convert. They also check that images
 * drawn from a FramePool reuse only memory that no QImage still holds.
 */
#include "logcapture.h"
#include "framepool.h"
#include "mattoqimage.h"

#include <QTest>

class TestMatToQImage : public QObject
{
    Q_OBJECT

private slots:
    void colourSwapsByteOrder_data();
    void colourSwapsByteOrder();
    void greyUsesColourTable();
    void unsupportedFormats_data();
    void unsupportedFormats();
    void resultIsIndependentOfSource();
    void stridedSourceConverts();
    void reusesOnlyAnImageNobodyElseHolds();
};

void TestMatToQImage::colourSwapsByteOrder_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("640x480") << 640 << 480;
    // Widths of 641 and 3 give rows of 1923 and 9 bytes, which QImage pads to 1924 and 12, so
    // image rows and matrix rows differ in length.
    QTest::newRow("641 wide") << 641 << 3;
    QTest::newRow("odd 3x5") << 3 << 5;
    QTest::newRow("1 pixel") << 1 << 1;
}

void TestMatToQImage::colourSwapsByteOrder()
{
    QFETCH(int, width);
    QFETCH(int, height);
    cv::Mat mat(height, width, CV_8UC3);
    cv::randu(mat, 0, 256);
    mat.at<cv::Vec3b>(0, 0) = cv::Vec3b(10, 20, 30); // blue, green, red

    const QImage image = MatToQImage(mat);
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.size(), QSize(width, height));
    QCOMPARE(image.pixel(0, 0), qRgb(30, 20, 10));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const cv::Vec3b bgr = mat.at<cv::Vec3b>(y, x);
            QCOMPARE(image.pixel(x, y), qRgb(bgr[2], bgr[1], bgr[0]));
        }
}

void TestMatToQImage::greyUsesColourTable()
{
    cv::Mat mat(3, 5, CV_8UC1, cv::Scalar(0));
    mat.at<uchar>(1, 2) = 200;
    mat.at<uchar>(2, 4) = 255;
    const QImage image = MatToQImage(mat);
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.colorCount(), 256);
    // Entry i of the table is the opaque grey (i, i, i), so a pixel read gives the stored byte in
    // all three channels.
    QCOMPARE(image.color(17), qRgba(17, 17, 17, 255));
    QCOMPARE(image.pixel(2, 1), qRgb(200, 200, 200));
    QCOMPARE(image.pixel(4, 2), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
}

void TestMatToQImage::unsupportedFormats_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("16-bit") << int(CV_16UC3);
    QTest::newRow("16-bit grey") << int(CV_16UC1);
    QTest::newRow("four channels") << int(CV_8UC4);
    QTest::newRow("two channels") << int(CV_8UC2);
    QTest::newRow("float") << int(CV_32FC3);
}

void TestMatToQImage::unsupportedFormats()
{
    QFETCH(int, type);
    LogCapture log;
    const QImage image = MatToQImage(cv::Mat(4, 4, type, cv::Scalar::all(1)));
    QVERIFY(image.isNull());
    QCOMPARE(log.messages(), QStringList{"ERROR: IplImage could not be converted to QImage."});
}

void TestMatToQImage::resultIsIndependentOfSource()
{
    cv::Mat mat(4, 4, CV_8UC3, cv::Scalar(1, 2, 3));
    const QImage image = MatToQImage(mat);
    mat.setTo(cv::Scalar(200, 200, 200));
    mat.release();
    // Scalar(1, 2, 3) is blue 1, green 2, red 3. The pixel survives the source being overwritten
    // and released, so the image holds its own copy.
    QCOMPARE(image.pixel(3, 3), qRgb(3, 2, 1));
}

void TestMatToQImage::stridedSourceConverts()
{
    // A view into a larger frame has rows longer than its width: the stride must be honoured.
    cv::Mat big(10, 20, CV_8UC3);
    cv::randu(big, 0, 256);
    // The 7 x 5 view at (3, 2) has a step of 60 bytes, the big frame's row, while its own pixels
    // fill only 21.
    const cv::Mat view = big(cv::Rect(3, 2, 7, 5));
    const QImage image = MatToQImage(view);
    QCOMPARE(image.size(), QSize(7, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const cv::Vec3b bgr = view.at<cv::Vec3b>(y, x);
            QCOMPARE(image.pixel(x, y), qRgb(bgr[2], bgr[1], bgr[0]));
        }
    cv::Mat greyBig(6, 9, CV_8UC1);
    cv::randu(greyBig, 0, 256);
    // The same holds for grey: a step of 9 bytes for rows of 5.
    const cv::Mat greyView = greyBig(cv::Rect(1, 1, 5, 4));
    const QImage grey = MatToQImage(greyView);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            QCOMPARE(qRed(grey.pixel(x, y)), int(greyView.at<uchar>(y, x)));
}

void TestMatToQImage::reusesOnlyAnImageNobodyElseHolds()
{
    const cv::Mat first(4, 3, CV_8UC3, cv::Scalar(1, 2, 3));
    const cv::Mat second(4, 3, CV_8UC3, cv::Scalar(4, 5, 6));
    QImage image;
    {
        const std::shared_ptr<FramePool> memory = FramePool::create(2);
        image = MatToQImage(first, memory.get());
        const uchar *letGo = image.constBits();
        // Dropping the only QImage on that memory is what lets the pool hand it out again.
        image = QImage();
        image = MatToQImage(second, memory.get());
        QCOMPARE(image.constBits(), letGo); // the memory of the image let go carries the next
        QCOMPARE(image.format(), QImage::Format_RGB888);
        QCOMPARE(image.pixel(2, 3), qRgb(6, 5, 4));

        // Still held: never written into.
        const QImage next = MatToQImage(first, memory.get());
        // image still holds the reused memory, so the next conversion must get other memory and
        // leave image's pixels as they were.
        QVERIFY(next.constBits() != image.constBits());
        QCOMPARE(next.pixel(2, 3), qRgb(3, 2, 1));
        QCOMPARE(image.pixel(2, 3), qRgb(6, 5, 4));

        const QImage grey = MatToQImage(cv::Mat(4, 3, CV_8UC1, cv::Scalar(200)), memory.get());
        QCOMPARE(grey.format(), QImage::Format_Indexed8);
        QCOMPARE(grey.pixel(2, 3), qRgb(200, 200, 200));
        QVERIFY(MatToQImage(cv::Mat(4, 4, CV_16UC3), memory.get()).isNull());
    }
    // The image outlives the pool that gave its memory.
    QCOMPARE(image.pixel(0, 0), qRgb(6, 5, 4));
}

QTEST_GUILESS_MAIN(TestMatToQImage)
#include "tst_mattoqimage.moc"
