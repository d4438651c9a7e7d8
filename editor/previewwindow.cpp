/*
 * Shows one picture from a list of media records in a DiagramScene, with tools to draw, add notes,
 * measure, calibrate, zoom, save, copy and step to the previous or next record. Tool menus keep a
 * scene mode in each action's data; choosing one copies it into its button's default action and
 * sets the scene's mode. Style menus keep the address of one of the three ItemStyle members in
 * their actions, which senderStyle maps back. The picture's magnification flows from its file into
 * the scene's PictureInfo and the toolbar field, is snapshotted in keptMagnification, and is
 * written back to the file before another picture shows or the window closes.
 */
#include "previewwindow.h"

#include "diagramscene.h"
#include "globelsettings.h"
#include "mediafileinfo.h"
#include "penstyleaction.h"
#include "penwidthaction.h"
#include "pictureinfo.h"
#include "pictureresolution.h"
#include "safefile.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImageReader>
#include <QImageWriter>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSizeGrip>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

namespace {

// Commands carried in the data of the calibration menu's actions; AdjustMag switches on them.
enum MagnificationCommand {
    SetPictureMagnification = 0,
    SetCaptureMagnification = 1,
    ResetPictureMagnification = 2,
    ResetCaptureMagnification = 3,
    StartCalibration = 5
};

using PictureResolution::referenceDotsPerMeter;

// A 20 by 20 swatch of one colour, used as the icon of the colour entries and replaced after each
// new colour is chosen.
QIcon colorIcon(const QColor &color)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Packs a style's address into a QVariant as a qlonglong so it can ride in an action's data;
// senderStyle compares against this same encoding, so both sides must go through this function.
QVariant styleData(ItemStyle *style)
{
    return QVariant::fromValue(qlonglong(reinterpret_cast<quintptr>(style)));
}

// The bold entry of a tool menu is the tool chosen.
void markChecked(QMenu *menu)
{
    // Every entry of the menu is reset, so only the checked one stays at weight 75 and all the
    // others drop to 50.
    for (QAction *action : menu->actions()) {
        QFont font = action->font();
        font.setWeight(action->isChecked() ? 75 : 50);
        action->setFont(font);
    }
}

// The suffix of a name filter's first pattern: "png" for "*.png" and for "Images (*.png)".
QString filterSuffix(const QString &nameFilter)
{
    // Compiled once; captured(1) is empty when no "*.suffix" is present, which leaves the dialog
    // with no default suffix.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(nameFilter).captured(1);
}

QString magnificationText(float value)
{
    // Below 1 means no magnification, shown as "None"; otherwise three decimals, so 12.5 shows as
    // "12.500".
    return value < 1 ? PreviewWindow::tr("None") : QString::number(value, 'f', 3);
}

} // namespace

// The window is built without a parent, and initWindow then gives it the parent it was passed;
// index must be a valid position in records, since its path is read at once.
PreviewWindow::PreviewWindow(QWidget *parent, QList<MediaFileInfo *> *records, int index,
                             QMap<QString, PreviewWindow *> *openEditors)
    : QMainWindow(nullptr)
    , records(records)
    , currentIndex(index)
    , openEditors(openEditors)
{
    initWindow(parent, records->at(index)->path);
}

PreviewWindow::~PreviewWindow() = default;

// The order below matters: the styles are coloured before the menus copy their colours into
// swatches, and the scene exists before readPictureInfo fills its PictureInfo and before
// createToolBars sets its mode.
void PreviewWindow::initWindow(QWidget *parent, const QString &path)
{
    // Made before the scene, so that its commands go before the items the scene owns.
    undoStack = new QUndoStack(this);

    // Default colours: green drawing lines, red measuring lines with blue labels, and black note
    // text.
    drawStyle.pen.setColor(Qt::green);
    measureStyle.pen.setColor(Qt::red);
    measureStyle.textColor = Qt::blue;
    noteStyle.textColor = Qt::black;

    setParent(parent);
    // Once closeEvent accepts, Qt deletes the window, so nothing may hold on to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    fileName = path;
    // The picture is loaded once and used both for its size and as the scene's lowest item; a
    // picture that cannot be read gives an empty scene rectangle.
    const QPixmap pixmap(path);
    scene = new DiagramScene(&drawStyle, &noteStyle, &measureStyle, this, undoStack);
    readPictureInfo(path, pixmap);
    // renderImage and the saves take their size from this rectangle, so it must match the picture.
    scene->setSceneRect(0, 0, pixmap.width(), pixmap.height());
    scene->addPixmap(pixmap);

    connect(scene, &DiagramScene::itemInserted, this, &PreviewWindow::itemInserted);
    connect(scene, &DiagramScene::textInserted, this, &PreviewWindow::textInserted);
    connect(scene, &DiagramScene::itemSelected, this, &PreviewWindow::itemSelected);

    // Needs the scene, because it puts the scene into the starting tool mode.
    createToolBars();

    auto *layout = new QHBoxLayout;
    // The view shares the scene and is zoomed by setScaleValue.
    view = new QGraphicsView(scene);
    layout->addWidget(view);
    auto *widget = new QWidget;
    widget->setLayout(layout);
    setCentralWidget(widget);

    setWindowTitle(tr("Image Preview"));
    scaleSlider->setToolTip(tr("Adjust Preview size"));
}

