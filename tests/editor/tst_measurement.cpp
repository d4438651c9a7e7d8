// Measurements on a picture: the labels of each kind, the tools' gestures with real mouse input,
// calibration, and how a picture's magnification is read and changed.

#include "editorwindow.h"
#include "modalanswers.h"
#include "scenetexts.h"
#include "viewgestures.h"

#include "globelsettings.h"
#include "magdialog.h"
#include "maglineedit.h"
#include "mainwindow.h"
#include "measureangle.h"
#include "measurecircle.h"
#include "measureline.h"
#include "pictureinfo.h"
#include "pictureresolution.h"
#include "simcamera.h"
#include "testutil.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTranslator>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

using namespace editortest;

namespace {

// The picture's dots per metre at magnification 1.
const double Reference = PictureResolution::referenceDotsPerMeter();

// As the editor's field shows a picture's magnification.
QString magnificationText(const PictureInfo &info)
{
    // A magnification below 1 counts as none and shows None; any other is shown with three
    // decimals, so 20 shows "20.000".
    return info.magnification < 1 ? QStringLiteral("None") : QString::number(info.magnification, 'f', 3);
}

// The width that QStatusBar paints a temporary message in: from 6 to 12 short of its right end,
// or to a visible size grip.
int messageWidth(const QStatusBar *bar)
{
    // Only a size grip that is a direct child counts, and only while it is visible; for example, a
    // 500-pixel bar without one leaves 500 - 12 - 6 = 482 pixels.
    const auto *grip = bar->findChild<QSizeGrip *>(QString(), Qt::FindDirectChildrenOnly);
    return (grip && grip->isVisible() ? grip->x() : bar->width() - 12) - 6;
}

} // namespace

// Each test opens its own editor on a picture written into dir; before each test, init puts the
// shared capture magnification back to 0.5.
class TestMeasurement : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void labels_data();
    void labels();
    void unitChangeRelabels();
    void continuousLineJoinsAtReleasePoints();
    void circleClickLeavesNothing();
    void angleByPressDragHoverClick();
    void unfinishedAngleIsAbandoned();
    void calibration_data();
    void calibration();
    void calibrationDialog_data();
    void calibrationDialog();
    void calibrationReasonShowsWhole_data();
    void calibrationReasonShowsWhole();
    void readingMagnification_data();
    void readingMagnification();
    void typingMagnification();
    void fieldShowsTheMagnificationInUse_data();
    void fieldShowsTheMagnificationInUse();
    void captureMagnificationReachesMainWindow();
    void writeBack_data();
    void writeBack();
    void rulerMeasuresItsLength_data();
    void rulerMeasuresItsLength();
    void missingPictureShowsFiniteLengths();

private:
    // Writes a picture of w by h pixels with the given dots per metre into the test's folder and
    // returns its path.
    QString picture(int dotsPerMeter, const QString &name = QStringLiteral("p.png"), int w = 900, int h = 600)
    {
        return writePicture(dir.filePath(name), dotsPerMeter, QSize(w, h));
    }
    QTemporaryDir dir;
};

void TestMeasurement::init()
{
    // The capture magnification is shared by the whole program; 0.5 is the value that Reset
    // Capture Magnification restores and that the main window shows as None.
    GlobelSettings::instance()->systemMagnification = 0.5f;
}

// Each row drags from a to b with the tool; when c has an x that is not negative, c is then
// hovered and clicked as an angle's third point.
void TestMeasurement::labels_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("c");
    QTest::addColumn<QStringList>("texts");

    const QPointF none(-1, -1);
    // The picture has 3780 dots per metre and the unit is pixel, so the 150-pixel line shows
    // "150.000 pixel".
    QTest::newRow("line") << "Any Angle Line" << QPointF(100, 100) << QPointF(250, 100) << none
                          << QStringList{"150.000 pixel"};
    // A diameter of 20 gives a circumference of pi x 20 = 62.832 and an area of pi x 10^2 =
    // 314.159; the radius row, with radius 10, gives the same C and S.
    QTest::newRow("diameter circle") << "Diameter Circle" << QPointF(100, 100) << QPointF(120, 100) << none
                                     << QStringList{"D=20.000 pixel", "C=62.832 pixel", "S=314.159 pixel^2"};
    QTest::newRow("radius circle") << "Radius Circle" << QPointF(100, 100) << QPointF(110, 100) << none
                                   << QStringList{"R=10.000 pixel", "C=62.832 pixel", "S=314.159 pixel^2"};
    // Screen y grows downwards: up is counter-clockwise from an arm pointing right.
    QTest::newRow("angle counter-clockwise") << "Three Points Angle" << QPointF(200, 200) << QPointF(300, 200)
                                             << QPointF(200, 100) << QStringList{"90.000"};
    // With the second arm pointing down, the angle runs clockwise from the first arm, so it reads
    // 360 - 90 = 270.
    QTest::newRow("angle clockwise") << "Three Points Angle" << QPointF(200, 200) << QPointF(300, 200)
                                     << QPointF(200, 300) << QStringList{"270.000"};
}

void TestMeasurement::labels()
{
    QFETCH(QString, tool);
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, c);
    QFETCH(QStringList, texts);

    // The unit is chosen after the tool; both are actions triggered by their text.
    EditorWindow editor({picture(3780)});
    QVERIFY(trigger(editor.window, tool));
    QVERIFY(trigger(editor.window, QStringLiteral("pixel")));
    drag(editor.view(), a, b);
    if (c.x() >= 0) {
        moveTo(editor.view(), c, Qt::NoButton);
        clickAt(editor.view(), c);
    }
    // One finished gesture is one undo command.
    QCOMPARE(editor.scene()->undoStack->count(), 1);
    QCOMPARE(renderedTexts(editor.scene()), texts);

    if (tool == QLatin1String("Any Angle Line"))
        QCOMPARE(itemsOf<MeasureLine>(editor.scene()).first()->value(), 150.0);
    if (c.x() >= 0)
        QCOMPARE(QString::number(itemsOf<MeasureAngle>(editor.scene()).first()->value(), 'f', 3), texts.first());
}

