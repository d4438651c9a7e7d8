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

    QGraphicsItem *graphicsItem() const { return item; }

private:
    QGraphicsItem *item;
    QGraphicsScene *scene;
    QPointF initialPosition;
};

#endif // ADDCOMMAND_H
