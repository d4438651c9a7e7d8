// The editor's saving and copying: the annotated picture in the format its name's suffix
// chooses (or the chosen file type's), at the picture's own pixel size whatever the zoom, with
// its magnification, which reopens with the lengths shown; failed and cancelled saves; the
// clipboard image and file address; the zoom.
#include "editorfixture.h"
#include "filesizelimit.h"
#include "modalanswers.h"
#include "readonlydisk.h"
#include "scenetexts.h"
#include "testutil.h"
#include "viewgestures.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace editortest;

namespace {
// The size that each saved or copied image is compared against; zoom is changed in several rows,
// and the output must still be exactly this many pixels.
const QSize pictureSize(320, 240);
const QColor pictureColour(40, 90, 160);
const QColor annotationColour(230, 20, 20);
// The point insideAnnotation (130, 80) lies within this rectangle, which runs from (100, 60) to
// (160, 100), so its pixel must carry the annotation colour; onPicture (20, 200) lies outside it
// and shows the plain picture colour.
const QRectF annotationRect(100, 60, 60, 40);
const QPoint insideAnnotation(130, 80);
const QPoint onPicture(20, 200);
}

// Each test gets a fresh temporary folder from init, and openAnnotated builds the gallery in it;
// cleanup releases the gallery first and then the folder.
class TestEditorSaving : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savesInTheSuffixFormat_data();
    void savesInTheSuffixFormat();
    void resetMagnificationReopensWithTheSameLengths_data();
    void resetMagnificationReopensWithTheSameLengths();
    void nameWithoutSuffixTakesTheChosenType_data();
    void nameWithoutSuffixTakesTheChosenType();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void fileThatCannotBeCompletedIsReported_data();
    void fileThatCannotBeCompletedIsReported();
    void cancelledSaveWritesNothing();
    void copiesTheImage_data();
    void copiesTheImage();
    void copiesTheFileAddressOfThePictureShown();
    void transparentPartsComeOutWhite();
    void zoomFollowsTheSlider_data();
    void zoomFollowsTheSlider();

private:
    // An editor on the first of the given pictures, with one annotation.
    PreviewWindow *openAnnotated(double magnification);

    // Made anew by init for every row, so files from one row never show up in the folder listings
    // that another row compares.
    std::unique_ptr<QTemporaryDir> dir;
    // Holds the editors a test opens so that they live until cleanup; openAnnotated replaces any
    // gallery made earlier in the same test.
    std::unique_ptr<Gallery> gallery;
};

void TestEditorSaving::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestEditorSaving::cleanup()
{
    // The gallery was built on files in dir, so it is released before the temporary folder is
    // removed.
    gallery.reset();
    dir.reset();
}

// Writes picture.png at pictureSize in pictureColour with the given magnification, opens it as the
// gallery's only picture, and adds one annotation in annotationColour over annotationRect.
PreviewWindow *TestEditorSaving::openAnnotated(double magnification)
{
    gallery = std::make_unique<Gallery>(QStringList{
        writePhoto(dir->filePath("picture.png"), pictureSize, pictureColour, magnification)});
    PreviewWindow *window = gallery->open(0);
    addAnnotation(window, annotationRect, annotationColour);
    return window;
}

// There are four suffixes, each at zooms of 1, 100 and 300 percent with magnification 12.5, which
// gives 12 rows; two more rows have no magnification (0.0), at zooms of 150 and 50.
void TestEditorSaving::savesInTheSuffixFormat_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<double>("magnification");

    // Each suffix is paired with the format name that QImageReader reports for such a file, so the
    // checks look at what was written and not only at the name.
    const QList<QPair<QString, QByteArray>> formats{
        {".jpg", "jpeg"}, {".bmp", "bmp"}, {".png", "png"}, {".tif", "tiff"}};
    for (const auto &[suffix, format] : formats)
        for (int zoom : {1, 100, 300})
            QTest::addRow("%s at %d%%", qPrintable(suffix), zoom) << suffix << format << zoom << 12.5;
    QTest::newRow(".jpg, no magnification") << ".jpg" << QByteArray("jpeg") << 150 << 0.0;
    QTest::newRow(".png, no magnification") << ".png" << QByteArray("png") << 50 << 0.0;
}

