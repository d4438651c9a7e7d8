// The editor's tool and style commands: choosing tools from the buttons and their menus, and
// changing colours, fonts, pen width and style and the unit, which new items take up while the
// items already drawn keep what they were given (the unit excepted).
#include "arrow.h"
#include "diagramtextitem.h"
#include "editorwindow.h"
#include "measureline.h"
#include "modalanswers.h"
#include "penstyleaction.h"
#include "penwidthaction.h"
#include "pictureinfo.h"
#include "viewgestures.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGraphicsLineItem>
#include <QPainter>
#include <QSpinBox>

using namespace editortest;

namespace {

// An italic or oblique face the font dialog can show: it lists installed families and their
// styles only.  The family the default font is drawn with comes first.
QFont slantedFace(int pointSize)
{
    // The families are read once; the family the default font really resolves to is put first, so
    // the face picked is, where possible, one the editor's texts are already drawn in.
    const QFontDatabase fonts;
    QStringList families = fonts.families();
    families.prepend(QFontInfo(QFont()).family());
    for (const QString &family : families) {
        for (const QString &style : fonts.styles(family)) {
            // A face counts only if it is italic at normal weight, so a bold italic is passed
            // over; the first match in family order is returned.
            const QFont face = fonts.font(family, style, pointSize);
            if (face.italic() && face.weight() == QFont::Normal)
                return face;
        }
    }
    // With no slanted face installed this default font is not italic, and the caller's QVERIFY2 on
    // italic() reports that instead of testing a font the dialog cannot show.
    return QFont();
}

} // namespace

// Each test gets a fresh hidden editor from init and loses it in cleanup, so tools, styles and the
// undo history never carry over from one test to the next.
class TestEditorCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toolChoice_data();
    void toolChoice();
    void lineColourReachesNewItemsOnly();
    void noteFontAndColourReachNewNotesOnly();
    void fontDialogOpensOnTheFaceShown_data();
    void fontDialogOpensOnTheFaceShown();
    void penWidthAndStyleReachNewItemsOnly();
    void unitRelabelsEveryMeasurement();
    void styleSlotsNeedTheirEntry();

private:
    // A note placed with the note button, typed into, and left by a click with the drawing
    // button's tool (a line, so the click draws nothing).
    DiagramTextItem *writeNote(const QPointF &pos, const QString &text);

    // The menu and style pointers below point into this editor; init looks them up again for every
    // test, and they are stale once cleanup resets it.
    std::unique_ptr<EditorWindow> e;
    QMenu *drawMenu = nullptr;
    QMenu *measureMenu = nullptr;
    ItemStyle *drawStyle = nullptr;
    ItemStyle *measureStyle = nullptr;
    ItemStyle *noteStyle = nullptr;
};

void TestEditorCommands::init()
{
    // init fails the test when the window cannot be activated, because the clicks and key presses
    // that follow go through the view.
    e = std::make_unique<EditorWindow>(3780, EditorWindow::Hidden, EditorWindow::CloseAtEnd);
    QVERIFY(e->activate());
    drawMenu = e->drawButton()->menu();
    measureMenu = e->measureButton()->menu();
    // styleOf gives the ItemStyle that an entry edits; the draw and measure menus each have their
    // own "Line Color" entry, and so each has its own style.
    drawStyle = styleOf(entry(submenu(drawMenu, "Line Properties"), "Line Color"));
    measureStyle = styleOf(entry(submenu(measureMenu, "Line Properties"), "Line Color"));
    noteStyle = styleOf(entry(e->noteButton()->menu(), "Text Color"));
}

void TestEditorCommands::cleanup()
{
    e.reset();
}

// The new note is taken from the scene's focus item, so the click must leave the note focused.
DiagramTextItem *TestEditorCommands::writeNote(const QPointF &pos, const QString &text)
{
    EditorWindow::clickMainPart(e->noteButton());
    clickAt(e->view(), pos);
    auto *note = qobject_cast<DiagramTextItem *>(e->scene()->focusItem()->toGraphicsObject());
    QTest::keyClicks(e->view(), text);
    // Line is chosen before the leaving click because in the note tool that click would place a
    // second note.
    entry(drawMenu, "Line")->trigger();
    clickAt(e->view(), QPointF(310, 230));
    return note;
}

