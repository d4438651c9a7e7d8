// Drawing on the scene with real mouse gestures on a view: lines and arrows, rectangles,
// free-hand curves, notes, and what the undo stack makes of them.
#include "arrow.h"
#include "diagramscene.h"
#include "diagramtextitem.h"
#include "itemstyle.h"
#include "measureline.h"
#include "testutil.h"
#include "editorfixture.h"
#include "viewgestures.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QPainterPath>
#include <QPointer>
#include <QSignalSpy>
#include <QTextCursor>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using namespace editortest;

namespace {

// A scene on a 400 x 300 picture, shown from its top-left corner so that viewport and scene
// positions coincide.
struct Drawing : DrawingScene
{
    Drawing()
        : DrawingScene(greyPicture())
    {
        noteStyle.font = QFont("Sans", 13);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->resize(440, 340);
    }

    static QPixmap greyPicture()
    {
        QPixmap picture(400, 300);
        picture.fill(Qt::gray);
        return picture;
    }

    bool show()
    {
        view->show();
        QApplication::setActiveWindow(view.get());
        return QTest::qWaitForWindowActive(view.get(), hangTimeoutMs)
            && view->mapFromScene(QPointF(10, 20)) == QPoint(10, 20);
    }

    // Everything but the picture.
    QList<QGraphicsItem *> annotations() const
    {
        QList<QGraphicsItem *> items;
        for (QGraphicsItem *item : scene->items())
            if (item->type() != QGraphicsPixmapItem::Type)
                items << item;
        return items;
    }

    // A note placed at pos with text typed into it, then left by a click on the bare picture
    // in a mode where a click draws nothing.
    QPointer<DiagramTextItem> writeNote(const QPointF &pos, const QString &text)
    {
        scene->setMode(DiagramScene::InsertNote);
        clickAt(view.get(), pos);
        QGraphicsItem *focus = scene->focusItem();
        QPointer<DiagramTextItem> note = focus ? qobject_cast<DiagramTextItem *>(focus->toGraphicsObject()) : nullptr;
        if (!text.isEmpty())
            QTest::keyClicks(view.get(), text);
        leave();
        return note;
    }

    // Makes a recorded note editable again by a double click, as a user makes it: press,
    // release, double click, release.
    void reopen(DiagramTextItem *note)
    {
        const QPointF inside = note->mapToScene(note->boundingRect().center());
        clickAt(view.get(), inside);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, viewportPoint(view.get(), inside));
        releaseAt(view.get(), inside);
    }

    // Reopens a note and deletes all its text; it keeps the focus.
    void empty(DiagramTextItem *note)
    {
        reopen(note);
        QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view.get(), Qt::Key_Delete);
    }

    // Undoes (or redoes) while the stack offers it; every step must change what the picture
    // shows and show no empty note.  The number of steps, or -1 at one that failed.
    int pressAll(bool (QUndoStack::*offered)() const, void (QUndoStack::*press)())
    {
        const auto shown = [this] {
            const QList<QGraphicsItem *> items = annotations();
            return QSet<QGraphicsItem *>(items.begin(), items.end());
        };
        int presses = 0;
        while ((stack.*offered)()) {
            const QSet<QGraphicsItem *> before = shown();
            (stack.*press)();
            ++presses;
            if (shown() == before) {
                qWarning("step %d changed nothing", presses);
                return -1;
            }
            for (DiagramTextItem *note : itemsOf<DiagramTextItem>(scene.get())) {
                if (note->toPlainText().isEmpty()) {
                    qWarning("step %d shows an empty note", presses);
                    return -1;
                }
            }
        }
        return presses;
    }

    // A click on the bare picture in a mode where a click draws nothing.
    void leave()
    {
        scene->setMode(DiagramScene::DrawLine);
        clickAt(view.get(), QPointF(390, 290));
    }
};

} // namespace

class TestDiagramScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lineRelease_data();
    void lineRelease();
    void rectangleNormalised_data();
    void rectangleNormalised();
    void freehandSegments();
    void otherButtonsCreateNothing_data();
    void otherButtonsCreateNothing();

    void noteRecordedOnce();
    void emptyNoteRemoved();
    void doubleClickEditsNote_data();
    void doubleClickEditsNote();
    void emptiedNoteLeavesTheHistory_data();
    void emptiedNoteLeavesTheHistory();

    void undoRedoNeverDuplicates();
    void newItemAfterUndoDeletesTheUndone();

