#include "probevideo.h"

#include <QProcess>
#include <QStringList>

QMap<QString, QString> probeVideo(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                 "stream=codec_name,width,height,duration,nb_frames,nb_read_frames,r_frame_rate:format=format_name", "-of",
                 "default=noprint_wrappers=1", path});
    QMap<QString, QString> out;
    if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return out;
    for (const QString &line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            out.insert(line.left(eq), line.mid(eq + 1).trimmed());
    }
    return out;
}