// Saves through the Save action and the scripted file dialog, then reads the file back to check
// its format, size, pixels and magnification. It also checks that saving left the annotation, its
// undo step and the source picture as they were.
void TestEditorSaving::savesInTheSuffixFormat()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, format);
    QFETCH(int, zoom);
    QFETCH(double, magnification);

    PreviewWindow *window = openAnnotated(magnification);
    // The zoom is set before saving so that the rows show the output does not follow the view: at
    // 1% or at 300% the file is still 320x240.
    zoomSlider(window)->setValue(zoom);
    const QString target = dir->filePath("annotated" + suffix);
    // The script answers the next modal dialog with target; pending() later reports any scripted
    // answers that were not used.
    ModalScript script{ModalScript::saveAs(target)};
    trigger(window, "Save");

    // Exactly one dialog, the file dialog, may appear; a successful save shows no message box.
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.met.size(), 1);
    QCOMPARE(script.met[0].kind, Met::FileDialog);
    QCOMPARE(script.met[0].title, QString("Save image..."));
    // The type a name without a suffix gets is checked separately, in
    // nameWithoutSuffixTakesTheChosenType, where an empty choice gives .jpg.
    QCOMPARE(script.met[0].nameFilters, (QStringList{"*.jpg", "*.bmp", "*.png", "*.tif"}));

    QImageReader reader(target);
    // The format the reader reports must be the row's format name, and the image must decode at
    // the picture's own size.
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), pictureSize);
    // JPEG blurs the edges and colours a little; the others keep every pixel.
    const int tolerance = format == "jpeg" ? 24 : 0;
    QVERIFY2(near(saved.pixel(insideAnnotation), annotationColour, tolerance),
             qPrintable(QColor(saved.pixel(insideAnnotation)).name()));
    QVERIFY2(near(saved.pixel(onPicture), pictureColour, tolerance), qPrintable(QColor(saved.pixel(onPicture)).name()));
    // The bottom-right pixel shows that the whole picture area was written, not a clipped part of
    // it.
    QVERIFY(near(saved.pixel(pictureSize.width() - 1, pictureSize.height() - 1), pictureColour, tolerance));

    // A magnification of 1 or more must come back within 0.01; in the rows without one, any value
    // below 1 counts as none.
    if (magnification >= 1)
        QVERIFY2(std::abs(fileMagnification(target) - magnification) < 0.01, qPrintable(QString::number(fileMagnification(target))));
    else
        QVERIFY2(fileMagnification(target) < 1, qPrintable(QString::number(fileMagnification(target))));

    // Saving records nothing: the annotation stays, and so does its undo step.
    QCOMPARE(annotationCount(window), 1);
    QCOMPARE(undoStackOf(window)->count(), 1);
    // The picture itself is left alone.
    QCOMPARE(QImage(gallery->path(0)).pixelColor(insideAnnotation), pictureColour);
}

// One row per format, each named by its suffix.
void TestEditorSaving::resetMagnificationReopensWithTheSameLengths_data()
{
    QTest::addColumn<QString>("suffix");
    for (const char *suffix : {".jpg", ".bmp", ".png", ".tif"})
        QTest::newRow(suffix) << suffix;
}

