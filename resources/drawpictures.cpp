// Draws the compiled-in pictures (icons, tool pictures, pen-style samples, the application icon
// and the fallback splash picture) into the folders beside this file. The pictures are kept in
// the repository, so the build never runs this; run it after changing a drawing:
//     cmake --build build --target pictures
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// Folder every picture path is joined to; main() sets it from the first command-line argument or
// the current directory before any picture is drawn.
QString outputRoot;
// Count of pictures that could not be written; main() returns 1 when it is not zero.
int failures = 0;

// Paints one picture of the given size; draw() works in a design grid `grid` units wide,
// scaled evenly onto the picture.
void picture(const QString &path, int width, int height, qreal grid,
             const std::function<void(QPainter &)> &draw)
{
    // Painting happens in premultiplied ARGB and is converted to plain ARGB only for saving; the
    // fill is needed because a new QImage holds uninitialised pixels, and transparent leaves every
    // undrawn area see-through in the PNG.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in this inner block so it is ended before the image is converted and
        // saved, which makes sure all drawing has reached the image.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Both axes use width / grid, so the height never changes the scale: the 703-pixel
        // microscope over a 128 grid gets about 5.49 pixels per unit, and the 24 x 23 font picture
        // stays 1:1 with its bottom unit row falling outside the image.
        p.scale(width / grid, width / grid);
        draw(p);
    }
    const QString file = outputRoot + "/" + path;
    // Creates missing folders such as res/32 under the output root so that save() can open the
    // file.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Only a failed save is reported and counted; main() goes on to the remaining pictures either
    // way.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        ++failures;
    }
}

QPen outline(const QColor &c, qreal w)
{
    // Round caps and joins keep thick strokes soft at their ends and corners.
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QLinearGradient vertical(qreal top, qreal bottom, const QColor &a, const QColor &b)
{
    // The gradient runs along y only, from top to bottom in the painter's current coordinates, so
    // it follows any translate, scale or rotate set before the brush is used; outside that span
    // the end colours continue.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// A filled arrow head at `tip`, pointing along `angle` degrees (0 = right, counter-clockwise
// positive as on screen with y down inverted).
void arrowHead(QPainter &p, QPointF tip, qreal angleDeg, qreal length, qreal width, const QBrush &brush)
{
    // Screen y grows downwards, so the sine is negated and 90 degrees points up. For
    // drawArrowTool's 45 degrees at tip (21, 3) with length 9 and width 9, dir is (0.71, -0.71),
    // the base centre is (14.64, 9.36) and the back corners are (17.82, 12.54) and (11.46, 6.18).
    const qreal a = qDegreesToRadians(angleDeg);
    const QPointF dir(qCos(a), -qSin(a));
    const QPointF normal(-dir.y(), dir.x());
    const QPointF base = tip - dir * length;
    QPolygonF head;
    head << tip << base + normal * (width / 2) << base - normal * (width / 2);
    // Pen and brush are left changed for whatever the caller draws next.
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPolygon(head);
}

// ---- large pictures ------------------------------------------------------------------------

// A microscope in a 128-unit grid: foot, C-shaped arm, slanted tube with eyepiece, objective,
// stage with a slide and a focus knob.
void drawMicroscope(QPainter &p)
{
    const QColor dark(40, 48, 64);
    const QColor metal(120, 134, 156);
    // The save/restore pair keeps the shift below from leaking into the caller, which matters when
    // drawSplash() places the microscope with its own translate and scale.
    p.save();
    // Moves the whole drawing 8 units left and 4 down inside its 128 grid.
    p.translate(-8, 4);

    // foot
    p.setPen(outline(dark, 2));
    p.setBrush(vertical(104, 120, QColor(92, 104, 128), QColor(44, 52, 70)));
    QPainterPath foot;
    foot.moveTo(24, 120);
    foot.lineTo(30, 106);
    foot.lineTo(98, 106);
    foot.lineTo(106, 120);
    foot.closeSubpath();
    p.drawPath(foot);

    // arm
    QPainterPath arm;
    arm.moveTo(80, 106);
    // The outer curve bulges right towards x 104 and the inner one comes back, giving a band about
    // 10 units thick from the foot up to the head.
    arm.cubicTo(104, 92, 104, 48, 84, 30);
    arm.lineTo(74, 38);
    arm.cubicTo(88, 54, 88, 88, 66, 106);
    arm.closeSubpath();
    // Horizontal gradient from a lit left edge at x 70 to a dark right edge at x 104, for a
    // rounded look.
    QLinearGradient armFill(70, 0, 104, 0);
    armFill.setColorAt(0, QColor(160, 172, 196));
    armFill.setColorAt(1, QColor(70, 82, 106));
    p.setBrush(armFill);
    p.drawPath(arm);

    // stage and slide
    p.setBrush(vertical(76, 84, QColor(100, 112, 136), dark));
    // Drawn after the arm, so the stage covers the arm where they cross.
    p.drawRoundedRect(QRectF(22, 76, 66, 8), 2, 2);
    p.setPen(outline(QColor(90, 150, 200), 1));
    p.setBrush(QColor(190, 225, 250, 220));
    p.drawRect(QRectF(30, 72, 30, 4));

    // head joining the arm to the tube
    p.setPen(outline(dark, 2));
    p.setBrush(vertical(24, 48, QColor(150, 162, 186), QColor(80, 92, 116)));
    QPolygonF head;
    head << QPointF(62, 34) << QPointF(84, 24) << QPointF(92, 38) << QPointF(68, 50);
    p.drawPolygon(head);

    // tube, slanted towards the user
    p.save();
    // The tube gets its own frame: origin at (58, 44), turned 28 degrees counter-clockwise on
    // screen, so the rectangles below are given upright along local y.
    p.translate(58, 44);
    p.rotate(-28);
    QLinearGradient tubeFill(-9, 0, 9, 0);
    tubeFill.setColorAt(0, QColor(210, 218, 232));
    tubeFill.setColorAt(0.5, QColor(240, 244, 250));
    tubeFill.setColorAt(1, metal);
    p.setPen(outline(dark, 2));
    p.setBrush(tubeFill);
    p.drawRoundedRect(QRectF(-8, -30, 16, 50), 3, 3);
    // eyepiece
    p.setBrush(vertical(-44, -30, QColor(70, 80, 100), QColor(30, 34, 44)));
    // The eyepiece reaches y -29, one unit into the tube's top at -30, so no gap shows between
    // them.
    p.drawRoundedRect(QRectF(-6, -44, 12, 15), 2, 2);
    // blue ring
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 200));
    p.drawRect(QRectF(-8, 6, 16, 5));
    // Back to the frame from before the rotation, so the objective and knob use the microscope's
    // plain coordinates.
    p.restore();

    // objective under the tube
    p.setPen(outline(dark, 2));
    p.setBrush(vertical(56, 70, QColor(230, 234, 240), metal));
    QPainterPath objective;
    objective.moveTo(40, 56);
    objective.lineTo(54, 56);
    objective.lineTo(51, 70);
    objective.lineTo(43, 70);
    objective.closeSubpath();
    p.drawPath(objective);

    // focus knob
    QRadialGradient knob(92, 70, 10, 89, 67);
    knob.setColorAt(0, QColor(230, 234, 240));
    knob.setColorAt(1, QColor(60, 70, 90));
    p.setBrush(knob);
    p.drawEllipse(QPointF(91, 70), 8, 8);
    // Undoes the save at the top, including the (-8, 4) shift.
    p.restore();
}

