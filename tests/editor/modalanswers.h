#ifndef MODALANSWERS_H
#define MODALANSWERS_H

// Answering the modal dialogs the editor opens: the next dialog of a type, handed to the test or
// filled and accepted; and a script that answers the message boxes, file dialogs and value
// dialogs one after the other and keeps what it met.

#include "editorfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>

namespace editortest {

// How long onNextDialog() waits for its dialog to open, and then for it to close after the
// handler ran: a dialog that does not close fails the test by name instead of hanging it until
// CTest's limit.
const int kModalBoundMs = 30000;

// Runs the handler once on the first modal dialog of type T that opens (polling the event loop);
// the handler decides what becomes of it.  A dialog still open kModalBoundMs after its handler
// ran fails the test and is rejected, so that its exec() returns.
template <typename T>
void onNextDialog(const std::function<void(T *)> &handler)
{
    struct Watch
    {
        QElapsedTimer clock;
        bool handled = false;
        QPointer<QDialog> dialog;
    };
    auto watch = std::make_shared<Watch>();
    watch->clock.start();
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, handler, watch] {
        const auto finish = [timer] {
            timer->stop();
            timer->deleteLater();
        };
        if (!watch->handled) {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!dialog) {
                if (watch->clock.elapsed() > kModalBoundMs) {
                    qWarning("no %s opened", T::staticMetaObject.className());
                    finish();
                }
                return;
            }
            watch->handled = true;
            watch->dialog = dialog;
            watch->clock.restart();
            handler(dialog);
            return;
        }
        if (!watch->dialog || !watch->dialog->isVisible()) {
            finish();
        } else if (watch->clock.elapsed() > kModalBoundMs) {
            QTest::qFail(qPrintable(QStringLiteral("the dialog \"%1\" stayed open after its answer")
                                        .arg(watch->dialog->windowTitle())),
                         __FILE__, __LINE__);
            watch->dialog->reject();
            finish();
        }
    });
    timer->start();
}

// Answers the next modal dialog of type T: fill sets it up, then the dialog is accepted.
template <typename T>
void answerNextDialog(const std::function<void(T *)> &fill)
{
    onNextDialog<T>([fill](T *dialog) {
        fill(dialog);
        // Through QDialog, where accept() is public.
        static_cast<QDialog *>(dialog)->accept();
    });
}

// Chooses a file type in a file dialog's type list as a user does, with the arrow keys; false
// when the dialog has no such type.
inline bool chooseFileType(QFileDialog *dialog, const QString &type)
{
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (!types)
        return false;
    QTest::keyClick(types, Qt::Key_Home);
    while (types->currentText() != type && types->currentIndex() < types->count() - 1)
        QTest::keyClick(types, Qt::Key_Down);
    return types->currentText() == type;
}

// One modal window the script met, as it found it.
struct Met
{
    enum Kind { MessageBox, FileDialog, InputDialog, Other };
    Kind kind = Other;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList nameFilters;
    bool unexpected = false;
};

// Answers the modal windows that open, in the order given.  A window beyond the script is
// rejected and marked unexpected, so that a test fails instead of hanging.
class ModalScript
{
public:
    struct Answer
    {
        enum Kind { Button, Escape, CloseBox, SaveAs, CancelDialog, Value };
        Kind kind;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QString path;
        double value = 0;
        QString fileType; // for SaveAs: the type chosen first; empty: the one the dialog offers
    };

    static Answer button(QMessageBox::StandardButton b) { return {Answer::Button, b, {}, 0, {}}; }
    static Answer escape() { return {Answer::Escape, QMessageBox::NoButton, {}, 0, {}}; }
    static Answer closeBox() { return {Answer::CloseBox, QMessageBox::NoButton, {}, 0, {}}; }
    static Answer saveAs(const QString &path, const QString &fileType = QString())
    {
        return {Answer::SaveAs, QMessageBox::NoButton, path, 0, fileType};
    }
    static Answer cancelDialog() { return {Answer::CancelDialog, QMessageBox::NoButton, {}, 0, {}}; }
    static Answer value(double v) { return {Answer::Value, QMessageBox::NoButton, {}, v, {}}; }

