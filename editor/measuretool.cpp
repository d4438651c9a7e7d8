/*
 * Base of the measuring tools: deleting the tool, and pushing finished items onto the scene's undo
 * stack as add commands.
 */
#include "measuretool.h"

#include "addcommand.h"
#include "diagramscene.h"

#include <QUndoStack>

MeasureTool::~MeasureTool() = default;

void MeasureTool::release()
{
    delete this;
}

void MeasureTool::record(DiagramScene *scene, QGraphicsItem *item)
{
    scene->undoStack->push(new AddCommand(item, scene));
}
