// The line-style and line-width boxes of the "Line Properties" menus and what they report to
// the slot they were given.
#include "penstyleaction.h"
#include "penwidthaction.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

class TestPenActions : public QObject
{
    Q_OBJECT

public slots:
    // Each report is appended in arrival order, so tests can compare the whole sequence; init
    // empties both lists before every test function.
    void styleReported(int index) { styles << index; }
    void widthReported(int width) { widths << width; }

private slots:
    void init();

    void styleEntries();
    void styleReports();
    void widthBox();
    void widthReportsWithinRange();

private:
    QList<int> styles;
    QList<int> widths;
};

void TestPenActions::init()
{
    styles.clear();
    widths.clear();
}

void TestPenActions::styleEntries()
{
    // The action is given the slot signature and its receiver and wires the combo box's changes to
    // styleReported.
    PenStyleAction action(SLOT(styleReported(int)), this);
    QComboBox *combo = action.defaultWidget()->findChild<QComboBox *>();
    QVERIFY(combo);
    QCOMPARE(combo, action.comboBox());
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts << combo->itemText(i);
        // Each entry must carry a non-empty 16x16 icon, and the item text is used as the failure
        // message.
        QVERIFY2(!combo->itemIcon(i).pixmap(16, 16).isNull(), qPrintable(combo->itemText(i)));
        QVERIFY(!combo->itemData(i).isValid());
    }
    QCOMPARE(texts, (QStringList{"Solid line", "Dash line", "Dot line", "Dash dot line", "Dash dot dot line"}));
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(styles.isEmpty());
}

// A change of entry is reported, by the user or by the program; the entry already shown is not.
void TestPenActions::styleReports()
{
    PenStyleAction action(SLOT(styleReported(int)), this);
    QSignalSpy spy(&action, &PenStyleAction::PenStyleChanged);
    QComboBox *combo = action.comboBox();

    // Index 0 is already current, so nothing is reported.
    combo->setCurrentIndex(0);
    QVERIFY(styles.isEmpty());
    // Two Down presses move the index 0→1→2, which reports 1 and then 2.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QString("Dot line"));
    combo->setCurrentIndex(4);
    // The repeated index 4 is not reported again, so the expected list is {1, 2, 4}, and the spy's
    // count of 3 shows PenStyleChanged fires once per report.
    combo->setCurrentIndex(4);
    QCOMPARE(styles, (QList<int>{1, 2, 4}));
    QCOMPARE(spy.count(), 3);
}

void TestPenActions::widthBox()
{
    PenWidthAction action(SLOT(widthReported(int)), this, 3);
    QSpinBox *spin = action.spinBox();
    QCOMPARE(spin->value(), 3);
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 8);
    QCOMPARE(spin->singleStep(), 1);
    // Equal minimum and maximum widths fix the box at 32 pixels.
    QCOMPARE(spin->minimumWidth(), 32);
    QCOMPARE(spin->maximumWidth(), 32);
    QVERIFY(widths.isEmpty());

    // The box, then its caption on its right.
    auto *layout = qobject_cast<QHBoxLayout *>(action.defaultWidget()->layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->itemAt(0)->widget(), spin);
    auto *label = qobject_cast<QLabel *>(layout->itemAt(1)->widget());
    QVERIFY(label);
    QCOMPARE(label->text(), QString("Line Width"));
}

void TestPenActions::widthReportsWithinRange()
{
    PenWidthAction action(SLOT(widthReported(int)), this, 6);
    QSpinBox *spin = action.spinBox();
    // Starting from 6, the presses report 7 and 8; the last two stop at the maximum of 8 and
    // report nothing.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->value(), 8);
    QCOMPARE(widths, (QList<int>{7, 8}));

    widths.clear();
    // The value 0 is clamped to the minimum of 1, and the change from 8 to 1 is the single report;
    // the Down press at the minimum adds none.
    spin->setValue(0);
    QCOMPARE(spin->value(), 1);
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(widths, QList<int>{1});
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPenActions)
#include "tst_penactions.moc"