// Builds two tool bars: file and undo actions, then the four editing tool buttons and the
// magnification field, plus the zoom slider in the status bar.
void PreviewWindow::createToolBars()
{
    toolsToolBar = new QToolBar(tr("Tools"));
    toolsToolBar->setIconSize(QSize(32, 32));
    connect(toolsToolBar->addAction(QIcon(QStringLiteral(":/new/res/32/save.png")), tr("Save")),
            &QAction::triggered, this, &PreviewWindow::saveJPG);
    connect(toolsToolBar->addAction(QIcon(QStringLiteral(":/new/res/32/file_copy.png")), tr("Copy to clipboard")),
            &QAction::triggered, this, &PreviewWindow::copyToClip);
    connect(toolsToolBar->addAction(QIcon(QStringLiteral(":/new/res/32/restore.png")), tr("Copy file")),
            &QAction::triggered, this, &PreviewWindow::copyFileUrl);
    connect(toolsToolBar->addAction(QIcon(QStringLiteral(":/new/res/32/back.png")), tr("Previous")),
            &QAction::triggered, this, &PreviewWindow::priorPic);
    connect(toolsToolBar->addAction(QIcon(QStringLiteral(":/new/res/32/forward.png")), tr("Next")),
            &QAction::triggered, this, &PreviewWindow::nextPic);
    // These actions follow the stack, so they enable and disable themselves as commands are pushed
    // and undone.
    QAction *undoAction = undoStack->createUndoAction(this, tr("Undo"));
    undoAction->setIcon(QIcon(QStringLiteral(":/new/res/32/undo.png")));
    QAction *redoAction = undoStack->createRedoAction(this, tr("Redo"));
    redoAction->setIcon(QIcon(QStringLiteral(":/new/res/32/redo.png")));
    toolsToolBar->addAction(undoAction);
    toolsToolBar->addAction(redoAction);

    drawButton = new QToolButton;
    // The first drawing tool, Line, starts checked and its mode is copied into the button's
    // default action, which is where editToolsGroupClicked reads it.
    QMenu *drawMenu = createDrawToolMenu(SLOT(DrawToolChanged(QAction*)));
    drawMenu->addSeparator();
    drawMenu->addMenu(createLinePropertiesMenu(&drawStyle));
    drawButton->setMenu(drawMenu);
    drawButton->setPopupMode(QToolButton::MenuButtonPopup);
    drawButton->setCheckable(true);
    drawButton->setDefaultAction(new QAction(QIcon(QStringLiteral(":/new/res/32/pencil.png")), tr("Drawing"), this));
    drawMenu->actions().first()->setChecked(true);
    drawButton->defaultAction()->setData(drawMenu->actions().first()->data());
    markChecked(drawMenu);
    // The measure button below makes the same call later, so the scene actually starts in the
    // first measuring mode.
    scene->setMode(DiagramScene::Mode(drawButton->defaultAction()->data().toInt()));

    noteButton = new QToolButton;
    noteButton->setIcon(QIcon(QStringLiteral(":/images/text.png")));
    noteButton->setText(tr("Note"));
    noteButton->setToolTip(tr("Note"));
    noteButton->setPopupMode(QToolButton::MenuButtonPopup);
    noteButton->setMenu(createTextPropertiesMenu(&noteStyle));

    measureButton = new QToolButton;
    measureButton->setCheckable(true);
    measureButton->setDefaultAction(new QAction(QIcon(QStringLiteral(":/new/res/32/kruler.png")), tr("Measurement"), this));
    // Measuring shares one style for lines and labels, so both properties menus and the unit menu
    // edit measureStyle.
    QMenu *measureMenu = createMeasureToolMenu(SLOT(MeasureToolChanged(QAction*)));
    QAction *firstMeasureTool = measureMenu->actions().first();
    firstMeasureTool->setChecked(true);
    measureButton->defaultAction()->setData(firstMeasureTool->data());
    measureMenu->addSeparator();
    measureMenu->addMenu(createLinePropertiesMenu(&measureStyle));
    measureMenu->addMenu(createTextPropertiesMenu(&measureStyle));
    measureMenu->addMenu(createUnitMenu(SLOT(unitChanged(QAction*))));
    measureButton->setMenu(measureMenu);
    measureButton->setPopupMode(QToolButton::MenuButtonPopup);
    measureButton->defaultAction()->setData(firstMeasureTool->data());
    markChecked(measureMenu);
    scene->setMode(DiagramScene::Mode(measureButton->defaultAction()->data().toInt()));

    auto *calibrationButton = new QToolButton;
    calibrationButton->setCheckable(true);
    // The first entry of this menu is the Calibration command, so clicking the button itself
    // starts calibrating through AdjustMag.
    QMenu *calibrationMenu = createCalibrationMenu(SLOT(AdjustMag()));
    calibrationButton->setMenu(calibrationMenu);
    calibrationButton->setPopupMode(QToolButton::MenuButtonPopup);
    calibrationButton->setDefaultAction(calibrationMenu->actions().first());

    editToolBar = addToolBar(tr("Edit"));
    editToolBar->setIconSize(QSize(32, 32));
    editToolBar->addWidget(drawButton);
    editToolBar->addWidget(noteButton);
    editToolBar->addWidget(measureButton);
    editToolBar->addWidget(calibrationButton);
    editToolBar->addSeparator();

    // Button ids 0 to 3 are the cases of editToolsGroupClicked; QButtonGroup is exclusive by
    // default, so checking one unchecks the others.
    editToolsGroup = new QButtonGroup(this);
    editToolsGroup->addButton(drawButton, 0);
    editToolsGroup->addButton(measureButton, 1);
    editToolsGroup->addButton(noteButton, 2);
    editToolsGroup->addButton(calibrationButton, 3);
    connect(editToolsGroup, &QButtonGroup::idClicked, this, &PreviewWindow::editToolsGroupClicked);

    scaleSlider = new QSlider(Qt::Horizontal);
    scaleSlider->setFixedWidth(150);
    scaleSlider->setToolTip(tr("Adjust Preview size"));
    // The slider value is a zoom percentage from 1 to 300, starting at 100, which matches the
    // label made below.
    scaleSlider->setRange(1, 300);
    scaleSlider->setValue(100);
    connect(scaleSlider, &QSlider::valueChanged, this, &PreviewWindow::setScaleValue);

    magnificationLabel = new QLabel(tr("Magnification: "));
    magnificationEdit = new QLineEdit;
    magnificationEdit->setFixedWidth(88);
    magnificationLabel->setBuddy(magnificationEdit);
    // textChanged fires for setText calls as well as for typing; the showingPicture and
    // returningToKept flags let doChangeMagnification tell those calls apart.
    connect(magnificationEdit, &QLineEdit::textChanged, this, &PreviewWindow::doChangeMagnification);
    // Every keystroke that leaves a number of at least 1 applies it; whatever else is left when
    // editing ends gives way to the magnification in use.  Either way that one is then kept.
    connect(magnificationEdit, &QLineEdit::editingFinished, this, [this] {
        // toFloat gives 0 for text that is no number, so an empty field or "abc" falls into the
        // first branch.
        if (!(magnificationEdit->text().toFloat() >= 1))
            showMagnification();
        else
            keepMagnification();
    });
    // Capture magnification changes reach SysMagnificationChanged, which leaves this editor's
    // picture untouched.
    connect(GlobelSettings::instance(), &GlobelSettings::MagnificationChanged, this,
            &PreviewWindow::SysMagnificationChanged);
    // A magnification that the scene sets is shown in the field and becomes the kept value.
    connect(scene, &DiagramScene::localMagnificationChanged, this, &PreviewWindow::MagnificationChanged);
    // Fills the field with the picture's own magnification and takes the first snapshot.
    showMagnification();

    auto *spacer = new QWidget;
    // The expanding spacer pushes the magnification label and field to the right end of the edit
    // bar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editToolBar->addWidget(spacer);
    editToolBar->addWidget(magnificationLabel);
    editToolBar->addWidget(magnificationEdit);

    addToolBar(toolsToolBar);
    addToolBar(editToolBar);

    // Formatted the same way setScaleValue formats it, so the label looks unchanged after the
    // first move.
    scaleLabel = new QLabel(QStringLiteral(" 100% "));
    scaleLabel->setBuddy(scaleSlider);
    auto *statusSpacer = new QWidget;
    statusSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The spacer takes the width, so that slider and percentage sit at the right end.
    statusBar()->addWidget(statusSpacer, 1);
    statusBar()->addWidget(scaleSlider, 0);
    statusBar()->addWidget(scaleLabel, 0);
    // A message's tool tip goes with it.
    connect(statusBar(), &QStatusBar::messageChanged, statusBar(), [this] { statusBar()->setToolTip(QString()); });
}