// A length measured after "Reset Picture Magnification" measures the same in the saved picture
// opened anew, whatever its format.
void TestEditorSaving::resetMagnificationReopensWithTheSameLengths()
{
    QFETCH(QString, suffix);
    // The picture is opened at magnification 20 and reset at once; the reset action must be found
    // and triggered before anything is measured.
    PreviewWindow *window = openAnnotated(20);
    QVERIFY(trigger(window, "Reset Picture Magnification"));
    // 111 pixels are 1.000 mm without magnification.
    const auto measure = [](PreviewWindow *w) {
        // A horizontal drag of 111 pixels at y 150; the comparison below expects this new label to
        // be the only text that renderedTexts finds.
        drag(viewOf(w), QPointF(50, 150), QPointF(161, 150));
        return renderedTexts(sceneOf(w));
    };
    const QStringList shown = measure(window);
    QCOMPARE(shown, QStringList{"1.000 mm"});

    const QString target = dir->filePath("annotated" + suffix);
    ModalScript script{ModalScript::saveAs(target)};
    trigger(window, "Save");
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.unexpected(), 0);

    // A new gallery reads the saved file from disk, so the field and the label come from what was
    // written, not from the editor's state.
    Gallery reopened({target});
    PreviewWindow *again = reopened.open(0);
    QVERIFY(QTest::qWaitForWindowExposed(again, hangTimeoutMs));
    // After the reset the saved file holds no magnification, so the reopened field shows None, and
    // the same drag must give the same label.
    QCOMPARE(magnificationField(again)->text(), QString("None"));
    QCOMPARE(measure(again), shown);
}

// In each row a bare name, "annotated", gains the suffix of the chosen file type; when no type is
// chosen, it gains .jpg.
void TestEditorSaving::nameWithoutSuffixTakesTheChosenType_data()
{
    QTest::addColumn<QString>("fileType"); // empty: the one the dialog offers first
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("first type") << "" << "annotated.jpg" << QByteArray("jpeg");
    QTest::newRow("*.png chosen") << "*.png" << "annotated.png" << QByteArray("png");
    QTest::newRow("*.tif chosen") << "*.tif" << "annotated.tif" << QByteArray("tiff");
}

void TestEditorSaving::nameWithoutSuffixTakesTheChosenType()
{
    QFETCH(QString, fileType);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    PreviewWindow *window = openAnnotated(12.5);

    // The name without a suffix is passed together with the filter to select; an empty fileType
    // selects none.
    ModalScript script{ModalScript::saveAs(dir->filePath("annotated"), fileType)};
    trigger(window, "Save");
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(script.met.size(), 1);
    // entryList sorts by name, so the written file comes before picture.png in every row, and no
    // file named plain "annotated" may exist.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), (QStringList{written, "picture.png"}));
    QImageReader reader(dir->filePath(written));
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.read().size(), pictureSize);
    // The magnification 12.5 must survive in each of these formats.
    QVERIFY(std::abs(fileMagnification(dir->filePath(written)) - 12.5) < 0.01);
}

// The rows cover faults in the name (unknown suffix, a folder that is a plain file, a read-only
// folder, a missing folder), a failure of the system (a file size limit), and a magnification that
// a JPEG cannot hold.
void TestEditorSaving::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<int>("sizeLimit"); // bytes a file may have, as on a full disk; 0: no limit
    QTest::addColumn<QString>("reason"); // %1: the name as shown
    QTest::addColumn<QString>("advice"); // the line after the reason, if any

    // Both advice texts begin with a newline so that they follow the reason on a line of their
    // own; an empty advice adds nothing.
    const QString suffixAdvice = "\nChoose a name ending in .jpg, .bmp, .png or .tif.";
    const QString folderAdvice = "\nChoose a folder you can write to.";
    QTest::newRow("unknown suffix") << "annotated.xyz" << 12.5 << 0
                                    << "Could not write %1: Unsupported image format" << suffixAdvice;
    QTest::newRow("folder that is a plain file") << "plainfile/annotated.png" << 12.5 << 0
                                                 << "Could not write %1: Not a directory" << folderAdvice;
    // "ro" is a read-only disk: the system's reason, and the advice on the folder.
    QTest::newRow("read-only folder") << "ro/annotated.png" << 12.5 << 0
                                      << "Could not write %1: Read-only file system" << folderAdvice;
    QTest::newRow("missing folder") << "missing/annotated.png" << 12.5 << 0
                                    << "Could not write %1: No such file or directory" << folderAdvice;
    // When both the suffix and the folder are at fault, the reason names the suffix, and one
    // advice line covers both.
    QTest::newRow("unknown suffix in a missing folder")
        << "missing/annotated.xyz" << 12.5 << 0 << "Could not write %1: Unsupported image format"
        << "\nChoose a name ending in .jpg, .bmp, .png or .tif in a folder you can write to.";
    // The name and the folder were fine: the system's reason alone.
    QTest::newRow("full disk") << "annotated.png" << 12.5 << 64 << "Could not write %1: File too large" << "";
    // This reason has no %1, so the replace in the test leaves it unchanged, and no advice follows
    // it.
    QTest::newRow("magnification the format cannot hold")
        << "annotated.jpg" << 5000.0 << 0
        << "The magnification 5000 is too large: the largest magnification a JPG picture can hold is 1733.9." << "";
}

