#include "photoview.h"

#include "globelsettings.h"
#include "mediafileinfo.h"
#include "pictureresolution.h"
#include "player.h"
#include "previewwindow.h"
#include "safefile.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QSplashScreen>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

namespace {

// The list file's stream version; QString and qint32 are laid out alike in every 5.x version,
// but the file is defined by this one.
const QDataStream::Version listFileVersion = QDataStream::Qt_5_9;

const int thumbnailWidth = 144;

// A video's icon comes from the picture its recording saved beside it.
QString thumbnailSource(const QString &path)
{
    if (path.right(4) == videoFileSuffix)
        return path.left(path.size() - 3) + QLatin1String("jpg");
    return path;
}

// The icon of a thumbnail file, read only when it is first drawn.  Reading every thumbnail while
// the list loads would make a start with a long gallery wait for all of them; the view asks only
// for the items it shows.
// Every entry takes the room it is given, whatever its picture's shape and even without one:
// the view sizes all entries after a single one, so an entry measured by its own picture (a
// wide one, or none at all) would squeeze every other entry and hide the names.
class ThumbnailIconEngine : public QIconEngine
{
public:
    explicit ThumbnailIconEngine(const QString &fileName)
        : fileName(fileName)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(mode)
        Q_UNUSED(state)
        return size;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QIconEngine *clone() const override
    {
        return new ThumbnailIconEngine(*this);
    }

    void virtual_hook(int id, void *data) override
    {
        switch (id) {
        case QIconEngine::AvailableSizesHook: {
            auto *arg = static_cast<QIconEngine::AvailableSizesArgument *>(data);
            arg->sizes = icon().availableSizes(arg->mode, arg->state);
            break;
        }
        // Never null: an item view leaves out a null icon's room altogether.  An entry without
        // a thumbnail still has no picture to offer (no available sizes) and paints nothing.
        case QIconEngine::IsNullHook:
            *static_cast<bool *>(data) = false;
            break;
        default:
            QIconEngine::virtual_hook(id, data);
        }
    }

private:
    const QIcon &icon()
    {
        if (!loaded) {
            loadedIcon = QIcon(fileName);
            loaded = true;
        }
        return loadedIcon;
    }

    QString fileName;
    QIcon loadedIcon;
    bool loaded = false;
};

// Whether two names reach one file.  A symbolic link, "..", a doubled slash or a second hard
// link all name the file itself, which its path text alone does not show.
bool isSameFile(const QString &a, const QString &b)
{
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(a).toStdString()),
                                       std::filesystem::path(QFile::encodeName(b).toStdString()), error);
}

// Copying and converting write beside the target and replace it only once the new file is
// complete, so a failure leaves whatever the user had under that name.
bool copyFile(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    SafeFile out(target);
    if (!out.open()) {
        *error = out.errorString();
        return false;
    }
    for (;;) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty())
            break;
        if (!out.write(chunk)) {
            *error = out.errorString();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        *error = in.errorString();
        return false;
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

// Reads the picture whatever its name says and writes it in the format of the target's suffix,
// carrying the magnification or, for none, the dots per metre it has.
bool convertPicture(const QString &source, const QString &target, QString *error)
{
    QImageReader reader(source);
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull()) {
        *error = reader.errorString();
        return false;
    }
    const float dotsPerMeter = PictureResolution::dotsPerMeterOf(source, picture);
    return PictureResolution::saveImage(target, std::move(picture), PictureResolution::magnificationOf(dotsPerMeter),
                                        dotsPerMeter, 90, error);
}

// A thumbnail is never made again once it exists, so one cut short would stay so: it is put in
// place only when complete.
void saveThumbnail(const QImage &picture, const QString &thumbnail)
{
    SafeFile::writeImage(thumbnail, picture.scaledToWidth(thumbnailWidth, Qt::FastTransformation), QByteArray(), -1);
}

// "name (2).jpg", "name (3).jpg" and so on: the first that is not taken.
QString untakenName(const QString &name, const QSet<QString> &taken)
{
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int k = 2;; ++k) {
        const QString candidate = info.completeBaseName() + QStringLiteral(" (%1)").arg(k) + suffix;
        if (!taken.contains(candidate))
            return candidate;
    }
}

// One message for all the files a command could not handle, each with its reason.
void warnAbout(QWidget *parent, const QString &title, const QString &text, const QStringList &details)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setDetailedText(details.join(QLatin1Char('\n')));
    box.exec();
}

} // namespace

