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
    if (item && !item->scene())
        delete item;
}

void AddCommand::forgetItem()
{
    item = nullptr;
    setObsolete(true);
}

void AddCommand::undo()
{
    // A note still being edited settles before it goes: left empty, it leaves the history
    // there and then, and this step with it.
    undoing = true;
    item->clearFocus();
    undoing = false;
    if (isObsolete())
        return;
    // Taken off the picture without the history knowing (the editor's deleteItem).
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