// Each action's data is a DiagramScene mode; the exclusive group keeps one drawing tool checked
// and sends the chosen action to the given slot through a string-based connection.
QMenu *PreviewWindow::createDrawToolMenu(const char *slot)
{
    auto *menu = new QMenu(this);
    drawToolGroup = new QActionGroup(this);
    menu->addAction(QIcon(QStringLiteral(":/images/linepointer.png")), tr("Line"))->setData(DiagramScene::DrawLine);
    menu->addAction(QIcon(QStringLiteral(":/images/arrow.png")), tr("Arrow"))->setData(DiagramScene::DrawArrow);
    menu->addAction(QIcon(QStringLiteral(":/images/curve.png")), tr("Freehand"))->setData(DiagramScene::DrawFreehand);
    menu->addAction(QIcon(QStringLiteral(":/images/rect.png")), tr("Rectangle"))->setData(DiagramScene::DrawRectangle);
    for (QAction *action : menu->actions()) {
        action->setCheckable(true);
        drawToolGroup->addAction(action);
    }
    connect(drawToolGroup, SIGNAL(triggered(QAction*)), this, slot);
    return menu;
}

// Same pattern as the drawing menu, for the five measuring tools.
QMenu *PreviewWindow::createMeasureToolMenu(const char *slot)
{
    auto *menu = new QMenu(this);
    measureToolGroup = new QActionGroup(this);
    menu->addAction(QIcon(QStringLiteral(":/images/ruler.png")), tr("Any Angle Line"))
        ->setData(DiagramScene::MeasureAnyAngleLine);
    menu->addAction(QIcon(QStringLiteral(":/images/lines.png")), tr("Continuous Line"))
        ->setData(DiagramScene::MeasureContinuousLine);
    menu->addAction(QIcon(QStringLiteral(":/images/halfcircle.png")), tr("Radius Circle"))
        ->setData(DiagramScene::MeasureRadiusCircle);
    menu->addAction(QIcon(QStringLiteral(":/images/circle.png")), tr("Diameter Circle"))
        ->setData(DiagramScene::MeasureDiameterCircle);
    menu->addAction(QIcon(QStringLiteral(":/images/angle.png")), tr("Three Points Angle"))
        ->setData(DiagramScene::MeasureThreePointAngle);
    for (QAction *action : menu->actions()) {
        action->setCheckable(true);
        measureToolGroup->addAction(action);
    }
    connect(measureToolGroup, SIGNAL(triggered(QAction*)), this, slot);
    return menu;
}

// All three entries carry the style's address so their handlers know which style to change.
QMenu *PreviewWindow::createLinePropertiesMenu(ItemStyle *style)
{
    auto *menu = new QMenu(tr("Line Properties"), this);

    auto *penStyle = new PenStyleAction(SLOT(penStyleChanged(int)), this);
    // The window becomes the action's parent, so the action lives as long as the window.
    penStyle->setParent(this);
    penStyle->setData(styleData(style));
    // Qt::SolidLine is 1, so the pen style minus one is the combo index that penStyleChanged maps
    // back: DashLine (2) gives index 1, and NoPen (0) gives -1.
    penStyle->comboBox()->setCurrentIndex(int(style->pen.style()) - 1);
    menu->addAction(penStyle);

    // Starts at the style's current pen width.
    auto *penWidth = new PenWidthAction(SLOT(penWidthChanged(int)), this, style->pen.width());
    penWidth->setParent(this);
    penWidth->setData(styleData(style));
    menu->addAction(penWidth);

    QAction *color = menu->addAction(colorIcon(style->pen.color()), tr("Line Color"));
    color->setData(styleData(style));
    connect(color, &QAction::triggered, this, &PreviewWindow::lineColorChange);
    return menu;
}

