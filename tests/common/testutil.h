#ifndef TESTUTIL_H
#define TESTUTIL_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// How long a test waits for what normally takes a second or so before it calls it a hang. A wait
// is a hang detector, not a speed check: this leaves room for a slow two-core machine under
// AddressSanitizer, and a real hang still fails by name well inside CTest's time limit.
constexpr int hangTimeoutMs = 30000;

// Runs the event loop until the condition holds or the time is up; returns the condition.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = hangTimeoutMs);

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
