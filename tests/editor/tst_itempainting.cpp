// Every annotation paints inside its bounding rectangle, whatever its label says and whatever
// font it was given: the view repaints only there, so anything beyond would trail while the item
// is stretched, or go missing after a partial repaint.
#include "arrow.h"
#include "diagramscene.h"
#include "editorfixture.h"
#include "itemstyle.h"
#include "measureangle.h"
#include "measurecircle.h"
#include "measurehalfcircle.h"
#include "measureline.h"
#include "pictureinfo.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

using namespace editortest;

namespace {

// Where the item painted on a transparent picture beyond its bounding rectangle: the pixels
// that do not touch it, as "x,y" in item coordinates, the first few of them.
QStringList paintedOutside(QGraphicsItem *item)
{
    // The item's own bounding rectangle in item coordinates, which everything it paints must stay
    // within.
    const QRectF bounds = item->boundingRect();
    // A 150-pixel border on every side catches paint that strays outside the bounds, up to that
    // distance.
    const int border = 150;
    QImage image(int(std::ceil(bounds.width())) + 2 * border, int(std::ceil(bounds.height())) + 2 * border,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Maps the top-left of the bounds to (border, border), so that bounds starting at negative
    // coordinates still land inside the image.
    const QPointF origin = QPointF(border, border) - bounds.topLeft();
    {
        // Scoped so that the painter has finished before the pixels are read.
        QPainter painter(&image);
        painter.translate(origin);
        QStyleOptionGraphicsItem option;
        // The whole of the bounds is marked as exposed, as when a view repaints the entire item.
        option.exposedRect = bounds;
        option.rect = bounds.toAlignedRect();
        item->paint(&painter, &option, nullptr);
    }
    const QRectF inside = bounds.translated(origin);
    QStringList outside;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts only if something was painted on it (alpha above 0) and its 1x1
            // square does not touch the bounds at all; edge pixels that the bounds cover only
            // partly are allowed, so antialiasing at the border is not reported.
            if (qAlpha(line[x]) == 0 || QRectF(x, y, 1, 1).intersects(inside))
                continue;
            // At most five positions are reported, turned back into item coordinates by
            // subtracting origin; a sixth stray pixel adds "..." and ends the scan.
            if (outside.size() < 5)
                outside << QString("%1,%2").arg(x - origin.x()).arg(y - origin.y());
            else
                return outside << "...";
        }
    }
    return outside;
}

// The font a user may choose for measurements: the default one, much larger.
QFont largerFont()
{
    // The default font at three times its point size.
    QFont font;
    font.setPointSize(font.pointSize() * 3);
    return font;
}

} // namespace

class TestItemPainting : public QObject
{
    Q_OBJECT

private slots:
    void measurementsPaintInside_data();
    void measurementsPaintInside();
    void arrowsPaintInside_data();
    void arrowsPaintInside();
};

// There are 14 shapes, each in 4 units and 4 font cases, for 224 rows. The two "made" font cases
// change the style's font after the item has been added to the scene, so the bounds must follow a
// font change.
void TestItemPainting::measurementsPaintInside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QLineF>("first");
    QTest::addColumn<QLineF>("second"); // an angle's second arm
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("font"); // the measuring style's font as the item was made, and later

    // An empty line stands in the second column for shapes that have no second arm.
    const QLineF none;
    const struct
    {
        const char *name;
        const char *kind;
        QLineF first;
        QLineF second;
    } shapes[] = {
        {"line", "line", QLineF(100, 100, 250, 100), none},
        {"short line", "line", QLineF(100, 100, 112, 100), none},
        {"line of length 0", "line", QLineF(100, 100, 100, 100), none},
        {"diagonal line", "line", QLineF(100, 300, 220, 130), none},
        {"line to the left", "line", QLineF(250, 100, 100, 100), none},
        {"diameter circle", "circle", QLineF(100, 100, 300, 100), none},
        {"small diameter circle", "circle", QLineF(100, 100, 120, 100), none},
        {"radius circle", "half circle", QLineF(200, 200, 260, 280), none},
        {"small radius circle", "half circle", QLineF(200, 200, 206, 200), none},
        {"angle counter-clockwise", "angle", QLineF(200, 200, 350, 200), QLineF(200, 200, 200, 60)},
        // The arc of a clockwise angle reaches out beyond the arms.
        {"angle clockwise, long first arm", "angle", QLineF(200, 200, 350, 200), QLineF(200, 200, 200, 340)},
        {"angle clockwise, first arm down", "angle", QLineF(200, 200, 100, 330), QLineF(200, 200, 330, 260)},
        {"angle with a short first arm", "angle", QLineF(200, 200, 208, 200), QLineF(200, 200, 150, 120)},
        {"angle while its first arm is drawn", "angle", QLineF(200, 200, 120, 90), QLineF(200, 200, 200, 200)},
    };
    const char *fonts[] = {"default", "larger", "made larger, then the default", "made default, then larger"};
    for (const auto &shape : shapes)
        for (int unit = 0; unit < 4; ++unit)
            for (const char *font : fonts)
                QTest::addRow("%s, %s, %s font", shape.name, unitNames[unit], font)
                    << shape.kind << shape.first << shape.second << unit << font;
}

