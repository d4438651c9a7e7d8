#ifndef EDITORWINDOW_H
#define EDITORWINDOW_H

// An editor window opened the way the gallery opens it, in a gallery of its own, shown and
// exposed, and what the tests read from its widgets: the view and its scene, the tool bars and
// the buttons of the "Edit" bar.  And a note typed on a window's picture, and the typing ended.

#include "diagramtextitem.h"
#include "editorfixture.h"
#include "testutil.h"
#include "viewgestures.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace editortest {

class EditorWindow
{
public:
    enum Start { Hidden, Shown }; // shown: as the gallery shows it, and exposed
    // What becomes of the window if it is still open when the test is done with it.
    enum Ending {
        DeleteAtEnd, // deleted without its close question, whatever is drawn on it
        CloseAtEnd,  // closed as a user closes it, answering "Discard"; it must be gone then
    };

    // On the picture at row of the paths.
    explicit EditorWindow(const QStringList &paths, int row = 0, Start start = Shown, Ending ending = DeleteAtEnd)
        : gallery(paths)
        , window(opened(row, start))
        , ending(ending)
    {
    }

    // On a 320 x 240 grey picture of its own with the given dots per metre.
    EditorWindow(int dotsPerMeter, Start start, Ending ending)
        : gallery({writePicture(ownFolder.filePath("photo.png"), dotsPerMeter)})
        , window(opened(0, start))
        , ending(ending)
    {
    }

    ~EditorWindow()
    {
        if (window && ending == CloseAtEnd) {
            ModalCloser closer("Discard");
            window->close();
            QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), hangTimeoutMs);
        }
    }

    // Shown and made the active window, so that notes can take the keyboard focus.
    bool activate()
    {
        Gallery::show(window);
        QApplication::setActiveWindow(window);
        return QTest::qWaitForWindowActive(window, hangTimeoutMs);
    }

    QGraphicsView *view() const { return viewOf(window); }
    DiagramScene *scene() const { return sceneOf(window); }
    QUndoStack *undoStack() const { return undoStackOf(window); }
    QToolBar *toolBar(const QString &title) const { return toolBarOf(window, title); }

    // The tool buttons of the "Edit" bar in order: drawing, note, measuring, calibration.
    QToolButton *button(int index) const
    {
        QList<QToolButton *> buttons;
        QToolBar *bar = toolBar("Edit");
        for (QAction *action : bar->actions())
            if (auto *b = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
                buttons << b;
        return buttons.value(index);
    }
    QToolButton *drawButton() const { return button(0); }
    QToolButton *noteButton() const { return button(1); }
    QToolButton *measureButton() const { return button(2); }
    QToolButton *calibrationButton() const { return button(3); }

    // A click on the main part of a tool button, away from its menu arrow.
    static void clickMainPart(QToolButton *b)
    {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
    }

    QTemporaryDir ownFolder; // where a picture of its own is
    Gallery gallery;
    QPointer<PreviewWindow> window;
    const Ending ending;

private:
    PreviewWindow *opened(int row, Start start)
    {
        PreviewWindow *opened = gallery.open(row, start == Shown ? Gallery::Shown : Gallery::Hidden);
        if (start == Shown && !QTest::qWaitForWindowExposed(opened, hangTimeoutMs))
            qWarning("editor window not exposed");
        return opened;
    }
};

// The states of a note on the picture when the window closes or steps on: the text typed,
// whether it was taken away again with Backspace, whether the typing was finished (the user
// clicked elsewhere, so the note lost the focus) or it is still being typed in, and whether that
// counts as a change to ask about.
inline void noteStates()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("erased");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("asks");
    QTest::newRow("typed") << "abc" << false << false << true;
    QTest::newRow("nothing typed yet") << "" << false << false << false;
    QTest::newRow("typed, then erased") << "ab" << true << false << false;
    QTest::newRow("typed, then clicked away") << "abc" << false << true << true;
}

// A note placed at pos on a window's picture as a user places one, with the text typed into it
// (and, erased, taken away again with Backspace); it is still being edited.  The window is made
// active first, so that the note takes the keyboard.  Null when no note took the focus.
inline DiagramTextItem *typeNote(PreviewWindow *window, const QPointF &pos, const QString &text, bool erased = false)
{
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window, hangTimeoutMs))
        return nullptr;
    QGraphicsView *view = viewOf(window);
    view->setFocus();
    sceneOf(window)->setMode(DiagramScene::InsertNote);
    clickAt(view, pos);
    auto *note = qgraphicsitem_cast<DiagramTextItem *>(sceneOf(window)->focusItem());
    if (note && !text.isEmpty())
        QTest::keyClicks(view->viewport(), text);
    for (int i = 0; note && erased && i < text.size(); ++i)
        QTest::keyClick(view->viewport(), Qt::Key_Backspace);
    return note;
}

// A click on the picture at pos, away from any note, in the selection mode: as a user ends the
// typing, the note being typed in loses the focus.
inline void clickAway(PreviewWindow *window, const QPointF &pos)
{
    sceneOf(window)->setMode(DiagramScene::SelectItems);
    clickAt(viewOf(window), pos);
}

} // namespace editortest

#endif // EDITORWINDOW_H
