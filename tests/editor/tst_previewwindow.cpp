// The editor window as built: its tool bars, menus and the data their entries carry, its
// starting state and magnification field, and one editor per photo opened from the gallery.
#include "diagramtextitem.h"
#include "editorwindow.h"
#include "modalanswers.h"
#include "../app/galleryentries.h"
#include "modalanswers.h"
#include "penstyleaction.h"
#include "penwidthaction.h"
#include "photoview.h"
#include "pictureinfo.h"
#include "viewgestures.h"

#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QWidgetAction>

namespace {

// One line per menu entry: its text (or the embedded control's class), "=" and its data, where
// a style address reads "style"; "+icon" when it has an icon; "-" for a separator; a submenu's
// title in brackets with its entries indented below it.
QStringList describe(const QMenu *menu, const QString &indent = QString())
{
    // Walks the menu's actions in their shown order, so a change of order in the editor changes
    // the list and fails the comparison.
    QStringList lines;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            lines << indent + "-";
            continue;
        }
        if (action->menu()) {
            lines << indent + "[" + action->menu()->title() + "]";
            // Recurses with two more spaces of indent, so a submenu's entries follow its bracketed
            // title one level deeper, as "[Set Units]" then "  mm=0".
            lines << describe(action->menu(), indent + "  ");
            continue;
        }
        // Widget entries show a control rather than text, so their class name is written instead:
        // the pen style control reads "PenStyleAction".
        QString text = qobject_cast<QWidgetAction *>(action) ? action->metaObject()->className() : action->text();
        const QVariant data = action->data();
        // LongLong data is written as "style" because an address changes from run to run; other
        // data print through toString, so Rectangle's int 3 gives "Rectangle=3" and an entry with
        // no data ends in a bare "=".
        text += "=" + (data.userType() == QMetaType::LongLong ? QString("style") : data.toString());
        if (!action->icon().isNull())
            text += " +icon";
        lines << indent + text;
    }
    return lines;
}

} // namespace

using namespace editortest;

class TestPreviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void toolBars();
    void menus_data();
    void menus();
    void styles();
    void startingState();
    void magnificationShown_data();
    void magnificationShown();
    void undoAndRedoFollowTheHistory();
    void emptiedNoteTakesNoPress();
    void oneEditorPerPhoto();
    void pictureThatCannotBeReadOpensNoEditor_data();
    void pictureThatCannotBeReadOpensNoEditor();
};

void TestPreviewWindow::initTestCase()
{
    // Test mode points QStandardPaths' writable locations at test-only folders, so anything
    // written under these names stays away from the user's own files.
    QCoreApplication::setOrganizationName("VistrelPlus");
    QCoreApplication::setApplicationName("VistrelPlus");
    QStandardPaths::setTestModeEnabled(true);
}