// Each step paints over the earlier ones, so the order of sky, glow, microscope, text and band
// sets what covers what.
void drawSplash(QPainter &p)
{
    // 400 x 320, drawn 1:1.
    QLinearGradient sky(0, 0, 400, 280);
    sky.setColorAt(0, QColor(18, 40, 82));
    sky.setColorAt(1, QColor(20, 110, 140));
    // Only the top 280 units; the bottom 40 belong to the band painted at the end.
    p.fillRect(QRectF(0, 0, 400, 280), sky);

    // a soft lit circle behind the microscope, like the view through an eyepiece
    QRadialGradient glow(110, 150, 110);
    // Alpha 90 of 255 at the centre, fading to fully transparent at the 110-unit edge.
    glow.setColorAt(0, QColor(255, 255, 255, 90));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(110, 150), 110, 110);

    p.save();
    // At 1.5 times the 128-grid microscope spans 192 units; its foot's lower edge, at grid y 124
    // after the internal shift, lands at 50 + 1.5 * 124 = 236, above the band at 280.
    p.translate(20, 50);
    p.scale(1.5, 1.5);
    drawMicroscope(p);
    p.restore();

    // title and subtitle
    QFont title("DejaVu Sans", 30, QFont::Bold);
    p.setFont(title);
    // The title is drawn first in translucent black 2 units right and down, then in white at its
    // place, which gives it a drop shadow.
    p.setPen(QColor(0, 0, 0, 90));
    // The newline splits the title into two lines; TextWordWrap also lets either wrap within the
    // 200-unit width.
    p.drawText(QRectF(202, 92, 200, 100), Qt::AlignLeft | Qt::TextWordWrap, "Vistrel\nPlus");
    p.setPen(Qt::white);
    p.drawText(QRectF(200, 90, 200, 100), Qt::AlignLeft | Qt::TextWordWrap, "Vistrel\nPlus");
    QFont subtitle("DejaVu Sans", 11);
    p.setFont(subtitle);
    p.setPen(QColor(200, 230, 245));
    p.drawText(QRectF(200, 196, 190, 40), Qt::AlignLeft | Qt::TextWordWrap,
               "USB digital microscope");

    // light band at the bottom, where the loading message is written in blue
    p.fillRect(QRectF(0, 280, 400, 40), vertical(280, 320, QColor(236, 242, 248), QColor(210, 222, 236)));
    // A 2-unit coloured line along the band's top edge separates it from the sky.
    p.fillRect(QRectF(0, 280, 400, 2), QColor(90, 170, 210));
}

