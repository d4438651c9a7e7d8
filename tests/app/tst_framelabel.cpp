/*
 * Tests the FrameLabel widget through the events a user produces and the pixels it paints.
 * Presses, releases and moves with held buttons drive its band selection, and each finished or
 * right-clicked band is collected from newMouseData. The other signals are counted with
 * QSignalSpy. What the label paints is grabbed as an RGB32 image, and pixels are counted in chosen
 * areas with loose colour tests, so a check can say that a cross line spans the label or that
 * nothing outside the hint's strip is black.
 */
#include "framelabel.h"
#include "testutil.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Collects every reported record; MouseData is not a meta-type, so no QSignalSpy.
struct MouseDataLog
{
    // The lambda captures this with no context object, so the connection lasts as long as the
    // label. Each test declares the log after the label and emits nothing once the log is gone.
    explicit MouseDataLog(FrameLabel *label)
    {
        QObject::connect(label, &FrameLabel::newMouseData,
                         [this](MouseData data) { records.append(data); });
    }
    QVector<MouseData> records;
};

// QTest::mouseMove carries no buttons (and needs a shown window), so moves are sent directly.
void moveTo(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons)
{
    // The event's own button is Qt::NoButton, as a move has none, while the held buttons travel in
    // buttons. The global position is mapped from the widget so both positions agree.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A move with only the left button held, which is what a band drag between press and release looks
// like.
void dragTo(QWidget *widget, const QPoint &pos)
{
    moveTo(widget, pos, Qt::LeftButton);
}

// Loose thresholds, so a colour counts without matching exactly: (0,0,255) is blue, (0,0,0) is
// black, and Qt::darkGray (128,128,128) is neither.
bool isBlue(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) > 200; }
bool isBlack(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }

// Bounds are inclusive, since QRect's right() and bottom() are the last pixels. QRect(w / 2, 0, 1,
// h) scans one column of h pixels, so the count is at most h.
int countPixels(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                ++n;
    return n;
}

QImage grabbed(QWidget *widget)
{
    // Converted to RGB32 so pixel() values compare the same way whatever format the grab came in.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestFrameLabel : public QObject
{
    Q_OBJECT

private slots:
    void startsDarkGrayWithoutOverlays();
    void bands_data();
    void bands();
    void rightClickReportsPreviousBand();
    void otherButtonsReportNothing();
    void movesAndDoubleClickAndEscape();
    void crossHairThroughLabelCentre_data();
    void crossHairThroughLabelCentre();
    void bandIsPaintedWhileDragging();
    void hintOnlyInFullScreen();
};

void TestFrameLabel::startsDarkGrayWithoutOverlays()
{
    FrameLabel label(nullptr);
    QVERIFY(!label.showCrossing);
    QVERIFY(label.autoFillBackground());
    QCOMPARE(label.palette().brush(QPalette::Inactive, label.backgroundRole()).color(),
             QColor(Qt::darkGray));
    label.resize(64, 48);
    const QImage image = grabbed(&label);
    // Zero pixels other than dark gray: before any input or overlay, only the filled background is
    // painted.
    QCOMPARE(countPixels(image, image.rect(), [](QRgb c) { return c != QColor(Qt::darkGray).rgb(); }), 0);
}

// Each case: press (left or right), optional drag to a point, release button.
void TestFrameLabel::bands_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("dragTo");      // null: no movement
    QTest::addColumn<int>("releaseButton");
    QTest::addColumn<int>("reports");
    QTest::addColumn<QRect>("band");

    // A press and release at one point still reports, as a zero-size box at the press point.
    QTest::newRow("click without movement") << QPoint(30, 40) << QPoint() << int(Qt::LeftButton)
                                            << 1 << QRect(QPoint(30, 40), QSize(0, 0));
    QTest::newRow("dragged down and right") << QPoint(10, 20) << QPoint(60, 50) << int(Qt::LeftButton)
                                            << 1 << QRect(QPoint(10, 20), QSize(50, 30));
    // The box keeps the press point as its top-left and takes a negative size: 40 - 100 = -60 and
    // 30 - 80 = -50.
    QTest::newRow("dragged up and left") << QPoint(100, 80) << QPoint(40, 30) << int(Qt::LeftButton)
                                         << 1 << QRect(QPoint(100, 80), QSize(-60, -50));
    // A right release ends a left drag without any report.
    QTest::newRow("cancelled by right release") << QPoint(10, 20) << QPoint(60, 50)
                                                << int(Qt::RightButton) << 0 << QRect();
}