// Font and text colour entries, both tagged with the style they change.
QMenu *PreviewWindow::createTextPropertiesMenu(ItemStyle *style)
{
    auto *menu = new QMenu(tr("Text Properties"), this);
    QAction *font = menu->addAction(QIcon(QStringLiteral(":/images/text_size.png")), tr("Choose Font"));
    font->setData(styleData(style));
    connect(font, &QAction::triggered, this, &PreviewWindow::handleFontChange);
    QAction *color = menu->addAction(colorIcon(style->textColor), tr("Text Color"));
    color->setData(styleData(style));
    connect(color, &QAction::triggered, this, &PreviewWindow::textColorChange);
    return menu;
}

// The data 0 to 3 follows PictureInfo's unit numbers, with names in the same order as unitNames;
// millimetres start checked.
QMenu *PreviewWindow::createUnitMenu(const char *slot)
{
    auto *menu = new QMenu(tr("Set Units"), this);
    auto *group = new QActionGroup(this);
    const QString names[] = {tr("mm"), tr("cm"), tr("pixel"), tr("inch")};
    for (int unit = 0; unit < 4; ++unit) {
        QAction *action = menu->addAction(names[unit]);
        group->addAction(action);
        action->setCheckable(true);
        action->setData(unit);
    }
    connect(group, SIGNAL(triggered(QAction*)), this, slot);
    menu->actions().first()->setChecked(true);
    return menu;
}

// The Calibration entry must stay the menu's first action, since createToolBars makes it the
// button's default action.
QMenu *PreviewWindow::createCalibrationMenu(const char *slot)
{
    auto *menu = new QMenu(this);
    QAction *calibration = menu->addAction(QIcon(QStringLiteral(":/new/res/32/kruler2.png")), tr("Calibration"));
    calibration->setData(StartCalibration);
    connect(calibration, SIGNAL(triggered()), this, slot);
    menu->addSeparator();

    // Adds two unchecked entries to a submenu, each with its command in its data, and connects
    // both to the slot when one is given.
    auto addEntries = [this, slot](QMenu *submenu, const QString &first, int firstCommand, const QString &second,
                                   int secondCommand) {
        QAction *a = submenu->addAction(first);
        a->setData(firstCommand);
        QAction *b = submenu->addAction(second);
        b->setData(secondCommand);
        for (QAction *action : {a, b}) {
            action->setCheckable(false);
            if (slot)
                connect(action, SIGNAL(triggered()), this, slot);
        }
    };
    addEntries(menu->addMenu(tr("Set Magnification")), tr("Set Picture Magnification"), SetPictureMagnification,
               tr("Set Capture Magnification"), SetCaptureMagnification);
    addEntries(menu->addMenu(tr("Reset Magnification")), tr("Reset Picture Magnification"), ResetPictureMagnification,
               tr("Reset Capture Magnification"), ResetCaptureMagnification);
    return menu;
}

// ---- style and tool commands ----

ItemStyle *PreviewWindow::senderStyle() const
{
    // sender() is null when the slot is called directly rather than through a signal, and the cast
    // fails for a sender that is not an action; either way no style is changed.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return nullptr;
    // Only the addresses of our own three styles are ever taken from an action.
    const qlonglong address = action->data().toLongLong();
    // The action's number only counts when it equals one of the three styles' encoded addresses,
    // so any other value gives null.
    for (ItemStyle *style : {const_cast<ItemStyle *>(&drawStyle), const_cast<ItemStyle *>(&measureStyle),
                             const_cast<ItemStyle *>(&noteStyle)})
        if (address == styleData(style).toLongLong())
            return style;
    return nullptr;
}

// With more than the picture in the scene, removes the item at the top of the stacking order.
void PreviewWindow::deleteItem()
{
    if (!hasAnnotations())
        return;
    scene->removeItem(scene->items(Qt::DescendingOrder).first());
}

// Draw and measure resume the tool last chosen in their menus, id 2 inserts notes, and any other
// id calibrates.
void PreviewWindow::editToolsGroupClicked(int id)
{
    int mode;
    switch (id) {
    case 0:
        mode = drawButton->defaultAction()->data().toInt();
        break;
    case 1:
        mode = measureButton->defaultAction()->data().toInt();
        break;
    case 2:
        mode = DiagramScene::InsertNote;
        break;
    default:
        mode = DiagramScene::Calibrate;
        break;
    }
    scene->setMode(DiagramScene::Mode(mode));
}

void PreviewWindow::itemInserted(DiagramItem *item)
{
    Q_UNUSED(item)
    if (QAbstractButton *button = editToolsGroup->button(5))
        button->setChecked(true);
    scene->setMode(DiagramScene::Mode(editToolsGroup->checkedId()));
}

void PreviewWindow::textInserted(QGraphicsTextItem *item)
{
    Q_UNUSED(item)
}

// Through handleFontChange, senderStyle looks at whatever sent this slot's signal, so the font
// dialog only opens when that sender is an action carrying a style's address.
void PreviewWindow::currentFontChanged(QFont font)
{
    Q_UNUSED(font)
    handleFontChange();
}

void PreviewWindow::fontSizeChanged(QString size)
{
    Q_UNUSED(size)
    handleFontChange();
}

// An invalid colour means the dialog was cancelled and the style keeps its colour.
void PreviewWindow::textColorChange()
{
    ItemStyle *style = senderStyle();
    if (!style)
        return;
    const QColor color = QColorDialog::getColor(style->textColor, this);
    if (!color.isValid())
        return;
    style->textColor = color;
    // senderStyle only returns a style for an action sender, so the cast cannot be null here; the
    // entry's swatch takes on the new colour.
    qobject_cast<QAction *>(sender())->setIcon(colorIcon(color));
}