// Changing the unit relabels the existing measurement and adds no undo command.
void TestMeasurement::unitChangeRelabels()
{
    // 3780 dots per metre: a magnification of 1.000 (no factor 30).
    EditorWindow editor({picture(3780)});
    QVERIFY(trigger(editor.window, QStringLiteral("pixel")));
    drag(editor.view(), QPointF(100, 100), QPointF(250, 100));
    QCOMPARE(renderedTexts(editor.scene()), QStringList{"150.000 pixel"});
    const int commands = editor.scene()->undoStack->count();

    // The field's three decimals are the picture's magnification: 1.000 times the reference.
    const double mm = 150.0 * 1000.0 / Reference;
    QVERIFY(trigger(editor.window, QStringLiteral("mm")));
    QCOMPARE(renderedTexts(editor.scene()), QStringList{QString::number(mm, 'f', 3) + " mm"});
    QVERIFY(trigger(editor.window, QStringLiteral("cm")));
    QCOMPARE(renderedTexts(editor.scene()), QStringList{QString::number(mm / 10, 'f', 3) + " cm"});
    // Relabelling is not an undoable change.
    QCOMPARE(editor.scene()->undoStack->count(), commands);
}

// Each line of a continuous line starts where the previous one ended, wherever the next press is
// made, so the second drag, from c to d, gives a line from b to d.
void TestMeasurement::continuousLineJoinsAtReleasePoints()
{
    EditorWindow editor({picture(3780)});
    QVERIFY(trigger(editor.window, QStringLiteral("Continuous Line")));
    const QPointF a(100, 100), b(200, 150), c(400, 400), d(300, 100);
    drag(editor.view(), a, b);
    drag(editor.view(), c, d);
    QCOMPARE(editor.scene()->undoStack->count(), 2);
    const QList<MeasureLine *> lines = itemsOf<MeasureLine>(editor.scene());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0)->line(), QLineF(a, b));
    QCOMPARE(lines.at(1)->line(), QLineF(b, d));

    // The chain survives a change to drawing and back...
    QVERIFY(trigger(editor.window, QStringLiteral("Arrow")));
    QVERIFY(trigger(editor.window, QStringLiteral("Continuous Line")));
    const QPointF e(50, 500);
    // The press at (10, 10) is again ignored, and the new line starts at d.
    drag(editor.view(), QPointF(10, 10), e);
    QCOMPARE(itemsOf<MeasureLine>(editor.scene()).last()->line(), QLineF(d, e));

    // ...and a finished line measurement ends it.
    QVERIFY(trigger(editor.window, QStringLiteral("Any Angle Line")));
    // A plain line measurement; after it, the chain starts afresh at the press point f.
    drag(editor.view(), QPointF(600, 100), QPointF(700, 100));
    QVERIFY(trigger(editor.window, QStringLiteral("Continuous Line")));
    const QPointF f(600, 300), g(650, 350);
    drag(editor.view(), f, g);
    QCOMPARE(itemsOf<MeasureLine>(editor.scene()).last()->line(), QLineF(f, g));
}

// A click without a drag makes no circle, and hovering afterwards starts nothing: the scene keeps
// its single item and no undo command. A real drag then makes one.
void TestMeasurement::circleClickLeavesNothing()
{
    EditorWindow editor({picture(3780)});
    QVERIFY(trigger(editor.window, QStringLiteral("Diameter Circle")));
    clickAt(editor.view(), QPointF(200, 200));
    moveTo(editor.view(), QPointF(260, 230), Qt::NoButton);
    moveTo(editor.view(), QPointF(300, 230), Qt::NoButton);
    QCOMPARE(itemsOf<MeasureCircle>(editor.scene()).size(), 0);
    QCOMPARE(editor.scene()->items().size(), 1);
    QCOMPARE(editor.scene()->undoStack->count(), 0);

    drag(editor.view(), QPointF(200, 200), QPointF(260, 200));
    QCOMPARE(itemsOf<MeasureCircle>(editor.scene()).size(), 1);
    QCOMPARE(editor.scene()->undoStack->count(), 1);
}

// An angle is made by pressing at the vertex, dragging to the end of the first arm and releasing,
// then hovering to place the second arm and clicking to finish; only the click records a command.
void TestMeasurement::angleByPressDragHoverClick()
{
    EditorWindow editor({picture(3780)});
    QVERIFY(trigger(editor.window, QStringLiteral("Three Points Angle")));
    const QPointF v(300, 300), a(450, 300), b(300, 180);
    drag(editor.view(), v, a);
    // After the drag the angle exists but is not yet recorded.
    QCOMPARE(editor.scene()->undoStack->count(), 0);
    moveTo(editor.view(), QPointF(350, 200), Qt::NoButton);
    moveTo(editor.view(), b, Qt::NoButton);
    const QList<MeasureAngle *> angles = itemsOf<MeasureAngle>(editor.scene());
    QCOMPARE(angles.size(), 1);
    QCOMPARE(angles.first()->secondArm(), QLineF(v, b)); // the second arm follows the pointer
    clickAt(editor.view(), b);
    QCOMPARE(editor.scene()->undoStack->count(), 1);
    QCOMPARE(angles.first()->firstArm(), QLineF(v, a));
    QCOMPARE(angles.first()->secondArm(), QLineF(v, b));

    // Recorded: further hovering changes nothing, and undo takes it away.
    moveTo(editor.view(), QPointF(100, 500), Qt::NoButton);
    QCOMPARE(angles.first()->secondArm(), QLineF(v, b));
    editor.scene()->undoStack->undo();
    QCOMPARE(itemsOf<MeasureAngle>(editor.scene()).size(), 0);
}

