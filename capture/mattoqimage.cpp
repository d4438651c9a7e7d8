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

} // namespace

QImage MatToQImage(const cv::Mat &mat, FramePool *memory)
{
    QImage::Format format;
    if (mat.depth() == CV_8U && mat.channels() == 1) {
        format = QImage::Format_Indexed8;
    } else if (mat.depth() == CV_8U && mat.channels() == 3) {
        format = QImage::Format_RGB888;
    } else {
        qDebug() << "ERROR: IplImage could not be converted to QImage.";
        return QImage();
    }
    QImage image = memory ? memory->image(mat.cols, mat.rows, format) : QImage(mat.cols, mat.rows, format);
    if (mat.empty() || image.isNull())
        return image;
    if (format == QImage::Format_Indexed8) {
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
