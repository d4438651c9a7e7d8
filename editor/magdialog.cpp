#include "magdialog.h"

#include "itemstyle.h"
#include "pictureinfo.h"
#include "pictureresolution.h"
#include "ui_magdialog.h"

#include <QDoubleValidator>

#include <cmath>

namespace {
const int PixelUnit = 2;
}

MagDialog::MagDialog(QWidget *parent, PictureInfo *pictureInfo, double measuredLength, float *outMagnification,
                     bool *outUseMagnification)
    : QDialog(parent)
    , ui(std::make_unique<Ui_MagnificationDlg>())
    , pictureInfo(pictureInfo)
    , measuredLength(measuredLength)
    , outMagnification(outMagnification)
    , outUseMagnification(outUseMagnification)
{
    ui->setupUi(this);
    initDialog();
}

MagDialog::~MagDialog() = default;

void MagDialog::initDialog()
{
    ui->UnitLabel->setText(tr("Unit:") + QLatin1Char('(') + pictureInfo->unitName() + QLatin1Char(')'));
    const double m = pictureInfo->magnification;
    ui->MagEdit->setText(m < 1 ? tr("None") : QString::number(m, 'f', 2));
    ui->AdjustEdit->setValidator(new QDoubleValidator(0.1, 3000, 2, this));
    connect(ui->AdjustEdit, &QLineEdit::textChanged, this, &MagDialog::doChangeValue);
    connect(ui->okButton, &QPushButton::clicked, this, &MagDialog::OkClicked);
}

void MagDialog::doChangeValue(const QString &text)
{
    const double actual = text.toDouble();
    double c = 0;
    const int unit = pictureInfo->measureStyle ? pictureInfo->measureStyle->unit : 0;
    // A length in pixels says nothing about the magnification.
    if (unit != PixelUnit && actual > 0) {
        // The line's length at magnification 1, from the scale it was measured at: lengths are
        // converted with the picture's dots per metre, thirty times that without magnification.
        float f = pictureInfo->dotsPerMeter;
        if (pictureInfo->magnification < 1.0)
            f *= 30.0f;
        c = measuredLength * double(f) / double(PictureResolution::referenceDotsPerMeter()) / actual;
    }
    ui->MagEdit->setText(std::isfinite(c) && c >= 1 ? QString::number(c, 'f', 2) : tr("None"));
}

void MagDialog::OkClicked()
{
    const float value = ui->MagEdit->text().toFloat();
    // Only a real magnification is handed on; "None" keeps the dialog open and changes nothing.
    if (!std::isfinite(value) || value < 1)
        return;
    *outMagnification = value;
    *outUseMagnification = ui->useMag->isChecked();
    accept();
}