// Triggers Save with the file dialog answered by a name that cannot be written and the warning
// answered with Ok, then checks the warning's exact text, that the folder gained nothing, and that
// the annotation stays.
void TestEditorSaving::failedSaveIsReported()
{
    QFETCH(QString, name);
    QFETCH(double, magnification);
    QFETCH(int, sizeLimit);
    QFETCH(QString, reason);
    QFETCH(QString, advice);
    std::unique_ptr<ReadOnlyDisk> readOnly;
    // The read-only disk is mounted only for the row that needs it; where it cannot be mounted,
    // the row is skipped with the reason given.
    if (name.startsWith("ro/")) {
        readOnly = std::make_unique<ReadOnlyDisk>(dir->filePath("ro"), ReadOnlyDisk::MiB);
        if (!readOnly->mounted())
            QSKIP(qPrintable(readOnly->why()));
    }
    PreviewWindow *window = openAnnotated(magnification);
    // Written for every row, so that the folder listing compared below is the same in all of them.
    writePlainFile(dir->filePath("plainfile"));

    const QString target = dir->filePath(name);
    // The answers are used in order: first the save dialog, then Ok for the warning that follows.
    ModalScript script{ModalScript::saveAs(target), ModalScript::button(QMessageBox::Ok)};
    {
        // The limit exists only inside this block, around the trigger, so reading and listing the
        // files afterwards are not limited.
        std::unique_ptr<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit = std::make_unique<FileSizeLimit>(sizeLimit);
        trigger(window, "Save");
    }

    QCOMPARE(script.pending(), 0);
    // met[0] is the file dialog, and met[1] must be the warning.
    QCOMPARE(script.met.size(), 2);
    QCOMPARE(script.met[1].kind, Met::MessageBox);
    QCOMPARE(script.met[1].icon, QMessageBox::Warning);
    // The path is shown with the platform's native separators, both on the message's second line
    // and wherever %1 stands in the reason.
    const QString shown = QDir::toNativeSeparators(target);
    QCOMPARE(script.met[1].text,
             "The picture could not be saved as\n" + shown + "\n" + QString(reason).replace("%1", shown) + advice);
    QVERIFY(!QFile::exists(target));
    // Hidden is included in the listing so that a hidden file left beside the name would also make
    // the check fail.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"picture.png", "plainfile"}));
    // The annotation is still there after the failure.
    QCOMPARE(annotationCount(window), 1);
}

// Each format is saved twice: once from the Save tool, and once by answering Save when the window
// is closed.
void TestEditorSaving::fileThatCannotBeCompletedIsReported_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("closing"); // saved by answering Save when the window closes
    for (const char *suffix : {".png", ".jpg", ".tif", ".bmp"}) {
        QTest::addRow("%s, Save tool", suffix) << suffix << false;
        QTest::addRow("%s, closing", suffix) << suffix << true;
    }
}

