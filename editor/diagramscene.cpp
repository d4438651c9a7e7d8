#include "diagramscene.h"

#include "addcommand.h"
#include "arrow.h"
#include "diagramtextitem.h"
#include "globelsettings.h"
#include "itemstyle.h"
#include "magdialog.h"
#include "measureangle.h"
#include "measurecircle.h"
#include "measurehalfcircle.h"
#include "measureline.h"
#include "measuretool_angle.h"
#include "measuretool_circle.h"
#include "measuretool_halfcircle.h"
#include "measuretool_line.h"
#include "measuretool_polyline.h"
#include "pictureinfo.h"
#include "pictureresolution.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QMessageBox>
#include <QPainterPath>
#include <QTextCursor>
#include <QUndoStack>
#include <QWidget>

namespace {
// Marks a note that is on the undo stack; kept on the item, so it goes when the item goes.
const int RecordedKey = 0x5245;

// The rectangle spanned by two corners, whichever way it was dragged.
QRectF spanned(const QPointF &a, const QPointF &b)
{
    return QRectF(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qAbs(b.x() - a.x()), qAbs(b.y() - a.y()));
}
}

DiagramScene::DiagramScene(ItemStyle *drawStyle, ItemStyle *noteStyle, ItemStyle *measureStyle, QObject *parent,
                           QUndoStack *undoStack)
    : QGraphicsScene(parent)
    , pictureInfo(std::make_unique<PictureInfo>())
    , undoStack(undoStack)
    , drawStyle(drawStyle)
    , measureStyle(measureStyle)
    , noteStyle(noteStyle)
{
    pictureInfo->measureStyle = measureStyle;
    if (undoStack)
        connect(undoStack, &QUndoStack::indexChanged, this, &DiagramScene::dropForgottenSteps);
}

DiagramScene::~DiagramScene()
{
    clearTools();
    // The measuring items read the picture information until they are gone.
    clear();
}

void DiagramScene::clearTools()
{
    lineTool.reset();
    polyLineTool.reset();
    circleTool.reset();
    halfCircleTool.reset();
    angleTool.reset();
    currentTool = nullptr;
}

void DiagramScene::relabelMeasurements()
{
    // An angle's label has no unit: only lengths change.
    for (QGraphicsItem *item : items()) {
        if (item->type() == MeasureLine::Type)
            static_cast<MeasureLine *>(item)->prepareRelabel();
        else if (item->type() == MeasureCircle::Type || item->type() == MeasureHalfCircle::Type)
            static_cast<MeasureCircle *>(item)->prepareRelabel();
    }
}

void DiagramScene::dropEmptyNotes()
{
    for (QGraphicsItem *item : items()) {
        if (item->type() != DiagramTextItem::Type)
            continue;
        auto *note = static_cast<DiagramTextItem *>(item);
        if (!note->toPlainText().isEmpty())
            continue;
        // A note being typed in settles through its focus loss, as when the user clicks away.
        if (note->hasFocus())
            note->clearFocus();
        else
            discardNote(note);
    }
}

void DiagramScene::setMode(DiagramScene::Mode mode)
{
    // An angle whose arms are not both fixed would otherwise stay on the picture unrecorded,
    // beyond the reach of undo.
    if (mode != MeasureThreePointAngle)
        abandonAngle();
    this->mode = mode;
}

void DiagramScene::setItemType(DiagramItem::DiagramType type)
{
    itemType = type;
}

void DiagramScene::abandonAngle()
{
    if (!angleTool)
        return;
    if (currentTool == angleTool.get())
        currentTool = nullptr;
    // The tool's item is on the scene only while the angle is unfinished: recording it ends
    // the tool.
    delete angleTool->item;
    angleTool.reset();
}

void DiagramScene::editorLostFocus(DiagramTextItem *item)
{
    QTextCursor cursor = item->textCursor();
    cursor.clearSelection();
    item->setTextCursor(cursor);

    if (item->toPlainText().isEmpty()) {
        discardNote(item);
    } else if (!item->data(RecordedKey).toBool()) {
        item->setData(RecordedKey, true);
        undoStack->push(new AddCommand(item, this));
    }
}