private:
    std::unique_ptr<Drawing> d;
};

void TestDiagramScene::initTestCase()
{
    qRegisterMetaType<QGraphicsTextItem *>();
}

void TestDiagramScene::init()
{
    d = std::make_unique<Drawing>();
    QVERIFY(d->show());
}

void TestDiagramScene::cleanup()
{
    d.reset();
}

void TestDiagramScene::lineRelease_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::addColumn<QVector<QPointF>>("moves");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<bool>("recorded");

    const QVector<QPointF> none;
    for (auto mode : {DiagramScene::DrawArrow, DiagramScene::DrawLine}) {
        const char *name = mode == DiagramScene::DrawArrow ? "arrow" : "line";
        QTest::addRow("%s: click", name) << mode << none << QPointF(100, 100) << false;
        QTest::addRow("%s: drag of 1", name) << mode << QVector<QPointF>{{101, 100}} << QPointF(101, 100) << false;
        QTest::addRow("%s: drag of 2", name) << mode << QVector<QPointF>{{102, 100}} << QPointF(102, 100) << true;
        // The length that counts is the one at the release, not the one of the last move.
        QTest::addRow("%s: out and back", name)
            << mode << QVector<QPointF>{{200, 100}, {250, 180}} << QPointF(100, 100) << false;
        QTest::addRow("%s: released short of the last move", name)
            << mode << QVector<QPointF>{{300, 250}} << QPointF(150, 60) << true;
    }
}

void TestDiagramScene::lineRelease()
{
    QFETCH(DiagramScene::Mode, mode);
    QFETCH(QVector<QPointF>, moves);
    QFETCH(QPointF, release);
    QFETCH(bool, recorded);

    d->scene->setMode(mode);
    pressAt(d->view.get(), QPointF(100, 100));
    for (const QPointF &p : moves)
        moveTo(d->view.get(), p);
    releaseAt(d->view.get(), release);

    QCOMPARE(d->stack.count(), recorded ? 1 : 0);
    QCOMPARE(d->annotations().size(), recorded ? 1 : 0);
    if (!recorded)
        return;
    const int expectedType = mode == DiagramScene::DrawArrow ? int(Arrow::Type) : int(QGraphicsLineItem::Type);
    QCOMPARE(d->annotations().first()->type(), expectedType);
    // An arrow is a line item of its own type.
    auto *line = static_cast<QGraphicsLineItem *>(d->annotations().first());
    QCOMPARE(line->line(), QLineF(QPointF(100, 100), release));
    QCOMPARE(line->pen(), d->drawStyle.pen);
    QVERIFY(!line->acceptHoverEvents());
}

void TestDiagramScene::rectangleNormalised_data()
{
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<QRectF>("rect");

    QTest::newRow("down and right") << QPointF(180, 160) << QRectF(100, 100, 80, 60);
    QTest::newRow("up and left") << QPointF(30, 40) << QRectF(30, 40, 70, 60);
    QTest::newRow("up and right") << QPointF(150, 20) << QRectF(100, 20, 50, 80);
    QTest::newRow("down and left") << QPointF(60, 290) << QRectF(60, 100, 40, 190);
}

void TestDiagramScene::rectangleNormalised()
{
    QFETCH(QPointF, release);
    QFETCH(QRectF, rect);

    d->scene->setMode(DiagramScene::DrawRectangle);
    pressAt(d->view.get(), QPointF(100, 100));
    moveTo(d->view.get(), QPointF(300, 280));
    releaseAt(d->view.get(), release);

    QCOMPARE(d->stack.count(), 1);
    const QList<QGraphicsRectItem *> rects = itemsOf<QGraphicsRectItem>(d->scene.get());
    QCOMPARE(rects.size(), 1);
    QCOMPARE(rects.first()->rect(), rect);
    QCOMPARE(rects.first()->pos(), QPointF(0, 0));
    QCOMPARE(rects.first()->pen(), d->drawStyle.pen);
    QCOMPARE(rects.first()->brush().style(), Qt::NoBrush);
}