void TestItemPainting::measurementsPaintInside()
{
    QFETCH(QString, kind);
    QFETCH(QLineF, first);
    QFETCH(QLineF, second);
    QFETCH(int, unit);
    QFETCH(QString, font);

    // A 400x400 grey picture as the scene's background, which holds every coordinate used in the
    // rows.
    QPixmap picture(400, 400);
    picture.fill(Qt::gray);
    DrawingScene d(picture);
    d.measureStyle.unit = unit;
    // The rows "larger" and "made larger, then the default" start with the large font; "default"
    // and "made default, then larger" start with QFont().
    d.measureStyle.font = font.startsWith("larger") || font.startsWith("made larger") ? largerFont() : QFont();

    // Made as the measure tools make them, and then the scene's.
    QGraphicsItem *item = nullptr;
    if (kind == "angle") {
        auto *angle = new MeasureAngle(nullptr, d.scene.get());
        angle->setArms(first, second);
        item = angle;
    } else {
        QGraphicsLineItem *line = nullptr;
        if (kind == "line")
            line = new MeasureLine(nullptr, d.scene.get());
        else if (kind == "circle")
            line = new MeasureCircle(nullptr, d.scene.get());
        else
            line = new MeasureHalfCircle(nullptr, d.scene.get());
        line->setLine(first);
        item = line;
    }
    d.scene->addItem(item);
    // The font is changed after the item was added; its label must still be painted within the
    // bounds.
    if (font.startsWith("made larger"))
        d.measureStyle.font = QFont();
    else if (font.startsWith("made default"))
        d.measureStyle.font = largerFont();

    // On failure, the message lists the first positions painted outside the bounds.
    const QStringList outside = paintedOutside(item);
    QVERIFY2(outside.isEmpty(), qPrintable("painted outside its bounds at " + outside.join(' ')));
}

void TestItemPainting::arrowsPaintInside_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<int>("width");

    // The lines point right, up, down-right and up-left, and they include very short ones: 3 and
    // 1.5 pixels long, and 5 pixels up-left.
    const QLineF lines[] = {QLineF(100, 100, 200, 100), QLineF(100, 100, 100, 30), QLineF(100, 100, 130, 140),
                            QLineF(100, 100, 103, 100), QLineF(100, 100, 101.5, 100), QLineF(100, 100, 96, 97)};
    for (const QLineF &line : lines)
        for (int width : {1, 2, 8})
            QTest::addRow("(%g, %g) to (%g, %g), width %d", line.x1(), line.y1(), line.x2(), line.y2(), width)
                << line << width;
}

void TestItemPainting::arrowsPaintInside()
{
    QFETCH(QLineF, line);
    QFETCH(int, width);

    Arrow arrow;
    arrow.setLine(line);
    // Round caps and joins at widths up to 8 must stay within the arrow's bounds at every length
    // shown.
    QPen pen(Qt::green, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    arrow.setPen(pen);
    const QStringList outside = paintedOutside(&arrow);
    QVERIFY2(outside.isEmpty(), qPrintable("painted outside its bounds at " + outside.join(' ')));
}

QTEST_MAIN(TestItemPainting)
#include "tst_itempainting.moc"
