#ifndef PROBEVIDEO_H
#define PROBEVIDEO_H

#include <QMap>
#include <QString>

// The first video stream of a recording as ffprobe reads it: codec_name, width, height, duration,
// nb_frames (from the container), nb_read_frames (decoded), r_frame_rate and format_name.
// Empty when ffprobe cannot read the file.
QMap<QString, QString> probeVideo(const QString &path);

// What ffmpeg says while it decodes the whole recording: empty when every frame decodes cleanly.
QString decodeErrors(const QString &path);

#endif // PROBEVIDEO_H
