#ifndef GALLERYENTRIES_H
#define GALLERYENTRIES_H

// What the gallery tests read back from a gallery: its model and the full paths of its entries.

#include "photoview.h"

#include <QAbstractItemModel>
#include <QStringList>

// The view's own member named model hides QAbstractItemView::model().
inline QAbstractItemModel *itemModel(const PhotoView &view)
{
    return static_cast<const QAbstractItemView &>(view).model();
}

// The entries' tool tips, which are their full paths.
inline QStringList listedPaths(const PhotoView &view)
{
    QStringList paths;
    for (int row = 0; row < itemModel(view)->rowCount(); ++row)
        paths << itemModel(view)->index(row, 0).data(Qt::ToolTipRole).toString();
    return paths;
}

#endif // GALLERYENTRIES_H
