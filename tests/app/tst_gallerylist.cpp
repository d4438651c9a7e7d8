// The gallery's list file and thumbnail cache: the byte format (checked against an independent
// writer), reading damaged files, the progress on the splash screen, failed writes and the
// thumbnail rule.
#include "filesizelimit.h"
#include "logcapture.h"
#include "galleryentries.h"
#include "photoview.h"
#include "startup.h"
#include "testutil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QSplashScreen>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray qstringBytes(const QString &text)
{
    QByteArray data;
    for (QChar c : text) {
        data.append(char(c.unicode() >> 8));
        data.append(char(c.unicode() & 0xff));
    }
    return be32(quint32(data.size())) + data;
}

const QByteArray nullString = QByteArray::fromHex("ffffffff");

QByteArray record(const QString &path)
{
    return qstringBytes(path) + nullString;
}

bool writePicture(const QString &fileName, int width, int height, const QColor &color = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image.save(fileName);
}

// Notes the room each entry's name is painted in, as the style lays the entry out.
class TextRoomDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Filled while the view paints, which paint() being const does not stop.
    mutable QMap<int, QRect> textRooms;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem laidOut = option;
        initStyleOption(&laidOut, index);
        const QStyle *style = laidOut.widget ? laidOut.widget->style() : QApplication::style();
        textRooms[index.row()] = style->subElementRect(QStyle::SE_ItemViewItemText, &laidOut, laidOut.widget);
        QStyledItemDelegate::paint(painter, option, index);
    }
};

} // namespace

class TestGalleryList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartIsEmpty();
    void writesTheExampleBytes();
    void matchesIndependentWriter();
    void vanishedFilesAndProgress();
    void damagedFiles_data();
    void damagedFiles();
    void unwritableFolderWarnsOncePerGallery();
    void writtenListIsWrittenAgainOnlyWhenChanged_data();
    void writtenListIsWrittenAgainOnlyWhenChanged();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void thumbnailRule();
    void thumbnailCutShortIsMadeAgain();
    void entryWithoutThumbnailKeepsItsRoom_data();
    void entryWithoutThumbnailKeepsItsRoom();

private:
    QByteArray pythonList(int count, const QStringList &paths);
    QString photo(const QString &name);

    std::unique_ptr<QTemporaryDir> files;
    QString folder;
};

void TestGalleryList::initTestCase()
{
    QCoreApplication::setOrganizationName("VistrelPlus");
    QCoreApplication::setOrganizationDomain("VistrelPlus");
    QCoreApplication::setApplicationName("VistrelPlus");
    // Each test wipes the data folder: keep it away from a real user's, even when run by hand.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(!QFINDTESTDATA("fixtures/gallery_writer.py").isEmpty());
}

void TestGalleryList::init()
{
    folder = PhotoView::dataFolder();
    QFileInfo(folder).isDir() ? QDir(folder).removeRecursively() : QFile::remove(folder);
    files.reset(new QTemporaryDir);
    QVERIFY(files->isValid());
}

void TestGalleryList::cleanup()
{
    splashScreen = nullptr;
    files.reset();
}

QByteArray TestGalleryList::pythonList(int count, const QStringList &paths)
{
    const QString out = files->filePath("python.db");
    QProcess python;
    python.start("python3", QStringList{QFINDTESTDATA("fixtures/gallery_writer.py"), out,
                                        QString::number(count)} + paths);
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return QByteArray();
    }
    return readFileBytes(out);
}

QString TestGalleryList::photo(const QString &name)
{
    const QString path = files->filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    writePicture(path, 64, 48);
    return path;
}

void TestGalleryList::firstStartIsEmpty()
{
    ModalCloser closer;
    PhotoView view(nullptr);
    view.setObjectName("PhotolistView");
    QVERIFY(view.loadList());
    QCOMPARE(itemModel(view)->rowCount(), 0);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(closer.closed(), 0);
}