void TestFrameLabel::bands()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, dragTo);
    QFETCH(int, releaseButton);
    QFETCH(int, reports);
    QFETCH(QRect, band);

    FrameLabel label(nullptr);
    label.resize(200, 150);
    MouseDataLog log(&label);

    // Every band starts with a left press; only the release button varies by case.
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, press);
    QPoint releaseAt = press;
    // QPoint() is null and means no drag, so the data must not use (0,0) as a drag target, because
    // that point is null as well.
    if (!dragTo.isNull()) {
        ::dragTo(&label, dragTo);
        releaseAt = dragTo;
    }
    QTest::mouseRelease(&label, Qt::MouseButton(releaseButton), Qt::NoModifier, releaseAt);

    QCOMPARE(log.records.size(), reports);
    if (reports) {
        const MouseData &d = log.records.first();
        QCOMPARE(d.selectionBox.topLeft(), band.topLeft());
        QCOMPARE(d.selectionBox.width(), band.width());
        QCOMPARE(d.selectionBox.height(), band.height());
        QVERIFY(d.leftButtonRelease);
        QVERIFY(!d.rightButtonRelease);
    }

    // The band is over: a further left release reports nothing.
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, releaseAt);
    QCOMPARE(log.records.size(), reports);
}

void TestFrameLabel::rightClickReportsPreviousBand()
{
    FrameLabel label(nullptr);
    label.resize(200, 150);
    MouseDataLog log(&label);

    // A right click before any band reports the null band.
    QTest::mouseClick(&label, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(log.records.size(), 1);
    // With no band made yet, the right click reports the null QRect.
    QVERIFY(log.records[0].selectionBox.isNull());
    QVERIFY(log.records[0].rightButtonRelease);
    QVERIFY(!log.records[0].leftButtonRelease);

    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    dragTo(&label, QPoint(70, 90));
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(70, 90));

    // A second drag cancelled by a right release does not replace the reported band.
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    dragTo(&label, QPoint(150, 120));
    QTest::mouseRelease(&label, Qt::RightButton, Qt::NoModifier, QPoint(150, 120));
    // Still two records: the cancelled drag added none.
    QCOMPARE(log.records.size(), 2);

    QTest::mouseClick(&label, Qt::RightButton, Qt::NoModifier, QPoint(1, 1));
    QCOMPARE(log.records.size(), 3);
    const MouseData &d = log.records[2];
    QVERIFY(d.rightButtonRelease);
    QVERIFY(!d.leftButtonRelease);
    QCOMPARE(d.selectionBox.topLeft(), QPoint(20, 30));
    // The box of the first drag: 70 - 20 = 50 wide and 90 - 30 = 60 high.
    QCOMPARE(d.selectionBox.size(), QSize(50, 60));
}

void TestFrameLabel::otherButtonsReportNothing()
{
    FrameLabel label(nullptr);
    label.resize(200, 150);
    MouseDataLog log(&label);

    // A middle press starts no band, so the left release after it has nothing to report.
    QTest::mousePress(&label, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&label, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Neither the middle release nor the left release that follows it reports anything.
    QCOMPARE(log.records.size(), 0);
}

void TestFrameLabel::movesAndDoubleClickAndEscape()
{
    FrameLabel label(nullptr);
    label.resize(200, 150);
    // Without tracking, the move with no button held would not reach the label.
    label.setMouseTracking(true);  // as in the window's form, so moves without a button arrive
    QSignalSpy moves(&label, &FrameLabel::onMouseMoveEvent);
    QSignalSpy doubleClicks(&label, &FrameLabel::onMouseDoubleClickE);
    QSignalSpy escapes(&label, &FrameLabel::onExitFullScreen);

    moveTo(&label, QPoint(10, 10), Qt::NoButton);
    dragTo(&label, QPoint(20, 20));
    // Both moves count, the one with no button and the one with the left button held.
    QCOMPARE(moves.count(), 2);

    QTest::mouseDClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QCOMPARE(doubleClicks.count(), 1);

    QTest::keyClick(&label, Qt::Key_A);
    QCOMPARE(escapes.count(), 0);
    // Only Escape emits onExitFullScreen; the A key before it did not.
    QTest::keyClick(&label, Qt::Key_Escape);
    QCOMPARE(escapes.count(), 1);
}

void TestFrameLabel::crossHairThroughLabelCentre_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("300x200") << QSize(300, 200);
}