// Remembers the chosen tool in the button's default action, so a later click on the button resumes
// it, bolds it in the menu, and switches the scene to it at once.
void PreviewWindow::chooseTool(QToolButton *button, QAction *action)
{
    button->defaultAction()->setData(action->data());
    markChecked(button->menu());
    scene->setMode(DiagramScene::Mode(button->defaultAction()->data().toInt()));
}

void PreviewWindow::DrawToolChanged(QAction *action)
{
    chooseTool(drawButton, action);
}

void PreviewWindow::MeasureToolChanged(QAction *action)
{
    chooseTool(measureButton, action);
}

void PreviewWindow::lineColorChange()
{
    ItemStyle *style = senderStyle();
    if (!style)
        return;
    const QColor color = QColorDialog::getColor(style->pen.color(), this);
    if (!color.isValid())
        return;
    style->pen.setColor(color);
    qobject_cast<QAction *>(sender())->setIcon(colorIcon(color));
}

namespace {
// The face that a font is drawn with, named as the font dialog lists it.  The dialog lists the
// installed families and their styles only: given a substitute name (the application's
// "Arial" where there is none) or no style name it would select its first family or style,
// and accepting it unchanged would change the font.
QFont installedFace(const QFont &font)
{
    // QFontInfo reports the family and style that the font really matched on this system.
    const QFontInfo drawn(font);
    QFont face = font;
    face.setFamily(drawn.family());
    face.setStyleName(drawn.styleName());
    return face;
}
} // namespace

void PreviewWindow::handleFontChange()
{
    ItemStyle *style = senderStyle();
    if (!style)
        return;
    bool ok = false;
    // The dialog opens on the face actually drawn; cancelling leaves the style as it was.
    const QFont font = QFontDialog::getFont(&ok, installedFace(style->font), this);
    if (!ok)
        return;
    style->font = font;
    // The menu entry shows itself in the chosen font.
    qobject_cast<QAction *>(sender())->setFont(font);
}

void PreviewWindow::penWidthChanged(int w)
{
    // Only a sender carrying one of the styles' addresses changes a width.
    if (ItemStyle *style = senderStyle())
        style->pen.setWidth(w);
}

void PreviewWindow::itemSelected(QGraphicsItem *item)
{
    // There are no font controls to show a selected note's font and colour in.
    Q_UNUSED(item)
}

void PreviewWindow::unitChanged(QAction *action)
{
    // Every measurement shows the new unit at once, in bounds that fit its new label.
    scene->relabelMeasurements();
    // Here, as with each change of calibration in this window, relabelMeasurements is called
    // before the value it depends on changes.
    measureStyle.unit = action->data().toInt();
}

void PreviewWindow::penStyleChanged(int index)
{
    ItemStyle *style = senderStyle();
    if (!style)
        return;
    // Table order follows the combo indexes: index 2, for example, selects Qt::DotLine.
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    // -1 is no selection and removes the line; any index outside 0 to 4 changes nothing.
    if (index == -1)
        style->pen.setStyle(Qt::NoPen);
    else if (index >= 0 && index < 5)
        style->pen.setStyle(styles[index]);
}

// ---- zoom, saving, clipboard, paging, closing ----

void PreviewWindow::setScaleValue(int value)
{
    // The scale is absolute, not relative: 150 gives 1.5. Resetting drops the old scale but keeps
    // the old translation, so the view does not jump when zooming.
    const qreal scale = value / 100.0;
    const QTransform old = view->transform();
    view->resetTransform();
    view->translate(old.dx(), old.dy());
    view->scale(scale, scale);
    scaleLabel->setText(QStringLiteral(" %1% ").arg(value));
}

// Renders the whole scene, picture and annotations, into an image the size of the scene rectangle,
// with fractional sizes cut off.
QImage PreviewWindow::renderImage() const
{
    const QRectF rect = scene->sceneRect();
    QImage image(int(rect.width()), int(rect.height()), QImage::Format_ARGB32_Premultiplied);
    // Where the picture does not reach, the image shows white rather than whatever memory held.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Null target and source rectangles mean the whole scene into the whole image.
    scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
    painter.end();
    return image;
}

// Returns false both when the dialog is cancelled and when the save fails; only a failure shows a
// warning.
bool PreviewWindow::saveImage(const QString &caption, const QString &filter)
{
    const QString name = askSaveName(caption, filter);
    if (name.isEmpty())
        return false;
    QString error;
    if (saveRendered(name, &error))
        return true;
    QMessageBox::warning(this, tr("Save"), saveFailureText(name, error));
    return false;
}

// Builds one of four messages, depending on whether the suffix names a format QImageWriter
// supports and whether SafeFile reports a problem with the folder.
QString PreviewWindow::saveFailureText(const QString &name, const QString &error)
{
    // Advice only where it can be what went wrong: on a full disk the name and the folder were
    // fine, and the system's reason says all there is.
    const QFileInfo file(name);
    // The suffix is lowercased first, so "photo.JPG" is checked as "jpg".
    const bool unknownFormat =
        !QImageWriter::supportedImageFormats().contains(file.suffix().toLower().toLatin1());
    const bool folderUnwritable = !SafeFile::folderProblem(file.absolutePath()).isEmpty();
    const QString shown = QDir::toNativeSeparators(name);
    if (unknownFormat && folderUnwritable)
        return tr("The picture could not be saved as\n%1\n%2\nChoose a name ending in "
                  ".jpg, .bmp, .png or .tif in a folder you can write to.")
            .arg(shown, error);
    if (unknownFormat)
        return tr("The picture could not be saved as\n%1\n%2\nChoose a name ending in .jpg, .bmp, .png or .tif.")
            .arg(shown, error);
    if (folderUnwritable)
        return tr("The picture could not be saved as\n%1\n%2\nChoose a folder you can write to.").arg(shown, error);
    return tr("The picture could not be saved as\n%1\n%2").arg(shown, error);
}