// "C:/a.jpg" is a relative path here: a folder named "C:" in the working directory.
void TestGalleryList::writesTheExampleBytes()
{
    const QString oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(files->path()));
    QVERIFY(QDir().mkdir("C:"));
    QVERIFY(writeFileBytes("C:/a.jpg", "not really a picture"));
    {
        PhotoView view(nullptr);
        view.setObjectName("PhotolistView");
        view.addMediaFile("C:/a.jpg");
        QVERIFY(view.saveList());
    }
    QDir::setCurrent(oldCwd);
    QCOMPARE(readFileBytes(folder + "/PhotolistView.db").toHex(' '),
             QByteArray("00 00 00 01 00 00 00 10 00 43 00 3a 00 2f 00 61 00 2e 00 6a 00 70 00 67 "
                        "ff ff ff ff"));
}

// Both directions against the Python writer, with paths outside ASCII (a surrogate pair too).
void TestGalleryList::matchesIndependentWriter()
{
    const QStringList paths{photo("plain.jpg"), photo("Fotos ü/é 1.jpg"),
                            photo(QString::fromUtf8("\xF0\x9F\x94\xAC scope.png"))};
    const QByteArray written = pythonList(paths.size(), paths);
    QVERIFY(!written.isEmpty());
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFileBytes(folder + "/VideolistView.db", written));

    {
        PhotoView view(nullptr);
        view.setObjectName("VideolistView");
        QVERIFY(view.loadList());
        QCOMPARE(listedPaths(view), paths);
        QCOMPARE(itemModel(view)->index(1, 0).data(Qt::DisplayRole).toString(), QString("é 1.jpg"));
        QVERIFY(QFile::remove(folder + "/VideolistView.db"));
    }
    QCOMPARE(readFileBytes(folder + "/VideolistView.db"), written);
}

void TestGalleryList::vanishedFilesAndProgress()
{
    QStringList paths;
    for (int i = 1; i <= 5; ++i)
        paths << photo(QString("p%1.jpg").arg(i));
    {
        PhotoView view(nullptr);
        view.setObjectName("PhotolistView");
        for (const QString &path : paths)
            view.addMediaFile(path);
        QFile::remove(paths[1]);
        QFile::remove(paths[3]);
    }
    const QStringList kept{paths[0], paths[2], paths[4]};
    QCOMPARE(readFileBytes(folder + "/PhotolistView.db"), pythonList(5, kept));

    QSplashScreen splash;
    splashScreen = &splash;
    QSignalSpy messages(&splash, &QSplashScreen::messageChanged);
    PhotoView view(nullptr);
    view.setObjectName("PhotolistView");
    QVERIFY(view.loadList());
    QCOMPARE(listedPaths(view), kept);
    QCOMPARE(messages.count(), 3);
    QCOMPARE(messages.at(0).at(0).toString(), QString("Loading...p1.jpg  :  20%"));
    QCOMPARE(messages.at(1).at(0).toString(), QString("Loading...p3.jpg  :  40%"));
    QCOMPARE(messages.at(2).at(0).toString(), QString("Loading...p5.jpg  :  60%"));
    QVERIFY(!QApplication::overrideCursor());
}

void TestGalleryList::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QStringList>("progress");

    // Placeholders a.jpg and b.jpg become existing files in the test's folder.
    const QString a = "@A", b = "@B";
    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList();
    QTest::newRow("half a count") << QByteArray::fromHex("0000") << QStringList() << QStringList();
    QTest::newRow("count without records") << be32(3) << QStringList() << QStringList();
    QTest::newRow("path cut short")
        << be32(2) + record(a) + be32(32) + QByteArray("\0a\0b\0c", 6)
        << QStringList{a} << QStringList{"50%"};
    QTest::newRow("last second text missing")
        << be32(2) + record(a) + qstringBytes(b) << QStringList{a, b} << QStringList{"50%", "100%"};
    QTest::newRow("odd byte count")
        << be32(3) + record(a) + be32(7) + QByteArray(7, 'x') + record(b)
        << QStringList{a} << QStringList{"33%"};
    // A valid path whose second text is damaged: that record is not listed, nor any after it.
    QTest::newRow("second text with an odd byte count")
        << be32(3) + record(a) + qstringBytes(b) + be32(5) + QByteArray(5, 'x') + record(b)
        << QStringList{a} << QStringList{"33%"};
    QTest::newRow("huge byte count")
        << be32(2) + record(a) + be32(0x7ffffff0) + QByteArray(100, 'x')
        << QStringList{a} << QStringList{"50%"};
    QTest::newRow("garbage") << QByteArray(5000, '\xa5') << QStringList() << QStringList();
    QTest::newRow("count zero") << be32(0) + record(a) + record(b) << QStringList{a, b}
                                << QStringList{"1", "2"};
    QTest::newRow("count negative") << be32(quint32(-3)) + record(a) + record(b)
                                    << QStringList{a, b} << QStringList{"1", "2"};
}

