/*
 * Installs a Qt message handler for the lifetime of a LogCapture and records every message it
 * receives, with type, source file and function, into the capture held in a process-wide atomic
 * pointer. The static handler reaches that capture through the pointer and appends under its
 * mutex, so messages from any thread are kept, and every reader copies under the same mutex. The
 * earlier handler is still called for fatal messages, and for all messages when
 * VISTREL_TEST_VERBOSE is non-empty.
 */
#include "logcapture.h"

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {
// The capture the handler appends to: a newer capture replaces it and a destroyed one sets it to
// null.
QAtomicPointer<LogCapture> current;
QtMessageHandler chained = nullptr;
}

LogCapture::LogCapture()
{
    // Stored before the handler goes in, so the first message routed to it already finds this
    // capture.
    current.storeRelease(this);
    previous = qInstallMessageHandler(&LogCapture::handler);
    chained = previous;
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
    current.storeRelease(nullptr);
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (LogCapture *self = current.loadAcquire()) {
        QMutexLocker locker(&self->mutex);
        self->lines.append({type, message, QString::fromUtf8(context.file ? context.file : ""),
                            QString::fromUtf8(context.function ? context.function : "")});
    }
    if (!qEnvironmentVariableIsEmpty("VISTREL_TEST_VERBOSE") && chained)
        chained(type, context, message);
    if (type == QtFatalMsg && chained)
        chained(type, context, message);
}

QStringList LogCapture::messages() const
{
    QMutexLocker locker(&mutex);
    QStringList out;
    for (const Entry &e : lines)
        out << e.message;
    return out;
}

QVector<LogCapture::Entry> LogCapture::entries() const
{
    QMutexLocker locker(&mutex);
    return lines;
}

// Whole lines compared exactly: for lines "a", "b", "a", count("a") is 2 and count("b x") is 0.
int LogCapture::count(const QString &message) const
{
    return messages().count(message);
}

int LogCapture::indexOf(const QString &message, int from) const
{
    return messages().indexOf(message, from);
}

bool LogCapture::waitFor(const QString &message, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    while (!contains(message)) {
        // The limit is checked only after a failed look, so a line logged during the last wait is
        // still found.
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

void LogCapture::clear()
{
    QMutexLocker locker(&mutex);
    lines.clear();
}