// ---- main window and editor tool-bar icons (128 grid) --------------------------------------

void drawCamera(QPainter &p)
{
    const QColor dark(34, 38, 48);
    // This 4-unit pen outlines the hump, button and body until the lens glass changes it.
    p.setPen(outline(dark, 4));
    p.setBrush(vertical(26, 40, QColor(120, 126, 140), QColor(70, 76, 90)));
    // The hump spans y 24 to 44 and the body drawn after it starts at y 38, so the body hides the
    // hump's lower part.
    p.drawRoundedRect(QRectF(40, 24, 40, 20), 5, 5);
    p.setBrush(QColor(210, 40, 40));
    p.drawRoundedRect(QRectF(16, 28, 16, 10), 3, 3);
    p.setBrush(vertical(36, 108, QColor(110, 116, 130), QColor(44, 48, 60)));
    p.drawRoundedRect(QRectF(8, 38, 112, 70), 12, 12);
    // lens
    p.setBrush(QColor(24, 26, 32));
    // Dark barrel of radius 28 under the glass of radius 19, whose grey 3-unit ring outlines it.
    p.drawEllipse(QPointF(64, 74), 28, 28);
    // The gradient's centre (58, 66) sits up and left of the lens centre (64, 74).
    QRadialGradient glass(58, 66, 22);
    glass.setColorAt(0, QColor(120, 190, 255));
    glass.setColorAt(0.6, QColor(30, 80, 170));
    glass.setColorAt(1, QColor(10, 20, 60));
    p.setPen(outline(QColor(150, 156, 170), 3));
    p.setBrush(glass);
    p.drawEllipse(QPointF(64, 74), 19, 19);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QPointF(56, 66), 6, 5);
    // flash window
    p.setBrush(QColor(250, 245, 200));
    p.drawRoundedRect(QRectF(94, 46, 16, 10), 2, 2);
}

void drawClock(QPainter &p)
{
    p.setPen(outline(QColor(30, 60, 110), 8));
    QRadialGradient face(56, 52, 60);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(214, 226, 240));
    p.setBrush(face);
    p.drawEllipse(QPointF(64, 64), 54, 54);
    p.setPen(outline(QColor(40, 40, 50), 4));
    // Twelve ticks every 30 degrees, measured clockwise from 12 o'clock because x uses the sine
    // and y subtracts the cosine; i % 3 == 0 picks 12, 3, 6 and 9, whose ticks start at radius 38
    // instead of 42, all ending at 46.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        const qreal inner = (i % 3 == 0) ? 38 : 42;
        p.drawLine(QPointF(64 + inner * qSin(a), 64 - inner * qCos(a)),
                   QPointF(64 + 46 * qSin(a), 64 - 46 * qCos(a)));
    }
    // ten past ten
    p.setPen(outline(QColor(20, 20, 28), 7));
    // Hour hand at -60 degrees, the 10 o'clock position: length 24 puts its tip at (43.2, 52).
    p.drawLine(QPointF(64, 64), QPointF(64 - 24 * qSin(qDegreesToRadians(60.0)), 64 - 24 * qCos(qDegreesToRadians(60.0))));
    p.setPen(outline(QColor(20, 20, 28), 5));
    // Minute hand at +60 degrees, where the 2 stands for ten minutes: length 36 puts its tip at
    // (95.2, 46).
    p.drawLine(QPointF(64, 64), QPointF(64 + 36 * qSin(qDegreesToRadians(60.0)), 64 - 36 * qCos(qDegreesToRadians(60.0))));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    // The red hub covers the point where both hands start.
    p.drawEllipse(QPointF(64, 64), 6, 6);
}

