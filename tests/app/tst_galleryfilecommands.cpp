// The gallery's context-menu file commands, chosen from the real menu and answered through the
// real file dialogs: save as (copy, conversion, a typed name without suffix, the source reached
// another way, failures that must leave the old file), save all, copy, delete and delete all,
// and the retranslated texts.
#include "filesizelimit.h"
#include "galleryentries.h"
#include "globelsettings.h"
#include "logcapture.h"
#include "photoview.h"
#include "pictureresolution.h"
#include "testutil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file itself, not its content: a command that leaves it untouched keeps it.
ino_t inodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A photo as the photo command leaves it: a JPEG whose resolution carries a magnification.
// A noisy one (of the given size) is large enough for a write to be cut short.
const int kPhotoDotsPerMeter = 9449;

bool writePhoto(const QString &path, const QColor &color, const QSize &noisy = QSize())
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(noisy.isValid() ? noisy : QSize(64, 48), QImage::Format_RGB32);
    image.fill(color);
    if (noisy.isValid())
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, QRandomGenerator::global()->generate());
    image.setDotsPerMeterX(kPhotoDotsPerMeter);
    image.setDotsPerMeterY(kPhotoDotsPerMeter);
    return image.save(path, "JPEG", 95);
}

struct Box
{
    QString title;
    QString text;
    QString details;
};

// Plays the user: chooses an entry in the context menu, answers the file dialogs with the given
// names in turn (an empty name cancels), answers questions (Yes unless told otherwise), and
// records and closes every message box.
class User : public QObject
{
public:
    explicit User(const QString &entry, const QStringList &names = {})
        : entry(entry), names(names)
    {
        connect(&timer, &QTimer::timeout, this, &User::poll);
        timer.start(10);
    }

    QStringList menu;
    QStringList dialogFolders;
    QList<Box> boxes;
    QStringList replaceQuestions;
    QMessageBox::StandardButton questionAnswer = QMessageBox::Yes;
    QList<Box> questions;
    QList<QMessageBox::StandardButton> questionDefaults;

    QStringList warnings() const
    {
        QStringList texts;
        for (const Box &box : boxes)
            texts << box.text;
        return texts;
    }

private:
    void poll()
    {
        if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            menu.clear();
            QAction *pick = nullptr;
            for (QAction *action : popup->actions()) {
                menu << action->text();
                if (action->text() == entry)
                    pick = action;
            }
            if (pick)
                QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(pick).center());
            else
                popup->close();
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (box->button(QMessageBox::Yes)) {
                replaceQuestions << box->text();
                questions << Box{box->windowTitle(), box->text(), box->detailedText()};
                questionDefaults << box->standardButton(box->defaultButton());
                box->button(questionAnswer)->click();
                return;
            }
            boxes << Box{box->windowTitle(), box->text(), box->detailedText()};
            box->button(QMessageBox::Ok)->click();
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        if (dialog != answered) {
            answered = dialog;
            dialogFolders << dialog->directory().absolutePath();
            answer = names.isEmpty() ? QString() : names.takeFirst();
            tries = 0;
        }
        if (answer.isEmpty()) {
            dialog->reject();
            return;
        }
        // Answered again until it has closed, and not from this timer's own tick, so that the
        // replace question it may ask is answered by a later poll.
        if (pending)
            return;
        pending = true;
        QTimer::singleShot(tries++ ? 100 : 0, dialog, [this, dialog] {
            pending = false;
            if (QApplication::activeModalWidget() != dialog)
                return;
            // Typed into the name field, as a user does (selectFile leaves a focused field alone).
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(answer);
            static_cast<QDialog *>(dialog)->accept();
        });
    }

    QString entry;
    QStringList names;
    QTimer timer;
    QPointer<QFileDialog> answered;
    QString answer;
    int tries = 0;
    bool pending = false;
};

// Receives what the gallery hands to the desktop's file browser.
class Browser : public QObject
{
    Q_OBJECT
public:
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "PhotoView") != 0)
            return QString();
        return QStringLiteral("<") + QString::fromLatin1(sourceText) + QStringLiteral(">");
    }
};

} // namespace

class TestGalleryFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveAs_data();
    void saveAs();
    void saveAsConversionKeepsTheScale_data();
    void saveAsConversionKeepsTheScale();
    void saveAsFailureKeepsOldFile_data();
    void saveAsFailureKeepsOldFile();
    void saveAsOntoTheSourceItself_data();
    void saveAsOntoTheSourceItself();
    void saveAsCancelled();
    void saveAllReplacesAndReports();
    void saveAllFailureKeepsOldFiles();
    void saveAllIntoOwnFolderAndVideos();
    void saveAllKeepsSameNamedPhotos();
    void copyPutsPictureOnClipboard();
    void deleteUnderPointer();
    void deleteAll_data();
    void deleteAll();
    void emptySpaceHasNoTarget_data();
    void emptySpaceHasNoTarget();
    void retranslatedMenu();

private:
    std::unique_ptr<PhotoView> gallery(const QString &name, const QStringList &paths);
    void choose(PhotoView &view, int row);
    QString path(const QString &name) const { return files->filePath(name); }

    std::unique_ptr<QTemporaryDir> files;
};

void TestGalleryFileCommands::initTestCase()
{
    QCoreApplication::setOrganizationName("VistrelPlus");
    QCoreApplication::setApplicationName("VistrelPlus");
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QImageWriter::supportedImageFormats().contains("tif"));
    // The dialogs start there.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
}

void TestGalleryFileCommands::init()
{
    QDir(PhotoView::dataFolder()).removeRecursively();
    QDir().mkpath(PhotoView::dataFolder());
    files = std::make_unique<QTemporaryDir>();
    QVERIFY(files->isValid());
}

void TestGalleryFileCommands::cleanup()
{
    files.reset();
}

std::unique_ptr<PhotoView> TestGalleryFileCommands::gallery(const QString &name, const QStringList &paths)
{
    auto view = std::make_unique<PhotoView>(nullptr);
    view->setObjectName(name);
    view->resize(640, 400);
    for (const QString &p : paths)
        view->addMediaFile(p);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get(), hangTimeoutMs))
        return nullptr;
    if (!paths.isEmpty())
        view->setCurrentIndex(itemModel(*view)->index(0, 0));
    return view;
}

// Right click on the entry of the row (-1: on empty space); the User object carries on.
void TestGalleryFileCommands::choose(PhotoView &view, int row)
{
    const QPoint pos = row >= 0 ? view.visualRect(itemModel(view)->index(row, 0)).center()
                                : QPoint(view.viewport()->width() - 5, view.viewport()->height() - 5);
    QVERIFY(row < 0 ? !view.indexAt(pos).isValid() : view.indexAt(pos).row() == row);
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, view.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view.viewport(), &request);
}

void TestGalleryFileCommands::saveAs_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // "copy" for a byte-identical copy, else the format the picture must now have.
    QTest::addColumn<QString>("kind");

    QTest::newRow("same suffix") << "x.jpg" << "y.jpg" << "y.jpg" << "copy";
    QTest::newRow("png") << "x.jpg" << "y.png" << "y.png" << "png";
    QTest::newRow("bmp") << "x.jpg" << "y.bmp" << "y.bmp" << "bmp";
    QTest::newRow("tif") << "x.jpg" << "y.tif" << "y.tif" << "tiff";
    QTest::newRow("upper-case JPG re-encodes") << "x.jpg" << "y.JPG" << "y.JPG" << "jpeg";
    QTest::newRow("no suffix keeps the source's") << "x.jpg" << "y" << "y.jpg" << "copy";
    QTest::newRow("video") << "x.avi" << "y.avi" << "y.avi" << "copy";
    QTest::newRow("video, no suffix") << "x.avi" << "clip" << "clip.avi" << "copy";
}

