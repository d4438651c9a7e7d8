#ifndef MAGDIALOG_H
#define MAGDIALOG_H

#include <QDialog>
#include <QStringList>

#include <memory>

class QLabel;
class Ui_MagnificationDlg;
struct PictureInfo;

// Calibration: the user types the real size of the feature under the calibration line and sees
// the magnification at which that line measures exactly that size.  OK hands the magnification
// and the state of the "use it for capture" box back through the two pointers.
class MagDialog : public QDialog
{
    Q_OBJECT

public:
    MagDialog(QWidget *parent, PictureInfo *pictureInfo, double measuredLength, float *outMagnification,
              bool *outUseMagnification);
    ~MagDialog() override;

private slots:
    void doChangeValue(const QString &text);
    void OkClicked();

private:
    void initDialog();
    // Every reason the dialog may give for offering no OK, in the order of Reason.
    enum Reason { PixelUnit, NoLength, NoActualDimension, BelowOne };
    static QStringList reasons();
    void reserveRoomForReasons();
    // Why no magnification can be taken from the actual dimension typed; empty when one can,
    // which is then *adjusted.
    QString refusal(const QString &actualText, double *adjusted) const;
    // The adjusted magnification, or "None" and the reason.
    void showAdjusted(double magnification, const QString &refusal);

    std::unique_ptr<Ui_MagnificationDlg> ui;
    PictureInfo *pictureInfo;
    double measuredLength;
    float *outMagnification;
    bool *outUseMagnification;
    QLabel *refusalLabel = nullptr;
};

#endif // MAGDIALOG_H
