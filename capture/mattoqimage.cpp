#include "mattoqimage.h"

#include "framepool.h"

#include <QDebug>
#include <QVector>

#include <opencv2/imgproc.hpp>

namespace {

const QVector<QRgb> &greyTable()
{
    static const QVector<QRgb> table = [] {
        QVector<QRgb> t(256);
        for (int i = 0; i < 256; ++i)
            t[i] = qRgba(i, i, i, 255);
        return t;
    }();
    return table;
}

// The display format of mat, or Format_Invalid (logged) for a frame of another kind.
QImage::Format displayFormat(const cv::Mat &mat)
{
    if (mat.depth() == CV_8U && mat.channels() == 1)
        return QImage::Format_Indexed8;
    if (mat.depth() == CV_8U && mat.channels() == 3)
        return QImage::Format_RGB888;
    qDebug() << "ERROR: IplImage could not be converted to QImage.";
    return QImage::Format_Invalid;
}

QImage filledFrom(const cv::Mat &mat, QImage image)
{
    if (mat.empty() || image.isNull())
        return image;
    if (image.format() == QImage::Format_Indexed8) {
        image.setColorTable(greyTable());
        for (int y = 0; y < mat.rows; ++y)
            memcpy(image.scanLine(y), mat.ptr(y), size_t(mat.cols));
    } else {
        // One pass: swap blue and red while copying straight into the image's own memory,
        // using each side's row stride (neither a Mat nor a QImage row needs to be packed).
        cv::Mat target(mat.rows, mat.cols, CV_8UC3, image.bits(), size_t(image.bytesPerLine()));
        cv::cvtColor(mat, target, cv::COLOR_BGR2RGB);
    }
    return image;
}

} // namespace

QImage MatToQImage(const cv::Mat &mat)
{
    const QImage::Format format = displayFormat(mat);
    if (format == QImage::Format_Invalid)
        return QImage();
    return filledFrom(mat, QImage(mat.cols, mat.rows, format));
}

QImage MatToQImage(const cv::Mat &mat, FramePool &memory)
{
    const QImage::Format format = displayFormat(mat);
    if (format == QImage::Format_Invalid)
        return QImage();
    return filledFrom(mat, memory.image(mat.cols, mat.rows, format));
}