// An angle left after its first drag is removed when another tool is chosen, and the next tool
// then works as usual.
void TestMeasurement::unfinishedAngleIsAbandoned()
{
    EditorWindow editor({picture(3780)});
    QVERIFY(trigger(editor.window, QStringLiteral("Three Points Angle")));
    drag(editor.view(), QPointF(300, 300), QPointF(400, 300));
    QCOMPARE(itemsOf<MeasureAngle>(editor.scene()).size(), 1);

    QVERIFY(trigger(editor.window, QStringLiteral("Line")));
    QCOMPARE(itemsOf<MeasureAngle>(editor.scene()).size(), 0);
    QCOMPARE(editor.scene()->items().size(), 1); // nothing left to ask about when closing
    moveTo(editor.view(), QPointF(250, 200), Qt::NoButton);
    drag(editor.view(), QPointF(100, 100), QPointF(200, 100));
    QCOMPARE(editor.scene()->undoStack->count(), 1);
    QCOMPARE(itemsOf<MeasureAngle>(editor.scene()).size(), 0);
}

void TestMeasurement::calibration_data()
{
    QTest::addColumn<int>("answer"); // 0 cancel, 1 OK with the box clear, 2 OK with it ticked
    QTest::newRow("ticked") << 2;
    QTest::newRow("clear") << 1;
    QTest::newRow("cancelled") << 0;
}

