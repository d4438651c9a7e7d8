#include "mediafileinfo.h"

#include <QDataStream>

// The list-file reader fills a default record; its path starts empty rather than null.
MediaFileInfo::MediaFileInfo()
    : path(QLatin1String(""))
{
}

MediaFileInfo::MediaFileInfo(const QString &path)
    : path(path)
{
}

QDataStream &operator<<(QDataStream &out, const MediaFileInfo &info)
{
    return out << info.path << info.extraText;
}

QDataStream &operator>>(QDataStream &in, MediaFileInfo &info)
{
    return in >> info.path >> info.extraText;
}
