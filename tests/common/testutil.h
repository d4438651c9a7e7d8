#ifndef TESTUTIL_H
#define TESTUTIL_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Runs the event loop until the condition holds or the time is up; returns the condition.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

// A file's bytes, empty when it cannot be read.
QByteArray readFileBytes(const QString &path);
// Writes the bytes as the whole file, making its folder first; false when not all are written.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

// Closes every modal dialog and message box that opens within timeoutMs, answering message
// boxes with the given button text (empty: the default or escape button).  Returns the number
// of dialogs it has closed so far through closed(), and their texts through texts().
class ModalCloser
{
public:
    explicit ModalCloser(const QString &buttonText = QString(), int intervalMs = 20);
    ~ModalCloser();

    int closed() const;
    QStringList texts() const;

private:
    struct Private;
    Private *d;
};

#endif // TESTUTIL_H