PhotoView::PhotoView(QWidget *parent)
    : QListView(parent),
      model(new QStandardItemModel(this)),
      openAction(new QAction(tr("Open"), this)),
      saveAsAction(new QAction(tr("Save as"), this)),
      copyAction(new QAction(tr("Copy"), this)),
      deleteAction(new QAction(tr("Delete"), this)),
      deleteAllAction(new QAction(tr("Delete All"), this)),
      saveAllAction(new QAction(tr("Save All"), this))
{
    setMouseTracking(true);
    setModel(model);

    setViewMode(QListView::IconMode);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setGridSize(QSize(148, 160));
    setIconSize(QSize(144, 144));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Static movement switched drops off; the view takes them again, but handles no data itself.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, SIGNAL(customContextMenuRequested(const QPoint &)),
            this, SLOT(ShowContextMenu(const QPoint &)));

    // Every change of the entries goes through the model.
    const auto changed = [this] { listWritten = false; };
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
}

// Writes the list first, while every record is still there, unless the closing main window has
// already written these entries.  A message box here would run the event loop for widgets that
// are half destroyed (the main window's, say), so a failure goes to the log instead.
PhotoView::~PhotoView()
{
    if (!listWritten) {
        QString failure;
        if (!writeList(&failure))
            qWarning().noquote() << failure;
    }
    qDeleteAll(records);
    records.clear();
}

void PhotoView::addMediaFile(const QString &path)
{
    appendMediaItem(new MediaFileInfo(path));
}

void PhotoView::addMediaFile(const QString &path, const QImage &picture)
{
    makeThumbnail(path, picture);
    addMediaFile(path);
}

bool PhotoView::appendMediaItem(MediaFileInfo *record)
{
    const QString thumbnail = makeThumbnail(record->path);
    auto *item = new QStandardItem(QIcon(new ThumbnailIconEngine(thumbnail)),
                                   QFileInfo(record->path).fileName());
    item->setToolTip(record->path);
    model->appendRow(item);
    records.append(record);
    return true;
}

bool PhotoView::loadList()
{
    QDir().mkpath(dataFolder());

    // A missing or unreadable file (the first start, for one) leaves the gallery empty.
    QFile file(listFileName());
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QDataStream in(&file);
    in.setVersion(listFileVersion);

    qint32 count = 0;
    in >> count;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    qint64 k = 0;
    while (!in.atEnd()) {
        ++k;
        // A count this program never writes cannot scale a percentage: show the record number.
        const QString progress = count > 0 ? QString::number(100 * k / count) + QLatin1Char('%')
                                            : QString::number(k);
        auto *record = new MediaFileInfo;
        in >> *record;
        // Past a damaged record nothing can be trusted; what came before it stays.  A record
        // cut short at the end of the file has a null path, so the check below drops it.
        if (in.status() == QDataStream::ReadCorruptData) {
            delete record;
            break;
        }
        if (!QFile::exists(record->path)) {
            delete record;
            continue;
        }
        appendMediaItem(record);
        if (splashScreen) {
            splashScreen->showMessage(QCoreApplication::translate("QObject", "Loading...")
                                          + QFileInfo(record->path).fileName()
                                          + QLatin1String("  :  ") + progress,
                                      Qt::AlignLeft | Qt::AlignBottom, Qt::blue);
        }
    }
    QApplication::restoreOverrideCursor();
    return true;
}

bool PhotoView::saveList()
{
    QString failure;
    if (writeList(&failure))
        return true;
    QMessageBox::warning(this, QString(), failure, QMessageBox::Ok);
    return false;
}

// The new list replaces the old one only once it has been written completely, so a failed
// write (a full disk, a crash) leaves the previous list in place.
bool PhotoView::writeList(QString *failure)
{
    listWritten = true;
    QDir().mkpath(dataFolder());

    QBuffer list;
    list.open(QIODevice::WriteOnly);
    QDataStream out(&list);
    out.setVersion(listFileVersion);
    out << qint32(records.size());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const MediaFileInfo *record : qAsConst(records)) {
        if (QFile::exists(record->path))
            out << *record;
    }
    // The list is put together in memory, which fails only when memory runs out.
    QString error = tr("Not enough memory");
    const bool saved = out.status() == QDataStream::Ok && SafeFile::writeFile(listFileName(), list.data(), &error);
    QApplication::restoreOverrideCursor();

    if (!saved)
        *failure = tr("Cannot write file %1: %2.").arg(listFileName(), error);
    return saved;
}

