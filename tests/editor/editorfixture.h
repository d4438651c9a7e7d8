#ifndef EDITORFIXTURE_H
#define EDITORFIXTURE_H

// What the editor tests and benchmarks share: picture files of known size, colour and
// magnification, a gallery's record list and open-editor map owned by the caller, the window's
// controls found as a user finds them, and the editor's drawing scene on a picture without its
// window.  Nothing here needs QtTest, so that the benchmarks can use it too.

#include "addcommand.h"
#include "diagramscene.h"
#include "itemstyle.h"
#include "mediafileinfo.h"
#include "photoview.h"
#include "pictureresolution.h"
#include "previewwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QRandomGenerator>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>
#include <memory>

namespace editortest {

// Picture files -------------------------------------------------------------------------------

// The dots per metre of a photo taken at the magnification, as photo capture writes them: none
// (below 1) is half the reference.
inline int dotsPerMeterAt(double magnification)
{
    const double reference = PictureResolution::referenceDotsPerMeter();
    return int(std::lround(reference * (magnification >= 1 ? magnification : 0.5)));
}

inline void setDotsPerMeter(QImage &image, int dotsPerMeter)
{
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

// A picture of one colour whose resolution field holds the dots per metre (a PNG keeps them
// exactly, so the magnification they carry reads back unchanged).  Empty if it was not written.
inline QString writePicture(const QString &path, int dotsPerMeter, QSize size = QSize(320, 240),
                            QColor colour = QColor(200, 200, 200))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    setDotsPerMeter(image, dotsPerMeter);
    if (image.save(path))
        return path;
    qWarning("could not write the picture %s", qPrintable(path));
    return QString();
}

// A photo of one colour as the camera writes it, the magnification in its resolution field.
inline QString writePhoto(const QString &path, QSize size, QColor colour, double magnification = 0)
{
    return writePicture(path, dotsPerMeterAt(magnification), size, colour);
}

// Noise in place of a picture, as when a photo's file has been overwritten: no reader takes it.
// The same bytes every time.
inline bool writeUnreadablePicture(const QString &path)
{
    QRandomGenerator random(7);
    QByteArray noise(4000, Qt::Uninitialized);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(noise) == noise.size();
}

// The magnification a picture file carries, read back independently of the editor.
inline double fileMagnification(const QString &path)
{
    return QImage(path).dotsPerMeterX() / double(PictureResolution::referenceDotsPerMeter());
}

inline bool near(QRgb a, QColor b, int tolerance)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance
        && std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// A regular file where a save might expect a folder: nothing can be written below it, whoever
// runs the test.
inline void writePlainFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qWarning("could not write %s", qPrintable(path));
}

// Galleries and their windows -----------------------------------------------------------------

// The gallery's side of the editor: its records and its open-editor map, and the windows it
// opened, which go when the gallery goes (without their close questions).
class Gallery
{
public:
    enum Showing { Hidden, Shown };

    explicit Gallery(const QStringList &paths)
    {
        for (const QString &path : paths)
            records << new MediaFileInfo(path);
    }
    ~Gallery()
    {
        // The windows read the records until they are gone.
        for (const QPointer<PreviewWindow> &window : windows)
            delete window.data();
        qDeleteAll(records);
    }
    Gallery(const Gallery &) = delete;
    Gallery &operator=(const Gallery &) = delete;

    // As the photo gallery opens an entry.
    PreviewWindow *open(int row, Showing showing = Shown)
    {
        auto *window = new PreviewWindow(nullptr, &records, row, &openEditors);
        openEditors.insert(records.at(row)->path, window);
        windows << window;
        if (showing == Shown)
            show(window);
        return window;
    }

    // Shown as the gallery shows a window it opens, at a size that holds the test pictures whole.
    static void show(PreviewWindow *window)
    {
        window->resize(1000, 800);
        window->showNormal();
    }

    QString path(int row) const { return records.at(row)->path; }

    QList<MediaFileInfo *> records;
    QMap<QString, PreviewWindow *> openEditors;
    QList<QPointer<PreviewWindow>> windows;
};

// Every editor window there is, hidden ones (closed, not yet deleted) too.
inline QList<PreviewWindow *> editorWindows()
{
    QList<PreviewWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<PreviewWindow *>(widget))
            windows << window;
    return windows;
}

inline QList<PreviewWindow *> shownEditorWindows()
{
    QList<PreviewWindow *> shown;
    for (PreviewWindow *window : editorWindows())
        if (window->isVisible())
            shown << window;
    return shown;
}