    explicit ModalScript(std::initializer_list<Answer> answers = {})
        : answers(answers)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { answerOne(); });
        timer.start();
    }

    void add(const Answer &answer) { answers.push_back(answer); }
    int pending() const { return int(answers.size()); }
    int unexpected() const
    {
        int n = 0;
        for (const Met &m : met)
            n += m.unexpected;
        return n;
    }

    QList<Met> met;

private:
    void answerOne()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal == last) {
            // An answer the window did not take (a dialog that stays open) must not hang the test.
            if (++polls == 200) {
                qWarning("the window \"%s\" stayed open after its answer", qPrintable(modal->windowTitle()));
                dismiss(modal);
            }
            return;
        }
        polls = 0;
        Met m;
        m.title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m.kind = Met::MessageBox;
            m.text = box->text();
            m.buttons = box->standardButtons();
            m.defaultButton = box->standardButton(box->defaultButton());
            m.icon = box->icon();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            m.kind = Met::FileDialog;
            m.nameFilters = dialog->nameFilters();
        } else if (qobject_cast<QInputDialog *>(modal)) {
            m.kind = Met::InputDialog;
        }
        last = modal;
        if (answers.empty()) {
            m.unexpected = true;
            met << m;
            dismiss(modal);
            return;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        met << m;
        respond(modal, answer);
    }

    static void dismiss(QWidget *modal)
    {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (QAbstractButton *escape = box->escapeButton())
                escape->click();
            else if (QAbstractButton *def = box->defaultButton())
                def->click();
            return;
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    static void respond(QWidget *modal, const Answer &answer)
    {
        auto *box = qobject_cast<QMessageBox *>(modal);
        switch (answer.kind) {
        case Answer::Button:
            if (box && box->button(answer.button)) {
                box->button(answer.button)->click();
                return;
            }
            break;
        case Answer::Escape:
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        case Answer::CloseBox:
            modal->close();
            return;
        case Answer::SaveAs:
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                if (!answer.fileType.isEmpty() && !chooseFileType(dialog, answer.fileType))
                    break;
                typeFileName(dialog, answer.path);
                // Through QDialog, where accept() is public; the dialog's own check still runs.
                static_cast<QDialog *>(dialog)->accept();
                return;
            }
            break;
        case Answer::CancelDialog:
            if (qobject_cast<QFileDialog *>(modal) || qobject_cast<QInputDialog *>(modal)) {
                static_cast<QDialog *>(modal)->reject();
                return;
            }
            break;
        case Answer::Value:
            if (auto *dialog = qobject_cast<QInputDialog *>(modal)) {
                dialog->setDoubleValue(answer.value);
                dialog->accept();
                return;
            }
            break;
        }
        qWarning("the answer does not fit the window \"%s\"", qPrintable(modal->windowTitle()));
        dismiss(modal);
    }

    std::deque<Answer> answers;
    QTimer timer;
    QPointer<QWidget> last;
    int polls = 0;
};

// An answer to the unsaved-changes question by name: the button's text, "Escape" for the key
// or "close" for the box's close button.
inline ModalScript::Answer questionAnswer(const QString &answer)
{
    if (answer == QLatin1String("Escape"))
        return ModalScript::escape();
    if (answer == QLatin1String("close"))
        return ModalScript::closeBox();
    if (answer == QLatin1String("Save"))
        return ModalScript::button(QMessageBox::Save);
    if (answer == QLatin1String("Discard"))
        return ModalScript::button(QMessageBox::Discard);
    return ModalScript::button(QMessageBox::Cancel);
}

// The question asked before unsaved annotations would be lost.  Check
// QTest::currentTestFailed() after it.
inline void compareUnsavedQuestion(const Met &m)
{
    QCOMPARE(m.kind, Met::MessageBox);
    QCOMPARE(m.title, QString("Ardenvue Pro"));
    QCOMPARE(m.text, QString("The Image has been modified.\nDo you want to save the changes?"));
    QCOMPARE(m.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(m.defaultButton, QMessageBox::Save);
    QCOMPARE(m.icon, QMessageBox::Warning);
}

} // namespace editortest

#endif // MODALANSWERS_H
