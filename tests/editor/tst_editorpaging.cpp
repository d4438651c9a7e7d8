// Stepping through the gallery's photos in one editor window: both ends, pictures that are gone
// or cannot be read, the question before annotations are dropped, the open-editor map, the
// measure tools and the scene rectangle of the next picture, and the magnification of the
// picture left behind.
#include "editorwindow.h"
#include "../app/galleryentries.h"
#include "modalanswers.h"
#include "viewgestures.h"
#include "measureangle.h"
#include "measureline.h"
#include "measuretool_angle.h"
#include "measuretool_polyline.h"
#include "photoview.h"

#include <QFile>
#include <QImageReader>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace editortest;

namespace {
// Three pictures of different sizes and colours, so that the one shown is known by its render.
const QList<QSize> sizes{{160, 120}, {400, 300}, {200, 260}};
const QList<QColor> colours{QColor(200, 40, 40), QColor(40, 160, 60), QColor(50, 60, 200)};

bool fuzzyNear(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1.0;
}
}

class TestEditorPaging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void walksTheGalleryShowingEachPictureWhole();
    void asksBeforeDroppingAnnotations_data();
    void asksBeforeDroppingAnnotations();
    void stepsWithoutQuestionWhenNothingIsDrawn_data();
    void stepsWithoutQuestionWhenNothingIsDrawn();
    void pictureThatCannotBeShownIsNotShown_data();
    void pictureThatCannotBeShownIsNotShown();
    void shrunkenGalleryIsNotLeftBehind_data();
    void shrunkenGalleryIsNotLeftBehind();
    void unfinishedMeasurementsEndWithThePicture_data();
    void unfinishedMeasurementsEndWithThePicture();
    void noteWhenStepping_data();
    void noteWhenStepping();
    void windowThatLostItsEntryLeavesTheOther();
    void galleryOpensANewEditorForThePictureLeft();
    void changedMagnificationReachesTheFile_data();
    void changedMagnificationReachesTheFile();

private:
    void makeGallery(const QStringList &names = {"a.png", "b.png", "c.png"});
    // The window shows the picture of that row, whole, and the map points at it under its path.
    void verifyShows(PreviewWindow *window, int row);
    void drawLine(PreviewWindow *window);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Gallery> gallery;
};

void TestEditorPaging::initTestCase()
{
    QCoreApplication::setOrganizationName("VistrelPlus");
    QCoreApplication::setApplicationName("VistrelPlus");
}

void TestEditorPaging::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestEditorPaging::cleanup()
{
    gallery.reset();
    for (PreviewWindow *window : editorWindows())
        delete window;
    dir.reset();
}

void TestEditorPaging::makeGallery(const QStringList &names)
{
    QStringList paths;
    for (int i = 0; i < names.size(); ++i)
        paths << writePhoto(dir->filePath(names[i]), sizes[i], colours[i]);
    gallery = std::make_unique<Gallery>(paths);
}

void TestEditorPaging::verifyShows(PreviewWindow *window, int row)
{
    const QImage shown = window->renderImage();
    QCOMPARE(shown.size(), sizes[row]);
    QCOMPARE(sceneOf(window)->sceneRect(), QRectF(QPointF(0, 0), QSizeF(sizes[row])));
    const QImage rgb = shown.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(rgb.pixel(rgb.width() - 1, rgb.height() - 1), colours[row].rgb());
    // Without annotations every pixel is the picture's: nothing of an earlier, larger picture
    // and nothing undefined.
    for (int y = 0; y < rgb.height() && annotationCount(window) == 0; ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) != colours[row].rgb())
                QFAIL(qPrintable(QString("pixel %1,%2 is %3").arg(x).arg(y).arg(QColor(rgb.pixel(x, y)).name())));
    QCOMPARE(gallery->openEditors.keys(), QStringList{gallery->path(row)});
    QCOMPARE(gallery->openEditors.value(gallery->path(row)), window);
}

void TestEditorPaging::drawLine(PreviewWindow *window)
{
    sceneOf(window)->setMode(DiagramScene::DrawLine);
    drag(viewOf(window), QPointF(20, 20), QPointF(90, 70));
}

