#ifndef DIAGRAMSCENE_H
#define DIAGRAMSCENE_H

#include "diagramitem.h"

#include <QGraphicsScene>
#include <QPointF>

#include <memory>

class AddCommand;
class DiagramTextItem;
class MeasureTool;
class MeasureTool_Angle;
class MeasureTool_Circle;
class MeasureTool_HalfCircle;
class MeasureTool_Line;
class MeasureTool_PolyLine;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QGraphicsSceneMouseEvent;
class QPainterPath;
class QUndoStack;
struct ItemStyle;
struct PictureInfo;

// The drawing surface of one editor window.  The picture is its bottom-most item; the mode
// decides what a left-button gesture makes of it: arrows, lines, free-hand curves, rectangles and
// notes directly, measurements through the measure tools, and the calibration line.  Every
// finished annotation goes onto the editor's undo stack.
class DiagramScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum Mode {
        DrawArrow = 0,
        DrawLine = 1,
        DrawFreehand = 2,
        DrawRectangle = 3,
        InsertNote = 4,
        SelectItems = 5,
        MeasureAnyAngleLine = 10,
        MeasureContinuousLine = 11,
        MeasureDiameterCircle = 12,
        MeasureRadiusCircle = 13,
        MeasureThreePointAngle = 14,
        Calibrate = 20
    };
    Q_ENUM(Mode)

    DiagramScene(ItemStyle *drawStyle, ItemStyle *noteStyle, ItemStyle *measureStyle, QObject *parent,
                 QUndoStack *undoStack);
    ~DiagramScene() override;

    Mode currentMode() const { return mode; }

    // Deletes every measure tool and forgets the current one.  Ends a continuous-line chain.
    void clearTools();
    // To be called just before the unit or the calibration changes: the labels of the measuring
    // items change with them, and so do their bounds.
    void relabelMeasurements();
    // Takes the notes left empty off the picture, as a click elsewhere does: an empty note is no
    // annotation.  Their deletion is deferred.
    void dropEmptyNotes();

    // Reached directly by the measure tools, the measuring items and the editor window.
    MeasureTool *currentTool = nullptr;
    std::unique_ptr<MeasureTool_Line> lineTool;
    std::unique_ptr<MeasureTool_PolyLine> polyLineTool;
    std::unique_ptr<MeasureTool_Circle> circleTool;
    std::unique_ptr<MeasureTool_HalfCircle> halfCircleTool;
    std::unique_ptr<MeasureTool_Angle> angleTool;
    const std::unique_ptr<PictureInfo> pictureInfo;
    QUndoStack *const undoStack;

signals:
    void itemInserted(DiagramItem *item);
    void textInserted(QGraphicsTextItem *item);
    void itemSelected(QGraphicsItem *item);
    void localMagnificationChanged(float mag);

public slots:
    void setMode(DiagramScene::Mode mode);
    void setItemType(DiagramItem::DiagramType type);
    void editorLostFocus(DiagramTextItem *item);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *mouseEvent) override;

private slots:
    void dropForgottenSteps();

private:
    void discardNote(DiagramTextItem *note);
    AddCommand *commandOf(const QGraphicsItem *item) const;
    void pressLine(QGraphicsLineItem *line, const QPointF &pos);
    void pressNote(const QPointF &pos);
    void releaseLine(const QPointF &pos);
    void calibrate(const QPointF &pos, Qt::MouseButton button);
    void abandonAngle();

    int itemType = 0;
    Mode mode = SelectItems;
    QPointF startPoint;
    QGraphicsLineItem *currentLine = nullptr;
    ItemStyle *drawStyle;
    ItemStyle *measureStyle;
    ItemStyle *noteStyle;
    std::unique_ptr<QPainterPath> freehandPath;
    QGraphicsPathItem *freehandItem = nullptr;
    QGraphicsRectItem *rectItem = nullptr;
    // An undo that only dropped the step of an emptied note goes on to the step below.
    bool undoPending = false;
    bool droppingSteps = false;
};

#endif // DIAGRAMSCENE_H