// Calibrates on a picture at x20: a line that stays is drawn first, then a calibration line of 100
// pixels is declared to be 2 mm, with the dialog answered as the row says.
void TestMeasurement::calibration()
{
    QFETCH(int, answer);
    // Magnification 20: a line of 20 * 3779.5276 / 1000 pixels per millimetre.
    EditorWindow editor({picture(dotsPerMeterAt(20))});
    DiagramScene *scene = editor.scene();
    QLineEdit *field = magnificationField(editor.window);
    QVERIFY(field);
    QCOMPARE(field->text(), QStringLiteral("20.000"));

    // This line is the single MeasureLine that is expected to remain after calibration.
    drag(editor.view(), QPointF(50, 50), QPointF(150, 50)); // a measurement that stays
    // The spies count the program-wide magnification signal and the scene's own one.
    QSignalSpy system(GlobelSettings::instance(), &GlobelSettings::MagnificationChanged);
    QSignalSpy local(scene, &DiagramScene::localMagnificationChanged);
    const int commands = scene->undoStack->count();

    // The dialog is answered as soon as it opens during the calibration drag below.
    onNextDialog<MagDialog>([answer](MagDialog *dialog) {
        if (answer == 0) {
            dialog->reject();
            return;
        }
        dialog->findChild<QCheckBox *>(QStringLiteral("useMag"))->setChecked(answer == 2);
        // The line below measures 100 px = 1.323 mm at x20; its real size is 2 mm.
        dialog->findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->setText(QStringLiteral("2"));
        dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    QVERIFY(trigger(editor.window, QStringLiteral("Calibration")));
    QCOMPARE(scene->currentMode(), DiagramScene::Calibrate);
    drag(editor.view(), QPointF(100, 300), QPointF(200, 300));

    // 100 px at 1 mm = 3.7795 px: 26.458 mm at magnification 1, so 2 mm is x13.23.
    const float expected = QString::number(100 * 1000 / Reference / 2, 'f', 2).toFloat();
    // Calibration adds no undo command, and its line does not stay in the scene.
    QCOMPARE(scene->undoStack->count(), commands);
    QCOMPARE(itemsOf<MeasureLine>(scene).size(), 1);
    // Any OK changes the scene's magnification; only a ticked box also changes the program-wide
    // one, which otherwise keeps the 0.5 set in init.
    QCOMPARE(local.size(), answer ? 1 : 0);
    QCOMPARE(system.size(), answer == 2 ? 1 : 0);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, answer == 2 ? expected : 0.5f);
    QCOMPARE(field->text(), answer ? QString::number(expected, 'f', 3) : QStringLiteral("20.000"));
    if (answer) {
        // The line drawn for calibration now measures its real size.  Calibration mode lasts
        // until another tool is chosen.
        QCOMPARE(scene->currentMode(), DiagramScene::Calibrate);
        QVERIFY(trigger(editor.window, QStringLiteral("Any Angle Line")));
        drag(editor.view(), QPointF(100, 400), QPointF(200, 400));
        (void)renderedTexts(scene);
        // At the new magnification a 100-pixel line measures 100 x 1000 / (13.23 x 3779.5276) =
        // 2.0 mm.
        QCOMPARE(QString::number(itemsOf<MeasureLine>(scene).last()->value(), 'f', 1), QStringLiteral("2.0"));
    }
}

// Each row gives the picture, the unit (0 mm, 1 cm, 2 pixel), the measured length in that unit,
// the typed actual length, the magnification the dialog then shows, and the reason it gives for
// refusing OK.
void TestMeasurement::calibrationDialog_data()
{
    QTest::addColumn<double>("magnification");
    QTest::addColumn<float>("dotsPerMeter");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("measured");
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refusal"); // why OK is not offered; empty: it is

    const float s = float(Reference);
    const QString noActual = QStringLiteral("The actual dimension must be a number above 0.");
    // At x20, 2.5 measured for 1 actual gives 20 x 2.5 / 1 = 50.00.
    QTest::newRow("x20, 2.5 mm is 1 mm") << 20.0 << 20 * s << 0 << 2.5 << "1" << "50.00" << "";
    // A photo taken without magnification holds half the reference.
    QTest::newRow("none, 2.5 mm is 1 mm") << 0.0 << s / 2 << 0 << 2.5 << "1" << "37.50" << "";
    // After "Reset Picture Magnification" the picture holds 3700 dots per metre.
    QTest::newRow("reset, 2.5 mm is 1 mm") << 0.9 << 3700.0f << 0 << 2.5 << "1"
                                           << QString::number(2.5 * 30 * 3700 / Reference, 'f', 2) << "";
    // In cm, 0.25 for 0.1 is the same ratio of 2.5, so again 50.00.
    QTest::newRow("x20 in cm") << 20.0 << 20 * s << 1 << 0.25 << "0.1" << "50.00" << "";
    // At x15, 0.5 measured for 10 actual gives 15 x 0.05 = 0.75; that is below 1, so None is shown
    // and OK is refused.
    QTest::newRow("below 1") << 15.0 << 15 * s << 0 << 0.5 << "10" << "None"
                             << "The adjusted magnification is below 1.";
    // A zero and an empty actual length both show None and give the same refusal.
    QTest::newRow("zero") << 20.0 << 20 * s << 0 << 2.5 << "0" << "None" << noActual;
    QTest::newRow("empty") << 20.0 << 20 * s << 0 << 2.5 << "" << "None" << noActual;
    // With the pixel unit, even valid numbers are refused.
    QTest::newRow("pixels say nothing") << 20.0 << 20 * s << 2 << 200.0 << "10" << "None"
                                        << "The pixel unit has no length: choose mm, cm or inch.";
    QTest::newRow("line without length") << 20.0 << 20 * s << 0 << 0.0 << "1" << "None"
                                         << "The calibration line has no length.";
    // With "-" nothing is typed: the field starts with the picture's own magnification, 12.50,
    // which OK takes; without a magnification there is nothing to take.
    QTest::newRow("untyped, x12.5") << 12.5 << 12.5f * s << 0 << 2.5 << "-" << "12.50" << "";
    QTest::newRow("untyped, none") << 0.0 << s / 2 << 0 << 2.5 << "-" << "None" << noActual;
    QTest::newRow("untyped, none, pixels") << 0.0 << s / 2 << 2 << 2.5 << "-" << "None"
                                           << "The pixel unit has no length: choose mm, cm or inch.";
}

// Builds the dialog directly on a PictureInfo with the row's unit and density, types the actual
// length, and checks the magnification shown, whether OK is enabled, the refusal label, and what
// clicking OK hands back through out and use.
void TestMeasurement::calibrationDialog()
{
    QFETCH(double, magnification);
    QFETCH(float, dotsPerMeter);
    QFETCH(int, unit);
    QFETCH(double, measured);
    QFETCH(QString, actual);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);

    ItemStyle style;
    style.unit = unit;
    PictureInfo info;
    info.measureStyle = &style;
    info.magnification = magnification;
    info.dotsPerMeter = dotsPerMeter;
    float out = -1;
    bool use = false;
    MagDialog dialog(nullptr, &info, measured, &out, &use);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Adjust magnification"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("UnitLabel"))->text(),
             QStringLiteral("Unit:(%1)").arg(unitNames[unit]));
    // The useMag box starts ticked.
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("useMag"))->isChecked());
    if (actual != QLatin1String("-")) {
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"));
        edit->setText(QStringLiteral("7")); // so that even an empty text is a change
        edit->setText(actual);
    }
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("MagEdit"))->text(), shown);

    // OK is offered only when there is a magnification to take; the dialog says why not.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, hangTimeoutMs));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("okButton"));
    QCOMPARE(ok->isEnabled(), refusal.isEmpty());
    const auto *why = dialog.findChild<QLabel *>(QStringLiteral("refusalLabel"));
    QVERIFY(why);
    QCOMPARE(why->text(), refusal);
    // Clicked even when it is disabled, to show that a refused OK hands nothing on.
    QTest::mouseClick(ok, Qt::LeftButton);
    if (!refusal.isEmpty()) {
        // Nothing to hand on: the dialog stays and the out values are untouched.
        QVERIFY(dialog.isVisible());
        QCOMPARE(out, -1.0f);
    } else {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The magnification handed on is the one shown, and use is set.
        QCOMPARE(out, shown.toFloat());
        QVERIFY(use);
    }
}

void TestMeasurement::calibrationReasonShowsWhole_data()
{
    QTest::addColumn<QString>("locale"); // empty: the program's own English

    QTest::newRow("English") << QString();
    const QStringList languages = QDir(QStringLiteral(VISTREL_TRANSLATION_SOURCES))
                                      .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    // Fails when the number of translation sources is not 12.
    QCOMPARE(languages.size(), 12);
    for (const QString &file : languages) {
        // The locale is the file's name without its extensions.
        const QString locale = QFileInfo(file).completeBaseName();
        QTest::newRow(qPrintable(locale)) << locale;
    }
}

