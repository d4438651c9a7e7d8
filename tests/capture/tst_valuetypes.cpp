/*
 * Checks the value types passed between threads: ProcessingFlags and TaskData start with every
 * flag off and a null selection box, the three types are found in Qt's meta-type system under
 * their own names, a ProcessingFlags value survives a QVariant round trip, and toCvRect keeps a
 * QRect's corner and size. The last slot runs once for each row of its data table.
 */
#include "processingflags.h"
#include "processingsettings.h"
#include "taskdata.h"

#include <QTest>

class TestValueTypes : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void registeredUnderTheirNames();
    void selectionBoxConverts_data();
    void selectionBoxConverts();
};

void TestValueTypes::defaults()
{
    const ProcessingFlags flags;
    QVERIFY(!flags.smoothOn && !flags.dilateOn && !flags.erodeOn && !flags.flipOn && !flags.dateTimeOn);
    const TaskData task;
    QVERIFY(task.selectionBox.isNull());
    QVERIFY(!task.setROIFlag && !task.resetROIFlag);
}

void TestValueTypes::registeredUnderTheirNames()
{
    // qRegisterMetaType returns the type's id; looking that name up again must give the same id.
    const int flags = qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    const int settings = qRegisterMetaType<ProcessingSettings>("ProcessingSettings");
    const int task = qRegisterMetaType<TaskData>("TaskData");
    QCOMPARE(QMetaType::type("ProcessingFlags"), flags);
    QCOMPARE(QMetaType::type("ProcessingSettings"), settings);
    QCOMPARE(QMetaType::type("TaskData"), task);

    // Values survive the trip through QVariant, as they do through a queued connection.
    ProcessingFlags on;
    on.dateTimeOn = true;
    const ProcessingFlags back = QVariant::fromValue(on).value<ProcessingFlags>();
    QVERIFY(back.dateTimeOn && !back.smoothOn);
}

void TestValueTypes::selectionBoxConverts_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("10,20 100x50") << QRect(10, 20, 100, 50) << 10 << 20 << 100 << 50;
    QTest::newRow("one pixel") << QRect(0, 0, 1, 1) << 0 << 0 << 1 << 1;
    // QRect corners are inclusive: 14 - 5 + 1 = 10 wide, 26 - 6 + 1 = 21 high.
    QTest::newRow("from corners") << QRect(QPoint(5, 6), QPoint(14, 26)) << 5 << 6 << 10 << 21;
    // A null QRect has zero width and height, so it converts to an empty rect at the origin.
    QTest::newRow("null") << QRect() << 0 << 0 << 0 << 0;
}

void TestValueTypes::selectionBoxConverts()
{
    QFETCH(QRect, box);
    const cv::Rect r = toCvRect(box);
    // QTEST compares against the value in the named column of the current row.
    QTEST(r.x, "x");
    QTEST(r.y, "y");
    QTEST(r.width, "width");
    QTEST(r.height, "height");
}

QTEST_GUILESS_MAIN(TestValueTypes)
#include "tst_valuetypes.moc"
