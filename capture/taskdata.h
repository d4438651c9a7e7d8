#ifndef TASKDATA_H
#define TASKDATA_H

#include <QMetaType>
#include <QRect>

#include <opencv2/core/types.hpp>

// A request to set or reset the processing thread's region of interest.
struct TaskData
{
    QRect selectionBox;
    bool setROIFlag = false;
    bool resetROIFlag = false;
};

Q_DECLARE_METATYPE(TaskData)

// The region as OpenCV wants it: QRect's inclusive right and bottom become a width and height.
inline cv::Rect toCvRect(const QRect &box)
{
    return cv::Rect(box.left(), box.top(), box.right() - box.left() + 1, box.bottom() - box.top() + 1);
}

#endif // TASKDATA_H