void TestEditorPaging::walksTheGalleryShowingEachPictureWhole()
{
    makeGallery();
    PreviewWindow *window = gallery->open(1);
    ModalScript script;
    const QList<QPair<QString, int>> walk{{"Previous", 0}, {"Previous", 0}, {"Next", 1},
                                          {"Next", 2},     {"Next", 2},     {"Previous", 1}};
    for (const auto &[command, row] : walk) {
        trigger(window, command);
        verifyShows(window, row);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(script.met.size(), 0);
}

void TestEditorPaging::asksBeforeDroppingAnnotations_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("steps");
    QTest::addColumn<bool>("saves");

    QTest::newRow("Cancel") << "Cancel" << false << false;
    QTest::newRow("Escape") << "Escape" << false << false;
    QTest::newRow("Discard") << "Discard" << true << false;
    QTest::newRow("Save") << "Save" << false << true;
    QTest::newRow("Save, dialog cancelled") << "SaveCancelled" << false << false;
}

void TestEditorPaging::asksBeforeDroppingAnnotations()
{
    QFETCH(QString, answer);
    QFETCH(bool, steps);
    QFETCH(bool, saves);

    makeGallery();
    PreviewWindow *window = gallery->open(0);
    drawLine(window);
    QCOMPARE(undoStackOf(window)->count(), 1);

    const QString target = dir->filePath("saved.png");
    ModalScript script{questionAnswer(answer == "SaveCancelled" ? "Save" : answer)};
    if (answer == "Save")
        script.add(ModalScript::saveAs(target));
    else if (answer == "SaveCancelled")
        script.add(ModalScript::cancelDialog());
    trigger(window, "Next");

    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.unexpected(), 0);
    compareUnsavedQuestion(script.met.value(0));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QFile::exists(target), saves);
    if (saves) {
        const QImage saved(target);
        QCOMPARE(saved.size(), sizes[0]);
        // The drawing pen is green: the line is in the saved picture.
        QVERIFY(near(saved.pixel(55, 45), Qt::green, 60));
    }

    if (steps) {
        verifyShows(window, 1);
        QCOMPARE(undoStackOf(window)->count(), 0);
        QVERIFY(!tool(window, "Undo")->isEnabled());
        return;
    }
    verifyShows(window, 0);
    QCOMPARE(annotationCount(window), 1);
    QCOMPARE(undoStackOf(window)->count(), 1);

    // Nothing records the annotations as saved: the next step asks again.
    script.add(ModalScript::button(QMessageBox::Discard));
    trigger(window, "Next");
    QCOMPARE(script.pending(), 0);
    verifyShows(window, 1);
}

void TestEditorPaging::stepsWithoutQuestionWhenNothingIsDrawn_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("nothing drawn") << "";
    QTest::newRow("everything undone") << "undo";
    QTest::newRow("a click that draws nothing") << "click";
}

void TestEditorPaging::stepsWithoutQuestionWhenNothingIsDrawn()
{
    QFETCH(QString, before);
    makeGallery();
    PreviewWindow *window = gallery->open(0);
    if (before == "undo") {
        drawLine(window);
        drawLine(window);
        tool(window, "Undo")->trigger();
        tool(window, "Undo")->trigger();
    } else if (before == "click") {
        sceneOf(window)->setMode(DiagramScene::DrawLine);
        drag(viewOf(window), QPointF(30, 30), QPointF(30, 30));
    }
    ModalScript script;
    trigger(window, "Next");
    QCOMPARE(script.met.size(), 0);
    verifyShows(window, 1);
    QCOMPARE(undoStackOf(window)->count(), 0);
}

void TestEditorPaging::pictureThatCannotBeShownIsNotShown_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("annotated");
    QTest::addColumn<bool>("unreadable"); // random bytes in place of the picture; else no file
    QTest::newRow("gone, Next, annotated") << 0 << "Next" << true << false;
    QTest::newRow("gone, Previous") << 2 << "Previous" << false << false;
    QTest::newRow("unreadable, Next, annotated") << 0 << "Next" << true << true;
    QTest::newRow("unreadable, Previous") << 2 << "Previous" << false << true;
}