// Why OK is not offered is read in full, in every language, in the dialog as it opens.
void TestMeasurement::calibrationReasonShowsWhole()
{
    QFETCH(QString, locale);
    // Installed only for rows that are not English; the scope guard removes it at every exit,
    // failed checks included, so the next row starts untranslated.
    QTranslator translator;
    if (!locale.isEmpty()) {
        QVERIFY2(translator.load(QStringLiteral(VISTREL_SHIPPED_TRANSLATIONS "/") + locale), qPrintable(locale));
        QCoreApplication::installTranslator(&translator);
    }
    const auto uninstall = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    struct Reason
    {
        int unit;
        double magnification;
        double measured;
        const char *actual;
        const char *text;
    };
    // One case for each refusal reason, with the same inputs as the matching calibrationDialog
    // rows.
    const Reason reasons[] = {
        {2, 20, 200, "10", "The pixel unit has no length: choose mm, cm or inch."},
        {0, 20, 0, "1", "The calibration line has no length."},
        {0, 20, 2.5, "0", "The actual dimension must be a number above 0."},
        {0, 15, 0.5, "10", "The adjusted magnification is below 1."},
    };
    for (const Reason &reason : reasons) {
        ItemStyle style;
        style.unit = reason.unit;
        PictureInfo info;
        info.measureStyle = &style;
        info.magnification = reason.magnification;
        // The density is exactly the magnification times the reference.
        info.dotsPerMeter = float(reason.magnification * Reference);
        float out = -1;
        bool use = false;
        MagDialog dialog(nullptr, &info, reason.measured, &out, &use);
        dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->setText(QLatin1String(reason.actual));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, hangTimeoutMs));

        const auto *why = dialog.findChild<QLabel *>(QStringLiteral("refusalLabel"));
        QVERIFY(why);
        // The expected text is looked up in the MagDialog context, the same lookup that the
        // label's text is compared against.
        const QString expected = QCoreApplication::translate("MagDialog", reason.text);
        QCOMPARE(why->text(), expected);
        // Every locale except en_US must actually translate each reason.
        if (!locale.isEmpty() && locale != QLatin1String("en_US"))
            QVERIFY2(expected != QLatin1String(reason.text), qPrintable(locale + ": " + expected));
        const QString where = locale + ": " + expected;
        QVERIFY2(why->isVisible(), qPrintable(where));
        // The wrapped text within the label, and the label within the dialog.
        const QRect inside = why->contentsRect();
        // The word-wrapped text is measured within the label's own area, with its alignment, and
        // must fit inside that area.
        const QRect needed = QFontMetrics(why->font()).boundingRect(
            inside, int(why->alignment()) | Qt::TextWordWrap, why->text());
        QVERIFY2(inside.contains(needed),
                 qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                                .arg(where).arg(needed.width()).arg(needed.height())
                                .arg(inside.width()).arg(inside.height())));
        // The label's rectangle, in dialog coordinates, must also lie within the dialog.
        const QRect onDialog(why->mapTo(&dialog, QPoint(0, 0)), why->size());
        QVERIFY2(dialog.rect().contains(onDialog),
                 qPrintable(QStringLiteral("%1 lies at %2,%3 %4x%5 in %6x%7")
                                .arg(where).arg(onDialog.x()).arg(onDialog.y()).arg(onDialog.width())
                                .arg(onDialog.height()).arg(dialog.width()).arg(dialog.height())));
    }
}

// stored is the whole number of dots per metre written to the file; dotsPerMeter is what the
// editor keeps after reading it.
void TestMeasurement::readingMagnification_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("dotsPerMeter");

    // The field's three decimals become the picture's magnification.
    QTest::newRow("3780") << 3780 << "1.000" << 3779.5276f;
    // 3779 is below the reference, so it counts as under magnification 1 and shows None, and the
    // density is kept as read.
    QTest::newRow("3779") << 3779 << "None" << 3779.0f;
    // 189000 / 3779.5276 = 50.0063, which shows as 50.006; the density kept is then 50.006 x
    // 3779.5276 = 188999.06, not the stored 189000.
    QTest::newRow("189000") << 189000 << "50.006" << 188999.06f;
    // Also below 1: None, with 1890 kept.
    QTest::newRow("half the reference") << 1890 << "None" << 1890.0f;
}

void TestMeasurement::readingMagnification()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(float, dotsPerMeter);

    EditorWindow editor({picture(stored)});
    QCOMPARE(magnificationField(editor.window)->text(), shown);
    PictureInfo *info = editor.scene()->pictureInfo.get();
    // The picture reads as 96 dpi at its written size of 900x600, whatever its density.
    QCOMPARE(info->dpi, 96);
    QCOMPARE(info->width, 900);
    QCOMPARE(info->height, 600);
    QVERIFY2(qAbs(info->dotsPerMeter - dotsPerMeter) < 0.01f, qPrintable(QString::number(info->dotsPerMeter, 'f', 3)));
    QCOMPARE(info->magnification >= 1, shown != QLatin1String("None"));
}

// Typed text changes the picture only when it gives a magnification of at least 1; each of the
// four texts leaves it at 1.0.
void TestMeasurement::typingMagnification()
{
    EditorWindow editor({picture(3780)});
    QLineEdit *field = magnificationField(editor.window);
    PictureInfo *info = editor.scene()->pictureInfo.get();
    const double before = info->magnification;
    QCOMPARE(before, 1.0); // 3780 shows 1.000, which the picture then measures with
    for (const char *text : {"abc", "0.5", "", "None"}) {
        field->setText(QLatin1String(text));
        QCOMPARE(info->magnification, before);
    }
    field->clear();
    // Typing 2 sets the magnification to 2 and the density to 2 x 3779.5276 = 7559.055.
    QTest::keyClicks(field, QStringLiteral("2"));
    QCOMPARE(info->magnification, 2.0);
    QVERIFY(qAbs(info->dotsPerMeter - 7559.055f) < 0.001f);
}