// A "button:n" step clicks the main part of button n; any other step triggers the named entry of
// the draw, measure or calibration menu. mode is the scene mode expected afterwards, and each bold
// column names the single entry expected to be checked and bold.
void TestEditorCommands::toolChoice_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("boldDrawTool");
    QTest::addColumn<QString>("boldMeasureTool");

    QTest::newRow("Arrow from the menu") << QStringList{"draw:Arrow"} << 0 << "Arrow" << "Any Angle Line";
    QTest::newRow("drawing button goes back to Arrow")
        << QStringList{"draw:Arrow", "button:2", "button:0"} << 0 << "Arrow" << "Any Angle Line";
    // A new editor's drawing button gives Line, while the earlier rows show it returning to Arrow
    // once Arrow was picked from the menu.
    QTest::newRow("drawing button of a new editor") << QStringList{"button:0"} << 1 << "Line" << "Any Angle Line";
    QTest::newRow("Freehand after Rectangle")
        << QStringList{"draw:Rectangle", "draw:Freehand", "button:1", "button:0"} << 2 << "Freehand"
        << "Any Angle Line";
    QTest::newRow("Diameter Circle, note, measuring button")
        << QStringList{"measure:Diameter Circle", "button:1", "button:2"} << 12 << "Line" << "Diameter Circle";
    QTest::newRow("note button") << QStringList{"measure:Three Points Angle", "button:1"} << 4 << "Line"
                                 << "Three Points Angle";
    QTest::newRow("calibration button") << QStringList{"button:3"} << 20 << "Line" << "Any Angle Line";
    // Calibration changes the mode but leaves Rectangle marked in the drawing menu.
    QTest::newRow("Calibration entry") << QStringList{"draw:Rectangle", "calibration:Calibration"} << 20
                                       << "Rectangle" << "Any Angle Line";
    QTest::newRow("measuring menu after drawing")
        << QStringList{"draw:Freehand", "measure:Continuous Line"} << 11 << "Freehand" << "Continuous Line";
}

void TestEditorCommands::toolChoice()
{
    QFETCH(QStringList, steps);
    QFETCH(int, mode);
    QFETCH(QString, boldDrawTool);
    QFETCH(QString, boldMeasureTool);

    for (const QString &step : steps) {
        const QString where = step.section(':', 0, 0);
        // The text after the first colon is taken whole, so entry names with spaces stay intact.
        const QString what = step.section(':', 1);
        if (where == "button") {
            EditorWindow::clickMainPart(e->button(what.toInt()));
        } else {
            // Every prefix except "draw" and "measure" goes to the calibration button's menu.
            QMenu *menu = where == "draw" ? drawMenu : where == "measure" ? measureMenu : e->calibrationButton()->menu();
            QAction *action = entry(menu, what);
            // A missing entry fails with the step's text rather than crashing on trigger().
            QVERIFY2(action, qPrintable(step));
            action->trigger();
        }
    }

    QCOMPARE(int(e->scene()->currentMode()), mode);
    const QList<QPair<QMenu *, QString>> menus{{drawMenu, boldDrawTool}, {measureMenu, boldMeasureTool}};
    // Each action of both menus is checked, submenu entries included; only the named one may be
    // checked, and its weight is 75 (bold on Qt 5's scale) against 50 for the rest.
    for (const auto &[menu, bold] : menus) {
        for (QAction *a : menu->actions()) {
            QCOMPARE(a->isChecked(), a->text() == bold);
            QCOMPARE(a->font().weight(), a->text() == bold ? 75 : 50);
        }
    }
    // The buttons only report their ids; none stays pressed.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!e->button(i)->isChecked());
    // Whatever tool is chosen, the buttons keep their generic captions.
    QCOMPARE(e->drawButton()->defaultAction()->text(), QString("Drawing"));
    QCOMPARE(e->measureButton()->defaultAction()->text(), QString("Measurement"));
}

