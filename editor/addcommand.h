#ifndef ADDCOMMAND_H
#define ADDCOMMAND_H

#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// One finished annotation on the undo stack.  Undo takes the item out of the scene, redo puts it
// back where it was drawn.  While the item is out of the scene the command owns it.
class AddCommand : public QUndoCommand
{
public:
    AddCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~AddCommand() override;

    void undo() override;
    void redo() override;

    // Null once the item has left the history.
    QGraphicsItem *graphicsItem() const { return item; }
    // The item leaves the history for good (a note emptied on the picture): the step changes
    // nothing any more, so it is made obsolete for the stack to drop, and the caller deletes
    // the item.
    void forgetItem();
    // Whether the step is being undone at this moment.
    bool isUndoing() const { return undoing; }

private:
    QGraphicsItem *item;
    QGraphicsScene *scene;
    QPointF initialPosition;
    bool undoing = false;
};

#endif // ADDCOMMAND_H
