#ifndef EDITORWINDOW_H
#define EDITORWINDOW_H

// An editor window on a small test picture, and what the editor tests read from its widgets:
// the view and its scene, the tool bars and buttons, the menus' entries, and the item style
// that a menu entry carries in its data.

#include "diagramscene.h"
#include "itemstyle.h"
#include "mediafileinfo.h"
#include "previewwindow.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

// A PNG keeps its dots per metre exactly, so the magnification it carries reads back unchanged.
inline QString writePicture(const QString &path, int dotsPerMeter, QSize size = QSize(320, 240))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 200, 200));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image.save(path) ? path : QString();
}

// The item style whose address a menu entry carries.
inline ItemStyle *styleOf(const QAction *action)
{
    return reinterpret_cast<ItemStyle *>(quintptr(action->data().toLongLong()));
}

inline QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

inline QMenu *submenu(const QMenu *menu, const QString &title)
{
    QAction *action = entry(menu, title);
    return action ? action->menu() : nullptr;
}

// The colour of an entry's square icon.
inline QColor iconColour(const QAction *action)
{
    return action->icon().pixmap(20, 20).toImage().pixelColor(10, 10);
}

// The items of one type, bottom-most first: in the order they were drawn.
template <typename T>
QList<T *> itemsOf(QGraphicsScene *scene)
{
    QList<T *> items;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder))
        if (item->type() == T::Type)
            items << static_cast<T *>(item);
    return items;
}

template <typename T>
T *widgetEntry(const QMenu *menu)
{
    for (QAction *action : menu->actions())
        if (auto *a = qobject_cast<T *>(action))
            return a;
    return nullptr;
}

// Answers the next modal dialog of type T: fill sets it up, then the dialog is accepted.
template <typename T>
void answerNextDialog(const std::function<void(T *)> &fill)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, fill] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        fill(dialog);
        dialog->accept();
    });
    timer->start();
}

struct EditorWindow
{
    explicit EditorWindow(int dotsPerMeter = 3780)
    {
        records << new MediaFileInfo(writePicture(dir.filePath("photo.png"), dotsPerMeter));
        window = new PreviewWindow(nullptr, &records, 0, &openEditors);
        openEditors.insert(records.first()->path, window);
    }

    ~EditorWindow()
    {
        if (window) {
            ModalCloser closer("Discard");
            window->close();
            QTRY_VERIFY(window.isNull());
        }
        qDeleteAll(records);
    }

    // Shown and active, so that notes can take the keyboard focus.
    bool show()
    {
        window->resize(1000, 700);
        window->showNormal();
        QApplication::setActiveWindow(window);
        return QTest::qWaitForWindowActive(window);
    }

    QGraphicsView *view() const { return window->findChild<QGraphicsView *>(); }
    DiagramScene *scene() const { return qobject_cast<DiagramScene *>(view()->scene()); }
    QUndoStack *undoStack() const { return window->findChild<QUndoStack *>(); }

    QToolBar *toolBar(const QString &title) const
    {
        for (QToolBar *bar : window->findChildren<QToolBar *>())
            if (bar->windowTitle() == title)
                return bar;
        return nullptr;
    }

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

    QTemporaryDir dir;
    QList<MediaFileInfo *> records;
    QMap<QString, PreviewWindow *> openEditors;
    QPointer<PreviewWindow> window;
};

#endif // EDITORWINDOW_H