void TestGalleryFileCommands::saveAs()
{
    QFETCH(QString, source);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, kind);

    const bool video = source.endsWith(".avi");
    const QString from = path("src/" + source);
    if (video) {
        QVERIFY(writeFileBytes(from, QByteArray("not decoded, only copied\0\1\2", 28)));
        QVERIFY(writePhoto(path("src/x.jpg"), Qt::darkGreen));
    } else {
        QVERIFY(writePhoto(from, Qt::darkCyan));
    }
    auto view = gallery(video ? "VideolistView" : "PhotolistView", {from});
    QVERIFY(view);

    User user("Save as", {path("out/" + typed)});
    QDir().mkpath(path("out"));
    choose(*view, 0);

    const QString target = path("out/" + written);
    QCOMPARE(user.boxes.size(), 0);
    QCOMPARE(user.dialogFolders, QStringList{QStandardPaths::writableLocation(
                                     video ? QStandardPaths::MoviesLocation : QStandardPaths::PicturesLocation)});
    // Nothing else is left in the folder: no half-written file beside the new one.
    QCOMPARE(QDir(path("out")).entryList(QDir::Files | QDir::Hidden), QStringList{written});
    if (kind == "copy") {
        QCOMPARE(readFileBytes(target), readFileBytes(from));
    } else {
        QImageReader reader(target);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), kind.toLatin1());
        const QImage picture = reader.read();
        QCOMPARE(picture.size(), QSize(64, 48));
        // The magnification travels with the picture.
        QVERIFY2(qAbs(picture.dotsPerMeterX() - kPhotoDotsPerMeter) <= 2, qPrintable(QString::number(picture.dotsPerMeterX())));
        if (kind == "jpeg") {
            QBuffer at90;
            at90.open(QIODevice::WriteOnly);
            QImageWriter writer(&at90, "jpg");
            writer.setQuality(90);
            QVERIFY(writer.write(QImage(from)));
            QCOMPARE(readFileBytes(target), at90.data());
        }
    }
    // The entry still lists the source, which is still there.
    QCOMPARE(listedPaths(*view), QStringList{from});
    QVERIFY(QFile::exists(from));
}

void TestGalleryFileCommands::saveAsConversionKeepsTheScale_data()
{
    QTest::addColumn<double>("magnification"); // the photo's; 0: none
    QTest::addColumn<bool>("reset"); // none as "Reset Picture Magnification" leaves it, else as taken
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("dotsPerMeter"); // read back from the copy

    for (const char *name : {"y.JPG", "y.png", "y.bmp", "y.tif"})
        QTest::addRow("reset, %s", name) << 0.0 << true << name << 3700.0f;
    // Above 16 bits of dots per inch: whole dots per centimetre in a JPEG.
    QTest::newRow("x1000, y.JPG") << 1000.0 << false << "y.JPG" << 3779500.0f;
    QTest::newRow("x1000, y.tif") << 1000.0 << false << "y.tif" << 3779500.0f;
    QTest::newRow("taken without, y.JPG") << 0.0 << false << "y.JPG" << 1889.7638f;
    QTest::newRow("taken without, y.png") << 0.0 << false << "y.png" << 1890.0f;
}

// A converted copy measures as its photo does: the same magnification, or none at nearly the
// same scale.
void TestGalleryFileCommands::saveAsConversionKeepsTheScale()
{
    QFETCH(double, magnification);
    QFETCH(bool, reset);
    QFETCH(QString, typed);
    QFETCH(float, dotsPerMeter);

    const QString from = path("src/x.jpg");
    QVERIFY(QDir().mkpath(path("src")));
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(PictureResolution::saveJpeg(from, photo, magnification, 95));
    if (reset)
        QVERIFY(PictureResolution::writeMagnification(from, 0));
    auto view = gallery("PhotolistView", {from});
    QVERIFY(view);

    User user("Save as", {path("out/" + typed)});
    QDir().mkpath(path("out"));
    choose(*view, 0);

    QCOMPARE(user.boxes.size(), 0);
    bool ok = false;
    QCOMPARE(double(PictureResolution::readDotsPerMeter(path("out/" + typed), &ok)), double(dotsPerMeter));
    QVERIFY(ok);
}