// A picture that is gone is stepped over silently; one that cannot be read is named in a
// message.  Either way the window stays on its picture, with its annotations.
void TestEditorPaging::pictureThatCannotBeShownIsNotShown()
{
    QFETCH(int, start);
    QFETCH(QString, command);
    QFETCH(bool, annotated);
    QFETCH(bool, unreadable);
    makeGallery();
    if (unreadable) {
        QVERIFY(writeUnreadablePicture(gallery->path(1)));
    } else {
        QVERIFY(QFile::remove(gallery->path(1)));
    }
    PreviewWindow *window = gallery->open(start);
    if (annotated)
        drawLine(window);

    ModalScript script;
    if (unreadable)
        script.add(ModalScript::button(QMessageBox::Ok));
    trigger(window, command);
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(script.met.size(), unreadable ? 1 : 0);
    if (unreadable) {
        QCOMPARE(script.met[0].icon, QMessageBox::Warning);
        QVERIFY2(script.met[0].text.contains(QDir::toNativeSeparators(gallery->path(1))), qPrintable(script.met[0].text));
    }
    verifyShows(window, start);
    QCOMPARE(annotationCount(window), annotated ? 1 : 0);

    // The index stayed: once the picture is back, the same step reaches it.
    writePhoto(gallery->path(1), sizes[1], colours[1]);
    if (annotated)
        undoStackOf(window)->undo();
    trigger(window, command);
    verifyShows(window, 1);
}

void TestEditorPaging::shrunkenGalleryIsNotLeftBehind_data()
{
    QTest::addColumn<int>("keep"); // entries left at the front of the gallery
    QTest::newRow("gallery emptied") << 0;
    QTest::newRow("entries after the first removed") << 1;
    QTest::newRow("last entry removed") << 2;
}

// The window keeps its index while the gallery removes entries; stepping reads the list as it
// is then and never reaches past its end.
void TestEditorPaging::shrunkenGalleryIsNotLeftBehind()
{
    QFETCH(int, keep);
    makeGallery();
    PreviewWindow *window = gallery->open(2);
    const QString shown = gallery->path(2);
    while (gallery->records.size() > keep)
        delete gallery->records.takeLast();

    ModalScript script;
    trigger(window, "Next");
    trigger(window, "Previous");
    QCOMPARE(script.met.size(), 0);
    QCOMPARE(window->renderImage().size(), sizes[2]);
    QCOMPARE(gallery->openEditors.keys(), QStringList{shown});
}

void TestEditorPaging::unfinishedMeasurementsEndWithThePicture_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("angle with one arm drawn") << int(DiagramScene::MeasureThreePointAngle);
    QTest::newRow("continuous-line chain") << int(DiagramScene::MeasureContinuousLine);
}