void TestPreviewWindow::toolBars()
{
    // Each test builds its own window from a picture of 3780 dots per metre, which the
    // magnification rows below show as 1.000.
    EditorWindow e(3780, EditorWindow::Hidden, EditorWindow::CloseAtEnd);
    QVERIFY(e.activate());
    QCOMPARE(e.window->windowTitle(), QString("Image Preview"));

    QToolBar *tools = e.toolBar("Tools");
    QToolBar *edit = e.toolBar("Edit");
    QVERIFY(tools && edit);
    QStringList texts;
    for (QAction *action : tools->actions()) {
        texts << action->text();
        QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
    }
    // The order and the texts of the tool actions are both fixed here; the loop above has already
    // required an icon on each, naming the failing one.
    QCOMPARE(texts, (QStringList{"Save", "Copy to clipboard", "Copy file", "Previous", "Next", "Undo", "Redo"}));
    QCOMPARE(tools->iconSize(), QSize(32, 32));
    QCOMPARE(edit->iconSize(), QSize(32, 32));
    QCOMPARE(e.window->toolBarArea(tools), Qt::TopToolBarArea);
    QCOMPARE(e.window->toolBarArea(edit), Qt::TopToolBarArea);
    QVERIFY(tools->geometry().left() < edit->geometry().left());

    // Drawing, note, measuring and calibration buttons, a separator, and the field at the end.
    QStringList editItems;
    for (QAction *action : edit->actions()) {
        QWidget *w = edit->widgetForAction(action);
        if (action->isSeparator())
            editItems << "-";
        else if (auto *b = qobject_cast<QToolButton *>(w))
            editItems << (b->defaultAction() ? b->defaultAction()->text() : b->text());
        else if (auto *label = qobject_cast<QLabel *>(w))
            editItems << label->text();
        else if (qobject_cast<QLineEdit *>(w))
            editItems << "field";
        else
            editItems << "spacer";
    }
    QCOMPARE(editItems, (QStringList{"Drawing", "Note", "Measurement", "Calibration", "-", "spacer",
                                     "Magnification: ", "field"}));
    // The edit bar holds one line edit, and the label's buddy is that field, which ties the
    // "Magnification: " text to it.
    auto *field = edit->findChild<QLineEdit *>();
    QCOMPARE(field->width(), 88);
    QCOMPARE(edit->findChild<QLabel *>()->buddy(), field);
    // The spacer pushes the label and field to the bar's end: the field's right edge lies within
    // 20 pixels of the bar's width.
    QVERIFY(field->geometry().right() > edit->width() - 20);
    QCOMPARE(e.noteButton()->toolTip(), QString("Note"));
    // Indexes 0 to 3 are the drawing, note, measuring and calibration buttons, in the order the
    // menus rows use; each splits into a main part and a menu arrow.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(e.button(i)->popupMode(), QToolButton::MenuButtonPopup);

    // The preview-size slider with its percentage on its right, in the status bar.
    auto *slider = e.window->statusBar()->findChild<QSlider *>();
    QVERIFY(slider);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->width(), 150);
    QCOMPARE(slider->toolTip(), QString("Adjust Preview size"));
    // The percentage label is found among all status-bar labels by its buddy being the slider.
    QLabel *percent = nullptr;
    for (QLabel *label : e.window->statusBar()->findChildren<QLabel *>())
        if (label->buddy() == slider)
            percent = label;
    QVERIFY(percent);
    QVERIFY(percent->geometry().left() > slider->geometry().left());
}

void TestPreviewWindow::menus_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("entries");

    // Shared by the drawing and measuring rows, since both buttons offer the same line controls,
    // each bound to its own style.
    const QStringList lineProperties{"[Line Properties]", "  PenStyleAction=style", "  PenWidthAction=style",
                                     "  Line Color=style +icon"};
    const QStringList textProperties{"[Text Properties]", "  Choose Font=style +icon", "  Text Color=style +icon"};

    // The data are not in menu order: Line carries 1 ahead of Arrow's 0, and Radius Circle's 13
    // precedes Diameter Circle's 12, so the test fixes each entry's number as well as its place.
    QTest::newRow("drawing") << 0
                             << (QStringList{"Line=1 +icon", "Arrow=0 +icon", "Freehand=2 +icon", "Rectangle=3 +icon",
                                             "-"}
                                 + lineProperties);
    QTest::newRow("note") << 1 << (QStringList{"Choose Font=style +icon", "Text Color=style +icon"});
    // The unit numbers are those an ItemStyle holds, which the length tests print as mm for 0, cm
    // for 1, pixel for 2 and inch for 3.
    QTest::newRow("measuring") << 2
                               << (QStringList{"Any Angle Line=10 +icon", "Continuous Line=11 +icon",
                                               "Radius Circle=13 +icon", "Diameter Circle=12 +icon",
                                               "Three Points Angle=14 +icon", "-"}
                                   + lineProperties + textProperties
                                   + QStringList{"[Set Units]", "  mm=0", "  cm=1", "  pixel=2", "  inch=3"});
    // The magnification entries carry 0 to 3 across the two submenus, picture before capture in
    // each, set before reset.
    QTest::newRow("calibration") << 3
                                 << QStringList{"Calibration=5 +icon",
                                                "-",
                                                "[Set Magnification]",
                                                "  Set Picture Magnification=0",
                                                "  Set Capture Magnification=1",
                                                "[Reset Magnification]",
                                                "  Reset Picture Magnification=2",
                                                "  Reset Capture Magnification=3"};
}

