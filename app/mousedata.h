#ifndef MOUSEDATA_H
#define MOUSEDATA_H

#include <QRect>

// What the live-view label reports about the mouse: the last finished rubber band and
// which button release is being reported.
struct MouseData
{
    QRect selectionBox;              // as dragged, not normalised
    bool leftButtonRelease = false;
    bool rightButtonRelease = false;
};

#endif // MOUSEDATA_H