void TestGalleryFileCommands::saveAsFailureKeepsOldFile_data()
{
    QTest::addColumn<QString>("source");
    // Bytes of the source: 0 for a noisy 400x300 photo, -96 for a noisy 96x96 one, else a file of
    // that many bytes.
    QTest::addColumn<int>("sourceSize");
    QTest::addColumn<QString>("typed");
    // The file-size limit standing in for a full disk; 0 for none.
    QTest::addColumn<int>("limit");
    // What the message's details must say; empty: anything.
    QTest::addColumn<QString>("reason");

    const int mib = 1 << 20;
    QTest::newRow("copy cut short") << "x.jpg" << 0 << "y.jpg" << 4096 << "File too large";
    // Small enough to be written only when the file is put in place.
    QTest::newRow("copy cut short at its end") << "x.jpg" << 9963 << "y.jpg" << 4096 << "File too large";
    QTest::newRow("copy cut short past its first MiB") << "x.jpg" << mib + 5000 << "y.jpg" << mib + 100
                                                       << "File too large";
    QTest::newRow("video copy cut short at its end") << "x.avi" << 9963 << "y.avi" << 4096 << "File too large";
    QTest::newRow("conversion cut short") << "x.jpg" << 0 << "y.png" << 4096 << "File too large";
    QTest::newRow("TIFF conversion cut short") << "x.jpg" << -96 << "y.tif" << 4096 << "File too large";
    QTest::newRow("video as a picture") << "x.avi" << 20000 << "y.png" << 0 << "";
    QTest::newRow("unknown picture format") << "x.jpg" << 0 << "y.xyz" << 0 << "";
}

// The user confirms replacing an existing file, and the command fails: the old file stays as
// it was, nothing is left beside it, the source and the entry are untouched, and one message
// says what went wrong.
void TestGalleryFileCommands::saveAsFailureKeepsOldFile()
{
    QFETCH(QString, source);
    QFETCH(int, sourceSize);
    QFETCH(QString, typed);
    QFETCH(int, limit);
    QFETCH(QString, reason);

    const bool video = source.endsWith(".avi");
    const QString from = path("src/" + source);
    if (sourceSize > 0) {
        QByteArray bytes(sourceSize, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(QRandomGenerator::global()->generate());
        QVERIFY(writeFileBytes(from, bytes));
    } else {
        QVERIFY(writePhoto(from, Qt::red, sourceSize == 0 ? QSize(400, 300) : QSize(-sourceSize, -sourceSize)));
    }
    const QString target = path("out/" + typed);
    const QByteArray old("what the user had before");
    QVERIFY(writeFileBytes(target, old));
    const QByteArray sourceBytes = readFileBytes(from);
    auto view = gallery(video ? "VideolistView" : "PhotolistView", {from});
    QVERIFY(view);

    User user("Save as", {target});
    {
        std::unique_ptr<FileSizeLimit> cap;
        if (limit > 0)
            cap = std::make_unique<FileSizeLimit>(rlim_t(limit));
        choose(*view, 0);
    }

    QCOMPARE(user.replaceQuestions.size(), 1);
    QCOMPARE(user.boxes.size(), 1);
    QCOMPARE(user.boxes[0].title, QString("Save as"));
    QCOMPARE(user.boxes[0].text, from + " could not be saved as " + target + ".");
    QVERIFY(!user.boxes[0].details.isEmpty());
    QVERIFY2(user.boxes[0].details.contains(reason), qPrintable(user.boxes[0].details));
    QCOMPARE(readFileBytes(target), old);
    QCOMPARE(QDir(path("out")).entryList(QDir::Files | QDir::Hidden), QStringList{typed});
    QCOMPARE(readFileBytes(from), sourceBytes);
    QCOMPARE(listedPaths(*view), QStringList{from});
}

void TestGalleryFileCommands::saveAsOntoTheSourceItself_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("its own path") << "plain";
    QTest::newRow("through ..") << "dotdot";
    QTest::newRow("doubled slash") << "slashes";
    QTest::newRow("linked folder") << "symlink";
    QTest::newRow("second hard link") << "hardlink";
}