void TestGalleryList::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, loaded);
    QFETCH(QStringList, progress);

    // Put the real paths in place of the placeholders, keeping the recorded byte counts right.
    const QString a = photo("a.jpg"), b = photo("b.jpg");
    bytes.replace(qstringBytes("@A"), qstringBytes(a)).replace(qstringBytes("@B"), qstringBytes(b));
    loaded.replaceInStrings("@A", a).replaceInStrings("@B", b);

    QDir().mkpath(folder);
    QVERIFY(writeFileBytes(folder + "/PhotolistView.db", bytes));

    ModalCloser closer;
    QSplashScreen splash;
    splashScreen = &splash;
    QSignalSpy messages(&splash, &QSplashScreen::messageChanged);
    PhotoView view(nullptr);
    view.setObjectName("PhotolistView");
    QVERIFY(view.loadList());
    QCOMPARE(listedPaths(view), loaded);
    QStringList shown;
    for (const QList<QVariant> &message : messages)
        shown << message.at(0).toString().section("  :  ", 1);
    QCOMPARE(shown, progress);
    QCOMPARE(closer.closed(), 0);
    QVERIFY(!QApplication::overrideCursor());
}

// A plain file where the data folder should be: neither the folder nor a list file can be made.
// A gallery destroyed with its list unwritten says so once in the log and opens no message box,
// as it may be going with a window that is already half destroyed.
void TestGalleryList::unwritableFolderWarnsOncePerGallery()
{
    QDir().mkpath(QFileInfo(folder).path());
    QVERIFY(writeFileBytes(folder, "in the way"));

    ModalCloser closer;
    LogCapture log;
    {
        auto *photos = new PhotoView(nullptr);
        photos->setObjectName("PhotolistView");
        photos->loadList();
        photos->addMediaFile(photo("x.jpg"));
        auto *videos = new PhotoView(nullptr);
        videos->setObjectName("VideolistView");
        videos->loadList();
        delete photos;
        delete videos;
    }
    QCOMPARE(closer.closed(), 0);
    const QStringList texts = listWriteWarnings(log);
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[0].startsWith("Cannot write file " + folder + "/PhotolistView.db: "), qPrintable(texts[0]));
    QVERIFY2(texts[1].startsWith("Cannot write file " + folder + "/VideolistView.db: "), qPrintable(texts[1]));
    QVERIFY(texts[0].endsWith('.') && texts[0].size() > QString("Cannot write file " + folder + "/PhotolistView.db: .").size());
    QCOMPARE(readFileBytes(folder), QByteArray("in the way"));
}

void TestGalleryList::writtenListIsWrittenAgainOnlyWhenChanged_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("changed");
    QTest::newRow("written, unchanged") << true << false;
    QTest::newRow("written, then changed") << true << true;
    QTest::newRow("failed, unchanged") << false << false;
    QTest::newRow("failed, then changed") << false << true;
}

// The list written (or its failure shown) before the gallery goes is not written again when it
// goes, unless its entries changed in between; a failure then is logged, not shown.
void TestGalleryList::writtenListIsWrittenAgainOnlyWhenChanged()
{
    QFETCH(bool, writable);
    QFETCH(bool, changed);
    const QString first = photo("first.jpg"), second = photo("second.jpg");
    const QString listFile = folder + "/PhotolistView.db";
    QDir().mkpath(QFileInfo(folder).path());
    if (!writable)
        QVERIFY(writeFileBytes(folder, "in the way"));

    ModalCloser closer;
    LogCapture log;
    auto *view = new PhotoView(nullptr);
    view->setObjectName("PhotolistView");
    view->addMediaFile(first);
    QCOMPARE(view->saveList(), writable);
    QCOMPARE(closer.closed(), writable ? 0 : 1);
    // What the gallery writes from here on replaces this.
    if (writable)
        QVERIFY(writeFileBytes(listFile, "written before"));
    if (changed)
        view->addMediaFile(second);
    delete view;

    QCOMPARE(closer.closed(), writable ? 0 : 1);
    QCOMPARE(listWriteWarnings(log).size(), !writable && changed ? 1 : 0);
    if (writable)
        QCOMPARE(readFileBytes(listFile), changed ? pythonList(2, {first, second}) : QByteArray("written before"));
    else
        QCOMPARE(readFileBytes(folder), QByteArray("in the way"));
}

