#ifndef VIEWGESTURES_H
#define VIEWGESTURES_H

// Mouse gestures on a graphics view's viewport, as a user makes them: press, moves with the
// button held, release.  QTest::mouseMove does not carry a held button, so the moves are sent
// as mouse-move events with the button in buttons().  Positions are scene positions; the view
// maps them to its viewport.

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPointF>
#include <QVector>
#include <QtTest>

inline QPoint viewportPoint(QGraphicsView *view, const QPointF &scenePos)
{
    return view->mapFromScene(scenePos);
}

inline void pressAt(QGraphicsView *view, const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(view->viewport(), button, Qt::NoModifier, viewportPoint(view, scenePos));
}

inline void moveWithButton(QGraphicsView *view, const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent move(QEvent::MouseMove, viewportPoint(view, scenePos), Qt::NoButton, button, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
}

inline void releaseAt(QGraphicsView *view, const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(view->viewport(), button, Qt::NoModifier, viewportPoint(view, scenePos));
}

inline void drag(QGraphicsView *view, const QPointF &from, const QVector<QPointF> &via, const QPointF &to,
                 Qt::MouseButton button = Qt::LeftButton)
{
    pressAt(view, from, button);
    for (const QPointF &p : via)
        moveWithButton(view, p, button);
    moveWithButton(view, to, button);
    releaseAt(view, to, button);
}

inline void drag(QGraphicsView *view, const QPointF &from, const QPointF &to)
{
    drag(view, from, {}, to);
}

inline void clickAt(QGraphicsView *view, const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton)
{
    pressAt(view, scenePos, button);
    releaseAt(view, scenePos, button);
}

// The scene position that the view reports for a press at scenePos, after rounding to its pixel.
inline QPointF reported(QGraphicsView *view, const QPointF &scenePos)
{
    return view->mapToScene(viewportPoint(view, scenePos));
}

#endif // VIEWGESTURES_H
