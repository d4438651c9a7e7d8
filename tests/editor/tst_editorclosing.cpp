// Closing the editor: the question before annotations are lost, saves that are cancelled or
// fail keeping the window open, the open-editor map entry, and the picture's magnification
// written back to its file.
#include "editorwindow.h"
#include "modalanswers.h"
#include "viewgestures.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace editortest;

namespace {
const QSize pictureSize(240, 180);
const QColor pictureColour(200, 40, 40);
}

class TestEditorClosing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void closeAsksAboutAnnotations_data();
    void closeAsksAboutAnnotations();
    void closesWithoutQuestionWhenNothingIsDrawn_data();
    void closesWithoutQuestionWhenNothingIsDrawn();
    void noteWhenClosing_data();
    void noteWhenClosing();
    void pictureThatCannotBeReadIsNotWritten_data();
    void pictureThatCannotBeReadIsNotWritten();
    void magnificationIsWrittenOnClose_data();
    void magnificationIsWrittenOnClose();

private:
    PreviewWindow *openPicture(double magnification = 8);
    void drawRectangle(PreviewWindow *window);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Gallery> gallery;
};

void TestEditorClosing::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestEditorClosing::cleanup()
{
    gallery.reset();
    dir.reset();
}

PreviewWindow *TestEditorClosing::openPicture(double magnification)
{
    gallery = std::make_unique<Gallery>(
        QStringList{writePhoto(dir->filePath("photo.jpg"), pictureSize, pictureColour, magnification)});
    return gallery->open(0);
}

void TestEditorClosing::drawRectangle(PreviewWindow *window)
{
    sceneOf(window)->setMode(DiagramScene::DrawRectangle);
    drag(viewOf(window), QPointF(30, 30), QPointF(90, 70));
}

void TestEditorClosing::closeAsksAboutAnnotations_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("saveAs"); // a name in the folder; empty: the dialog is cancelled
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saves");

    QTest::newRow("Cancel") << "Cancel" << "" << false << false;
    QTest::newRow("Escape") << "Escape" << "" << false << false;
    QTest::newRow("box closed") << "close" << "" << false << false;
    QTest::newRow("Discard") << "Discard" << "" << true << false;
    QTest::newRow("Save") << "Save" << "annotated.png" << true << true;
    QTest::newRow("Save, dialog cancelled") << "Save" << "" << false << false;
    QTest::newRow("Save, unknown suffix") << "Save" << "annotated.xyz" << false << false;
    QTest::newRow("Save, no suffix takes the file type's") << "Save" << "annotated" << true << true;
    QTest::newRow("Save, folder that cannot be written") << "Save" << "plainfile/annotated.png" << false << false;
}

void TestEditorClosing::closeAsksAboutAnnotations()
{
    QFETCH(QString, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    QFETCH(bool, saves);

    QPointer<PreviewWindow> window = openPicture();
    drawRectangle(window);
    QCOMPARE(annotationCount(window), 1);
    writePlainFile(dir->filePath("plainfile"));

    const QString target = saveAs.isEmpty() ? QString() : dir->filePath(saveAs);
    // A name without a suffix is saved with the dialog's first file type.
    const QString written = QFileInfo(saveAs).suffix().isEmpty() ? target + ".jpg" : target;
    const bool failingName = !saveAs.isEmpty() && !saves;
    ModalScript script{questionAnswer(answer)};
    if (answer == "Save") {
        script.add(target.isEmpty() ? ModalScript::cancelDialog() : ModalScript::saveAs(target));
        if (failingName)
            script.add(ModalScript::button(QMessageBox::Ok));
    }

    QCOMPARE(window->close(), closes);
    flushDeletes();

    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.unexpected(), 0);
    compareUnsavedQuestion(script.met.value(0));
    if (QTest::currentTestFailed())
        return;
    if (failingName) {
        // A save that failed says so, and the close waits for a better answer.
        QCOMPARE(script.met.size(), 3);
        QCOMPARE(script.met[2].kind, Met::MessageBox);
        QCOMPARE(script.met[2].icon, QMessageBox::Warning);
    }
    if (!target.isEmpty())
        QCOMPARE(QFile::exists(written), saves);
    if (saves) {
        const QImage saved(written);
        QCOMPARE(saved.size(), pictureSize);
        // The rectangle's green outline is in the saved picture (a JPEG blurs it into the blue).
        if (written.endsWith(".png"))
            QVERIFY2(near(saved.pixel(30, 50), Qt::green, 60), qPrintable(QColor(saved.pixel(30, 50)).name()));
    }

    QCOMPARE(window.isNull(), closes);
    QCOMPARE(gallery->openEditors.contains(gallery->path(0)), !closes);
    if (closes)
        return;
    QVERIFY(window->isVisible());
    QCOMPARE(annotationCount(window), 1);
    QCOMPARE(undoStackOf(window)->count(), 1);
    QCOMPARE(gallery->openEditors.value(gallery->path(0)), window.data());

    // Asked again, the window still closes as it should.
    script.add(ModalScript::button(QMessageBox::Discard));
    QVERIFY(window->close());
    flushDeletes();
    QVERIFY(window.isNull());
    QVERIFY(gallery->openEditors.isEmpty());
}