void TestGalleryList::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("limit");
    QTest::newRow("cut short half-way") << 500 << 256;
    // Small enough to be written only when the file is put in place.
    QTest::newRow("cut short at its end") << 6 << 64;
}

// A write that fails (here: a file-size limit, as on a full disk) keeps the old list, says so
// once with the system's reason, and leaves nothing beside it.
void TestGalleryList::failedWriteKeepsOldFile()
{
    QFETCH(int, entries);
    QFETCH(int, limit);
    const QString listFile = folder + "/PhotolistView.db";
    const QString first = photo("first.jpg");
    {
        PhotoView view(nullptr);
        view.setObjectName("PhotolistView");
        view.addMediaFile(first);
    }
    const QByteArray old = readFileBytes(listFile);
    QCOMPARE(old, pythonList(1, {first}));

    ModalCloser closer;
    PhotoView view(nullptr);
    view.setObjectName("PhotolistView");
    QVERIFY(view.loadList());
    const QString more = photo(QString(120, 'm') + ".jpg");
    for (int i = 1; i < entries; ++i)
        view.addMediaFile(more);
    bool saved = true;
    {
        FileSizeLimit cap{rlim_t(limit)};
        saved = view.saveList();
    }
    QVERIFY(!saved);
    QCOMPARE(closer.closed(), 1);
    QCOMPARE(closer.texts().value(0), "Cannot write file " + listFile + ": File too large.");
    QCOMPARE(readFileBytes(listFile), old);
    QCOMPARE(QDir(folder).entryList({"PhotolistView.db*"}, QDir::Files | QDir::Hidden),
             QStringList{"PhotolistView.db"});
    QVERIFY(!QApplication::overrideCursor());

    // Without the limit the same list is written in full.
    QVERIFY(view.saveList());
    QCOMPARE(readFileBytes(listFile).size(), 4 + (8 + 2 * first.size()) + (entries - 1) * (8 + 2 * more.size()));
}

void TestGalleryList::thumbnailRule()
{
    QDir().mkpath(folder);
    const QString video = files->filePath("v/A.avi");
    QDir().mkpath(files->filePath("v"));
    QVERIFY(writeFileBytes(video, "video data"));
    QVERIFY(writePicture(files->filePath("v/A.jpg"), 300, 200));
    const QString lonely = files->filePath("v/B.avi");
    QVERIFY(writeFileBytes(lonely, "video without its picture"));
    const QString wide = files->filePath("p/wide.png");
    QDir().mkpath(files->filePath("p"));
    QVERIFY(writePicture(wide, 400, 100, Qt::red));
    const QString namesake = files->filePath("q/wide.png");
    QDir().mkpath(files->filePath("q"));
    QVERIFY(writePicture(namesake, 200, 200, Qt::blue));

    PhotoView view(nullptr);
    view.setObjectName("VideolistView");
    view.addMediaFile(video);
    view.addMediaFile(lonely);
    view.addMediaFile(wide);
    view.addMediaFile(namesake);

    QCOMPARE(PhotoView::thumbnailPath(video), folder + "/A.jpg");
    QCOMPARE(QImage(folder + "/A.jpg").size(), QSize(144, 96));
    QCOMPARE(itemModel(view)->index(0, 0).data(Qt::DisplayRole).toString(), QString("A.avi"));
    QVERIFY(!itemModel(view)->index(0, 0).data(Qt::DecorationRole).value<QIcon>().availableSizes().isEmpty());

    QVERIFY(!QFile::exists(folder + "/B.jpg"));
    QVERIFY(itemModel(view)->index(1, 0).data(Qt::DecorationRole).value<QIcon>().availableSizes().isEmpty());

    // The second wide.png shares the first one's thumbnail, which is not made again.
    const QImage thumbnail(folder + "/wide.png");
    QCOMPARE(thumbnail.size(), QSize(144, 36));
    QCOMPARE(thumbnail.pixelColor(70, 18), QColor(Qt::red));
    QCOMPARE(PhotoView::thumbnailPath(namesake), folder + "/wide.png");
    QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"A.jpg", "wide.png"}));

    // The thumbnail is what the view paints for the entry.
    view.resize(700, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, hangTimeoutMs));
    const QImage shown = view.viewport()->grab().toImage();
    const QRect cell = view.visualRect(itemModel(view)->index(2, 0));
    int red = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            red += shown.pixelColor(x, y) == QColor(Qt::red);
    QVERIFY2(red > 144 * 36 / 2, qPrintable(QString::number(red)));
}