void PhotoView::retranslateMenu()
{
    openAction->setText(tr("Open"));
    saveAsAction->setText(tr("Save as"));
    copyAction->setText(tr("Copy"));
    deleteAction->setText(tr("Delete"));
    deleteAllAction->setText(tr("Delete All"));
    saveAllAction->setText(tr("Save All"));
}

void PhotoView::removeSelectedItems()
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;

    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Remove Pictures"),
                              tr("Do you really want to remove the selected photos?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;

    if (selected.size() == records.size()) {
        model->clear();
        qDeleteAll(records);
        records.clear();
        return;
    }

    // Highest row first, so the rows still to be removed keep their numbers.
    QList<int> rows;
    for (const QModelIndex &index : selected)
        rows.append(index.row());
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : qAsConst(rows)) {
        model->removeRow(row);
        delete records.takeAt(row);
    }
}

void PhotoView::openItem(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (isVideoGallery()) {
        // Every open gets a window of its own, also for a video already playing in another.
        QString path = index.data(Qt::ToolTipRole).toString();
        path.chop(4);
        auto *player = new Player(this, path + videoFileSuffix);
        player->showNormal();
        return;
    }
    const int row = index.row();
    const QString path = records.at(row)->path;
    if (PreviewWindow *editor = openEditors.value(path)) {
        // One editor per photo: bring it up instead of opening a second one.
        if (QWidget *active = QApplication::activeWindow())
            active->showMinimized();
        editor->showMaximized();
        return;
    }
    auto editor = std::make_unique<PreviewWindow>(nullptr, &records, row, &openEditors);
    if (!editor->hasPicture()) {
        // A blank picture would take drawings and measure nothing real.
        editor.reset();
        PreviewWindow::warnUnreadable(this, path);
        return;
    }
    editor->showNormal();
    openEditors.insert(path, editor.release());
}

QString PhotoView::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString PhotoView::listFileName() const
{
    return dataFolder() + QLatin1Char('/') + objectName() + QLatin1String(".db");
}

QString PhotoView::thumbnailPath(const QString &path)
{
    // Keyed by file name alone: pictures of one name in different folders share a thumbnail.
    return dataFolder() + QLatin1Char('/') + QFileInfo(thumbnailSource(path)).fileName();
}

// Thumbnails are made once and never remade, so a start shows the icons without decoding the
// full photos.  Failures are silent: the entry then shows an empty icon.
QString PhotoView::makeThumbnail(const QString &path)
{
    const QString thumbnail = thumbnailPath(path);
    if (!QFile::exists(thumbnail)) {
        QImage picture;
        if (picture.load(thumbnailSource(path)))
            saveThumbnail(picture, thumbnail);
    }
    return thumbnail;
}

QString PhotoView::makeThumbnail(const QString &path, const QImage &picture)
{
    const QString thumbnail = thumbnailPath(path);
    if (!QFile::exists(thumbnail) && !picture.isNull())
        saveThumbnail(picture, thumbnail);
    return makeThumbnail(path);
}

void PhotoView::ShowContextMenu(const QPoint &pos)
{
    QMenu menu(this);
    if (currentIndex().isValid()) {
        menu.addAction(openAction);
        menu.addAction(saveAsAction);
        menu.addAction(saveAllAction);
        if (!isVideoGallery())
            menu.addAction(copyAction);
        menu.addAction(deleteAction);
        menu.addAction(deleteAllAction);
    }
    // Like every position the view reports, pos is in its viewport's coordinates.
    QAction *chosen = menu.exec(viewport()->mapToGlobal(pos));
    if (!chosen)
        return;
    if (chosen == saveAllAction) {
        qDebug().noquote() << "Photo dir =" << GlobelSettings::instance()->photoDir;
        saveAll();
        return;
    }
    if (chosen == deleteAllAction) {
        deleteAll();
        return;
    }
    // The other commands act on the entry under the pointer, which need not be the current one;
    // over empty space they do nothing.
    const QModelIndex target = indexAt(pos);
    if (!target.isValid())
        return;
    if (chosen == openAction)
        openItem(target);
    else if (chosen == saveAsAction)
        saveAs(target);
    else if (chosen == copyAction)
        copyToClipboard(target);
    else if (chosen == deleteAction)
        deleteEntry(target);
}

