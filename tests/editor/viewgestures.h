#ifndef VIEWGESTURES_H
#define VIEWGESTURES_H

// Mouse gestures on a graphics view's viewport, as a user makes them: press, moves with the
// button held (or none, hovering), release.  QTest::mouseMove does not carry a held button, so
// the moves are sent as mouse-move events with the buttons in buttons().  Positions are scene
// positions; the view maps them to its viewport.

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPointF>
#include <QVector>
#include <QtTest>

namespace editortest {

inline QPoint viewportPoint(QGraphicsView *view, const QPointF &scenePos)
{
    return view->mapFromScene(scenePos);
}

inline void pressAt(QGraphicsView *view, const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(view->viewport(), button, Qt::NoModifier, viewportPoint(view, scenePos));
}

// A move with the given buttons held; none is hovering.
inline void moveTo(QGraphicsView *view, const QPointF &scenePos, Qt::MouseButtons held = Qt::LeftButton)
{
    const QPoint at = viewportPoint(view, scenePos);
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
}

inline void releaseAt(QGraphicsView *view, const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(view->viewport(), button, Qt::NoModifier, viewportPoint(view, scenePos));
}

inline void clickAt(QGraphicsView *view, const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton)
{
    pressAt(view, scenePos, button);
    releaseAt(view, scenePos, button);
}

// Press, a move through each point of via and on to the end with the button held, release.
inline void drag(QGraphicsView *view, const QPointF &from, const QVector<QPointF> &via, const QPointF &to,
                 Qt::MouseButton button = Qt::LeftButton)
{
    pressAt(view, from, button);
    for (const QPointF &p : via)
        moveTo(view, p, button);
    moveTo(view, to, button);
    releaseAt(view, to, button);
}

// A drag straight to the end in even steps; quarters fall on exact positions.
inline void drag(QGraphicsView *view, const QPointF &from, const QPointF &to, int steps = 4)
{
    QVector<QPointF> via;
    for (int i = 1; i < steps; ++i)
        via << from + (to - from) * (qreal(i) / steps);
    drag(view, from, via, to);
}

// The scene position that the view reports for a press at scenePos, after rounding to its pixel.
inline QPointF reported(QGraphicsView *view, const QPointF &scenePos)
{
    return view->mapToScene(viewportPoint(view, scenePos));
}

} // namespace editortest

#endif // VIEWGESTURES_H