void TestEditorCommands::lineColourReachesNewItemsOnly()
{
    // A new editor starts in a measuring tool, so the first drag below is measured; the second,
    // after Arrow, is drawn.
    QAction *lineColour = entry(submenu(measureMenu, "Line Properties"), "Line Color");

    // A new editor measures: its first drag is a measured line.
    drag(e->view(), QPointF(20, 20), QPointF(120, 20));
    entry(drawMenu, "Arrow")->trigger();
    drag(e->view(), QPointF(20, 100), QPointF(120, 100));

    // The dialog opened by the next trigger is set to yellow. The measure style and the entry's
    // icon square take that colour, and the draw style keeps its green.
    answerNextDialog<QColorDialog>([](QColorDialog *dialog) { dialog->setCurrentColor(Qt::yellow); });
    lineColour->trigger();
    QCOMPARE(measureStyle->pen.color(), QColor(Qt::yellow));
    QCOMPARE(iconColour(lineColour), QColor(Qt::yellow));
    QCOMPARE(drawStyle->pen.color(), QColor(Qt::green));

    // Clicking a button's main part brings back the last tool picked from its menu: the measured
    // line for one, Arrow for the other.
    EditorWindow::clickMainPart(e->measureButton());
    drag(e->view(), QPointF(20, 60), QPointF(120, 60));
    EditorWindow::clickMainPart(e->drawButton());
    drag(e->view(), QPointF(20, 140), QPointF(120, 140));

    const QList<MeasureLine *> measured = itemsOf<MeasureLine>(e->scene());
    QCOMPARE(measured.size(), 2);
    // One measured line keeps the red it was drawn with and the other takes yellow. The qualified
    // call reads the pen kept on the line item itself.
    QCOMPARE(measured[0]->QGraphicsLineItem::pen().color(), QColor(Qt::red));
    QCOMPARE(measured[1]->QGraphicsLineItem::pen().color(), QColor(Qt::yellow));
    const QList<Arrow *> arrows = itemsOf<Arrow>(e->scene());
    QCOMPARE(arrows.size(), 2);
    for (Arrow *arrow : arrows)
        QCOMPARE(arrow->pen().color(), QColor(Qt::green));

    // A cancelled dialog keeps the colour and its square.
    ModalCloser closer;
    lineColour->trigger();
    QCOMPARE(closer.closed(), 1);
    QCOMPARE(measureStyle->pen.color(), QColor(Qt::yellow));
    QCOMPARE(iconColour(lineColour), QColor(Qt::yellow));
}

void TestEditorCommands::noteFontAndColourReachNewNotesOnly()
{
    QAction *chooseFont = entry(e->noteButton()->menu(), "Choose Font");
    QAction *textColour = entry(e->noteButton()->menu(), "Text Color");
    // The measurement font is saved so the check further on can show that the note font dialog
    // leaves it alone.
    const QFont measureFont = measureStyle->font;
    DiagramTextItem *before = writeNote(QPointF(20, 20), "before");

    // A face the dialog can list is needed; with an uninstalled family the dialog could not show
    // the chosen face.
    const QFont big = slantedFace(20);
    QVERIFY2(big.italic(), "no italic or oblique face installed");
    answerNextDialog<QFontDialog>([big](QFontDialog *dialog) { dialog->setCurrentFont(big); });
    chooseFont->trigger();
    const QColor darkGreen(0, 100, 0);
    answerNextDialog<QColorDialog>([darkGreen](QColorDialog *dialog) { dialog->setCurrentColor(darkGreen); });
    textColour->trigger();

    QCOMPARE(noteStyle->font.family(), big.family());
    QCOMPARE(noteStyle->font.pointSize(), 20);
    QVERIFY(noteStyle->font.italic());
    QCOMPARE(chooseFont->font(), noteStyle->font);
    QCOMPARE(iconColour(textColour), darkGreen);
    // Measurement texts keep their font and blue colour, so notes and measurements are styled
    // apart.
    QCOMPARE(measureStyle->font, measureFont);
    QCOMPARE(measureStyle->textColor, QColor(Qt::blue));

    // The offscreen platform hands no activation back when a dialog closes; a desktop does.
    QVERIFY(e->activate());
    DiagramTextItem *after = writeNote(QPointF(20, 120), "after");
    // Two steps: one for each note; the font and colour changes add none.
    QCOMPARE(e->undoStack()->count(), 2);
    QCOMPARE(after->font(), noteStyle->font);
    QCOMPARE(after->defaultTextColor(), darkGreen);
    // The earlier note keeps the default font and black it was written with.
    QCOMPARE(before->font(), QFont());
    QCOMPARE(before->defaultTextColor(), QColor(Qt::black));

    // A cancelled font dialog changes nothing.
    ModalCloser closer;
    chooseFont->trigger();
    QCOMPARE(closer.closed(), 1);
    // Cancelling leaves the size at 20.
    QCOMPARE(noteStyle->font.pointSize(), 20);
}