// The file cannot be completed, as on a full disk: the failure is reported, nothing is left
// under the name or beside it, and the window stays with its annotations.
void TestEditorSaving::fileThatCannotBeCompletedIsReported()
{
    QFETCH(QString, suffix);
    QFETCH(bool, closing);
    QPointer<PreviewWindow> window = openAnnotated(12.5);
    const QString target = dir->filePath("annotated" + suffix);
    // The answers are queued in the order the dialogs appear; when closing, the question about
    // saving comes before the file dialog.
    ModalScript script;
    if (closing)
        script.add(ModalScript::button(QMessageBox::Save));
    script.add(ModalScript::saveAs(target));
    script.add(ModalScript::button(QMessageBox::Ok));
    {
        // A 64-byte limit makes the file incomplete in every format tried here; the limit ends
        // with this block.
        FileSizeLimit limit(64);
        if (closing)
            QVERIFY(!window->close());
        else
            trigger(window, "Save");
    }

    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.unexpected(), 0);
    // In both paths the warning is the last dialog met.
    const Met report = script.met.last();
    QCOMPARE(report.kind, Met::MessageBox);
    QCOMPARE(report.icon, QMessageBox::Warning);
    // The name and the folder were fine: no advice about them.
    const QString shown = QDir::toNativeSeparators(target);
    QCOMPARE(report.text, "The picture could not be saved as\n" + shown + "\nCould not write " + shown + ": File too large");
    // Only the source picture remains: nothing under the name and nothing beside it.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"picture.png"});
    // Pending deletions are carried out now, so a window that had been scheduled for deletion
    // would leave the QPointer null.
    flushDeletes();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(annotationCount(window), 1);
    // The gallery still maps the picture's path to this same window.
    QCOMPARE(gallery->openEditors.value(gallery->path(0)), window.data());
}

// Cancelling the file dialog writes no file, shows no further dialog, and leaves the annotation in
// place.
void TestEditorSaving::cancelledSaveWritesNothing()
{
    PreviewWindow *window = openAnnotated(12.5);
    ModalScript script{ModalScript::cancelDialog()};
    trigger(window, "Save");

    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.met.size(), 1);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"picture.png"});
    QCOMPARE(annotationCount(window), 1);
}

void TestEditorSaving::copiesTheImage_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("1%") << 1;
    QTest::newRow("100%") << 100;
    QTest::newRow("300%") << 300;
}

// At each zoom, the clipboard image has the picture's own size and exact colours, is fully opaque,
// and copying shows no dialog.
void TestEditorSaving::copiesTheImage()
{
    QFETCH(int, zoom);
    PreviewWindow *window = openAnnotated(12.5);
    zoomSlider(window)->setValue(zoom);
    // Cleared first, so the image read back can only come from this copy and not from an earlier
    // row.
    QGuiApplication::clipboard()->clear();

    ModalScript script;
    trigger(window, "Copy to clipboard");

    const QImage copied = QGuiApplication::clipboard()->image(QClipboard::Clipboard);
    QCOMPARE(copied.size(), pictureSize);
    QVERIFY(near(copied.pixel(insideAnnotation), annotationColour, 0));
    QVERIFY(near(copied.pixel(onPicture), pictureColour, 0));
    // An alpha of 255 means the copied image is opaque where the picture is.
    QCOMPARE(qAlpha(copied.pixel(onPicture)), 255);
    QCOMPARE(script.met.size(), 0);
}