// A thumbnail is made once and then used as it is, so one that could not be written in full
// must not be there: the next time its entry is added it is made whole.
void TestGalleryList::thumbnailCutShortIsMadeAgain()
{
    QDir().mkpath(folder);
    const QString path = files->filePath("p/noisy.png");
    QDir().mkpath(files->filePath("p"));
    QImage picture(288, 200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 37) ^ y, (y * 11) ^ x, x * y));
    QVERIFY(picture.save(path));
    {
        PhotoView view(nullptr);
        view.setObjectName("PhotolistView");
        FileSizeLimit cap{512};
        view.addMediaFile(path);
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    QFile::remove(folder + "/PhotolistView.db");

    PhotoView view(nullptr);
    view.setObjectName("PhotolistView");
    view.addMediaFile(path);
    QCOMPARE(QImage(folder + "/noisy.png").size(), QSize(144, 100));
}

void TestGalleryList::entryWithoutThumbnailKeepsItsRoom_data()
{
    QTest::addColumn<QString>("lacking");
    QTest::addColumn<int>("row");
    QTest::newRow("last photo missing") << "gone.jpg" << 2;
    QTest::newRow("last photo unreadable") << "broken.jpg" << 2;
    QTest::newRow("last video without its picture") << "lonely.avi" << 2;
    QTest::newRow("first photo missing") << "gone.jpg" << 0;
}

// The view sizes every entry after one of them; one that has no picture must not shrink the
// others to a strip that hides their names.
void TestGalleryList::entryWithoutThumbnailKeepsItsRoom()
{
    QFETCH(QString, lacking);
    QFETCH(int, row);
    QDir().mkpath(folder);
    QVERIFY(writeFileBytes(files->filePath("broken.jpg"), "not a picture"));
    QVERIFY(writeFileBytes(files->filePath("lonely.avi"), "video without its picture"));
    QStringList paths{photo("square.jpg"), files->filePath("wide.png")};
    QVERIFY(writePicture(paths[1], 400, 100));
    paths.insert(row, files->filePath(lacking));

    PhotoView view(nullptr);
    view.setObjectName(lacking.endsWith(".avi") ? "VideolistView" : "PhotolistView");
    for (const QString &path : paths)
        view.addMediaFile(path);
    QVERIFY(!QFile::exists(PhotoView::thumbnailPath(paths[row])));
    view.resize(700, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, hangTimeoutMs));

    auto *delegate = new TextRoomDelegate(&view);
    view.setItemDelegate(delegate);
    view.viewport()->grab();

    const QSize size = view.visualRect(itemModel(view)->index(0, 0)).size();
    QCOMPARE(delegate->textRooms.size(), paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        const QRect rect = view.visualRect(itemModel(view)->index(i, 0));
        const QRect text = delegate->textRooms.value(i);
        QVERIFY2(rect.size() == size && rect.height() > view.iconSize().height()
                     && rect.width() >= view.iconSize().width() && !text.isEmpty(),
                 qPrintable(QString("entry %1: %2 x %3, name %4 x %5").arg(i).arg(rect.width())
                                .arg(rect.height()).arg(text.width()).arg(text.height())));
    }
}

QTEST_MAIN(TestGalleryList)
#include "tst_gallerylist.moc"