// Whichever way the chosen name reaches the source, the source stays as it was.
void TestGalleryFileCommands::saveAsOntoTheSourceItself()
{
    QFETCH(QString, way);
    const QString from = path("src/x.jpg");
    QVERIFY(writePhoto(from, Qt::blue));
    const QByteArray sourceBytes = readFileBytes(from);
    const ino_t sourceFile = inodeOf(from);
    QDir().mkpath(path("src/sub"));
    QString typed = from;
    if (way == "dotdot")
        typed = path("src/sub/../x.jpg");
    else if (way == "slashes")
        typed = path("src//x.jpg");
    if (way == "symlink") {
        QVERIFY(QFile::link(path("src"), path("link")));
        typed = path("link/x.jpg");
    } else if (way == "hardlink") {
        QVERIFY(::link(QFile::encodeName(from).constData(), QFile::encodeName(path("other.jpg")).constData()) == 0);
        typed = path("other.jpg");
    }
    auto view = gallery("PhotolistView", {from});
    QVERIFY(view);

    User user("Save as", {typed});
    choose(*view, 0);

    QCOMPARE(user.replaceQuestions.size(), 1);
    QCOMPARE(user.boxes.size(), 0);
    QCOMPARE(readFileBytes(from), sourceBytes);
    QCOMPARE(inodeOf(from), sourceFile);
    QCOMPARE(inodeOf(typed), sourceFile);
    QCOMPARE(QDir(path("src")).entryList(QDir::Files | QDir::Hidden), QStringList{"x.jpg"});
    QCOMPARE(listedPaths(*view), QStringList{from});
}

void TestGalleryFileCommands::saveAsCancelled()
{
    const QString from = path("src/x.jpg");
    QVERIFY(writePhoto(from, Qt::blue));
    auto view = gallery("PhotolistView", {from});
    QVERIFY(view);
    User user("Save as", {QString()});
    choose(*view, 0);
    QCOMPARE(user.dialogFolders.size(), 1);
    QCOMPARE(user.boxes.size(), 0);
    QCOMPARE(QDir(path("src")).entryList(QDir::Files | QDir::Hidden), QStringList{"x.jpg"});
}

// A same-named file in the folder is replaced without a question; a listed file that is gone
// is reported, once, and the others are copied all the same; the folder is shown.
void TestGalleryFileCommands::saveAllReplacesAndReports()
{
    const QStringList sources{path("src/a.jpg"), path("src/b.jpg"), path("src/gone.jpg")};
    QVERIFY(writePhoto(sources[0], Qt::red));
    QVERIFY(writePhoto(sources[1], Qt::green));
    QVERIFY(writePhoto(sources[2], Qt::blue));
    QVERIFY(writeFileBytes(path("out/a.jpg"), "older a"));
    GlobelSettings::instance()->photoDir = path("photos");
    auto view = gallery("PhotolistView", sources);
    QVERIFY(view);
    QVERIFY(QFile::remove(sources[2]));

    Browser browser;
    LogCapture log;
    User user("Save All", {path("out")});
    choose(*view, 0);

    QCOMPARE(user.dialogFolders, QStringList{QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)});
    QCOMPARE(user.replaceQuestions.size(), 0);
    QCOMPARE(readFileBytes(path("out/a.jpg")), readFileBytes(sources[0]));
    QCOMPARE(readFileBytes(path("out/b.jpg")), readFileBytes(sources[1]));
    QCOMPARE(QDir(path("out")).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.jpg", "b.jpg"}));
    QCOMPARE(user.boxes.size(), 1);
    QCOMPARE(user.boxes[0].title, QString("Save All"));
    QCOMPARE(user.boxes[0].text, "1 file(s) could not be saved in " + path("out") + ".");
    QVERIFY(user.boxes[0].details.startsWith(sources[2] + ": "));
    QCOMPARE(browser.opened, QList<QUrl>{QUrl::fromLocalFile(path("out"))});

    const int line = log.indexOf("Photo dir = " + path("photos"));
    QVERIFY2(line >= 0, qPrintable(log.messages().join(" | ")));
    QVERIFY(log.entries()[line].function.contains("PhotoView::ShowContextMenu"));
    QVERIFY(log.entries()[line].file.contains("photoview"));
}

