/*
 * Helpers for tests: polling the event loop until a condition holds, reading and writing whole
 * files, and ModalCloser, whose timer closes whatever modal widget is active each time it fires.
 * The timer's lambda answers message boxes with a chosen button, rejects other dialogs, and counts
 * them and keeps their texts in a Private owned through d.
 */
#include "testutil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QThread>
#include <QTimer>

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    // The mkpath result is not checked; a folder that cannot be made shows up as open failing.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write is false: 10 of 12 bytes written gives false.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct ModalCloser::Private
{
    QTimer timer;
    QString buttonText;
    int count = 0;
    QStringList texts;
};

ModalCloser::ModalCloser(const QString &buttonText, int intervalMs)
    : d(new Private)
{
    d->buttonText = buttonText;
    d->timer.setInterval(intervalMs);
    // Fires only while this thread processes events, which a modal dialog's own event loop does
    // while it waits.
    QObject::connect(&d->timer, &QTimer::timeout, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            d->texts << box->text();
            QAbstractButton *target = nullptr;
            // Mnemonic '&' is removed before comparing, so "&Save" matches "Save"; if several
            // match, the last wins.
            if (!d->buttonText.isEmpty())
                for (QAbstractButton *b : box->buttons())
                    if (b->text().remove(QLatin1Char('&')) == d->buttonText)
                        target = b;
            // No match, or no text given, falls back to the escape button, then the default; with
            // neither, the box is rejected.
            if (!target)
                target = box->escapeButton() ? box->escapeButton() : static_cast<QAbstractButton *>(box->defaultButton());
            ++d->count;
            if (target)
                target->click();
            else
                box->reject();
            return;
        }
        // Other dialogs are rejected and recorded by window title; modal widgets of neither kind
        // are left open and not counted.
        if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            d->texts << dialog->windowTitle();
            ++d->count;
            dialog->reject();
        }
    });
    d->timer.start();
}

ModalCloser::~ModalCloser()
{
    // Deleting d destroys the timer and its connection, so the lambda capturing this cannot run
    // afterwards.
    delete d;
}

int ModalCloser::closed() const
{
    return d->count;
}

QStringList ModalCloser::texts() const
{
    return d->texts;
}