// With two pictures in the gallery, Copy file puts the local-file URL of the picture on show onto
// the clipboard, and after Next it puts the second one there.
void TestEditorSaving::copiesTheFileAddressOfThePictureShown()
{
    gallery = std::make_unique<Gallery>(QStringList{
        writePhoto(dir->filePath("first.jpg"), pictureSize, pictureColour),
        writePhoto(dir->filePath("second.jpg"), QSize(200, 100), Qt::darkGreen)});
    PreviewWindow *window = gallery->open(0);
    addAnnotation(window, annotationRect, annotationColour);

    ModalScript script;
    trigger(window, "Copy file");
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QVERIFY(data);
    QCOMPARE(data->urls(), QList<QUrl>{QUrl::fromLocalFile(gallery->path(0))});
    // The file as stored: the address, not the annotated image.
    QVERIFY(!data->hasImage());

    // The annotation is undone before Next; the test then expects that neither Next nor Copy file
    // shows a dialog.
    undoStackOf(window)->undo();
    trigger(window, "Next");
    trigger(window, "Copy file");
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->urls(), QList<QUrl>{QUrl::fromLocalFile(gallery->path(1))});
    QCOMPARE(script.met.size(), 0);
}

// Where the picture itself does not cover the image, the image holds white, never whatever the
// memory held before.
void TestEditorSaving::transparentPartsComeOutWhite()
{
    // The left half is pictureColour and the right half fully transparent; it is saved as PNG,
    // which keeps the transparency.
    QImage picture(pictureSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < pictureSize.height(); ++y)
        for (int x = 0; x < pictureSize.width() / 2; ++x)
            picture.setPixelColor(x, y, pictureColour);
    const QString path = dir->filePath("half.png");
    QVERIFY(picture.save(path));
    gallery = std::make_unique<Gallery>(QStringList{path});
    PreviewWindow *window = gallery->open(0);

    trigger(window, "Copy to clipboard");
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), pictureSize);
    // The point (10, 10) lies in the painted left half.
    QCOMPARE(copied.pixel(10, 10), pictureColour.rgb());
    // The three points all lie in the transparent right half: its top-right corner, a point at x
    // 200, and the bottom-right corner.
    for (const QPoint &p : {QPoint(pictureSize.width() - 1, 0), QPoint(200, 120),
                            QPoint(pictureSize.width() - 1, pictureSize.height() - 1)})
        QCOMPARE(QColor::fromRgba(copied.pixel(p)), QColor(Qt::white));
}

// Each label has a space on both sides; the rows include the slider's ends, 1 and 300, and a value
// just below 100.
void TestEditorSaving::zoomFollowsTheSlider_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("150") << 150 << " 150% ";
    QTest::newRow("1") << 1 << " 1% ";
    QTest::newRow("300") << 300 << " 300% ";
    QTest::newRow("99") << 99 << " 99% ";
}

void TestEditorSaving::zoomFollowsTheSlider()
{
    QFETCH(int, value);
    QFETCH(QString, label);
    // Opened without magnification; the zoom label starts at 100%.
    PreviewWindow *window = openAnnotated(0);
    QCOMPARE(zoomLabel(window)->text(), QString(" 100% "));

    QGraphicsView *view = viewOf(window);
    // A translation with a 2x scale is set directly on the view, so the test can tell whether the
    // slider replaces the scale and keeps the translation.
    view->setTransform(QTransform::fromTranslate(7, -3).scale(2, 2));
    zoomSlider(window)->setValue(value);

    QCOMPARE(zoomLabel(window)->text(), label);
    const QTransform t = view->transform();
    // The scale is value / 100 on both axes with no shear; for example, 150 gives 1.5 and not 2 x
    // 1.5, so the slider sets the scale rather than multiplying it.
    QCOMPARE(t.m11(), value / 100.0);
    QCOMPARE(t.m22(), value / 100.0);
    QCOMPARE(t.m12(), 0.0);
    // Zoomed about the view's translation, which is kept.
    QCOMPARE(t.dx(), 7.0);
    QCOMPARE(t.dy(), -3.0);
}

QTEST_MAIN(TestEditorSaving)
#include "tst_editorsaving.moc"
