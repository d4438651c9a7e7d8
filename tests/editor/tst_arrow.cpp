// The arrow's head: its corners, its bounding rectangle, and no head on a line of length 1 or less.
#include "arrow.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <cmath>

namespace {

// Paints the arrow onto a white picture, as the view would, and returns the picture.
QImage paintArrow(Arrow &arrow, QSize size = QSize(200, 200))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    arrow.paint(&painter, &option, nullptr);
    return image;
}

bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3;
}

} // namespace

class TestArrow : public QObject
{
    Q_OBJECT

private slots:
    void headCorners_data();
    void headCorners();
    void boundingRect_data();
    void boundingRect();
    void headOnlyAboveLengthOne_data();
    void headOnlyAboveLengthOne();
};

void TestArrow::headCorners_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");

    // The corners to three decimals, from the head's rule with 6.28 as the full turn.
    QTest::newRow("to the right") << QLineF(0, 0, 100, 0) << QPointF(81.0026, -6.2530) << QPointF(80.9534, 6.1015);
    QTest::newRow("down") << QLineF(0, 0, 0, 100) << QPointF(6.2530, 81.0026) << QPointF(-6.1015, 80.9534);
    // Straight up keeps the angle pi/2: the head points up.
    QTest::newRow("up") << QLineF(0, 100, 0, 0) << QPointF(-6.1925, 19.0172) << QPointF(6.1622, 19.0270);
    QTest::newRow("to the left") << QLineF(100, 0, 0, 0) << QPointF(18.9974, 6.2530) << QPointF(19.0466, -6.1015);
    QTest::newRow("down and right") << QLineF(0, 0, 30, 40) << QPointF(23.6040, 21.0503) << QPointF(13.6908, 28.4237);
}

void TestArrow::headCorners()
{
    QFETCH(QLineF, line);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);

    Arrow arrow;
    arrow.setLine(line);
    arrow.setPen(QPen(Qt::red, 2));
    paintArrow(arrow);

    const QPolygonF head = arrow.headPolygon();
    QCOMPARE(head.size(), 3);
    QCOMPARE(head[0], line.p2());
    QVERIFY2(near(head[1], first), qPrintable(QString("first corner %1, %2").arg(head[1].x()).arg(head[1].y())));
    QVERIFY2(near(head[2], second), qPrintable(QString("second corner %1, %2").arg(head[2].x()).arg(head[2].y())));
    // The head is part of the arrow's shape (a point inside it, away from the line).
    const QPointF inside = 0.2 * head[0] + 0.6 * head[1] + 0.2 * head[2];
    QVERIFY(arrow.shape().contains(inside));
}

void TestArrow::boundingRect_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<qreal>("penWidth");
    QTest::addColumn<QRectF>("rect");

    QTest::newRow("to the right, width 2") << QLineF(0, 0, 100, 0) << 2.0 << QRectF(-11, -11, 122, 22);
    QTest::newRow("to the left, width 2") << QLineF(100, 0, 0, 0) << 2.0 << QRectF(-11, -11, 122, 22);
    // The integer width counts: 2.6 is 3.
    QTest::newRow("width 2.6") << QLineF(0, 0, 100, 0) << 2.6 << QRectF(-11.5, -11.5, 123, 23);
    QTest::newRow("up and left, width 4") << QLineF(50, 80, 10, 20) << 4.0 << QRectF(-2, 8, 64, 84);
}

void TestArrow::boundingRect()
{
    QFETCH(QLineF, line);
    QFETCH(qreal, penWidth);
    QFETCH(QRectF, rect);

    Arrow arrow;
    arrow.setLine(line);
    arrow.setPen(QPen(QBrush(Qt::green), penWidth));
    QCOMPARE(arrow.boundingRect(), rect);
}

void TestArrow::headOnlyAboveLengthOne_data()
{
    QTest::addColumn<qreal>("length");
    QTest::addColumn<bool>("head");

    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("1.0") << 1.0 << false;
    QTest::newRow("1.5") << 1.5 << true;
    QTest::newRow("40") << 40.0 << true;
}

// A pixel that only the head covers, 10 units behind the tip of a line to the right; the head
// is filled with the pen's colour of the paint.
void TestArrow::headOnlyAboveLengthOne()
{
    QFETCH(qreal, length);
    QFETCH(bool, head);

    Arrow arrow;
    arrow.setLine(QLineF(QPointF(100, 100), QPointF(100 + length, 100)));
    arrow.setPen(QPen(Qt::red, 1));
    const QPoint behindTip(int(100 + length - 10), 102);

    QImage image = paintArrow(arrow);
    QCOMPARE(image.pixelColor(behindTip), head ? QColor(Qt::red) : QColor(Qt::white));
    for (const QPointF &p : arrow.headPolygon())
        QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));

    arrow.setPen(QPen(Qt::blue, 1));
    image = paintArrow(arrow);
    QCOMPARE(image.pixelColor(behindTip), head ? QColor(Qt::blue) : QColor(Qt::white));
}

QTEST_MAIN(TestArrow)
#include "tst_arrow.moc"