void PhotoView::saveAs(const QModelIndex &target)
{
    const QString source = target.data(Qt::ToolTipRole).toString();
    const QString suffix = QFileInfo(source).suffix();
    const bool video = source.right(4) == videoFileSuffix;
    QFileDialog dialog(this, QString(),
                       QStandardPaths::writableLocation(video ? QStandardPaths::MoviesLocation
                                                              : QStandardPaths::PicturesLocation),
                       video ? QStringLiteral("Movies (*.avi)") : QStringLiteral("*.jpg;;*.bmp;;*.png;;*.tif"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix keeps the source's, and the dialog asks before it replaces
    // a file of the name it then has.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString name = dialog.selectedFiles().value(0);
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty() && !suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    if (isSameFile(source, name))
        return;

    // The same suffix copies the file as it is; another one converts the picture (case matters,
    // so ".JPG" writes a new JPEG).
    QString error;
    const bool saved = source.right(3) == name.right(3) ? copyFile(source, name, &error)
                                                        : convertPicture(source, name, &error);
    if (!saved)
        warnAbout(this, tr("Save as"), tr("%1 could not be saved as %2.").arg(source, name), {error});
}

void PhotoView::saveAll()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Photo"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;

    // Names this run must not write over: those of listed files that lie in the folder, and
    // those of the copies made so far.  A file of another folder with a name already taken gets
    // a name of its own, so that photos of one name from different folders are all kept.
    QSet<QString> taken;
    QList<const MediaFileInfo *> elsewhere;
    for (const MediaFileInfo *record : qAsConst(records)) {
        const QString name = QFileInfo(record->path).fileName();
        if (isSameFile(record->path, folder + QLatin1Char('/') + name))
            taken.insert(name);
        else
            elsewhere << record;
    }
    QStringList failed;
    for (const MediaFileInfo *record : qAsConst(elsewhere)) {
        QString name = QFileInfo(record->path).fileName();
        if (taken.contains(name))
            name = untakenName(name, taken);
        taken.insert(name);
        QString error;
        if (!copyFile(record->path, folder + QLatin1Char('/') + name, &error))
            failed << record->path + QLatin1String(": ") + error;
    }
    if (!failed.isEmpty())
        warnAbout(this, tr("Save All"), tr("%n file(s) could not be saved in %1.", nullptr, failed.size()).arg(folder),
                  failed);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void PhotoView::copyToClipboard(const QModelIndex &target)
{
    const QString path = target.data(Qt::ToolTipRole).toString();
    const QImage picture(path);
    // The clipboard keeps what it held rather than an empty picture.
    if (picture.isNull()) {
        warnAbout(this, tr("Copy"), tr("%1 could not be read as a picture.").arg(path), {});
        return;
    }
    QGuiApplication::clipboard()->setImage(picture, QClipboard::Clipboard);
}

void PhotoView::deleteEntry(const QModelIndex &target)
{
    const QString path = target.data(Qt::ToolTipRole).toString();
    const int row = target.row();
    model->removeRow(row);
    delete records.takeAt(row);
    removeFiles({path});
}

void PhotoView::deleteAll()
{
    // Unlike the Delete key, which only takes entries off the list, this erases the files.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Delete All"),
        tr("Do you really want to delete the %n listed file(s) from the disk?", nullptr, records.size()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    model->removeRows(0, model->rowCount());
    QStringList paths;
    for (const MediaFileInfo *record : qAsConst(records))
        paths << record->path;
    qDeleteAll(records);
    records.clear();
    removeFiles(paths);
}

// The listed files and their thumbnails; the picture beside a video stays.  A thumbnail that
// cannot be removed is only a stale cache file, but a listed file that stays is reported.
void PhotoView::removeFiles(const QStringList &paths)
{
    QStringList failed;
    for (const QString &path : paths) {
        QFile file(path);
        if (file.exists() && !file.remove())
            failed << path + QLatin1String(": ") + file.errorString();
        QFile::remove(thumbnailPath(path));
    }
    if (!failed.isEmpty())
        warnAbout(this, tr("Delete"), tr("%n file(s) could not be deleted.", nullptr, failed.size()), failed);
}

void PhotoView::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    openItem(currentIndex());
}

void PhotoView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit mouseInItem(index.data(Qt::ToolTipRole).toString());
    else
        emit mouseOutItem();
}

void PhotoView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        removeSelectedItems();
        emit photoViewDeletePressed();
        event->accept();
        return;
    }
    // Other keys also travel on to the parent widgets.
    QAbstractItemView::keyPressEvent(event);
    event->ignore();
}

void PhotoView::enterEvent(QEvent *event)
{
    Q_UNUSED(event)
}

void PhotoView::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    emit mouseOutItem();
}

bool PhotoView::isVideoGallery() const
{
    return objectName() == QLatin1String("VideolistView");
}