// Deletes what closed windows left for deletion.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The main window's photo gallery, listing the paths; its data folder is made first.
inline std::unique_ptr<PhotoView> photoListView(const QStringList &paths)
{
    QDir().mkpath(PhotoView::dataFolder());
    auto view = std::make_unique<PhotoView>(nullptr);
    view->setObjectName("PhotolistView");
    for (const QString &path : paths)
        view->addMediaFile(path);
    return view;
}

// What a window holds, as a user finds it -----------------------------------------------------

inline QGraphicsView *viewOf(PreviewWindow *window)
{
    return window->findChild<QGraphicsView *>();
}

inline DiagramScene *sceneOf(PreviewWindow *window)
{
    return window->findChild<DiagramScene *>();
}

inline QUndoStack *undoStackOf(PreviewWindow *window)
{
    return window->findChild<QUndoStack *>();
}

// Everything in the scene but the picture.
inline int annotationCount(PreviewWindow *window)
{
    return sceneOf(window)->items().size() - 1;
}

inline QToolBar *toolBarOf(PreviewWindow *window, const QString &title)
{
    for (QToolBar *bar : window->findChildren<QToolBar *>())
        if (bar->windowTitle() == title)
            return bar;
    return nullptr;
}

// An entry of the "Tools" tool bar by its text: Save, Copy to clipboard, Copy file, Previous,
// Next, Undo, Redo.
inline QAction *tool(PreviewWindow *window, const QString &text)
{
    if (QToolBar *bar = toolBarOf(window, QStringLiteral("Tools")))
        for (QAction *action : bar->actions())
            if (action->text() == text)
                return action;
    qWarning("no tool %s", qPrintable(text));
    return nullptr;
}

// Any action of the window by its text: menus, submenus and tool bars alike.
inline QAction *findAction(QWidget *window, const QString &text)
{
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    qWarning("no action %s", qPrintable(text));
    return nullptr;
}

inline bool trigger(QWidget *window, const QString &text)
{
    QAction *action = findAction(window, text);
    if (action)
        action->trigger();
    return action;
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

// A menu's entry by its text; a submenu by its title; the first entry of a widget action's type.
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

template <typename T>
T *widgetEntry(const QMenu *menu)
{
    for (QAction *action : menu->actions())
        if (auto *a = qobject_cast<T *>(action))
            return a;
    return nullptr;
}

// The item style whose address a menu entry carries.
inline ItemStyle *styleOf(const QAction *action)
{
    return reinterpret_cast<ItemStyle *>(quintptr(action->data().toLongLong()));
}

// The colour of an entry's square icon.
inline QColor iconColour(const QAction *action)
{
    return action->icon().pixmap(20, 20).toImage().pixelColor(10, 10);
}

// The file name typed into a file dialog as a full path, as a user may.
inline void typeFileName(QFileDialog *dialog, const QString &path)
{
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    else
        dialog->selectFile(path);
}

// Scenes --------------------------------------------------------------------------------------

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

// An item recorded as the scene records a finished annotation: on the window's undo stack.
inline void record(PreviewWindow *window, QGraphicsItem *item)
{
    undoStackOf(window)->push(new AddCommand(item, sceneOf(window)));
}

// A filled rectangle, recorded.
inline QGraphicsRectItem *addAnnotation(PreviewWindow *window, const QRectF &rect, QColor colour)
{
    QGraphicsRectItem *item = sceneOf(window)->addRect(rect, QPen(colour), QBrush(colour));
    record(window, item);
    return item;
}

// The picture in a drawing scene with the styles and the undo stack, as the editor window holds
// them, and a view of it that is not yet shown.  The stack goes before the scene, as in the
// editor window.
struct DrawingScene
{
    explicit DrawingScene(const QPixmap &picture)
    {
        drawStyle.pen.setColor(Qt::green);
        noteStyle.textColor = Qt::black;
        scene = std::make_unique<DiagramScene>(&drawStyle, &noteStyle, &measureStyle, nullptr, &stack);
        scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(picture.size())));
        scene->addPixmap(picture);
        view = std::make_unique<QGraphicsView>(scene.get());
    }

    ItemStyle drawStyle;
    ItemStyle noteStyle;
    ItemStyle measureStyle;
    std::unique_ptr<DiagramScene> scene;
    QUndoStack stack;
    std::unique_ptr<QGraphicsView> view;
};

} // namespace editortest

#endif // EDITORFIXTURE_H