// Copies that fail only as they are put in place (small enough to sit in a write buffer until
// then) leave the same-named files in the folder as they were, and nothing beside them.
void TestGalleryFileCommands::saveAllFailureKeepsOldFiles()
{
    const QStringList sources{path("src/a.jpg"), path("src/b.jpg")};
    for (const QString &source : sources) {
        QByteArray bytes(9963, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(QRandomGenerator::global()->generate());
        QVERIFY(writeFileBytes(source, bytes));
    }
    QVERIFY(writeFileBytes(path("out/a.jpg"), "older a"));
    QVERIFY(writeFileBytes(path("out/b.jpg"), "older b"));
    auto view = gallery("PhotolistView", sources);
    QVERIFY(view);

    Browser browser;
    User user("Save All", {path("out")});
    {
        FileSizeLimit limit(4096);
        choose(*view, 0);
    }

    QCOMPARE(user.boxes.size(), 1);
    QCOMPARE(user.boxes[0].text, "2 file(s) could not be saved in " + path("out") + ".");
    QCOMPARE(user.boxes[0].details, sources[0] + ": File too large\n" + sources[1] + ": File too large");
    QCOMPARE(readFileBytes(path("out/a.jpg")), QByteArray("older a"));
    QCOMPARE(readFileBytes(path("out/b.jpg")), QByteArray("older b"));
    QCOMPARE(QDir(path("out")).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.jpg", "b.jpg"}));
}

// Save All into the folder of the listed files, reached through a link, leaves them alone; a
// video gallery copies the videos only, not the pictures beside them.
void TestGalleryFileCommands::saveAllIntoOwnFolderAndVideos()
{
    const QStringList videos{path("v/1.avi"), path("v/2.avi")};
    for (const QString &video : videos) {
        QVERIFY(writeFileBytes(video, video.toUtf8()));
        QVERIFY(writePhoto(video.left(video.size() - 3) + "jpg", Qt::gray));
    }
    QVERIFY(QFile::link(path("v"), path("vlink")));
    const ino_t first = inodeOf(videos[0]);
    auto view = gallery("VideolistView", videos);
    QVERIFY(view);

    Browser browser;
    {
        User user("Save All", {path("vlink")});
        choose(*view, 1);
        QCOMPARE(user.boxes.size(), 0);
    }
    QCOMPARE(QDir(path("v")).entryList(QDir::Files | QDir::Hidden), (QStringList{"1.avi", "1.jpg", "2.avi", "2.jpg"}));
    for (const QString &video : videos)
        QCOMPARE(readFileBytes(video), video.toUtf8());
    QCOMPARE(inodeOf(videos[0]), first);

    User user("Save All", {path("copies")});
    QDir().mkpath(path("copies"));
    choose(*view, 1);
    QCOMPARE(user.boxes.size(), 0);
    QCOMPARE(QDir(path("copies")).entryList(QDir::Files | QDir::Hidden), (QStringList{"1.avi", "2.avi"}));
    QCOMPARE(readFileBytes(path("copies/2.avi")), readFileBytes(videos[1]));
    QCOMPARE(browser.opened.size(), 2);
}

// Photos of one name from different folders, one of them already in the chosen folder: each is
// kept, under a name of its own, and the one in the folder is left as it is.
void TestGalleryFileCommands::saveAllKeepsSameNamedPhotos()
{
    const QStringList sources{path("day1/scope.jpg"), path("day2/scope.jpg"), path("out/scope.jpg"),
                              path("day3/scope (2).jpg"), path("day1/other")};
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    for (int i = 0; i < sources.size(); ++i)
        QVERIFY(writePhoto(sources[i], colors[i]));
    const ino_t inFolder = inodeOf(sources[2]);
    const QByteArray inFolderBytes = readFileBytes(sources[2]);
    QVERIFY(writePhoto(path("day2/other"), Qt::black));
    auto view = gallery("PhotolistView", sources + QStringList{path("day2/other")});
    QVERIFY(view);

    Browser browser;
    User user("Save All", {path("out")});
    choose(*view, 0);

    QCOMPARE(user.boxes.size(), 0);
    QCOMPARE(inodeOf(sources[2]), inFolder);
    QCOMPARE(readFileBytes(sources[2]), inFolderBytes);
    QCOMPARE(QDir(path("out")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"other", "other (2)", "scope (2) (2).jpg", "scope (2).jpg", "scope (3).jpg", "scope.jpg"}));
    QCOMPARE(readFileBytes(path("out/scope (2).jpg")), readFileBytes(sources[0]));
    QCOMPARE(readFileBytes(path("out/scope (3).jpg")), readFileBytes(sources[1]));
    QCOMPARE(readFileBytes(path("out/scope (2) (2).jpg")), readFileBytes(sources[3]));
    QCOMPARE(readFileBytes(path("out/other")), readFileBytes(sources[4]));
    QCOMPARE(readFileBytes(path("out/other (2)")), readFileBytes(path("day2/other")));
}

// The entry under the pointer is copied, not the current one; a file that is no picture is
// reported and the clipboard keeps what it held.
void TestGalleryFileCommands::copyPutsPictureOnClipboard()
{
    const QStringList photos{path("src/a.jpg"), path("src/b.jpg"), path("src/broken.jpg")};
    QVERIFY(writePhoto(photos[0], Qt::red));
    QVERIFY(writePhoto(photos[1], Qt::yellow));
    QVERIFY(writeFileBytes(photos[2], "no picture"));
    auto view = gallery("PhotolistView", photos);
    QVERIFY(view);
    QApplication::clipboard()->setText("held before");

    {
        User user("Copy");
        choose(*view, 1);
        QCOMPARE(user.boxes.size(), 0);
    }
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(64, 48));
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), QImage(photos[1]).convertToFormat(QImage::Format_RGB32));

    QApplication::clipboard()->setText("held before");
    User user("Copy");
    choose(*view, 2);
    QCOMPARE(user.warnings(), QStringList{photos[2] + " could not be read as a picture."});
    QCOMPARE(QApplication::clipboard()->text(), QString("held before"));
}