void drawFloppy(QPainter &p)
{
    QPainterPath disk;
    // Outline with a slightly tilted top edge (y 18 to 14), a cut corner from (98, 14) to (114,
    // 30), and quadratic curves rounding the two bottom corners by 4 units.
    disk.moveTo(14, 18);
    disk.lineTo(98, 14);
    disk.lineTo(114, 30);
    disk.lineTo(114, 110);
    disk.quadTo(114, 114, 110, 114);
    disk.lineTo(18, 114);
    disk.quadTo(14, 114, 14, 110);
    disk.closeSubpath();
    p.setPen(outline(QColor(14, 30, 70), 4));
    p.setBrush(vertical(14, 114, QColor(60, 100, 190), QColor(24, 50, 120)));
    p.drawPath(disk);
    // metal shutter with its window
    p.setPen(outline(QColor(90, 96, 110), 2));
    p.setBrush(vertical(16, 50, QColor(230, 234, 240), QColor(160, 166, 178)));
    p.drawRect(QRectF(34, 16, 58, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 50, 70));
    // The shutter window sits in its right part, x 72 to 84.
    p.drawRect(QRectF(72, 22, 12, 22));
    // label
    p.setPen(outline(QColor(170, 170, 180), 2));
    p.setBrush(QColor(252, 252, 248));
    p.drawRoundedRect(QRectF(26, 64, 76, 44), 4, 4);
    p.setPen(outline(QColor(120, 140, 190), 3));
    // Rule lines at y 76, 87 and 98; the next step, 109, ends the loop.
    for (int y = 76; y <= 98; y += 11)
        p.drawLine(QPointF(34, y), QPointF(94, y));
}

// A sheet of paper with a folded corner and a few lines of text.
void drawPage(QPainter &p, const QRectF &r, const QColor &tint)
{
    // The fold is 28% of the width, cut off the top right; the same amount sets where the text
    // lines begin.
    const qreal fold = r.width() * 0.28;
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setPen(outline(QColor(60, 70, 90), 4));
    p.setBrush(vertical(r.top(), r.bottom(), Qt::white, tint));
    p.drawPath(page);
    // The fold triangle is drawn over the page with the same outline pen, its right angle at the
    // inner corner.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(200, 208, 222));
    p.drawPath(corner);
    p.setPen(outline(QColor(150, 160, 180), 3));
    // Lines start 10 below the fold and repeat every 11 units while above bottom - 8. For
    // drawCopy's first page (14, 10, 62, 80) the fold is 17.36, so lines fall at y 37.36, 48.36,
    // 59.36, 70.36 and 81.36, five in all, since 92.36 is past 82.
    for (qreal y = r.top() + fold + 10; y < r.bottom() - 8; y += 11)
        p.drawLine(QPointF(r.left() + 9, y), QPointF(r.right() - 9, y));
}

void drawCopy(QPainter &p)
{
    drawPage(p, QRectF(14, 10, 62, 80), QColor(220, 228, 240));
    // The second page is drawn last, so it lies on top of the first and covers its lower right.
    drawPage(p, QRectF(50, 38, 64, 82), QColor(214, 232, 250));
}