void DiagramScene::discardNote(DiagramTextItem *note)
{
    // A recorded note leaves the history with the picture: its step would change nothing, and
    // a redo would bring back an empty note.
    AddCommand *command = commandOf(note);
    if (command)
        command->forgetItem();
    removeItem(note);
    // Later: the note is still in its focus-out handler.
    note->deleteLater();
    if (command && command->isUndoing())
        undoPending = true; // the stack drops the step it is undoing, and comes back here
    else
        dropForgottenSteps();
}

AddCommand *DiagramScene::commandOf(const QGraphicsItem *item) const
{
    for (int i = 0; i < undoStack->count(); ++i) {
        auto *command = dynamic_cast<const AddCommand *>(undoStack->command(i));
        // The stack hands its commands out read-only; they are still ours to change.
        if (command && command->graphicsItem() == item)
            return const_cast<AddCommand *>(command);
    }
    return nullptr;
}

// Runs at every change of the stack's index, its own undos below included, so that the next step
// to undo is never one that changes nothing.  A step to redo never is: a note leaves the picture
// only while its step is done, and an undo that reaches a forgotten step drops it.
void DiagramScene::dropForgottenSteps()
{
    if (droppingSteps)
        return;
    droppingSteps = true;
    for (;;) {
        // The stack drops an obsolete step without undoing it.
        while (undoStack->index() > 0 && undoStack->command(undoStack->index() - 1)->isObsolete())
            undoStack->undo();
        if (!undoPending)
            break;
        undoPending = false;
        undoStack->undo();
    }
    droppingSteps = false;
}

void DiagramScene::mousePressEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    if (mouseEvent->button() != Qt::LeftButton)
        return;
    const QPointF pos = mouseEvent->scenePos();
    startPoint = pos;

    switch (mode) {
    case DrawArrow:
        pressLine(new Arrow(nullptr, this), pos);
        break;
    case DrawLine:
        pressLine(new QGraphicsLineItem(nullptr), pos);
        break;
    case DrawFreehand:
        freehandPath = std::make_unique<QPainterPath>(pos);
        freehandItem = addPath(*freehandPath, drawStyle->pen, QBrush(Qt::NoBrush));
        break;
    case DrawRectangle:
        rectItem = addRect(QRectF(startPoint, QSizeF(0, 0)), drawStyle->pen, QBrush(Qt::NoBrush));
        break;
    case InsertNote:
        pressNote(pos);
        break;
    case MeasureAnyAngleLine:
    case Calibrate:
        lineTool = std::make_unique<MeasureTool_Line>(mode == MeasureAnyAngleLine);
        currentTool = lineTool.get();
        currentTool->mousePress(this, pos, mouseEvent->button());
        break;
    case MeasureContinuousLine:
        if (!polyLineTool)
            polyLineTool = std::make_unique<MeasureTool_PolyLine>();
        currentTool = polyLineTool.get();
        currentTool->mousePress(this, pos, mouseEvent->button());
        break;
    case MeasureDiameterCircle:
        circleTool = std::make_unique<MeasureTool_Circle>();
        currentTool = circleTool.get();
        currentTool->mousePress(this, pos, mouseEvent->button());
        break;
    case MeasureRadiusCircle:
        halfCircleTool = std::make_unique<MeasureTool_HalfCircle>();
        currentTool = halfCircleTool.get();
        currentTool->mousePress(this, pos, mouseEvent->button());
        break;
    case MeasureThreePointAngle:
        if (!angleTool)
            angleTool = std::make_unique<MeasureTool_Angle>();
        currentTool = angleTool.get();
        currentTool->mousePress(this, pos, mouseEvent->button());
        break;
    default:
        break;
    }
    QGraphicsScene::mousePressEvent(mouseEvent);
}

void DiagramScene::pressLine(QGraphicsLineItem *line, const QPointF &pos)
{
    currentLine = line;
    currentLine->setLine(QLineF(pos, pos));
    currentLine->setPen(drawStyle->pen);
    addItem(currentLine);
}

void DiagramScene::pressNote(const QPointF &pos)
{
    auto *note = new DiagramTextItem(nullptr, nullptr);
    note->setFont(noteStyle->font);
    note->setTextInteractionFlags(Qt::TextEditorInteraction);
    note->setZValue(1000.0);
    connect(note, &DiagramTextItem::lostFocus, this, &DiagramScene::editorLostFocus);
    connect(note, &DiagramTextItem::selectedChange, this, &DiagramScene::itemSelected);
    addItem(note);
    note->setDefaultTextColor(noteStyle->textColor);
    note->setPos(pos);
    emit textInserted(note);
}