// Delete takes the entry under the pointer: its video and thumbnail go, the picture beside the
// video stays, the other entries and their files are untouched, and the list file no longer
// holds it.
void TestGalleryFileCommands::deleteUnderPointer()
{
    const QStringList videos{path("v/1.avi"), path("v/2.avi"), path("v/3.avi")};
    for (const QString &video : videos) {
        QVERIFY(writeFileBytes(video, "video"));
        QVERIFY(writePhoto(video.left(video.size() - 3) + "jpg", Qt::gray));
    }
    {
        auto view = gallery("VideolistView", videos);
        QVERIFY(view);
        const QString folder = PhotoView::dataFolder();
        QVERIFY(QFile::exists(folder + "/2.jpg"));

        User user("Delete");
        choose(*view, 1);
        QCOMPARE(user.boxes.size(), 0);
        QCOMPARE(user.replaceQuestions.size(), 0);
        QCOMPARE(listedPaths(*view), (QStringList{videos[0], videos[2]}));
        QCOMPARE(QDir(path("v")).entryList(QDir::Files), (QStringList{"1.avi", "1.jpg", "2.jpg", "3.avi", "3.jpg"}));
        QCOMPARE(QDir(folder).entryList({"*.jpg"}, QDir::Files), (QStringList{"1.jpg", "3.jpg"}));
    }
    PhotoView reloaded(nullptr);
    reloaded.setObjectName("VideolistView");
    reloaded.loadList();
    QCOMPARE(listedPaths(reloaded), (QStringList{videos[0], videos[2]}));
}

void TestGalleryFileCommands::deleteAll_data()
{
    QTest::addColumn<QString>("gallery");
    QTest::addColumn<bool>("yes");
    QTest::newRow("photos, Yes") << "PhotolistView" << true;
    QTest::newRow("photos, No") << "PhotolistView" << false;
    QTest::newRow("videos, Yes") << "VideolistView" << true;
    QTest::newRow("videos, No") << "VideolistView" << false;
}