void drawCopyFile(QPainter &p)
{
    drawPage(p, QRectF(38, 12, 74, 100), QColor(222, 240, 222));
    // green arrow bringing a copy out of the file
    QPainterPath shaft;
    // The shaft starts inside the page and curves down and left; its flat cap ends at (18, 102),
    // within the head whose base is near (30, 100.8).
    shaft.moveTo(70, 70);
    shaft.quadTo(50, 104, 18, 102);
    p.setPen(QPen(QColor(30, 140, 50), 10, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
    // 178 degrees points left and slightly up, matching the shaft's direction at its end.
    arrowHead(p, QPointF(8, 100), 178, 22, 30, QColor(30, 140, 50));
}

void drawBigArrow(QPainter &p, bool right)
{
    p.save();
    // For the left arrow x maps to 128 - x, so the tip drawn at x 116 lands at 12; the vertical
    // gradient is unchanged by the mirror.
    if (!right) {
        p.translate(128, 0);
        p.scale(-1, 1);
    }
    QPainterPath arrow;
    // A shaft 32 units thick (y 48 to 80) from x 14 to 64, then a head from y 18 to 110 with its
    // point at (116, 64).
    arrow.moveTo(14, 48);
    arrow.lineTo(64, 48);
    arrow.lineTo(64, 18);
    arrow.lineTo(116, 64);
    arrow.lineTo(64, 110);
    arrow.lineTo(64, 80);
    arrow.lineTo(14, 80);
    arrow.closeSubpath();
    p.setPen(outline(QColor(16, 60, 120), 4));
    p.setBrush(vertical(18, 110, QColor(110, 180, 250), QColor(30, 100, 200)));
    p.drawPath(arrow);
    p.restore();
}

// A curved arrow turning back, counter-clockwise for undo; mirrored for redo.
void drawTurnArrow(QPainter &p, bool redo)
{
    p.save();
    if (redo) {
        p.translate(128, 0);
        p.scale(-1, 1);
    }
    QPainterPath bend;
    // The bend starts inside the head at (40, 46), swings right and down, and ends pointing left
    // at (76, 114).
    bend.moveTo(40, 46);
    bend.cubicTo(90, 36, 120, 70, 100, 100);
    bend.cubicTo(94, 110, 84, 114, 76, 114);
    QColor fill = redo ? QColor(40, 150, 70) : QColor(210, 110, 20);
    // The same path is stroked twice, a darker 22-unit stroke then the 15-unit fill colour over
    // it, leaving a 3.5-unit dark edge on each side; flat caps keep the start hidden inside the
    // head.
    p.setPen(QPen(fill.darker(150), 22, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend);
    p.setPen(QPen(fill, 15, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(bend);
    QPolygonF head;
    // Head pointing left, its tip at (8, 44) and its back edge at x 46 from y 16 to 74.
    head << QPointF(8, 44) << QPointF(46, 16) << QPointF(46, 74);
    p.setPen(outline(fill.darker(150), 4));
    p.setBrush(fill);
    p.drawPolygon(head);
    p.restore();
}

void drawPencil(QPainter &p)
{
    p.save();
    p.translate(64, 64);
    // Rotating by -45 turns local +x up and to the right, so the eraser ends at the upper right
    // and the point, at negative x, at the lower left.
    p.rotate(-45);
    const QColor line(60, 50, 30);
    // eraser and its band
    p.setPen(outline(line, 3));
    p.setBrush(QColor(240, 140, 150));
    p.drawRoundedRect(QRectF(36, -11, 20, 22), 5, 5);
    p.setBrush(vertical(-11, 11, QColor(220, 224, 230), QColor(140, 146, 156)));
    // The band (x 28 to 38) is drawn after the eraser (x 36 to 56) and covers its first 2 units.
    p.drawRect(QRectF(28, -11, 10, 22));
    // body
    p.setBrush(vertical(-11, 11, QColor(255, 220, 70), QColor(230, 160, 20)));
    p.drawRect(QRectF(-30, -11, 58, 22));
    // sharpened wood and lead
    QPolygonF wood;
    wood << QPointF(-30, -11) << QPointF(-54, 0) << QPointF(-30, 11);
    p.setBrush(QColor(240, 200, 150));
    p.drawPolygon(wood);
    QPolygonF lead;
    // The lead is drawn over the tip of the wood cone and reaches 2 units past it, to x -56.
    lead << QPointF(-46, -4) << QPointF(-56, 0) << QPointF(-46, 4);
    p.setBrush(QColor(40, 40, 48));
    p.drawPolygon(lead);
    p.restore();
}

// A yellow ruler with millimetre ticks lying along the given line.
void drawRuler(QPainter &p, QPointF centre, qreal angle, qreal length, qreal width)
{
    p.save();
    // Translate then rotate, so the ruler is laid out centred on the origin along local x and
    // turned by angle degrees, positive clockwise on screen.
    p.translate(centre);
    p.rotate(angle);
    p.setPen(outline(QColor(110, 80, 10), 3));
    p.setBrush(vertical(-width / 2, width / 2, QColor(255, 228, 110), QColor(230, 180, 40)));
    p.drawRoundedRect(QRectF(-length / 2, -width / 2, length, width), 3, 3);
    p.setPen(outline(QColor(70, 50, 10), 2.5));
    int i = 0;
    // Ticks every 7 units, from 8 in from the left end until 4 short of the right end, hanging
    // from the top edge; every fifth is 55% of the width, the others 30%. For drawCalibration
    // (length 120, width 34) that gives 16 ticks from x -52 to 53, with long ones of 18.7 at -52,
    // -17, 18 and 53.
    for (qreal x = -length / 2 + 8; x < length / 2 - 4; x += 7, ++i) {
        const qreal tick = (i % 5 == 0) ? width * 0.55 : width * 0.3;
        p.drawLine(QPointF(x, -width / 2), QPointF(x, -width / 2 + tick));
    }
    p.restore();
}

void drawRulerIcon(QPainter &p)
{
    // -45 lays the ruler along the diagonal from lower left to upper right; its 150 length covers
    // about 106 units on each axis, from 11 to 117.
    drawRuler(p, QPointF(64, 64), -45, 150, 36);
}

void drawCalibration(QPainter &p)
{
    // Horizontal ruler centred at y 84, from y 67 to 101, below the arrow.
    drawRuler(p, QPointF(64, 84), 0, 120, 34);
    // red double arrow above the ruler: a known length being set
    p.setPen(QPen(QColor(200, 30, 30), 6, Qt::SolidLine, Qt::FlatCap));
    // The line runs from x 30 to 98, 2 units into each head's base at x 32 and 96, so the flat
    // caps never leave a gap.
    p.drawLine(QPointF(30, 38), QPointF(98, 38));
    arrowHead(p, QPointF(10, 38), 180, 22, 24, QColor(200, 30, 30));
    arrowHead(p, QPointF(118, 38), 0, 22, 24, QColor(200, 30, 30));
    p.setPen(QPen(QColor(200, 30, 30), 4));
    // Vertical bars at the arrow tips mark the two ends of the known length.
    p.drawLine(QPointF(10, 22), QPointF(10, 62));
    p.drawLine(QPointF(118, 22), QPointF(118, 62));
}

void drawPenStyle(QPainter &p, Qt::PenStyle style)
{
    // 128 grid: a thick black stroke across the middle in the given style.
    QPen pen(QColor(20, 20, 20), 10, style, Qt::FlatCap);
    // Flat caps stop the stroke exactly at x 4 and 124 without lengthening dashes; Qt sizes the
    // dash patterns by the pen width, so the 10-unit pen makes the gaps plain.
    p.setPen(pen);
    p.drawLine(QPointF(4, 64), QPointF(124, 64));
}

// ---- small pictures, drawn at their own size -----------------------------------------------

void drawFullscreen(QPainter &p)
{
    // 32 grid: a screen frame with four corner arrows pointing outwards.
    p.setPen(outline(QColor(40, 60, 100), 2));
    // Screen frame from 9 to 23 on both axes.
    p.setBrush(vertical(9, 23, QColor(180, 210, 250), QColor(90, 140, 220)));
    p.drawRect(QRectF(9, 9, 14, 14));
    const QColor c(20, 30, 50);
    p.setPen(outline(c, 2.5));
    p.setBrush(Qt::NoBrush);
    // For each corner sx and sy point towards the centre, so the two 7-unit legs run along the
    // edges and the 5-unit diagonal inwards, with the arrow's tip at the corner. For (29, 3): sx
    // -1, sy 1, legs end at (22, 3) and (29, 10), the diagonal at (24, 8).
    const QPointF corners[4] = {{3, 3}, {29, 3}, {29, 29}, {3, 29}};
    for (const QPointF &k : corners) {
        const qreal sx = k.x() < 16 ? 1 : -1;
        const qreal sy = k.y() < 16 ? 1 : -1;
        p.drawLine(k, k + QPointF(7 * sx, 0));
        p.drawLine(k, k + QPointF(0, 7 * sy));
        p.drawLine(k, k + QPointF(5 * sx, 5 * sy));
    }
}

// 32 grid: a video camera with two film reels; `recording` lights a red lamp.
void drawVideoCamera(QPainter &p, bool recording)
{
    const QColor dark(20, 26, 40);
    p.setPen(outline(dark, 1.5));
    p.setBrush(vertical(3, 12, QColor(130, 140, 160), QColor(70, 80, 100)));
    // Two reels of radius 4.5; the body drawn next covers their lower edges.
    p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
    p.drawEllipse(QPointF(17, 8), 4.5, 4.5);
    p.setBrush(vertical(12, 26, QColor(90, 120, 190), QColor(30, 50, 110)));
    p.drawRoundedRect(QRectF(2, 12.5, 20, 13), 2, 2);
    QPolygonF lens;
    // The lens widens from 5 units at the body (x 22) to 14 at x 30.
    lens << QPointF(22, 16.5) << QPointF(30, 12) << QPointF(30, 26) << QPointF(22, 21.5);
    p.setBrush(QColor(60, 70, 90));
    p.drawPolygon(lens);
    // Recording gives a larger lamp, radius 3.2 with a dark red outline and a light centre up and
    // left; otherwise a plain dark dot of radius 2.2 with no outline.
    if (recording) {
        p.setPen(outline(QColor(120, 0, 0), 1));
        QRadialGradient lamp(6.5, 16.5, 4);
        lamp.setColorAt(0, QColor(255, 200, 200));
        lamp.setColorAt(1, QColor(240, 20, 20));
        p.setBrush(lamp);
        p.drawEllipse(QPointF(7, 17.5), 3.2, 3.2);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 30, 60));
        p.drawEllipse(QPointF(7, 17.5), 2.2, 2.2);
    }
}

void drawNoteText(QPainter &p)
{
    // 64 grid: a capital T with a text cursor beside it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 70));
    // Bar from x 8 to 48 and stem from 23.5 to 32.5, both centred on x 28.
    p.drawRect(QRectF(8, 8, 40, 9));
    p.drawRect(QRectF(23.5, 8, 9, 48));
    p.setPen(outline(QColor(30, 100, 200), 3));
    // Text cursor: a vertical stroke at x 52 with 10-unit serifs at top and bottom.
    p.drawLine(QPointF(52, 24), QPointF(52, 56));
    p.drawLine(QPointF(47, 24), QPointF(57, 24));
    p.drawLine(QPointF(47, 56), QPointF(57, 56));
}

void drawLineTool(QPainter &p)
{
    // 27 grid
    p.setPen(outline(Qt::black, 2));
    // Diagonal from lower left to upper right across the 27 grid.
    p.drawLine(QPointF(4, 23), QPointF(23, 4));
}

void drawRectTool(QPainter &p)
{
    // Square caps and miter joins give sharp corners instead of the rounded ones outline() makes;
    // the rectangle spans x 4 to 23 and y 6 to 21.
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 6, 19, 15));
}

void drawArrowTool(QPainter &p)
{
    // 24 grid
    p.setPen(outline(Qt::black, 2));
    // The shaft ends at (16, 8), inside the head drawn next.
    p.drawLine(QPointF(4, 20), QPointF(16, 8));
    arrowHead(p, QPointF(21, 3), 45, 9, 9, Qt::black);
}

void drawCurveTool(QPainter &p)
{
    QPainterPath squiggle;
    // Two cubic curves meeting at (12, 12): up over a hump, then down through a dip and up to (21,
    // 7).
    squiggle.moveTo(3, 16);
    squiggle.cubicTo(6, 4, 10, 4, 12, 12);
    squiggle.cubicTo(14, 20, 18, 20, 21, 7);
    p.setPen(outline(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(squiggle);
}

void drawMeasureLine(QPainter &p)
{
    // a measured segment: a line with perpendicular end marks
    p.setPen(outline(QColor(20, 20, 20), 1.6));
    // The segment lies on x + y = 22; each end mark is about 7 units long, perpendicular to it and
    // centred on its end point, such as (1.5, 15.5) to (6.5, 20.5) around (4, 18).
    p.drawLine(QPointF(4, 18), QPointF(18, 4));
    p.drawLine(QPointF(1.5, 15.5), QPointF(6.5, 20.5));
    p.drawLine(QPointF(15.5, 1.5), QPointF(20.5, 6.5));
    p.setPen(outline(QColor(200, 40, 40), 1.2));
    // Three short red marks parallel to the end marks, centred at (12, 18), (15, 15) and (18, 12)
    // on x + y = 30, below and right of the segment.
    p.drawLine(QPointF(11, 17), QPointF(13, 19));
    p.drawLine(QPointF(14, 14), QPointF(16, 16));
    p.drawLine(QPointF(17, 11), QPointF(19, 13));
}

void drawPolyline(QPainter &p)
{
    QPolygonF points;
    points << QPointF(3, 19) << QPointF(9, 7) << QPointF(15, 16) << QPointF(21, 4);
    p.setPen(outline(Qt::black, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points);
    // Dots drawn after the line sit over every vertex.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    for (const QPointF &pt : points)
        p.drawEllipse(pt, 2, 2);
}

void drawRadiusCircle(QPainter &p)
{
    p.setPen(outline(Qt::black, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    p.setPen(outline(QColor(200, 40, 40), 1.6));
    // The red radius ends at (20.5, 7.5), about 9.6 from the centre, close to the 9.5 circle.
    p.drawLine(QPointF(12, 12), QPointF(20.5, 7.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(12, 12), 1.8, 1.8);
}

void drawDiameterCircle(QPainter &p)
{
    p.setPen(outline(Qt::black, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    p.setPen(outline(QColor(200, 40, 40), 1.6));
    // Passes through the centre: its end points' midpoint is (12, 12) and its length, about 18.4,
    // nearly the 19-unit diameter.
    p.drawLine(QPointF(3.5, 15.5), QPointF(20.5, 8.5));
}

void drawAngle(QPainter &p)
{
    p.setPen(outline(Qt::black, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(3, 20), QPointF(21, 20));
    p.drawLine(QPointF(3, 20), QPointF(16, 4));
    p.setPen(outline(QColor(200, 40, 40), 1.4));
    // The box centres the arc on the vertex (3, 20) with radius 8; Qt takes angles in sixteenths
    // of a degree, so it sweeps 51 degrees counter-clockwise from the base arm, matching the
    // slanted arm's atan(16/13) of about 50.9 degrees.
    p.drawArc(QRectF(-5, 12, 16, 16), 0, 51 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(3, 20), 1.8, 1.8);
}

void drawFontChoice(QPainter &p)
{
    // 24 x 23: a large and a small A.
    QFont big("DejaVu Serif", 1);
    // The pixel size replaces the point size 1 given to the constructor, so the letter is 19 units
    // tall in the 24 grid.
    big.setPixelSize(19);
    big.setBold(true);
    p.setFont(big);
    p.setPen(QColor(20, 30, 60));
    p.drawText(QRectF(0, 0, 16, 23), Qt::AlignLeft | Qt::AlignBottom, "A");
    QFont small = big;
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(QColor(30, 100, 200));
    // The small letter's box starts at x 13, overlapping the big one's, and ends 1 unit higher
    // (height 22), so it sits slightly raised to the right.
    p.drawText(QRectF(13, 0, 11, 22), Qt::AlignLeft | Qt::AlignBottom, "A");
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QGuiApplication is made, so the offscreen platform is used and the tool runs
    // without a display; the application object is needed for the fonts used by drawText().
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // First argument, read in the local 8-bit encoding, else the current directory.
    outputRoot = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    // The splash's 400 grid over 400 pixels draws it 1:1 in its 400 x 320 image.
    picture("res/tessik.png", 400, 320, 400, drawSplash);
    picture("res/microscope.png", 703, 703, 128, drawMicroscope);

    picture("res/32/camera.png", 128, 128, 128, drawCamera);
    // Lambdas bind the extra argument, since picture() takes a drawing function of the painter
    // only.
    picture("res/32/video-camera.png", 32, 32, 32, [](QPainter &p) { drawVideoCamera(p, false); });
    picture("res/32/video-camera1.png", 32, 32, 32, [](QPainter &p) { drawVideoCamera(p, true); });
    picture("res/32/fullscreen.png", 32, 32, 32, drawFullscreen);
    // Pictures under res/32 given 128 pixels over a 128 grid are drawn at one pixel per unit.
    picture("res/32/time.png", 128, 128, 128, drawClock);
    picture("res/32/save.png", 128, 128, 128, drawFloppy);
    picture("res/32/file_copy.png", 128, 128, 128, drawCopy);
    picture("res/32/restore.png", 128, 128, 128, drawCopyFile);
    picture("res/32/back.png", 128, 128, 128, [](QPainter &p) { drawBigArrow(p, false); });
    picture("res/32/forward.png", 128, 128, 128, [](QPainter &p) { drawBigArrow(p, true); });
    picture("res/32/undo.png", 128, 128, 128, [](QPainter &p) { drawTurnArrow(p, false); });
    picture("res/32/redo.png", 128, 128, 128, [](QPainter &p) { drawTurnArrow(p, true); });
    picture("res/32/pencil.png", 128, 128, 128, drawPencil);
    picture("res/32/kruler.png", 128, 128, 128, drawRulerIcon);
    picture("res/32/kruler2.png", 128, 128, 128, drawCalibration);

    // The tool pictures use grids equal to their pixel size, drawn 1:1.
    picture("images/text.png", 64, 64, 64, drawNoteText);
    picture("images/linepointer.png", 27, 27, 27, drawLineTool);
    picture("images/arrow.png", 24, 24, 24, drawArrowTool);
    picture("images/curve.png", 24, 24, 24, drawCurveTool);
    picture("images/rect.png", 27, 27, 27, drawRectTool);
    picture("images/ruler.png", 24, 24, 24, drawMeasureLine);
    picture("images/lines.png", 24, 24, 24, drawPolyline);
    picture("images/halfcircle.png", 24, 24, 24, drawRadiusCircle);
    picture("images/circle.png", 24, 24, 24, drawDiameterCircle);
    picture("images/angle.png", 24, 24, 24, drawAngle);
    picture("images/text_size.png", 24, 23, 24, drawFontChoice);
    picture("images/solid_style_pen.png", 128, 128, 128, [](QPainter &p) { drawPenStyle(p, Qt::SolidLine); });
    picture("images/dash_style_pen.png", 128, 128, 128, [](QPainter &p) { drawPenStyle(p, Qt::DashLine); });
    picture("images/dot_style_pen.png", 128, 128, 128, [](QPainter &p) { drawPenStyle(p, Qt::DotLine); });
    picture("images/dash_dot_style_pen.png", 128, 128, 128, [](QPainter &p) { drawPenStyle(p, Qt::DashDotLine); });
    picture("images/dash_dot_dot_style_pen.png", 128, 128, 128, [](QPainter &p) { drawPenStyle(p, Qt::DashDotDotLine); });

    // Any failed save makes the exit status 1.
    return failures == 0 ? 0 : 1;
}
