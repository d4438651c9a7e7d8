#ifndef MEDIAFILEINFO_H
#define MEDIAFILEINFO_H

#include <QString>

class QDataStream;

// One gallery entry: the listed file and a second text that travels with it in the list file.
class MediaFileInfo
{
public:
    MediaFileInfo();
    explicit MediaFileInfo(const QString &path);

    QString extraText;
    QString path;
};

// The record of the gallery list file: path, then extraText.
QDataStream &operator<<(QDataStream &out, const MediaFileInfo &info);
QDataStream &operator>>(QDataStream &in, MediaFileInfo &info);

#endif // MEDIAFILEINFO_H