void TestDiagramScene::freehandSegments()
{
    d->scene->setMode(DiagramScene::DrawFreehand);
    const QVector<QPointF> points{{50, 50}, {60, 55}, {75, 70}, {90, 72}, {120, 40}};
    pressAt(d->view.get(), points[0]);
    for (int i = 1; i < points.size() - 1; ++i)
        moveTo(d->view.get(), points[i]);
    releaseAt(d->view.get(), points.last());

    QCOMPARE(d->stack.count(), 1);
    const QList<QGraphicsPathItem *> paths = itemsOf<QGraphicsPathItem>(d->scene.get());
    QCOMPARE(paths.size(), 1);
    const QPainterPath path = paths.first()->path();
    QCOMPARE(path.elementCount(), points.size());
    for (int i = 0; i < points.size(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        QCOMPARE(int(e.type), int(i == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement));
        QCOMPARE(QPointF(e), points[i]);
    }
    QCOMPARE(paths.first()->pen(), d->drawStyle.pen);
    QCOMPARE(paths.first()->brush().style(), Qt::NoBrush);

    // One item, one step of undo.
    d->stack.undo();
    QVERIFY(d->annotations().isEmpty());
    d->stack.redo();
    QCOMPARE(itemsOf<QGraphicsPathItem>(d->scene.get()).size(), 1);
}

void TestDiagramScene::otherButtonsCreateNothing_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::addColumn<int>("buttonValue");

    for (auto mode : {DiagramScene::DrawArrow, DiagramScene::DrawLine, DiagramScene::DrawFreehand,
                      DiagramScene::DrawRectangle, DiagramScene::InsertNote, DiagramScene::MeasureAnyAngleLine,
                      DiagramScene::MeasureContinuousLine, DiagramScene::MeasureDiameterCircle,
                      DiagramScene::MeasureRadiusCircle, DiagramScene::MeasureThreePointAngle,
                      DiagramScene::Calibrate}) {
        const QByteArray name = QMetaEnum::fromType<DiagramScene::Mode>().valueToKey(mode);
        QTest::addRow("%s, right", name.constData()) << mode << int(Qt::RightButton);
        QTest::addRow("%s, middle", name.constData()) << mode << int(Qt::MiddleButton);
    }
}

// A calibration would open its dialog: a closer stands by, and must find nothing to close.
void TestDiagramScene::otherButtonsCreateNothing()
{
    QFETCH(DiagramScene::Mode, mode);
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);

    ModalCloser closer;
    d->scene->setMode(mode);
    drag(d->view.get(), QPointF(100, 100), {QPointF(150, 130)}, QPointF(200, 160), button);
    clickAt(d->view.get(), QPointF(220, 200), button);

    QVERIFY(d->annotations().isEmpty());
    QCOMPARE(d->stack.count(), 0);
    QCOMPARE(closer.closed(), 0);
}

void TestDiagramScene::noteRecordedOnce()
{
    QSignalSpy inserted(d->scene.get(), &DiagramScene::textInserted);
    QList<int> flagsSeenOnFocusLoss;

    d->scene->setMode(DiagramScene::InsertNote);
    clickAt(d->view.get(), QPointF(60, 80));
    QCOMPARE(inserted.count(), 1);
    auto *note = qobject_cast<DiagramTextItem *>(inserted.first().first().value<QGraphicsTextItem *>());
    QVERIFY(note);
    connect(note, &DiagramTextItem::lostFocus, this,
            [&](DiagramTextItem *item) { flagsSeenOnFocusLoss << int(item->textInteractionFlags()); });
    QVERIFY(note->hasFocus());
    QCOMPARE(note->pos(), reported(d->view.get(), QPointF(60, 80)));
    QCOMPARE(note->zValue(), 1000.0);
    QCOMPARE(note->font(), d->noteStyle.font);
    QCOMPARE(note->defaultTextColor(), QColor(Qt::black));
    QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);

    QTest::keyClicks(d->view.get(), "Hello");
    QCOMPARE(d->stack.count(), 0);
    d->scene->setMode(DiagramScene::DrawLine);
    clickAt(d->view.get(), QPointF(390, 290));
    QCOMPARE(d->stack.count(), 1);
    QCOMPARE(note->toPlainText(), QString("Hello"));
    QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);
    // The note is read-only before the scene hears that it lost the focus.
    QCOMPARE(flagsSeenOnFocusLoss, QList<int>{int(Qt::NoTextInteraction)});
    QVERIFY(note->textCursor().selectedText().isEmpty());

    // Editing it again and leaving it records nothing more.
    d->reopen(note);
    QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
    QVERIFY(note->hasFocus());
    QTest::keyClick(d->view.get(), Qt::Key_End);
    QTest::keyClicks(d->view.get(), " world");
    clickAt(d->view.get(), QPointF(390, 290));
    QVERIFY(!note->hasFocus());
    QCOMPARE(note->toPlainText(), QString("Hello world"));
    QCOMPARE(d->stack.count(), 1);
    QCOMPARE(itemsOf<DiagramTextItem>(d->scene.get()).size(), 1);
}

