#ifndef MAGDIALOG_H
#define MAGDIALOG_H

#include <QDialog>

#include <memory>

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

    std::unique_ptr<Ui_MagnificationDlg> ui;
    PictureInfo *pictureInfo;
    double measuredLength;
    float *outMagnification;
    bool *outUseMagnification;
};

#endif // MAGDIALOG_H