void TestFrameLabel::crossHairThroughLabelCentre()
{
    QFETCH(QSize, size);
    const int w = size.width();
    const int h = size.height();

    FrameLabel label(nullptr);
    label.resize(size);
    // A picture smaller than the label and off-centre in content: the cross ignores it.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    label.setPixmap(QPixmap::fromImage(picture));

    // The cross is off by default, so no pixel is blue.
    QCOMPARE(countPixels(grabbed(&label), QRect(0, 0, w, h), isBlue), 0);

    label.showCrossing = true;
    const QImage image = grabbed(&label);
    QCOMPARE(image.size(), size);
    // Both lines span the whole label.
    QCOMPARE(countPixels(image, QRect(w / 2, 0, 1, h), isBlue), h);
    QCOMPARE(countPixels(image, QRect(0, h / 2, w, 1), isBlue), w);
    // Nothing else is blue.
    QCOMPARE(countPixels(image, QRect(0, 0, w, h), isBlue), w + h - 1);
}

void TestFrameLabel::bandIsPaintedWhileDragging()
{
    FrameLabel label(nullptr);
    label.resize(200, 150);
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    dragTo(&label, QPoint(120, 90));
    QImage image = grabbed(&label);
    // The band from (20,30) to (120,90) is painted on its top edge (y 30) and left edge (x 20)
    // while the button is held; its inside at (70,60) is not blue.
    QVERIFY(isBlue(image.pixel(20, 30)));
    QVERIFY(isBlue(image.pixel(70, 30)));
    QVERIFY(isBlue(image.pixel(20, 60)));
    QVERIFY(!isBlue(image.pixel(70, 60)));

    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(120, 90));
    image = grabbed(&label);
    // After the release, no trace of the band is painted.
    QCOMPARE(countPixels(image, image.rect(), isBlue), 0);
}

void TestFrameLabel::hintOnlyInFullScreen()
{
    // The label sits in a layout inside a shown window, so the test can check that leaving full
    // screen hands it back to that window.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *label = new FrameLabel(&window);
    layout->addWidget(label);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, hangTimeoutMs));

    const QRect hintArea(0, 0, 300, 30);
    QCOMPARE(countPixels(grabbed(label), hintArea, isBlack), 0);

    label->enterFullScreen();
    QVERIFY(label->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(label, hangTimeoutMs));
    QVERIFY(label->isFullScreen());
    QImage image = grabbed(label);
    // More than 50 black pixels in the top 300x30 strip shows that the hint is drawn in full
    // screen.
    QVERIFY(countPixels(image, hintArea, isBlack) > 50);
    // Below the hint's line the label stays clear.
    QCOMPARE(countPixels(image, QRect(0, 40, image.width(), image.height() - 40), isBlack), 0);

    label->leaveFullScreen();
    QVERIFY(!label->isWindow());
    QVERIFY(!label->isFullScreen());
    // Leaving full screen returns the label to its former parent, still visible and without the
    // hint.
    QCOMPARE(label->parentWidget(), &window);
    QVERIFY(label->isVisible());
    QCOMPARE(countPixels(grabbed(label), hintArea, isBlack), 0);
}

QTEST_MAIN(TestFrameLabel)
#include "tst_framelabel.moc"
