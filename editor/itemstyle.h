#ifndef ITEMSTYLE_H
#define ITEMSTYLE_H

#include <QColor>
#include <QFont>
#include <QPen>

// Pen, text colour, font and length unit that new annotations copy when they are made.
// The editor window keeps three of them (drawing, measuring, notes); only the measuring
// style's unit is ever read.
struct ItemStyle
{
    QPen pen = QPen(QBrush(Qt::red, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QColor textColor = Qt::blue;
    QFont font;
    int unit = 0;
};

#endif // ITEMSTYLE_H