void TestEditorCommands::fontDialogOpensOnTheFaceShown_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("notes") << "note";
    QTest::newRow("measurements") << "measure";
}

// The default font is named as the application names it, which need not be an installed
// family; accepted as it opens, the dialog keeps the face that texts are drawn in.
void TestEditorCommands::fontDialogOpensOnTheFaceShown()
{
    QFETCH(QString, menu);
    QAction *chooseFont = menu == "note" ? entry(e->noteButton()->menu(), "Choose Font")
                                         : entry(submenu(measureMenu, "Text Properties"), "Choose Font");
    ItemStyle *style = styleOf(chooseFont);
    // QFontInfo compares the face that is really drawn, not the requested name, which may name no
    // installed family.
    const QFontInfo before(style->font);

    // The empty handler accepts the dialog as it opened, which must leave the resolved family,
    // style, size and slant unchanged.
    answerNextDialog<QFontDialog>([](QFontDialog *) {});
    chooseFont->trigger();
    const QFontInfo after(style->font);
    QCOMPARE(after.family(), before.family());
    QCOMPARE(after.styleName(), before.styleName());
    QCOMPARE(after.pointSize(), before.pointSize());
    QCOMPARE(after.italic(), before.italic());
}

void TestEditorCommands::penWidthAndStyleReachNewItemsOnly()
{
    QMenu *drawLine = submenu(drawMenu, "Line Properties");
    entry(drawMenu, "Rectangle")->trigger();
    drag(e->view(), QPointF(20, 20), QPointF(80, 60));

    // Three Up presses take the width from 2 to 5; one Down moves the style box from the first
    // entry, solid, to dash.
    QSpinBox *width = widgetEntry<PenWidthAction>(drawLine)->spinBox();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(width, Qt::Key_Up);
    QComboBox *style = widgetEntry<PenStyleAction>(drawLine)->comboBox();
    QTest::keyClick(style, Qt::Key_Down);
    QCOMPARE(drawStyle->pen.width(), 5);
    QCOMPARE(drawStyle->pen.style(), Qt::DashLine);
    // The measure style has its own widgets and stays at width 2, solid.
    QCOMPARE(measureStyle->pen.width(), 2);
    QCOMPARE(measureStyle->pen.style(), Qt::SolidLine);

    drag(e->view(), QPointF(120, 20), QPointF(180, 60));
    const QList<QGraphicsRectItem *> rects = itemsOf<QGraphicsRectItem>(e->scene());
    QCOMPARE(rects.size(), 2);
    // The rectangle drawn first keeps width 2 and a solid line, and the second takes 5 and dashes.
    QCOMPARE(rects[0]->pen().width(), 2);
    QCOMPARE(rects[0]->pen().style(), Qt::SolidLine);
    QCOMPARE(rects[1]->pen().width(), 5);
    QCOMPARE(rects[1]->pen().style(), Qt::DashLine);

    // Every entry maps to its style; no entry at all is no pen.
    const QList<Qt::PenStyle> styles{Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    QComboBox *measureBox = widgetEntry<PenStyleAction>(submenu(measureMenu, "Line Properties"))->comboBox();
    // The index counts down so that each call really changes the current entry and sends its
    // signal, ending on index 0 after 1.
    for (int i = styles.size() - 1; i >= 0; --i) {
        measureBox->setCurrentIndex(i);
        QCOMPARE(measureStyle->pen.style(), styles[i]);
    }
    // Index -1 selects nothing and gives NoPen; the draw style keeps its dash.
    measureBox->setCurrentIndex(-1);
    QCOMPARE(measureStyle->pen.style(), Qt::NoPen);
    QCOMPARE(drawStyle->pen.style(), Qt::DashLine);
}

// Measured lines read the unit when they paint: existing ones change with it.
void TestEditorCommands::unitRelabelsEveryMeasurement()
{
    drag(e->view(), QPointF(20, 20), QPointF(220, 20));
    const QList<MeasureLine *> measured = itemsOf<MeasureLine>(e->scene());
    QCOMPARE(measured.size(), 1);
    const PictureInfo *info = e->scene()->pictureInfo.get();
    const double length = measured.first()->line().length();

    // The scene is rendered into an image because a measured line updates value() only when it
    // paints.
    const auto repaint = [&] {
        QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        e->scene()->render(&painter);
    };
    repaint();
    const double inMillimetres = measured.first()->value();
    // Before any change the value equals lengthInUnit() for the starting unit.
    QCOMPARE(inMillimetres, info->lengthInUnit(length));

    QAction *inch = entry(submenu(measureMenu, "Set Units"), "inch");
    // Choosing inch sets the measure style's unit and the picture's unit name together.
    inch->trigger();
    QVERIFY(inch->isChecked());
    QCOMPARE(measureStyle->unit, 3);
    QCOMPARE(info->unitName(), QString("inch"));
    repaint();
    QCOMPARE(measured.first()->value(), info->lengthInUnit(length));
    // The inch reading times 25.4 gives back the first reading within 1e-3, so that first reading
    // was in millimetres.
    QVERIFY(qAbs(measured.first()->value() * 25.4 - inMillimetres) < 1e-3);

    entry(submenu(measureMenu, "Set Units"), "pixel")->trigger();
    repaint();
    // In pixels the value is the raw line length.
    QCOMPARE(measured.first()->value(), length);
}

// The style slots find their style through the entry that sent the signal; called otherwise
// they ask nothing and change nothing.
void TestEditorCommands::styleSlotsNeedTheirEntry()
{
    // The style is copied before the slots are called directly; called this way they have no
    // sending entry, so they can find no style to change.
    const ItemStyle drawBefore = *drawStyle;
    ModalCloser closer;
    // invokeMethod returns true only if a slot with that name and signature exists; a direct
    // connection runs it at once.
    for (const char *slot : {"lineColorChange", "textColorChange", "handleFontChange"})
        QVERIFY(QMetaObject::invokeMethod(e->window, slot, Qt::DirectConnection));
    QVERIFY(QMetaObject::invokeMethod(e->window, "currentFontChanged", Qt::DirectConnection, Q_ARG(QFont, QFont())));
    QVERIFY(QMetaObject::invokeMethod(e->window, "fontSizeChanged", Qt::DirectConnection, Q_ARG(QString, "20")));
    QVERIFY(QMetaObject::invokeMethod(e->window, "penWidthChanged", Qt::DirectConnection, Q_ARG(int, 7)));
    QVERIFY(QMetaObject::invokeMethod(e->window, "penStyleChanged", Qt::DirectConnection, Q_ARG(int, 2)));
    // The wait gives any dialog a chance to open, so a closer count of 0 means none did.
    QTest::qWait(100);
    QCOMPARE(closer.closed(), 0);
    // Every style keeps width 2 and a solid line, so neither the 7 nor the index 2 reached any of
    // them.
    for (ItemStyle *style : {drawStyle, measureStyle, noteStyle}) {
        QCOMPARE(style->pen.width(), 2);
        QCOMPARE(style->pen.style(), Qt::SolidLine);
    }
    QCOMPARE(drawStyle->pen.color(), drawBefore.pen.color());
}

QTEST_MAIN(TestEditorCommands)
#include "tst_editorcommands.moc"
