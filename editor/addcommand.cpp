#include "addcommand.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

AddCommand::AddCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent)
    , item(item)
    , scene(scene)
    , initialPosition(item->pos())
{
}

AddCommand::~AddCommand()
{
    // Undone: nobody else holds the item any more.
    if (!item->scene())
        delete item;
}

void AddCommand::undo()
{
    // A note emptied after it was recorded has already left the scene (the command keeps it).
    if (item->scene() == scene)
        scene->removeItem(item);
    scene->update();
}

void AddCommand::redo()
{
    // The first redo comes from the push, with the item already shown: adding it again would
    // only be refused, but a redo after an undo must bring it back.
    if (!item->scene())
        scene->addItem(item);
    item->setPos(initialPosition);
    scene->clearSelection();
    scene->update();
}
