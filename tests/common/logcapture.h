#ifndef LOGCAPTURE_H
#define LOGCAPTURE_H

#include "testutil.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// Collects Qt's debug output while it exists (thread-safe), so tests can check exact lines.
// Lines are still printed when VISTREL_TEST_VERBOSE is set.
class LogCapture
{
public:
    struct Entry
    {
        QtMsgType type;
        QString message;
        QString file;
        QString function;
    };

    LogCapture();
    ~LogCapture();

    QStringList messages() const;
    QVector<Entry> entries() const;
    int count(const QString &message) const;
    bool contains(const QString &message) const { return count(message) > 0; }
    // Index of the first line equal to message at or after from, or -1.
    int indexOf(const QString &message, int from = 0) const;
    // Runs the event loop until the line has been logged or the time is up.
    bool waitFor(const QString &message, int timeoutMs = hangTimeoutMs) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    mutable QMutex mutex;
    QVector<Entry> lines;
    QtMessageHandler previous = nullptr;
};

#endif // LOGCAPTURE_H