// Returns an empty string when the dialog is cancelled or nothing was selected.
QString PreviewWindow::askSaveName(const QString &caption, const QString &filter)
{
    QFileDialog dialog(this, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix takes the chosen type's, and the dialog asks before it
    // replaces a file of the name it then has.
    const auto takeSuffix = [&dialog](const QString &nameFilter) {
        dialog.setDefaultSuffix(filterSuffix(nameFilter));
    };
    // The first filter already decides the suffix before the user picks another one.
    takeSuffix(dialog.selectedNameFilter());
    connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

// Saves the rendered picture with the picture's magnification and dots per metre, letting
// PictureResolution write the format named by the suffix.
bool PreviewWindow::saveRendered(const QString &name, QString *error) const
{
    // The annotated picture keeps the picture's magnification, in the format its name asks for.
    const PictureInfo *info = scene->pictureInfo.get();
    return PictureResolution::saveImage(name, renderImage(), info->magnification, info->dotsPerMeter, -1, error);
}

void PreviewWindow::savePNG()
{
    saveImage(QStringLiteral("Save a PNG image..."), QStringLiteral("Images (*.png)"));
}

// Prints the scene onto an A3 page in high resolution, keeping its aspect ratio; a cancelled
// dialog saves nothing.
void PreviewWindow::savePDF()
{
    const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Save a PDF image..."), QString(),
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (name.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A3));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    QPainter painter(&printer);
    scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
    painter.end();
}

void PreviewWindow::saveSVG()
{
}

// Despite the name, the dialog offers JPEG, BMP, PNG and TIFF; the Save button and the save prompt
// in loadPicture both use it.
void PreviewWindow::saveJPG()
{
    saveImageAs();
}

bool PreviewWindow::saveImageAs()
{
    return saveImage(QStringLiteral("Save image..."), QStringLiteral("*.jpg;;*.bmp;;*.png;;*.tif"));
}

void PreviewWindow::copyToClip()
{
    // The clipboard gets the annotated picture as rendered, not the file.
    QGuiApplication::clipboard()->setImage(renderImage(), QClipboard::Clipboard);
}

void PreviewWindow::copyFileUrl()
{
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(fileName)});
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void PreviewWindow::priorPic()
{
    // Stays put at the first record or with an index out of range; the index only moves when the
    // load succeeds.
    if (currentIndex <= 0 || currentIndex >= records->size())
        return;
    if (loadPicture(records->at(currentIndex - 1)->path))
        --currentIndex;
}

void PreviewWindow::nextPic()
{
    // Stays put at the last record; as in priorPic, the index only moves after a successful load.
    if (currentIndex < 0 || currentIndex >= records->size() - 1)
        return;
    if (loadPicture(records->at(currentIndex + 1)->path))
        ++currentIndex;
}