void TestPreviewWindow::menus()
{
    QFETCH(int, button);
    QFETCH(QStringList, entries);

    EditorWindow e(3780, EditorWindow::Hidden, EditorWindow::CloseAtEnd);
    // The row's number picks the button, 0 to 3 as in the toolBars test, and the described list
    // must match its menu line for line.
    QMenu *menu = e.button(button)->menu();
    QVERIFY(menu);
    QCOMPARE(describe(menu), entries);
    // The note button's menu is itself the text properties menu, so its title is checked here
    // rather than as a bracketed row.
    if (button == 1)
        QCOMPARE(menu->title(), QString("Text Properties"));

    // The unit entries are exclusive choices; the magnification entries are plain commands.
    if (QMenu *units = submenu(menu, "Set Units")) {
        for (QAction *a : units->actions())
            QVERIFY(a->isCheckable() && a->actionGroup() && a->actionGroup()->isExclusive());
    }
    // The checks run only for menus where such a submenu is found, which in the data is the
    // calibration menu alone.
    for (const QString &title : {QString("Set Magnification"), QString("Reset Magnification")})
        if (QMenu *sub = submenu(menu, title))
            for (QAction *a : sub->actions())
                QVERIFY(!a->isCheckable());
}

// Each menu's entries carry the address of one of three styles; the controls show its pen.
void TestPreviewWindow::styles()
{
    EditorWindow e(3780, EditorWindow::Hidden, EditorWindow::CloseAtEnd);
    QMenu *drawLine = submenu(e.drawButton()->menu(), "Line Properties");
    QMenu *measureLine = submenu(e.measureButton()->menu(), "Line Properties");
    QMenu *measureText = submenu(e.measureButton()->menu(), "Text Properties");
    QMenu *noteText = e.noteButton()->menu();

    // Each colour entry's data is read back as the address of the style it edits; the note button
    // has no submenu, so its own menu holds the text colour.
    ItemStyle *drawStyle = styleOf(entry(drawLine, "Line Color"));
    ItemStyle *measureStyle = styleOf(entry(measureLine, "Line Color"));
    ItemStyle *noteStyle = styleOf(entry(noteText, "Text Color"));
    QVERIFY(drawStyle && measureStyle && noteStyle);
    // Drawing, measuring and notes must keep three separate styles, none shared between two of
    // them.
    QVERIFY(drawStyle != measureStyle && measureStyle != noteStyle && drawStyle != noteStyle);
    for (QAction *a : drawLine->actions())
        QCOMPARE(styleOf(a), drawStyle);
    for (QMenu *menu : {measureLine, measureText})
        for (QAction *a : menu->actions())
            QCOMPARE(styleOf(a), measureStyle);
    for (QAction *a : noteText->actions())
        QCOMPARE(styleOf(a), noteStyle);

    QCOMPARE(drawStyle->pen.color(), QColor(Qt::green));
    QCOMPARE(measureStyle->pen.color(), QColor(Qt::red));
    QCOMPARE(measureStyle->textColor, QColor(Qt::blue));
    QCOMPARE(noteStyle->textColor, QColor(Qt::black));
    for (ItemStyle *style : {drawStyle, measureStyle, noteStyle}) {
        QCOMPARE(style->pen.widthF(), 2.0);
        QCOMPARE(style->pen.style(), Qt::SolidLine);
        QCOMPARE(style->pen.capStyle(), Qt::RoundCap);
        QCOMPARE(style->pen.joinStyle(), Qt::RoundJoin);
        // Every style starts in unit 0, millimetres, matching the checked mm entry in the
        // starting-state test.
        QCOMPARE(style->unit, 0);
    }

    for (QMenu *menu : {drawLine, measureLine}) {
        // The controls start at the pen's state: the style box on its first entry and the width
        // box at 2, as the pen's 2.0 width.
        QCOMPARE(widgetEntry<PenStyleAction>(menu)->comboBox()->currentIndex(), 0);
        QCOMPARE(widgetEntry<PenWidthAction>(menu)->spinBox()->value(), 2);
    }
    QCOMPARE(iconColour(entry(drawLine, "Line Color")), QColor(Qt::green));
    QCOMPARE(iconColour(entry(measureLine, "Line Color")), QColor(Qt::red));
    QCOMPARE(iconColour(entry(measureText, "Text Color")), QColor(Qt::blue));
    QCOMPARE(iconColour(entry(noteText, "Text Color")), QColor(Qt::black));
}