void TestEditorClosing::closesWithoutQuestionWhenNothingIsDrawn_data()
{
    QTest::addColumn<bool>("drawThenUndo");
    QTest::newRow("nothing drawn") << false;
    QTest::newRow("everything undone") << true;
}

void TestEditorClosing::closesWithoutQuestionWhenNothingIsDrawn()
{
    QFETCH(bool, drawThenUndo);
    QPointer<PreviewWindow> window = openPicture();
    if (drawThenUndo) {
        drawRectangle(window);
        tool(window, "Undo")->trigger();
    }
    ModalScript script;
    QVERIFY(window->close());
    flushDeletes();
    QCOMPARE(script.met.size(), 0);
    QVERIFY(window.isNull());
    QVERIFY(gallery->openEditors.isEmpty());
}

void TestEditorClosing::noteWhenClosing_data()
{
    noteStates();
}

// A note with text is an annotation to lose, whether it is still being typed in or not; one left
// empty is none, as when the user clicks away from it, and goes with the window.
void TestEditorClosing::noteWhenClosing()
{
    QFETCH(QString, text);
    QFETCH(bool, erased);
    QFETCH(bool, finished);
    QFETCH(bool, asks);
    QPointer<PreviewWindow> window = openPicture();
    QPointer<DiagramTextItem> note = typeNote(window, QPointF(60, 60), text, erased);
    QVERIFY(note);
    if (finished)
        clickAway(window, QPointF(200, 150));
    QCOMPARE(note->toPlainText(), erased ? QString() : text);
    QCOMPARE(note->hasFocus(), !finished);

    ModalScript script;
    if (asks)
        script.add(ModalScript::button(QMessageBox::Cancel));
    QCOMPARE(window->close(), !asks);
    flushDeletes();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(window.isNull(), !asks);
    QCOMPARE(note.isNull(), !asks);
    QCOMPARE(gallery->openEditors.isEmpty(), !asks);
    if (!asks)
        return;
    compareUnsavedQuestion(script.met.value(0));
    QCOMPARE(note->toPlainText(), text);
    QCOMPARE(annotationCount(window), 1);
}

void TestEditorClosing::pictureThatCannotBeReadIsNotWritten_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("file gone") << false;
    QTest::newRow("file unreadable") << true;
}

// An entry whose picture is gone or broken still opens a window; a magnification typed into
// it has no picture to go into, and closing leaves the file as it was.
void TestEditorClosing::pictureThatCannotBeReadIsNotWritten()
{
    QFETCH(bool, exists);
    const QString path = dir->filePath("photo.jpg");
    if (exists) {
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }
    gallery = std::make_unique<Gallery>(QStringList{path});
    QPointer<PreviewWindow> window = gallery->open(0);
    QLineEdit *field = magnificationField(window);
    field->selectAll();
    QTest::keyClicks(field, "25");

    ModalScript script;
    QVERIFY(window->close());
    flushDeletes();
    QCOMPARE(script.met.size(), 0);
    QVERIFY(window.isNull());
    QVERIFY(gallery->openEditors.isEmpty());
    QCOMPARE(QFile::exists(path), exists);
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not a picture"));
    }
}

void TestEditorClosing::magnificationIsWrittenOnClose_data()
{
    QTest::addColumn<QString>("typed"); // empty: left as it was
    QTest::addColumn<bool>("annotated");
    QTest::addColumn<double>("expected");

    QTest::newRow("changed, close cancelled") << "25" << true << 25.0;
    QTest::newRow("changed, nothing drawn") << "25" << false << 25.0;
    QTest::newRow("unchanged") << "" << false << 8.0;
}

// The magnification goes to the file first, whatever the answer to the question.
void TestEditorClosing::magnificationIsWrittenOnClose()
{
    QFETCH(QString, typed);
    QFETCH(bool, annotated);
    QFETCH(double, expected);

    QPointer<PreviewWindow> window = openPicture(8);
    if (!typed.isEmpty()) {
        QLineEdit *field = magnificationField(window);
        field->selectAll();
        QTest::keyClicks(field, typed);
    }
    if (annotated)
        drawRectangle(window);

    ModalScript script;
    if (annotated)
        script.add(ModalScript::button(QMessageBox::Cancel));
    QCOMPARE(window->close(), !annotated);
    flushDeletes();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(window.isNull(), !annotated);

    const QString path = gallery->path(0);
    QVERIFY2(std::abs(fileMagnification(path) - expected) < 0.01, qPrintable(QString::number(fileMagnification(path))));
    // Rewritten as the picture alone: no annotation in it.
    const QImage file(path);
    QCOMPARE(file.size(), pictureSize);
    QVERIFY(near(file.pixel(30, 50), pictureColour, 24));
}

QTEST_MAIN(TestEditorClosing)
#include "tst_editorclosing.moc"
