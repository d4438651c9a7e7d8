#ifndef GALLERYENTRIES_H
#define GALLERYENTRIES_H

// What the gallery tests read back from a gallery: its model and the full paths of its entries,
// and the failed writes of its list that it logged.

#include "logcapture.h"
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

// The warnings about list files that could not be written, as logged when no message box may
// open.
inline QStringList listWriteWarnings(const LogCapture &log)
{
    QStringList warnings;
    for (const LogCapture::Entry &entry : log.entries())
        if (entry.type == QtWarningMsg && entry.message.startsWith(QLatin1String("Cannot write file ")))
            warnings << entry.message;
    return warnings;
}

#endif // GALLERYENTRIES_H