namespace {
// A parentless prompt whose default button is Save.
QMessageBox::StandardButton askToSave()
{
    return QMessageBox::warning(nullptr, QCoreApplication::translate("QObject", "Ardenvue Pro"),
                                QCoreApplication::translate("QObject",
                                                            "The Image has been modified.\nDo you want to save the changes?"),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
}
}

bool PreviewWindow::hasAnnotations() const
{
    // Relies on the picture being the only item without annotations, so any second item counts as
    // an annotation.
    return scene->items().size() > 1;
}

// Replaces the shown picture with the one at path, and returns false, leaving everything as it
// was, when the file is missing or unreadable, or when the user saves or cancels at the prompt.
bool PreviewWindow::loadPicture(const QString &path)
{
    if (!QFile::exists(path))
        return false;
    const QPixmap pixmap(path);
    if (pixmap.isNull()) {
        // Nothing to annotate or measure there: the window stays on the picture it shows.
        warnUnreadable(this, path);
        return false;
    }
    // Notes left empty are dropped first, so they alone never trigger the prompt.
    scene->dropEmptyNotes();
    if (hasAnnotations()) {
        switch (askToSave()) {
        case QMessageBox::Discard:
            break;
        case QMessageBox::Save:
            // After saving, the window stays on its current picture; the user has to step again.
            saveJPG();
            return false;
        default:
            return false;
        }
    }
    // The magnification set for this picture belongs in its file before another one shows.
    writeBackMagnification();
    // The old commands point at items that the scene clear below deletes.
    undoStack->clear();

    // Also needs the old name, so it comes before fileName changes.
    leaveOpenEditors();
    fileName = path;
    openEditors->insert(path, this);

    // The new calibration is read and shown before the old items go.
    readPictureInfo(path, pixmap);
    showMagnification();

    scene->update();
    // The tools would otherwise go on with items that the clear deletes.
    scene->clearTools();
    scene->clear();
    // Adding the new picture after the clear makes it the only item again, which hasAnnotations
    // counts on.
    scene->addPixmap(pixmap);
    scene->setSceneRect(0, 0, pixmap.width(), pixmap.height());
    return true;
}

// True when the lowest item in stacking order is a pixmap item holding a picture.
bool PreviewWindow::hasPicture() const
{
    const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
    const auto *picture = items.isEmpty() ? nullptr : qgraphicsitem_cast<QGraphicsPixmapItem *>(items.first());
    return picture && !picture->pixmap().isNull();
}

void PreviewWindow::warnUnreadable(QWidget *parent, const QString &path)
{
    QMessageBox::warning(parent, tr("Image Preview"),
                         tr("The picture\n%1\ncannot be read.").arg(QDir::toNativeSeparators(path)));
}

// Only removes the entry if it still points to this window.
void PreviewWindow::leaveOpenEditors()
{
    // Another window that stepped to the same picture has taken the entry over.
    if (openEditors->value(fileName) == this)
        openEditors->remove(fileName);
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    // Runs before the prompt, so an edited magnification is written even when the close is then
    // cancelled.
    writeBackMagnification();
    scene->dropEmptyNotes();
    if (hasAnnotations()) {
        switch (askToSave()) {
        case QMessageBox::Discard:
            break;
        case QMessageBox::Save:
            // A cancelled or failed save keeps the window and its annotations.
            if (!saveImageAs()) {
                event->ignore();
                return;
            }
            break;
        default:
            event->ignore();
            return;
        }
    }
    // Done only once the close goes ahead, so a cancelled close keeps the window registered.
    leaveOpenEditors();
    event->accept();
}

// ---- magnification ----

void PreviewWindow::readPictureInfo(const QString &path, const QPixmap &pixmap)
{
    // Fills the scene's PictureInfo for a newly shown picture and resets the edit flag, since
    // nothing has been typed for this picture yet.
    PictureInfo *info = scene->pictureInfo.get();
    const float s = referenceDotsPerMeter();
    // The same reference on every screen: a photo reads the same wherever it is opened.
    info->dpi = 96;
    bool ok = false;
    // The picture's size is recorded whether or not a resolution could be read.
    const float d = PictureResolution::readDotsPerMeter(path, &ok);
    info->width = pixmap.width();
    info->height = pixmap.height();
    if (!ok || !(d > 0)) {
        // Nothing to read a calibration from: lengths as for a picture without magnification.
        info->dotsPerMeter = s;
        // 0 is below 1, so the field shows "None" for it.
        info->magnification = 0;
    } else {
        info->dotsPerMeter = d;
        // A readable resolution gives both the dots per metre and the magnification derived from
        // it.
        info->magnification = PictureResolution::magnificationOf(d);
    }
    magnificationEdited = false;
    // Until the field shows it, a refusal goes back to this picture's own state.
    keepMagnification();
}

// The flag stops the setText below from counting as a user edit.
void PreviewWindow::showMagnification()
{
    showingPicture = true;
    // Through doChangeMagnification this can apply the rounded text: a magnification of 12.34567
    // shows as "12.346", and 12.346 becomes the picture's magnification.
    magnificationEdit->setText(magnificationText(float(scene->pictureInfo->magnification)));
    showingPicture = false;
    keepMagnification();
}

// Snapshot of magnification, dots per metre and edit flag, which returnToKeptMagnification brings
// back.
void PreviewWindow::keepMagnification()
{
    const PictureInfo *info = scene->pictureInfo.get();
    keptMagnification = {info->magnification, info->dotsPerMeter, magnificationEdited};
}

// Restores the snapshot to both the picture and the field; returningToKept makes
// doChangeMagnification ignore the resulting setText.
void PreviewWindow::returnToKeptMagnification()
{
    scene->relabelMeasurements();
    PictureInfo *info = scene->pictureInfo.get();
    info->magnification = keptMagnification.magnification;
    info->dotsPerMeter = keptMagnification.dotsPerMeter;
    magnificationEdited = keptMagnification.edited;
    returningToKept = true;
    magnificationEdit->setText(magnificationText(float(keptMagnification.magnification)));
    returningToKept = false;
    scene->update();
}

// Applies typed text as the picture's magnification while the user types.
void PreviewWindow::doChangeMagnification(QString text)
{
    if (returningToKept)
        return;
    const float v = text.toFloat();
    // Ignores text that is no number of at least 1, such as "", "0.5" or "abc", so the last value
    // applied stays.
    if (!(v >= 1))
        return;
    QString reason;
    // A value the picture's format cannot store brings the whole edit back to the snapshot, with
    // the reason shown in the status bar for ten seconds.
    if (!canStorePicture(v, &reason)) {
        showStatusMessage(tr("The picture keeps its magnification %1. %2")
                              .arg(magnificationText(float(keptMagnification.magnification)), reason),
                          QDir::toNativeSeparators(fileName), 10000);
        // The values typed on the way to this one were steps, not choices: the picture gets
        // back what it had before the edit began.
        returnToKeptMagnification();
        return;
    }
    setPictureMagnification(v);
    // Only a change that was not just showing the picture's own value marks the picture for
    // writing back.
    if (!showingPicture)
        magnificationEdited = true;
    scene->update();
}

// Sets the picture's magnification and derives its dots per metre from the reference: 10 gives ten
// times referenceDotsPerMeter.
void PreviewWindow::setPictureMagnification(double magnification)
{
    // The labels change with the calibration, and so do their bounds.
    scene->relabelMeasurements();
    PictureInfo *info = scene->pictureInfo.get();
    info->magnification = magnification;
    info->dotsPerMeter = float(magnification * double(referenceDotsPerMeter()));
}

void PreviewWindow::SysMagnificationChanged(float mag)
{
    // The editor writes the capture magnification but measures with the picture's own.
    Q_UNUSED(mag)
}

void PreviewWindow::MagnificationChanged(float mag)
{
    // This setText reaches doChangeMagnification, which applies the value when it is at least 1
    // and can be stored, and marks it edited; the snapshot then keeps it.
    magnificationEdit->setText(magnificationText(mag));
    keepMagnification();
    scene->update();
}

// Carries out the calibration menu command held in the triggering action's data; a call that does
// not come from an action does nothing.
void PreviewWindow::AdjustMag()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString prompt = tr("Input accurate magnification; otherwise measurement value will not be correct!\n\n "
                              "Set magnification:(1.00~9999.99)");
    PictureInfo *info = scene->pictureInfo.get();
    GlobelSettings *settings = GlobelSettings::instance();
    bool ok = false;
    switch (action->data().toInt()) {
    case SetPictureMagnification: {
        // Values from 1 to 9999.99 with two decimals, starting at 1; a cancelled dialog changes
        // nothing.
        const double v = QInputDialog::getDouble(this, tr("Set Picture Maginification"), prompt, 1.0, 1.0, 9999.99, 2, &ok);
        QString reason;
        if (!ok)
            return;
        if (!canStorePicture(v, &reason)) {
            QMessageBox::warning(this, tr("Set Picture Maginification"), reason);
            return;
        }
        setPictureMagnification(v);
        // The setText also goes through doChangeMagnification, which applies the same value
        // rounded to three decimals.
        magnificationEdit->setText(QString::number(float(v), 'f', 3));
        magnificationEdited = true;
        keepMagnification();
        scene->update();
        scene->update();
        break;
    }
    case SetCaptureMagnification: {
        const double v = QInputDialog::getDouble(this, tr("Set Capture Maginification"), prompt, 1.0, 1.0, 9999.99, 2, &ok);
        QString reason;
        if (!ok)
            return;
        // Photos are JPEGs: the capture magnification must fit in one.
        if (!PictureResolution::canStore(v, "jpeg", &reason)) {
            QMessageBox::warning(this, tr("Set Capture Maginification"), reason);
            return;
        }
        // The capture magnification lives in the shared settings; this editor's own slot for it
        // leaves the picture alone.
        settings->systemMagnification = float(v);
        emit settings->MagnificationChanged(float(v));
        break;
    }
    case ResetPictureMagnification:
        scene->relabelMeasurements();
        // Any value below 1 means no magnification, and the field shows "None".
        info->magnification = 0.9;
        // The one value of no magnification that every format keeps, so a save in any of them
        // reopens with the lengths shown now.
        info->dotsPerMeter = PictureResolution::noMagnificationDotsPerMeter();
        // toFloat gives 0 for "None", so doChangeMagnification ignores this setText.
        magnificationEdit->setText(tr("None"));
        magnificationEdited = true;
        keepMagnification();
        scene->update();
        scene->update();
        break;
    case ResetCaptureMagnification:
        // Likewise below 1, which marks the capture magnification as none.
        settings->systemMagnification = 0.5f;
        emit settings->MagnificationChanged(0.5f);
        break;
    case StartCalibration:
        // The scene takes over the calibration from here.
        scene->setMode(DiagramScene::Calibrate);
        break;
    default:
        break;
    }
}