// Drawing modes and the zoom stay; what the measure tools held belongs to the old picture.
void TestEditorPaging::unfinishedMeasurementsEndWithThePicture()
{
    QFETCH(int, mode);
    makeGallery();
    PreviewWindow *window = gallery->open(0);
    zoomSlider(window)->setValue(150);
    DiagramScene *scene = sceneOf(window);
    QGraphicsView *view = viewOf(window);
    scene->setMode(DiagramScene::Mode(mode));
    if (mode == DiagramScene::MeasureThreePointAngle) {
        drag(view, QPointF(100, 80), QPointF(150, 100));
        QVERIFY(scene->angleTool);
        QCOMPARE(undoStackOf(window)->count(), 0);
    } else {
        drag(view, QPointF(100, 80), QPointF(130, 100));
        drag(view, QPointF(130, 100), QPointF(150, 60));
        QVERIFY(scene->polyLineTool);
        QCOMPARE(undoStackOf(window)->count(), 2);
    }

    ModalScript script{ModalScript::button(QMessageBox::Discard)};
    trigger(window, "Next");
    QCOMPARE(script.pending(), 0);
    verifyShows(window, 1);
    QVERIFY(!scene->currentTool);
    QVERIFY(!scene->angleTool);
    QVERIFY(!scene->polyLineTool);
    QCOMPARE(int(scene->currentMode()), mode);
    QCOMPARE(zoomLabel(window)->text(), QString(" 150% "));

    // A pointer moving over the new picture reaches nothing of the old one.
    moveTo(view, QPointF(200, 200), Qt::NoButton);

    // The next measurement starts afresh where the user presses.
    if (mode == DiagramScene::MeasureThreePointAngle) {
        drag(view, QPointF(50, 50), QPointF(150, 50));
        pressAt(view, QPointF(50, 150));
        releaseAt(view, QPointF(50, 150));
        QCOMPARE(undoStackOf(window)->count(), 1);
        QCOMPARE(scene->items().size(), 2);
        auto *angle = qgraphicsitem_cast<MeasureAngle *>(scene->items(Qt::DescendingOrder).first());
        QVERIFY(angle);
        QVERIFY(fuzzyNear(angle->firstArm().p1(), QPointF(50, 50)));
        QVERIFY(fuzzyNear(angle->firstArm().p2(), QPointF(150, 50)));
        QVERIFY(fuzzyNear(angle->secondArm().p2(), QPointF(50, 150)));
    } else {
        drag(view, QPointF(20, 200), QPointF(120, 220));
        QCOMPARE(undoStackOf(window)->count(), 1);
        auto *segment = qgraphicsitem_cast<MeasureLine *>(scene->items(Qt::DescendingOrder).first());
        QVERIFY(segment);
        QVERIFY(fuzzyNear(segment->line().p1(), QPointF(20, 200)));
        QVERIFY(fuzzyNear(segment->line().p2(), QPointF(120, 220)));
    }
}

void TestEditorPaging::noteWhenStepping_data()
{
    noteStates();
}

// A note with text is on the picture, whether it is still being typed in or not: stepping asks,
// Cancel keeps it, and Discard takes it away.  One left empty is no change, as when the user
// clicks away from it: the next photo shows at once.
void TestEditorPaging::noteWhenStepping()
{
    QFETCH(QString, text);
    QFETCH(bool, erased);
    QFETCH(bool, finished);
    QFETCH(bool, asks);
    makeGallery();
    PreviewWindow *window = gallery->open(0);
    QPointer<DiagramTextItem> note = typeNote(window, QPointF(60, 60), text, erased);
    QVERIFY(note);
    if (finished)
        clickAway(window, QPointF(140, 110));
    QCOMPARE(annotationCount(window), 1);
    QCOMPARE(note->toPlainText(), erased ? QString() : text);
    QCOMPARE(note->hasFocus(), !finished);
    // A finished note with text is recorded.
    QCOMPARE(undoStackOf(window)->count(), finished ? 1 : 0);

    ModalScript script;
    if (asks) {
        script.add(ModalScript::button(QMessageBox::Cancel));
        trigger(window, "Next");
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.unexpected(), 0);
        compareUnsavedQuestion(script.met.value(0));
        verifyShows(window, 0);
        QVERIFY(note);
        QCOMPARE(note->toPlainText(), text);
        QCOMPARE(annotationCount(window), 1);
        script.add(ModalScript::button(QMessageBox::Discard));
    }
    trigger(window, "Next");
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(script.met.size(), asks ? 2 : 0);
    verifyShows(window, 1);
    QCOMPARE(annotationCount(window), 0);
    QCOMPARE(undoStackOf(window)->count(), 0);
    flushDeletes();
    QVERIFY(note.isNull());
    QCOMPARE(annotationCount(window), 0);
}

// Two windows may come to show one picture; the map keeps the one that stepped there last.
void TestEditorPaging::windowThatLostItsEntryLeavesTheOther()
{
    makeGallery();
    QPointer<PreviewWindow> first = gallery->open(0);
    QPointer<PreviewWindow> second = gallery->open(1);
    trigger(second, "Previous");
    QCOMPARE(gallery->openEditors.keys(), QStringList{gallery->path(0)});
    QCOMPARE(gallery->openEditors.value(gallery->path(0)), second.data());
    QVERIFY(first->isVisible());

    QVERIFY(first->close());
    flushDeletes();
    QVERIFY(first.isNull());
    QCOMPARE(gallery->openEditors.value(gallery->path(0)), second.data());

    QVERIFY(second->close());
    flushDeletes();
    QVERIFY(second.isNull());
    QVERIFY(gallery->openEditors.isEmpty());
}

