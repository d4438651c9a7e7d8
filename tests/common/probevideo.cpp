/*
 * Runs ffprobe and ffmpeg as child processes on a recording, waiting up to 120 s for each, and
 * turns what they print into values a test can compare. probeVideo parses key=value lines from
 * standard output; decodeErrors returns standard error.
 */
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
    // A timeout, crash or non-zero exit all give an empty map, the same result as an unreadable
    // file.
    if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return out;
    for (const QString &line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        // Split at the first '=': "width=640" gives width → "640"; lines with no '=' or starting
        // with one are skipped.
        const int eq = line.indexOf('=');
        if (eq > 0)
            out.insert(line.left(eq), line.mid(eq + 1).trimmed());
    }
    return out;
}

QString decodeErrors(const QString &path)
{
    QProcess decode;
    decode.start(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-i", path, "-f", "null", "-"});
    if (!decode.waitForFinished(120000) || decode.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("ffmpeg did not finish");
    const QString errors = QString::fromUtf8(decode.readAllStandardError()).trimmed();
    // A failing exit with nothing on standard error is still reported, so an empty result only
    // comes from a clean exit.
    if (errors.isEmpty() && decode.exitCode() != 0)
        return QStringLiteral("ffmpeg exited with %1").arg(decode.exitCode());
    return errors;
}
