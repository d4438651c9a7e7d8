#ifndef DIAGRAMITEM_H
#define DIAGRAMITEM_H

// The scene's item-type setter takes this type, though nothing in the editor draws diagram
// shapes; it only needs to exist.
class DiagramItem
{
public:
    enum DiagramType {};
};

#endif // DIAGRAMITEM_H