// Writes the picture's magnification into its file only when it was changed for this picture.
void PreviewWindow::writeBackMagnification()
{
    if (!magnificationEdited)
        return;
    // Cleared before the write, so a failed write is reported once and not attempted again when
    // stepping or closing.
    magnificationEdited = false;
    QString error;
    if (!PictureResolution::writeMagnification(fileName, scene->pictureInfo->magnification, &error))
        QMessageBox::warning(this, tr("Magnification"),
                             tr("The magnification could not be stored in the picture.\n%1").arg(error));
}

// Shows text in the status bar for timeout milliseconds; when it contains path and is too wide,
// only the path is shortened in the middle so the words around it stay visible. The tool tip keeps
// the full text.
void PreviewWindow::showStatusMessage(const QString &text, const QString &path, int timeout)
{
    QStatusBar *bar = statusBar();
    const QFontMetrics metrics = bar->fontMetrics();
    const int width = statusMessageWidth();
    const int at = path.isEmpty() ? -1 : text.indexOf(path);
    QString shown = text;
    if (at >= 0 && metrics.horizontalAdvance(text) > width) {
        // A long folder would push the reason after it out of sight: the path gives way instead.
        const QString before = text.left(at);
        const QString after = text.mid(at + path.size());
        // Example: with 400 pixels of room and 300 taken by the text around the path, the path
        // gets 100.
        int room = width - metrics.horizontalAdvance(before + after);
        for (;;) {
            QString elided = metrics.elidedText(path, Qt::ElideMiddle, room);
            // Even when no part of the path fits, an ellipsis marks where it was.
            if (elided.isEmpty())
                elided = QString(QChar(0x2026));
            shown = before + elided + after;
            // Kerning across the joins can differ from the parts measured apart.
            const int excess = metrics.horizontalAdvance(shown) - width;
            // Otherwise the room shrinks by the measured excess and the path is shortened again,
            // until it fits or no room is left.
            if (excess <= 0 || room <= 0)
                break;
            room -= excess;
        }
    }
    bar->showMessage(shown, timeout);
    // Set after showing it, which clears the tool tip of the message before.
    bar->setToolTip(text);
}

// Width available to a temporary status message, in pixels.
int PreviewWindow::statusMessageWidth() const
{
    // Where QStatusBar paints a temporary message: 6 pixels in, 12 short of the right end, and
    // not over the size grip.  The editor has no permanent widgets to stop it earlier.
    const QStatusBar *bar = statusBar();
    int left = 6;
    int right = bar->width() - 12;
    const auto *grip = bar->findChild<QSizeGrip *>(QString(), Qt::FindDirectChildrenOnly);
    // The grip sits on the right in a left-to-right layout and on the left in a right-to-left one,
    // so it takes room from the matching side.
    if (grip && grip->isVisible()) {
        if (bar->layoutDirection() == Qt::RightToLeft)
            left = grip->x() + grip->width();
        else
            right = grip->x();
    }
    return right - left;
}

// Whether the picture's file can store this magnification; reason may be null and is only written
// on a refusal.
bool PreviewWindow::canStorePicture(double magnification, QString *reason) const
{
    // imageFormat gives an empty name when it cannot tell the file's format.
    const QByteArray format = QImageReader::imageFormat(fileName);
    if (format.isEmpty()) {
        // The picture's file has gone (deleted from the gallery, say) or cannot be opened: that
        // is the reason, not its format.
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            if (reason)
                *reason = tr("Cannot read file %1: %2.").arg(QDir::toNativeSeparators(fileName), file.errorString());
            return false;
        }
    }
    // A file that opens but whose format is unknown is still passed on, with an empty format name,
    // for PictureResolution to decide.
    return PictureResolution::canStore(magnification, format, reason);
}