void TestPreviewWindow::startingState()
{
    EditorWindow e(3780, EditorWindow::Hidden, EditorWindow::CloseAtEnd);
    // The measuring mode is current at the start, although the drawing menu also has a chosen
    // tool.
    QCOMPARE(e.scene()->currentMode(), DiagramScene::MeasureAnyAngleLine);
    // The scene is the size of the test picture, 320 by 240, as the picture information's width
    // and height show.
    QCOMPARE(e.scene()->sceneRect(), QRectF(0, 0, 320, 240));
    // The picture is the bottom-most item.
    QCOMPARE(e.scene()->items(Qt::AscendingOrder).first()->type(), int(QGraphicsPixmapItem::Type));

    // The chosen tools are checked and bold; everything else in those menus is normal weight.
    const QList<QPair<QMenu *, QString>> menus{{e.drawButton()->menu(), "Line"},
                                               {e.measureButton()->menu(), "Any Angle Line"}};
    for (const auto &[menu, chosen] : menus) {
        for (QAction *a : menu->actions()) {
            // Only the chosen entry is checked; every other action in these menus, separators and
            // submenu entries included, must be unchecked, and 75 and 50 are the bold and normal
            // font weights.
            QCOMPARE(a->isChecked(), a->text() == chosen);
            QCOMPARE(a->font().weight(), a->text() == chosen ? 75 : 50);
        }
    }
    // The default action of each button is the chosen tool, by its data: Line's 1 and Any Angle
    // Line's 10, as in menus_data.
    QCOMPARE(e.drawButton()->defaultAction()->data().toInt(), 1);
    QCOMPARE(e.measureButton()->defaultAction()->data().toInt(), 10);
    QVERIFY(entry(submenu(e.measureButton()->menu(), "Set Units"), "mm")->isChecked());
    for (int i = 0; i < 4; ++i)
        QVERIFY(!e.button(i)->isChecked());

    auto *slider = e.window->statusBar()->findChild<QSlider *>();
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 300);
    // The slider runs from 1 to 300 percent and starts at 100, which the label shows as " 100% "
    // with a space on each side.
    QCOMPARE(slider->value(), 100);
    bool found = false;
    for (QLabel *label : e.window->statusBar()->findChildren<QLabel *>())
        found = found || label->text() == " 100% ";
    QVERIFY(found);
}