void TestEditorPaging::galleryOpensANewEditorForThePictureLeft()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString a = writePhoto(dir->filePath("a.jpg"), sizes[0], colours[0]);
    const QString b = writePhoto(dir->filePath("b.jpg"), sizes[1], colours[1]);
    const std::unique_ptr<PhotoView> list = photoListView({a, b});
    PhotoView &view = *list;
    const QAbstractItemModel *model = itemModel(view);

    view.openItem(model->index(0, 0));
    QCOMPARE(editorWindows().size(), 1);
    PreviewWindow *stepped = editorWindows().first();
    trigger(stepped, "Next");
    QCOMPARE(stepped->renderImage().size(), sizes[1]);

    view.openItem(model->index(0, 0));
    QList<PreviewWindow *> windows = editorWindows();
    QCOMPARE(windows.size(), 2);
    windows.removeOne(stepped);
    QCOMPARE(windows.first()->renderImage().size(), sizes[0]);

    // The picture stepped to is this window's: opening it brings this window up.
    stepped->showNormal();
    view.openItem(model->index(1, 0));
    QCOMPARE(editorWindows().size(), 2);
    QVERIFY(stepped->windowState() & Qt::WindowMaximized);

    // The editors read the gallery's records: they go before the gallery does.
    for (PreviewWindow *window : editorWindows())
        delete window;
}

void TestEditorPaging::changedMagnificationReachesTheFile_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("expected"); // 0: none

    QTest::newRow("typed") << "type 25" << 25.0;
    QTest::newRow("Set Picture Magnification") << "Set Picture Magnification" << 12.34;
    QTest::newRow("Reset Picture Magnification") << "Reset Picture Magnification" << 0.0;
}

void TestEditorPaging::changedMagnificationReachesTheFile()
{
    QFETCH(QString, change);
    QFETCH(double, expected);

    // Photos as the camera writes them: JPEG, magnification in the resolution field.
    gallery = std::make_unique<Gallery>(QStringList{
        writePhoto(dir->filePath("a.jpg"), sizes[0], colours[0], 8),
        writePhoto(dir->filePath("b.jpg"), sizes[1], colours[1], 3)});
    PreviewWindow *window = gallery->open(0);
    QLineEdit *field = magnificationField(window);
    QCOMPARE(field->text(), QString("8.000"));

    ModalScript script;
    if (change == "type 25") {
        field->selectAll();
        QTest::keyClicks(field, "25");
        QCOMPARE(field->text(), QString("25"));
    } else {
        if (change == "Set Picture Magnification")
            script.add(ModalScript::value(expected));
        findAction(window, change)->trigger();
        QCOMPARE(script.pending(), 0);
    }

    trigger(window, "Next");
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(field->text(), QString("3.000"));
    const double written = fileMagnification(gallery->path(0));
    if (expected >= 1)
        QVERIFY2(std::abs(written - expected) < 0.01, qPrintable(QString::number(written)));
    else
        QVERIFY2(written < 1, qPrintable(QString::number(written)));
    // Still a JPEG of the same picture.
    QCOMPARE(QImageReader(gallery->path(0)).format(), QByteArray("jpeg"));
    QCOMPARE(QImage(gallery->path(0)).size(), sizes[0]);

    // Read anew when the picture shows again (JPEG keeps whole dots per inch only).
    trigger(window, "Previous");
    if (expected >= 1)
        QVERIFY2(std::abs(field->text().toDouble() - expected) < 0.01, qPrintable(field->text()));
    else
        QCOMPARE(field->text(), QString("None"));
    // The picture stepped through unchanged keeps its magnification.
    QVERIFY(std::abs(fileMagnification(gallery->path(1)) - 3) < 0.01);
}

QTEST_MAIN(TestEditorPaging)
#include "tst_editorpaging.moc"
