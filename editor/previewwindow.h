#ifndef PREVIEWWINDOW_H
#define PREVIEWWINDOW_H

#include "diagramitem.h"
#include "itemstyle.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QString>

class DiagramScene;
class MediaFileInfo;
class QAction;
class QActionGroup;
class QButtonGroup;
class QCloseEvent;
class QGraphicsItem;
class QGraphicsTextItem;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QToolBar;
class QToolButton;
class QUndoStack;

// The editor window of one photo of the gallery: the picture in a drawing scene, the tools to
// annotate and measure it, its magnification, saving and copying, and stepping through the
// gallery's photos.  It deletes itself when it is closed.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    PreviewWindow(QWidget *parent, QList<MediaFileInfo *> *records, int index,
                  QMap<QString, PreviewWindow *> *openEditors);
    ~PreviewWindow() override;

    // The annotated picture at the picture's own pixel size.
    QImage renderImage() const;
    // Whether the picture file could be read: a window without a picture has nothing to offer.
    bool hasPicture() const;
    // Tells the user that the picture file cannot be read.
    static void warnUnreadable(QWidget *parent, const QString &path);

private slots:
    void deleteItem();
    void editToolsGroupClicked(int id);
    void itemInserted(DiagramItem *item);
    void textInserted(QGraphicsTextItem *item);
    void currentFontChanged(QFont font);
    void fontSizeChanged(QString size);
    void textColorChange();
    void DrawToolChanged(QAction *action);
    void MeasureToolChanged(QAction *action);
    void lineColorChange();
    void handleFontChange();
    void penWidthChanged(int w);
    void itemSelected(QGraphicsItem *item);
    void unitChanged(QAction *action);
    void penStyleChanged(int index);
    void setScaleValue(int value);
    void savePNG();
    void savePDF();
    void saveSVG();
    void saveJPG();
    void copyToClip();
    void copyFileUrl();
    void priorPic();
    void nextPic();
    void doChangeMagnification(QString text);
    void SysMagnificationChanged(float mag);
    void MagnificationChanged(float mag);
    void AdjustMag();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void initWindow(QWidget *parent, const QString &path);
    void createToolBars();
    QMenu *createDrawToolMenu(const char *slot);
    QMenu *createMeasureToolMenu(const char *slot);
    QMenu *createLinePropertiesMenu(ItemStyle *style);
    QMenu *createTextPropertiesMenu(ItemStyle *style);
    QMenu *createUnitMenu(const char *slot);
    QMenu *createCalibrationMenu(const char *slot);

    // The style whose menu entry sent the current signal; null when no entry of ours did.
    ItemStyle *senderStyle() const;
    void chooseTool(QToolButton *button, QAction *action);

    bool loadPicture(const QString &path);
    void readPictureInfo(const QString &path, const QPixmap &pixmap);
    void showMagnification();
    // What a refused magnification gives way to: the picture's state when the field last showed
    // a value it kept (the picture's own, a value set, reset or calibrated, or one typed whose
    // editing ended), so the one before the user began typing.
    void keepMagnification();
    void returnToKeptMagnification();
    // The picture's magnification, and the dots per metre that lengths are converted with at it.
    void setPictureMagnification(double magnification);
    void writeBackMagnification();
    // Asks for a name and saves the annotated picture; false when nothing was saved.
    bool saveImage(const QString &caption, const QString &filter);
    // What a failed save tells the user: the name, the reason, and advice on the name's suffix
    // or the folder only when that can be the cause.
    static QString saveFailureText(const QString &name, const QString &error);
    QString askSaveName(const QString &caption, const QString &filter);
    // The "Save" tool's dialog, also offered when closing with annotations.
    bool saveImageAs();
    bool saveRendered(const QString &name, QString *error) const;
    bool canStorePicture(double magnification, QString *reason) const;
    // Shows text on the status bar for timeout ms, the whole of it as the tool tip; when it does
    // not fit, path within it is shortened in its middle so that what follows stays in view.
    void showStatusMessage(const QString &text, const QString &path, int timeout);
    int statusMessageWidth() const;
    bool hasAnnotations() const;
    void leaveOpenEditors();

    QString fileName;
    DiagramScene *scene = nullptr;
    QGraphicsView *view = nullptr;
    QToolBar *toolsToolBar = nullptr;
    QToolBar *editToolBar = nullptr;
    QLabel *scaleLabel = nullptr;
    QSlider *scaleSlider = nullptr;
    QButtonGroup *editToolsGroup = nullptr;
    QActionGroup *drawToolGroup = nullptr;
    QActionGroup *measureToolGroup = nullptr;
    QToolButton *noteButton = nullptr;
    QToolButton *drawButton = nullptr;
    QToolButton *measureButton = nullptr;
    QLineEdit *magnificationEdit = nullptr;
    QLabel *magnificationLabel = nullptr;
    QUndoStack *undoStack = nullptr;
    ItemStyle drawStyle;
    ItemStyle measureStyle;
    ItemStyle noteStyle;
    QList<MediaFileInfo *> *records;
    int currentIndex;
    QMap<QString, PreviewWindow *> *openEditors;

    // Whether the user changed the shown picture's magnification in this window, which is then
    // written back to its file; showing a picture's own value is no change.
    bool magnificationEdited = false;
    bool showingPicture = false;
    struct KeptMagnification
    {
        double magnification = 0;
        float dotsPerMeter = 0;
        bool edited = false;
    };
    KeptMagnification keptMagnification;
    bool returningToKept = false;
};

#endif // PREVIEWWINDOW_H