void TestPreviewWindow::magnificationShown_data()
{
    QTest::addColumn<int>("fileDotsPerMeter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<float>("dotsPerMeter");

    // At 96 dots per inch a magnification of 1 is 3779.5276 dots per metre; the field's value
    // becomes the picture's.
    QTest::newRow("3780 is magnified") << 3780 << "1.000" << 1.0 << 3779.5276f;
    // 3779 dots per metre is 0.99986 of 3779.5276, just under 1, so the field reads None, the
    // magnification is 0 and the file's own dots per metre stay.
    QTest::newRow("3779 is none") << 3779 << "None" << 0.0 << 3779.0f;
    // 189000 / 3779.5276 = 50.00625 shows as 50.006; the magnification is that value in single
    // precision, and 50.006 × 3779.5276 gives back 188999.06 dots per metre.
    QTest::newRow("189000") << 189000 << "50.006" << double(50.006f) << 188999.06f;
}

void TestPreviewWindow::magnificationShown()
{
    QFETCH(int, fileDotsPerMeter);
    QFETCH(QString, text);
    QFETCH(double, magnification);
    QFETCH(float, dotsPerMeter);

    EditorWindow e(fileDotsPerMeter, EditorWindow::Hidden, EditorWindow::CloseAtEnd);
    QCOMPARE(QImage(e.gallery.path(0)).dotsPerMeterX(), fileDotsPerMeter);
    QCOMPARE(e.toolBar("Edit")->findChild<QLineEdit *>()->text(), text);
    const PictureInfo *info = e.scene()->pictureInfo.get();
    QCOMPARE(info->magnification, magnification);
    // Compared within 0.01 rather than exactly, as the expected values are written to only a few
    // decimals.
    QVERIFY2(qAbs(info->dotsPerMeter - dotsPerMeter) < 0.01f, qPrintable(QString::number(info->dotsPerMeter)));
    QCOMPARE(info->dpi, 96);
    QCOMPARE(info->width, 320);
    QCOMPARE(info->height, 240);
    QCOMPARE(info->measureStyle, styleOf(entry(submenu(e.measureButton()->menu(), "Line Properties"), "Line Color")));
}

// Undo and redo are the stack's own actions: enabled only while there is a step to take.
void TestPreviewWindow::undoAndRedoFollowTheHistory()
{
    EditorWindow e(3780, EditorWindow::Hidden, EditorWindow::CloseAtEnd);
    QVERIFY(e.activate());
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    for (QAction *a : e.toolBar("Tools")->actions()) {
        if (a->text().startsWith("Undo"))
            undo = a;
        if (a->text().startsWith("Redo"))
            redo = a;
    }
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    // A rectangle dragged in the default four steps makes one step on the stack.
    e.scene()->setMode(DiagramScene::DrawRectangle);
    drag(e.view(), QPointF(20, 20), QPointF(120, 90));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // The text stays the bare word, with no name of the step added.
    QCOMPARE(undo->text(), QString("Undo"));

    undo->trigger();
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    // After the undo only the picture is left, and the redo brings the rectangle back as the
    // second item.
    QCOMPARE(e.scene()->items().size(), 1);
    redo->trigger();
    QCOMPARE(e.scene()->items().size(), 2);
}

// A recorded note emptied while Undo is pressed goes with that press, and the press still undoes
// the step below it: the buttons then offer only steps that change the picture, and with
// everything undone closing asks nothing.
void TestPreviewWindow::emptiedNoteTakesNoPress()
{
    EditorWindow e(3780, EditorWindow::Hidden, EditorWindow::DeleteAtEnd);
    QVERIFY(e.activate());
    QAction *undo = tool(e.window, "Undo");
    QAction *redo = tool(e.window, "Redo");
    QVERIFY(undo && redo);
    QMenu *drawMenu = e.drawButton()->menu();

    entry(drawMenu, "Rectangle")->trigger();
    drag(e.view(), QPointF(100, 100), QPointF(160, 150));
    // The note is placed at (30, 30) and takes focus, which is how the next line finds it.
    EditorWindow::clickMainPart(e.noteButton());
    clickAt(e.view(), QPointF(30, 30));
    QPointer<DiagramTextItem> note = qobject_cast<DiagramTextItem *>(e.scene()->focusItem()->toGraphicsObject());
    QVERIFY(note);
    QTest::keyClicks(e.view(), "note");
    entry(drawMenu, "Line")->trigger(); // a click draws nothing
    clickAt(e.view(), QPointF(300, 220));
    // After the click with the Line tool the stack holds two steps: the rectangle and the note.
    QCOMPARE(e.undoStack()->count(), 2);

    // A click, a double-click and a release inside the note open it for editing again; its text is
    // then selected and deleted, leaving the note empty with focus still in it.
    const QPointF inside = note->mapToScene(note->boundingRect().center());
    clickAt(e.view(), inside);
    QTest::mouseDClick(e.view()->viewport(), Qt::LeftButton, Qt::NoModifier, viewportPoint(e.view(), inside));
    releaseAt(e.view(), inside);
    QTest::keyClick(e.view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e.view(), Qt::Key_Delete);
    QVERIFY(note->hasFocus());
    QVERIFY(note->toPlainText().isEmpty());

    // One press takes the emptied note and also undoes the rectangle below it, so no annotation is
    // left and undo has nothing more to undo.
    undo->trigger();
    QCOMPARE(annotationCount(e.window), 0);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    // Redo brings back only the rectangle; the note's step is gone, so redo is then disabled.
    redo->trigger();
    QCOMPARE(annotationCount(e.window), 1);
    QCOMPARE(itemsOf<QGraphicsRectItem>(e.scene()).size(), 1);
    QVERIFY(!redo->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(note.isNull(), hangTimeoutMs);

    // With everything undone again, closing must put up no question, which the script's empty list
    // of met boxes shows.
    undo->trigger();
    ModalScript script;
    QVERIFY(e.window->close());
    flushDeletes();
    QCOMPARE(script.met.size(), 0);
    QVERIFY(e.window.isNull());
}

// Opening a photo that has an editor raises it; another photo gets a window of its own; a
// closed editor leaves the map, so the next open makes a new one.
void TestPreviewWindow::oneEditorPerPhoto()
{
    QTemporaryDir dir;
    const QString first = writePicture(dir.filePath("first.png"), 3780);
    const QString second = writePicture(dir.filePath("second.png"), 3780);
    // The first photo is listed twice, as rows 0 and 2, to show that one photo maps to one editor
    // whichever row opens it.
    const std::unique_ptr<PhotoView> list = photoListView({first, second, first});
    PhotoView &gallery = *list;
    gallery.resize(500, 400);
    gallery.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gallery, hangTimeoutMs));
    const auto index = [&](int row) { return itemModel(gallery)->index(row, 0); };

    const QPoint firstEntry = gallery.visualRect(index(0)).center();
    // A click then a double-click, as a user opens an entry; the editor starts out not maximized.
    QTest::mouseClick(gallery.viewport(), Qt::LeftButton, Qt::NoModifier, firstEntry);
    QTest::mouseDClick(gallery.viewport(), Qt::LeftButton, Qt::NoModifier, firstEntry);
    QCOMPARE(shownEditorWindows().size(), 1);
    QPointer<PreviewWindow> editor = shownEditorWindows().first();
    QVERIFY(!editor->isMaximized());

    gallery.openItem(index(0));
    gallery.openItem(index(2)); // the same photo listed twice
    QCOMPARE(shownEditorWindows(), QList<PreviewWindow *>{editor});
    // Opening the photo again brings its window up maximized rather than making a second one.
    QTRY_VERIFY_WITH_TIMEOUT(editor->isMaximized(), hangTimeoutMs);

    gallery.openItem(index(1));
    QCOMPARE(shownEditorWindows().size(), 2);
    const QList<PreviewWindow *> shown = shownEditorWindows();
    // The list's order is not relied on: the new window is whichever one is not the first editor.
    QPointer<PreviewWindow> other = shown.first() == editor ? shown.last() : shown.first();
    QVERIFY(other != editor);

    editor->close();
    // Closing deletes the editor and takes it off the shown list; opening row 0 again then makes a
    // fresh window beside the other.
    QTRY_VERIFY_WITH_TIMEOUT(editor.isNull(), hangTimeoutMs);
    QCOMPARE(shownEditorWindows(), QList<PreviewWindow *>{other});
    gallery.openItem(index(0));
    QCOMPARE(shownEditorWindows().size(), 2);

    for (PreviewWindow *w : shownEditorWindows())
        w->close();
    QTRY_VERIFY_WITH_TIMEOUT(shownEditorWindows().isEmpty(), hangTimeoutMs);
}