void TestMeasurement::fieldShowsTheMagnificationInUse_data()
{
    QTest::addColumn<double>("taken");   // the photo's magnification; 0: none
    QTest::addColumn<QString>("kept");   // typed and ended with Return first; empty: nothing
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("focusOut");  // editing ends with the focus leaving, else with Return
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");  // the file's magnification after closing; 0: the file is as it was
    QTest::addColumn<bool>("deleted");   // the file is removed once the editor is open
    QTest::addColumn<QString>("folder"); // a folder of a long name for the photo; empty: the test's folder

    // 2, 20 and 200 are applied on the way; a JPEG cannot hold 2000, and the picture gets back
    // what it had before this edit began.
    QTest::newRow("none, 2000, Return") << 0.0 << "" << "2000" << false << "None" << 0.0 << false << QString();
    QTest::newRow("none, 2000, focus out") << 0.0 << "" << "2000" << true << "None" << 0.0 << false << QString();
    QTest::newRow("x20, 2000, Return") << 20.0 << "" << "2000" << false << "20.000" << 0.0 << false << QString();
    QTest::newRow("x20, 2000, focus out") << 20.0 << "" << "2000" << true << "20.000" << 0.0 << false << QString();
    // 25 is typed and confirmed with Return first, so the rejected 2000 falls back to 25, which is
    // written on closing.
    QTest::newRow("25 kept, then 2000") << 20.0 << "25" << "2000" << false << "25.000" << 25.0 << false << QString();
    // 300 is shown as typed, without decimals, and is written on closing.
    QTest::newRow("x20, 300, Return") << 20.0 << "" << "300" << false << "300" << 300.0 << false << QString();
    // Empty text, a value below 1, or text that is not a number changes nothing: the field goes
    // back to 20.000 and the file stays as it was.
    QTest::newRow("emptied, Return") << 20.0 << "" << "" << false << "20.000" << 0.0 << false << QString();
    QTest::newRow("0.5, Return") << 20.0 << "" << "0.5" << false << "20.000" << 0.0 << false << QString();
    QTest::newRow("abc, focus out") << 20.0 << "" << "abc" << true << "20.000" << 0.0 << false << QString();
    // The photo's file was deleted (from the gallery) while its editor was open.
    QTest::newRow("file gone, 50, Return") << 20.0 << "" << "50" << false << "20.000" << 0.0 << true << QString();
    // A path too long for the status bar must not cut off why the value was not taken.
    const QString series = QStringLiteral("Probenserie_Februar_2026_Mikroskopie_Labor");
    // The long folder is the name repeated three levels deep.
    QTest::newRow("file gone from a long folder, 50, Return")
        << 20.0 << "" << "50" << false << "20.000" << 0.0 << true << QStringList{series, series, series}.join('/');
}

// Whatever is typed, once editing ends the field shows the magnification that the photo then
// gets when the window closes; text that was not taken is no change.
void TestMeasurement::fieldShowsTheMagnificationInUse()
{
    QFETCH(double, taken);
    QFETCH(QString, kept);
    QFETCH(QString, typed);
    QFETCH(bool, focusOut);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    QFETCH(bool, deleted);
    QFETCH(QString, folder);

    const QDir where(folder.isEmpty() ? dir.path() : dir.filePath(folder));
    QVERIFY(where.mkpath(QStringLiteral(".")));
    const QString path = where.filePath(QStringLiteral("photo.jpg"));
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QVERIFY(PictureResolution::saveJpeg(path, image, taken, 95));
    // The file's bytes, for the rows that must leave it unchanged.
    const QByteArray before = readFileBytes(path);

    EditorWindow editor({path});
    QVERIFY(editor.activate());
    QStatusBar *bar = editor.window->statusBar();
    // The message for a deleted file, which begins with the kept magnification 20.000.
    const QString start = QStringLiteral("The picture keeps its magnification 20.000. Cannot read file ");
    const QString reason = QStringLiteral(": No such file or directory.");
    const QString whole = start + QDir::toNativeSeparators(path) + reason;
    // A window with room for the message but 200 pixels of the long path, and still the field;
    // or one wide enough for the whole message.
    int width = 0;
    // For the long folder the window has room for the message without its path plus 200 pixels of
    // the path and 100 to spare, but it is never narrower than the Tools and Edit toolbars side by
    // side.
    if (!folder.isEmpty())
        width = qMax(bar->fontMetrics().horizontalAdvance(start + reason) + 200 + 100,
                     editor.toolBar("Tools")->sizeHint().width() + editor.toolBar("Edit")->sizeHint().width());
    else if (deleted)
        width = bar->fontMetrics().horizontalAdvance(whole) + 100;
    if (width > 0) {
        editor.window->resize(width, editor.window->height());
        // Waits until the status bar has taken on the new width before anything is measured.
        QTRY_COMPARE_WITH_TIMEOUT(bar->width(), width, hangTimeoutMs);
    }
    // Deleted after opening, so the editor has the picture but cannot write its magnification
    // back.
    if (deleted)
        QVERIFY(QFile::remove(path));
    drag(editor.view(), QPointF(50, 50), QPointF(250, 50)); // a measurement, labelled at each magnification
    QLineEdit *field = magnificationField(editor.window);
    field->setFocus();
    QVERIFY(field->hasFocus());
    // Replaces the whole text of the field; an empty text is entered as one Backspace over the
    // selection.
    const auto typeIn = [field](const QString &text) {
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    };
    // The kept value is confirmed with Return and becomes the state the final edit starts from.
    if (!kept.isEmpty()) {
        typeIn(kept);
        QTest::keyClick(field, Qt::Key_Return);
    }
    const PictureInfo *info = editor.scene()->pictureInfo.get();
    // Copied, so the checks below compare against the values from before the final edit.
    const PictureInfo atStart = *info;
    const QStringList labelsAtStart = renderedTexts(editor.scene());

    // Everything but the last character is typed first; for 2000 the field then holds 200, which
    // already takes effect.
    typeIn(typed.left(typed.size() - 1));
    if (typed == QLatin1String("2000")) {
        QCOMPARE(info->magnification, 200.0); // on the way, the labels follow
        QVERIFY(renderedTexts(editor.scene()) != labelsAtStart);
    }
    // The last character completes the text; for 2000 the edit then ends with the starting values
    // restored.
    QTest::keyClicks(field, typed.right(1));
    if (focusOut)
        editor.view()->setFocus();
    else
        QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), shown);
    const QString message = bar->currentMessage();
    // The status message begins with the magnification that was kept, and the bar's tooltip holds
    // the same text.
    if (typed == QLatin1String("2000")) {
        QVERIFY2(message.startsWith(
                     QStringLiteral("The picture keeps its magnification %1.").arg(magnificationText(atStart))),
                 qPrintable(message));
        QCOMPARE(bar->toolTip(), message);
        QCOMPARE(info->magnification, atStart.magnification);
        QCOMPARE(info->dotsPerMeter, atStart.dotsPerMeter);
        QCOMPARE(renderedTexts(editor.scene()), labelsAtStart);
    }
    if (deleted) {
        // The width left for the message, as the status bar lays it out.
        const int room = messageWidth(bar);
        if (folder.isEmpty()) {
            QCOMPARE(message, whole);
        } else {
            // The path gives way in its middle; the reason stays, and all of it is in view.
            QVERIFY2(bar->fontMetrics().horizontalAdvance(whole) > room, "the row's path fits: nothing to elide");
            QVERIFY2(message.startsWith(start) && message.endsWith(reason), qPrintable(message));
            // 0x2026 is the Unicode horizontal ellipsis, which marks where the path was shortened.
            QVERIFY2(message.contains(QChar(0x2026)), qPrintable(message));
            const int needed = bar->fontMetrics().horizontalAdvance(message);
            QVERIFY2(needed <= room,
                     qPrintable(QStringLiteral("%1 needs %2, has %3").arg(message).arg(needed).arg(room)));
        }
        // Even when the message is shortened, the tooltip carries the whole of it.
        QCOMPARE(bar->toolTip(), whole);
        QCOMPARE(info->magnification, atStart.magnification);
        QCOMPARE(renderedTexts(editor.scene()), labelsAtStart);
        // As when its time is up: the whole text goes with the message.
        bar->clearMessage();
        QCOMPARE(bar->toolTip(), QString());
    }

    // Discard answers the closing question; rows with a stored value still expect it to be found
    // in the file.
    ModalScript script{ModalScript::button(QMessageBox::Discard)};
    QVERIFY(editor.window->close());
    flushDeletes();
    QVERIFY(editor.window.isNull());
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.unexpected(), 0);
    if (deleted) {
        QVERIFY(!QFileInfo::exists(path));
    } else if (stored == 0) {
        // Rows that changed nothing must leave the file byte for byte as it was.
        QCOMPARE(readFileBytes(path), before);
    } else {
        // Read back as dots per metre and divided by the reference, with a tolerance of 0.0005.
        const double inFile = PictureResolution::readDotsPerMeter(path) / Reference;
        QVERIFY2(std::abs(inFile - stored) < 0.0005, qPrintable(QString::number(inFile, 'f', 4)));
    }
}