void DiagramScene::mouseMoveEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    const QPointF pos = mouseEvent->scenePos();
    if ((mode == DrawArrow || mode == DrawLine) && currentLine) {
        currentLine->setLine(QLineF(currentLine->line().p1(), pos));
    } else if (freehandPath && mode == DrawFreehand) {
        freehandPath->lineTo(pos);
        freehandItem->setPath(*freehandPath);
    } else if (rectItem && mode == DrawRectangle) {
        rectItem->setRect(spanned(startPoint, pos));
    } else if (mode == SelectItems) {
        // only the standard handling
    } else if (currentTool) {
        // Also after a change of mode: an unfinished gesture keeps following the pointer.
        currentTool->mouseMove(this, pos, mouseEvent->button());
    }
    QGraphicsScene::mouseMoveEvent(mouseEvent);
}

void DiagramScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *mouseEvent)
{
    const QPointF pos = mouseEvent->scenePos();
    if (currentLine && (mode == DrawArrow || mode == DrawLine)) {
        // Also a click that drew nothing ends with the standard handling: it lets go of an item
        // that the press reached, which would otherwise keep the mouse (a note clicked into
        // would keep the focus at the next click elsewhere).
        releaseLine(pos);
    } else if (freehandPath && mode == DrawFreehand) {
        freehandPath->lineTo(pos);
        freehandItem->setPath(*freehandPath);
        undoStack->push(new AddCommand(freehandItem, this));
        freehandPath.reset();
        freehandItem = nullptr;
    } else if (rectItem && mode == DrawRectangle) {
        rectItem->setRect(spanned(startPoint, pos));
        startPoint = QPointF(0, 0);
        undoStack->push(new AddCommand(rectItem, this));
        rectItem = nullptr;
    } else if (mode == Calibrate) {
        if (lineTool && currentTool == lineTool.get() && lineTool->startPoint)
            calibrate(pos, mouseEvent->button());
    } else if (currentTool) {
        currentTool->mouseRelease(this, pos, mouseEvent->button());
    }
    QGraphicsScene::mouseReleaseEvent(mouseEvent);
}

void DiagramScene::releaseLine(const QPointF &pos)
{
    // Judged as released: a drag out and back is as short as a click.
    currentLine->setLine(QLineF(currentLine->line().p1(), pos));
    const bool drawn = currentLine->line().length() >= 2;
    if (drawn) {
        currentLine->setAcceptHoverEvents(false);
        undoStack->push(new AddCommand(currentLine, this));
    } else {
        delete currentLine;
    }
    currentLine = nullptr;
}

void DiagramScene::calibrate(const QPointF &pos, Qt::MouseButton button)
{
    MeasureLine *line = lineTool->item;
    // The length as released, not as last painted.
    line->setLine(QLineF(line->line().p1(), pos));
    const double value = pictureInfo->lengthInUnit(line->line().length());

    float magnification = 0.0f;
    bool useMagnification = false;
    auto dialog = std::make_unique<MagDialog>(qobject_cast<QWidget *>(parent()), pictureInfo.get(), value,
                                              &magnification, &useMagnification);
    dialog->setModal(true);
    const int result = dialog->exec();
    dialog.reset();
    if (result == QDialog::Accepted) {
        QString reason;
        if (useMagnification && !PictureResolution::canStore(magnification, "jpeg", &reason)) {
            // Photos are JPEGs: a capture magnification they cannot hold is not taken on.
            QMessageBox::warning(qobject_cast<QWidget *>(parent()), MagDialog::tr("Adjust magnification"), reason);
        } else if (useMagnification) {
            GlobelSettings *settings = GlobelSettings::instance();
            settings->systemMagnification = magnification;
            emit settings->MagnificationChanged(magnification);
        }
        emit localMagnificationChanged(magnification);
    }

    lineTool->mouseRelease(this, pos, button); // the calibration line is not recorded; the tools go
    removeItem(line);
    delete line;
}