void TestDiagramScene::emptyNoteRemoved()
{
    const QPointer<DiagramTextItem> note = d->writeNote(QPointF(60, 80), QString());
    QVERIFY(!note.isNull());
    QVERIFY(d->annotations().isEmpty());
    QCOMPARE(d->stack.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(note.isNull(), hangTimeoutMs);
}

void TestDiagramScene::doubleClickEditsNote_data()
{
    QTest::addColumn<DiagramScene::Mode>("mode");
    QTest::addColumn<int>("measuredLines"); // what the clicks of the double click record

    // In the note button's own mode a click places a new note instead.
    for (auto mode : {DiagramScene::DrawLine, DiagramScene::DrawArrow, DiagramScene::SelectItems,
                      DiagramScene::MeasureDiameterCircle})
        QTest::newRow(QMetaEnum::fromType<DiagramScene::Mode>().valueToKey(mode)) << mode << 0;
    // Its first click is a measurement of length 0, as any click in that mode.
    QTest::newRow("MeasureAnyAngleLine") << DiagramScene::MeasureAnyAngleLine << 1;
}

// The typing right after the double click goes into the note.
void TestDiagramScene::doubleClickEditsNote()
{
    QFETCH(DiagramScene::Mode, mode);
    QFETCH(int, measuredLines);

    const QPointer<DiagramTextItem> note = d->writeNote(QPointF(60, 80), "Hello");
    QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);
    d->scene->setMode(mode);
    d->reopen(note);
    QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
    QVERIFY(note->hasFocus());
    QTest::keyClicks(d->view.get(), "Bye");
    QCOMPARE(note->toPlainText(), QString("Bye")); // the word clicked on was selected

    d->leave();
    QCOMPARE(note->toPlainText(), QString("Bye"));
    QCOMPARE(d->stack.count(), 1 + measuredLines);
    const QList<MeasureLine *> lines = itemsOf<MeasureLine>(d->scene.get());
    QCOMPARE(lines.size(), measuredLines);
    for (MeasureLine *line : lines)
        QCOMPARE(line->line().length(), 0.0);
}

void TestDiagramScene::emptiedNoteLeavesTheHistory_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("undoSteps");
    QTest::addColumn<int>("redoSteps");

    // "empty n" empties the n-th note written and leaves it; "and undo" undoes while it is
    // still being edited.
    QTest::newRow("the only step") << QStringList{"note", "empty 1"} << 0 << 0;
    QTest::newRow("between two steps") << QStringList{"line", "note", "rect", "empty 1"} << 2 << 2;
    QTest::newRow("below a step to redo") << QStringList{"line", "note", "rect", "undo", "empty 1"} << 1 << 2;
    QTest::newRow("the last step, undone while edited") << QStringList{"line", "note", "empty 1 and undo"} << 0 << 1;
    QTest::newRow("two notes") << QStringList{"note", "line", "note", "rect", "empty 2", "empty 1"} << 2 << 2;
}

