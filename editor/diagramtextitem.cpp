#include "diagramtextitem.h"

DiagramTextItem::DiagramTextItem(QGraphicsItem *parent, QGraphicsScene *scene)
    : QGraphicsTextItem(parent)
{
    Q_UNUSED(scene)
}

DiagramTextItem::~DiagramTextItem() = default;

void DiagramTextItem::focusOutEvent(QFocusEvent *event)
{
    // Read-only before the scene hears of it, so that it sees a finished note.
    setTextInteractionFlags(Qt::NoTextInteraction);
    emit lostFocus(this);
    QGraphicsTextItem::focusOutEvent(event);
}

void DiagramTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (textInteractionFlags() == Qt::NoTextInteraction) {
        setTextInteractionFlags(Qt::TextEditorInteraction);
        // The scene handed out the focus before this event reached the note, which could not
        // take it then; without it the double click would neither place the cursor nor take
        // the typing.
        setFocus(Qt::MouseFocusReason);
    }
    QGraphicsTextItem::mouseDoubleClickEvent(event);
}
