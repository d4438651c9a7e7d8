#ifndef EDITORFIXTURE_H
#define EDITORFIXTURE_H

// What the editor tests share: picture files of known size, colour and magnification, a
// gallery's record list and open-editor map owned by the test, the window's controls found as
// a user finds them, drawing with mouse events on the view, and a script that answers the
// message boxes, file dialogs and value dialogs the editor opens, one after the other.

#include "addcommand.h"
#include "diagramscene.h"
#include "mediafileinfo.h"
#include "previewwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <deque>

namespace editortest {

// Dots per metre of a picture at magnification 1 on a 96 dpi screen.
constexpr double referenceDotsPerMeter = 3779.5276;

// A picture of one colour; its resolution field carries the magnification (none: half of the
// reference, as photo capture writes it).
inline QString writePicture(const QString &path, QSize size, QColor colour, double magnification = 0)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const double dots = referenceDotsPerMeter * (magnification >= 1 ? magnification : 0.5);
    image.setDotsPerMeterX(int(std::lround(dots)));
    image.setDotsPerMeterY(int(std::lround(dots)));
    if (!image.save(path))
        qWarning("could not write the picture %s", qPrintable(path));
    return path;
}

// The magnification a picture file carries, read back independently of the editor.
inline double fileMagnification(const QString &path)
{
    return QImage(path).dotsPerMeterX() / referenceDotsPerMeter;
}

inline bool near(QRgb a, QColor b, int tolerance)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance
        && std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// The gallery's side of the editor: its records and its open-editor map, and the windows it
// opened, which go when the gallery goes (without their close questions).
class Gallery
{
public:
    explicit Gallery(const QStringList &paths)
    {
        for (const QString &path : paths)
            records << new MediaFileInfo(path);
    }
    ~Gallery()
    {
        for (const QPointer<PreviewWindow> &window : windows)
            delete window.data();
        qDeleteAll(records);
    }

    // As the photo gallery opens an entry.
    PreviewWindow *open(int row)
    {
        auto *window = new PreviewWindow(nullptr, &records, row, &openEditors);
        window->resize(1000, 800);
        window->showNormal();
        openEditors.insert(records.at(row)->path, window);
        windows << window;
        return window;
    }

    QString path(int row) const { return records.at(row)->path; }

    QList<MediaFileInfo *> records;
    QMap<QString, PreviewWindow *> openEditors;
    QList<QPointer<PreviewWindow>> windows;
};

inline DiagramScene *sceneOf(PreviewWindow *window)
{
    return window->findChild<DiagramScene *>();
}

inline QGraphicsView *viewOf(PreviewWindow *window)
{
    return window->findChild<QGraphicsView *>();
}

inline QUndoStack *undoStackOf(PreviewWindow *window)
{
    return window->findChild<QUndoStack *>();
}

inline int annotationCount(PreviewWindow *window)
{
    return sceneOf(window)->items().size() - 1;
}

// An entry of the "Tools" tool bar by its text: Save, Copy to clipboard, Copy file, Previous, Next.
inline QAction *tool(PreviewWindow *window, const QString &text)
{
    for (QToolBar *bar : window->findChildren<QToolBar *>())
        if (bar->windowTitle() == QLatin1String("Tools"))
            for (QAction *action : bar->actions())
                if (action->text() == text)
                    return action;
    qWarning("no tool %s", qPrintable(text));
    return nullptr;
}

// Any menu entry of the window by its text.
inline QAction *menuEntry(PreviewWindow *window, const QString &text)
{
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    qWarning("no menu entry %s", qPrintable(text));
    return nullptr;
}

inline void trigger(PreviewWindow *window, const QString &toolText)
{
    if (QAction *action = tool(window, toolText))
        action->trigger();
}

inline QLabel *labelNamed(PreviewWindow *window, const QString &text)
{
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->text() == text)
            return label;
    return nullptr;
}

inline QLineEdit *magnificationField(PreviewWindow *window)
{
    QLabel *caption = labelNamed(window, QStringLiteral("Magnification: "));
    return caption ? qobject_cast<QLineEdit *>(caption->buddy()) : nullptr;
}

inline QSlider *zoomSlider(PreviewWindow *window)
{
    return window->findChild<QSlider *>();
}

inline QLabel *zoomLabel(PreviewWindow *window)
{
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() == zoomSlider(window))
            return label;
    return nullptr;
}

// An annotation recorded as the scene records a finished one: a filled rectangle.
inline QGraphicsRectItem *addAnnotation(PreviewWindow *window, const QRectF &rect, QColor colour)
{
    DiagramScene *scene = sceneOf(window);
    QGraphicsRectItem *item = scene->addRect(rect, QPen(colour), QBrush(colour));
    undoStackOf(window)->push(new AddCommand(item, scene));
    return item;
}

// Mouse gestures on the view, in scene coordinates, as the viewport receives them.
inline void press(QGraphicsView *view, QPointF scenePos)
{
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(scenePos));
}

inline void moveHeld(QGraphicsView *view, QPointF scenePos, Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent move(QEvent::MouseMove, view->mapFromScene(scenePos), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
}

inline void release(QGraphicsView *view, QPointF scenePos)
{
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(scenePos));
}

inline void drag(QGraphicsView *view, QPointF from, QPointF to)
{
    press(view, from);
    for (int step = 1; step <= 4; ++step)
        moveHeld(view, from + (to - from) * step / 4.0);
    release(view, to);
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
    };

    static Answer button(QMessageBox::StandardButton b) { return {Answer::Button, b, {}, 0}; }
    static Answer escape() { return {Answer::Escape, QMessageBox::NoButton, {}, 0}; }
    static Answer closeBox() { return {Answer::CloseBox, QMessageBox::NoButton, {}, 0}; }
    static Answer saveAs(const QString &path) { return {Answer::SaveAs, QMessageBox::NoButton, path, 0}; }
    static Answer cancelDialog() { return {Answer::CancelDialog, QMessageBox::NoButton, {}, 0}; }
    static Answer value(double v) { return {Answer::Value, QMessageBox::NoButton, {}, v}; }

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
                // Typed as a full path into the name field, as a user may.
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(answer.path);
                else
                    dialog->selectFile(answer.path);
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

// A regular file where a save might expect a folder: nothing can be written below it, whoever
// runs the test.
inline void writePlainFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qWarning("could not write %s", qPrintable(path));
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

// Deletes what closed windows left for deletion.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace editortest

#endif // EDITORFIXTURE_H
