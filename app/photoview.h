#ifndef PHOTOVIEW_H
#define PHOTOVIEW_H

#include <QList>
#include <QImage>
#include <QListView>
#include <QMap>
#include <QString>

class MediaFileInfo;
class PreviewWindow;
class QAction;
class QStandardItemModel;

// The photo and video gallery: an icon list of captured files with their thumbnails.
// The object name "VideolistView" makes it the video gallery; any other name the photo gallery.
// Each gallery keeps its list in a list file and its icons in a thumbnail cache, both in the
// application-data folder.
class PhotoView : public QListView
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget *parent);
    ~PhotoView() override;

    void addMediaFile(const QString &path);
    // A photo just taken: its thumbnail is made from the picture in memory, which spares
    // decoding the file that was just written.
    void addMediaFile(const QString &path, const QImage &picture);
    bool appendMediaItem(MediaFileInfo *record);

    bool loadList();
    // Writes the list and warns in a message box when that fails.  The main window calls it when
    // it closes; a gallery whose entries changed after that (or that was never written) writes
    // its list again when it is destroyed, and then only logs a failure.
    bool saveList();

    void retranslateMenu();
    void removeSelectedItems();
    void openItem(const QModelIndex &index);

    // Where the list files and thumbnails live; the list file of this gallery.
    static QString dataFolder();
    QString listFileName() const;

    // The thumbnail of a listed file (for a video, of the picture saved beside it), and the
    // step that makes it once if it is not yet in the cache; both return its path.
    static QString thumbnailPath(const QString &path);
    static QString makeThumbnail(const QString &path);
    static QString makeThumbnail(const QString &path, const QImage &picture);

signals:
    void photoViewDeletePressed();
    void mouseInItem(QString fullpath);
    void mouseOutItem();

private slots:
    void ShowContextMenu(const QPoint &pos);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool isVideoGallery() const;
    // Writes the list file; on failure gives the warning's text.
    bool writeList(QString *failure);

    // The context menu's file commands.
    void saveAs(const QModelIndex &target);
    void saveAll();
    void copyToClipboard(const QModelIndex &target);
    void deleteEntry(const QModelIndex &target);
    void deleteAll();
    void removeFiles(const QStringList &paths);

    QStandardItemModel *model;
    QList<MediaFileInfo *> records;
    QAction *openAction;
    QAction *saveAsAction;
    QAction *copyAction;
    QAction *deleteAction;
    QAction *deleteAllAction;
    QAction *saveAllAction;
    QMap<QString, PreviewWindow *> openEditors;
    // Whether the list file was written (or its writing failed and was reported) since the
    // entries last changed.
    bool listWritten = false;
};

#endif // PHOTOVIEW_H