// Setting the capture magnification from the editor changes the program-wide value and the main
// window's field but not the picture's own field; the reset brings back 0.5, shown as None.
void TestMeasurement::captureMagnificationReachesMainWindow()
{
    SimCameraEnv::disable();
    MainWindow main;
    auto *mainField = main.findChild<MagLineEdit *>();
    EditorWindow editor({picture(dotsPerMeterAt(20))});
    QLineEdit *field = magnificationField(editor.window);

    // The title is checked exactly as the dialog shows it.
    onNextDialog<QInputDialog>([](QInputDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Set Capture Maginification"));
        dialog->setDoubleValue(40);
        dialog->accept();
    });
    QVERIFY(trigger(editor.window, QStringLiteral("Set Capture Magnification")));
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 40.0f);
    QCOMPARE(mainField->text(), QStringLiteral("40.000"));
    QCOMPARE(field->text(), QStringLiteral("20.000"));

    QVERIFY(trigger(editor.window, QStringLiteral("Reset Capture Magnification")));
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 0.5f);
    QCOMPARE(mainField->text(), QStringLiteral("None"));
    QCOMPARE(field->text(), QStringLiteral("20.000"));
}

namespace {
// Everything after a JPEG's JFIF header: the tables and the compressed picture.
QByteArray afterJfif(const QByteArray &jpeg)
{
    // Bytes 4 and 5 hold the big-endian length of the segment that follows the start marker, a
    // length that counts its own two bytes; so 4 + length is the first byte after that segment.
    const int length = (uchar(jpeg[4]) << 8) | uchar(jpeg[5]);
    return jpeg.mid(4 + length);
}

// The field of a window opened anew on the picture.
QString shownFor(const QString &path)
{
    // Opened hidden; the text is read before the gallery goes out of scope.
    Gallery gallery({path});
    return magnificationField(gallery.open(0, Gallery::Hidden))->text();
}
} // namespace

void TestMeasurement::writeBack_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("taken");  // the magnification the photo was taken at
    QTest::addColumn<QString>("change"); // what the user does in the editor: "" nothing, a typed value, "reset"
    QTest::addColumn<QString>("reopened");

    QTest::newRow("jpeg untouched") << "jpg" << 20.0 << "" << "20.000";
    QTest::newRow("jpeg without magnification untouched") << "jpg" << 0.0 << "" << "None";
    QTest::newRow("jpeg 1.000 typed") << "jpg" << 0.0 << "1" << "1.000";
    QTest::newRow("jpeg 2.5 typed") << "jpg" << 20.0 << "2.5" << "2.500";
    // Typing 1000 reopens as 999.993.
    QTest::newRow("jpeg 1000 typed") << "jpg" << 20.0 << "1000" << "999.993";
    QTest::newRow("jpeg reset") << "jpg" << 20.0 << "reset" << "None";
    // 2000 is not taken, so the file reopens at 20.000.
    QTest::newRow("jpeg too large for the file") << "jpg" << 20.0 << "2000" << "20.000";
    // taken is 3780 / Reference, so lround(taken x Reference) writes exactly 3780.
    QTest::newRow("png 3780 untouched") << "png" << 3780 / Reference << "" << "1.000";
    QTest::newRow("png 1.000 typed") << "png" << 0.0 << "1" << "1.000";
    QTest::newRow("png reset") << "png" << 20.0 << "reset" << "None";
}