// One question, with the number of files and No as the default, before anything is erased:
// No keeps the entries, files and thumbnails; Yes erases every listed file and its thumbnail,
// and leaves what is not listed (for a video, the picture beside it).
void TestGalleryFileCommands::deleteAll()
{
    QFETCH(QString, gallery);
    QFETCH(bool, yes);
    const bool video = gallery == "VideolistView";
    const QString suffix = video ? ".avi" : ".jpg";
    QStringList listed;
    for (const char *name : {"a", "b", "c"}) {
        const QString file = path(QString("src/") + name + suffix);
        if (video) {
            QVERIFY(writeFileBytes(file, "video"));
            QVERIFY(writePhoto(file.left(file.size() - 3) + "jpg", Qt::gray));
        } else {
            QVERIFY(writePhoto(file, Qt::magenta));
        }
        listed << file;
    }
    QVERIFY(writeFileBytes(path("src/unlisted.jpg"), "stays"));
    const QStringList before = QDir(path("src")).entryList(QDir::Files);
    auto view = this->gallery(gallery, listed);
    QVERIFY(view);
    const QStringList thumbnails = QDir(PhotoView::dataFolder()).entryList({"*.jpg"}, QDir::Files);
    QCOMPARE(thumbnails.size(), 3);

    User user("Delete All");
    user.questionAnswer = yes ? QMessageBox::Yes : QMessageBox::No;
    choose(*view, 2);
    QCOMPARE(user.boxes.size(), 0);
    QCOMPARE(user.questions.size(), 1);
    QCOMPARE(user.questions[0].title, QString("Delete All"));
    QCOMPARE(user.questions[0].text, QString("Do you really want to delete the 3 listed file(s) from the disk?"));
    QCOMPARE(user.questionDefaults, QList<QMessageBox::StandardButton>{QMessageBox::No});
    if (!yes) {
        QCOMPARE(listedPaths(*view), listed);
        QCOMPARE(QDir(path("src")).entryList(QDir::Files), before);
        QCOMPARE(QDir(PhotoView::dataFolder()).entryList({"*.jpg"}, QDir::Files), thumbnails);
        return;
    }
    QCOMPARE(itemModel(*view)->rowCount(), 0);
    QCOMPARE(QDir(path("src")).entryList(QDir::Files),
             video ? (QStringList{"a.jpg", "b.jpg", "c.jpg", "unlisted.jpg"}) : QStringList{"unlisted.jpg"});
    QCOMPARE(QDir(PhotoView::dataFolder()).entryList({"*.jpg"}, QDir::Files), QStringList());
}

void TestGalleryFileCommands::emptySpaceHasNoTarget_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("remaining");
    QTest::newRow("Open") << "Open" << 2;
    QTest::newRow("Save as") << "Save as" << 2;
    QTest::newRow("Copy") << "Copy" << 2;
    QTest::newRow("Delete") << "Delete" << 2;
    QTest::newRow("Delete All") << "Delete All" << 0;
}

// Raised over empty space while an entry is current: the full menu, in which only the
// commands on all entries do something.
void TestGalleryFileCommands::emptySpaceHasNoTarget()
{
    QFETCH(QString, entry);
    QFETCH(int, remaining);
    const QStringList photos{path("src/a.jpg"), path("src/b.jpg")};
    for (const QString &photo : photos)
        QVERIFY(writePhoto(photo, Qt::cyan));
    auto view = gallery("PhotolistView", photos);
    QVERIFY(view);
    QApplication::clipboard()->setText("held before");

    User user(entry, {path("out/copy.jpg")});
    choose(*view, -1);
    QCOMPARE(user.menu, (QStringList{"Open", "Save as", "Save All", "Copy", "Delete", "Delete All"}));
    QCOMPARE(user.dialogFolders.size(), 0);
    QCOMPARE(user.boxes.size(), 0);
    QCOMPARE(itemModel(*view)->rowCount(), remaining);
    QCOMPARE(QDir(path("src")).entryList(QDir::Files).size(), remaining);
    QVERIFY(!QFile::exists(path("out/copy.jpg")));
    QCOMPARE(QApplication::clipboard()->text(), QString("held before"));
}

void TestGalleryFileCommands::retranslatedMenu()
{
    const QString photo = path("src/a.jpg");
    QVERIFY(writePhoto(photo, Qt::cyan));
    auto view = gallery("PhotolistView", {photo});
    QVERIFY(view);
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    view->retranslateMenu();
    User user{QString()};
    choose(*view, 0);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(user.menu, (QStringList{"<Open>", "<Save as>", "<Save All>", "<Copy>", "<Delete>", "<Delete All>"}));
}

QTEST_MAIN(TestGalleryFileCommands)
#include "tst_galleryfilecommands.moc"