void TestPreviewWindow::pictureThatCannotBeReadOpensNoEditor_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("overwritten with noise") << true;
    QTest::newRow("gone") << false;
}

// Nothing to draw on or measure: the gallery says which picture cannot be read, and no editor
// stays open.
void TestPreviewWindow::pictureThatCannotBeReadOpensNoEditor()
{
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString good = writePicture(dir.filePath("good.png"), 3780);
    const QString broken = writePicture(dir.filePath("broken.jpg"), 3780);
    const std::unique_ptr<PhotoView> list = photoListView({good, broken});
    // The file either holds unreadable bytes or is gone; both must lead to the same warning.
    QVERIFY(exists ? writeUnreadablePicture(broken) : QFile::remove(broken));

    // The script answers the one expected message box with Ok; a pending count of 0 below shows
    // that this answer was used.
    ModalScript script{ModalScript::button(QMessageBox::Ok)};
    list->openItem(itemModel(*list)->index(1, 0));
    flushDeletes();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.met.size(), 1);
    QCOMPARE(script.met[0].icon, QMessageBox::Warning);
    // The message names the file with the platform's separators, so the path is converted before
    // the search.
    QVERIFY2(script.met[0].text.contains(QDir::toNativeSeparators(broken)), qPrintable(script.met[0].text));
    QCOMPARE(editorWindows().size(), 0);

    // The gallery's other photos still open.
    list->openItem(itemModel(*list)->index(0, 0));
    QCOMPARE(shownEditorWindows().size(), 1);
    QCOMPARE(script.met.size(), 1);
    // The good photo's editor is deleted here so that it does not outlive the row.
    for (PreviewWindow *window : editorWindows())
        delete window;
}

QTEST_MAIN(TestPreviewWindow)
#include "tst_previewwindow.moc"