// Writes the photo, opens it, makes the row's change and closes it. Then an untouched file must
// match byte for byte, a JPEG may differ only in its JFIF header, the pixels stay the same, and a
// new window shows the row's field.
void TestMeasurement::writeBack()
{
    QFETCH(QString, format);
    QFETCH(double, taken);
    QFETCH(QString, change);
    QFETCH(QString, reopened);

    const QString path = dir.filePath(QStringLiteral("photo.") + format);
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    if (format == QLatin1String("jpg")) {
        QVERIFY(PictureResolution::saveJpeg(path, image, taken, 95));
    } else {
        // A PNG without magnification gets half the reference, truncated to a whole number; any
        // other gets the nearest whole number of dots per metre.
        const int d = taken < 1 ? int(Reference / 2) : int(std::lround(taken * Reference));
        setDotsPerMeter(image, d);
        QVERIFY(image.save(path));
    }
    const QByteArray before = readFileBytes(path);
    const QImage pixelsBefore(path);

    {
        EditorWindow editor({path});
        if (change == QLatin1String("reset")) {
            QVERIFY(trigger(editor.window, QStringLiteral("Reset Picture Magnification")));
        } else if (!change.isEmpty()) {
            QLineEdit *field = magnificationField(editor.window);
            field->clear();
            QTest::keyClicks(field, change);
        }
        ModalCloser closer;
        QVERIFY(editor.window->close());
        flushDeletes();
        QVERIFY(editor.window.isNull());
    }

    const QByteArray after = readFileBytes(path);
    // Untouched files are compared through SHA-256 hashes of their bytes.
    if (change.isEmpty())
        QCOMPARE(QCryptographicHash::hash(after, QCryptographicHash::Sha256),
                 QCryptographicHash::hash(before, QCryptographicHash::Sha256));
    if (format == QLatin1String("jpg"))
        QCOMPARE(afterJfif(after), afterJfif(before)); // only the density ever changes
    // Whatever was written, the decoded pixels are unchanged.
    QCOMPARE(QImage(path), pixelsBefore);
    QCOMPARE(shownFor(path), reopened);
}

void TestMeasurement::rulerMeasuresItsLength_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("expected");
    QTest::newRow("mm") << "mm" << 10.0;
    QTest::newRow("cm") << "cm" << 1.0;
    QTest::newRow("inch") << "inch" << 10.0 / 25.4;
}

// Draws 11 ticks a millimetre apart at x20 and finds them again in the saved file; a line from the
// first tick to the last must measure 10 mm, in the row's unit, to within one pixel's length.
void TestMeasurement::rulerMeasuresItsLength()
{
    QFETCH(QString, unit);
    QFETCH(double, expected);

    // A ruler with millimetre ticks photographed at x20.
    const double magnification = 20;
    const int stored = dotsPerMeterAt(magnification);
    // About 75.6 pixels per millimetre at x20.
    const double pixelsPerMm = stored / 1000.0;
    QImage image(900, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        for (int mm = 0; mm <= 10; ++mm) {
            // The ticks are rounded to whole pixels: 60, then 60 + 75.59 = 135.59, which gives
            // 136, then 211.18, which gives 211, and so on.
            const int x = int(std::lround(60 + mm * pixelsPerMm));
            painter.drawLine(x, 100, x, 200);
        }
    }
    setDotsPerMeter(image, stored);
    const QString path = dir.filePath(QStringLiteral("ruler.png"));
    QVERIFY(image.save(path));

    // The ticks as the picture shows them.
    QList<int> ticks;
    const QImage read(path);
    // Dark pixels on row 150 of the file; each one-pixel line gives a single position, 11 in all.
    for (int x = 0; x < read.width(); ++x)
        if (qGray(read.pixel(x, 150)) < 128)
            ticks << x;
    QCOMPARE(ticks.size(), 11);

    EditorWindow editor({path});
    QVERIFY(trigger(editor.window, unit));
    // Dragged along y 250, below the ticks, from the first tick's x to the last's.
    drag(editor.view(), QPointF(ticks.first(), 250), QPointF(ticks.last(), 250));
    (void)renderedTexts(editor.scene());
    const double value = itemsOf<MeasureLine>(editor.scene()).first()->value();
    // One pixel in the row's unit; in mm, 10 / (10 x 75.59) = 0.013.
    const double onePixel = expected / (10 * pixelsPerMm);
    QVERIFY2(qAbs(value - expected) <= onePixel, qPrintable(QString::number(value, 'f', 6)));
}

// An editor on a missing file has no magnification, yet its line and circle labels must still show
// finite numbers.
void TestMeasurement::missingPictureShowsFiniteLengths()
{
    EditorWindow editor({dir.filePath(QStringLiteral("gone.jpg"))});
    QCOMPARE(magnificationField(editor.window)->text(), QStringLiteral("None"));
    // Gives the scene a 400x400 area to draw in.
    editor.scene()->setSceneRect(0, 0, 400, 400);
    drag(editor.view(), QPointF(10, 10), QPointF(200, 10));
    QVERIFY(trigger(editor.window, QStringLiteral("Diameter Circle")));
    drag(editor.view(), QPointF(50, 100), QPointF(150, 100));
    for (const QString &text : renderedTexts(editor.scene())) {
        // "inf" and "nan" are how QString::number prints infinite and undefined values.
        QVERIFY2(!text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")), qPrintable(text));
    }
}

QTEST_MAIN(TestMeasurement)
#include "tst_measurement.moc"