// A note emptied after it was recorded leaves the picture and its step leaves the history:
// every undo and redo left changes what the picture shows, and no empty note comes back.  The
// note is deleted once.
void TestDiagramScene::emptiedNoteLeavesTheHistory()
{
    QFETCH(QStringList, steps);
    QFETCH(int, undoSteps);
    QFETCH(int, redoSteps);

    QList<QPointer<DiagramTextItem>> notes;
    QList<QPointer<DiagramTextItem>> emptied;
    for (int i = 0; i < steps.size(); ++i) {
        const QString step = steps.at(i);
        const qreal y = 20 + 30 * i;
        if (step == "note") {
            notes << d->writeNote(QPointF(40, y), "note");
        } else if (step == "line" || step == "rect") {
            d->scene->setMode(step == "line" ? DiagramScene::DrawLine : DiagramScene::DrawRectangle);
            drag(d->view.get(), QPointF(200, y), QPointF(300, y + 20));
        } else if (step == "undo") {
            d->stack.undo();
        } else {
            const QPointer<DiagramTextItem> note = notes.value(step.section(' ', 1, 1).toInt() - 1);
            QVERIFY(note);
            d->scene->setMode(DiagramScene::DrawLine); // a click draws nothing
            d->empty(note);
            QVERIFY(note->toPlainText().isEmpty());
            if (step.endsWith("and undo"))
                d->stack.undo();
            else
                d->leave();
            QVERIFY(!d->annotations().contains(note));
            emptied << note;
        }
    }

    QCOMPARE(d->pressAll(&QUndoStack::canUndo, &QUndoStack::undo), undoSteps);
    QCOMPARE(d->pressAll(&QUndoStack::canRedo, &QUndoStack::redo), redoSteps);

    for (const QPointer<DiagramTextItem> &note : emptied)
        QTRY_VERIFY_WITH_TIMEOUT(note.isNull(), hangTimeoutMs);
}

void TestDiagramScene::undoRedoNeverDuplicates()
{
    d->scene->setMode(DiagramScene::DrawArrow);
    drag(d->view.get(), QPointF(20, 20), QPointF(120, 40));
    d->scene->setMode(DiagramScene::DrawRectangle);
    drag(d->view.get(), QPointF(200, 200), QPointF(260, 250));
    const QPointer<DiagramTextItem> note = d->writeNote(QPointF(300, 40), "n");
    QCOMPARE(d->stack.count(), 3);
    const QList<QGraphicsItem *> drawn = d->annotations();
    QCOMPARE(drawn.size(), 3);

    // Moved after it was recorded: redo puts it back where it was drawn.
    QGraphicsItem *arrow = itemsOf<Arrow>(d->scene.get()).value(0);
    QVERIFY(arrow);
    arrow->setPos(33, 44);
    arrow->setFlag(QGraphicsItem::ItemIsSelectable);
    arrow->setSelected(true);

    for (int round = 0; round < 5; ++round) {
        while (d->stack.canUndo())
            d->stack.undo();
        QVERIFY(d->annotations().isEmpty());
        d->stack.redo();
        d->stack.redo();
        d->stack.undo();
        while (d->stack.canRedo())
            d->stack.redo();
        QCOMPARE(d->annotations().size(), 3);
        for (QGraphicsItem *item : drawn)
            QCOMPARE(d->scene->items().count(item), 1);
    }
    QCOMPARE(arrow->pos(), QPointF(0, 0));
    QCOMPARE(note->pos(), reported(d->view.get(), QPointF(300, 40)));
    QVERIFY(d->scene->selectedItems().isEmpty());
    QCOMPARE(d->stack.count(), 3);
}

void TestDiagramScene::newItemAfterUndoDeletesTheUndone()
{
    d->scene->setMode(DiagramScene::DrawLine);
    drag(d->view.get(), QPointF(20, 20), QPointF(120, 40));
    const QPointer<DiagramTextItem> note = d->writeNote(QPointF(200, 100), "undone");
    QCOMPARE(d->stack.count(), 2);

    d->stack.undo();
    QVERIFY(!note.isNull());
    QVERIFY(!note->scene());

    d->scene->setMode(DiagramScene::DrawRectangle);
    drag(d->view.get(), QPointF(50, 150), QPointF(90, 190));
    QVERIFY(note.isNull());
    QCOMPARE(d->stack.count(), 2);
    QVERIFY(!d->stack.canRedo());

    // Clearing the history keeps what is shown and deletes only what was undone.
    d->stack.undo();
    d->stack.clear();
    QCOMPARE(itemsOf<QGraphicsLineItem>(d->scene.get()).size(), 1);
    QVERIFY(itemsOf<QGraphicsRectItem>(d->scene.get()).isEmpty());
}

QTEST_MAIN(TestDiagramScene)
#include "tst_diagramscene.moc"
