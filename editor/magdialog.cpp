#include "magdialog.h"

#include "pictureinfo.h"
#include "pictureresolution.h"
#include "ui_magdialog.h"

#include <QDoubleValidator>

#include <cmath>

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
    // A length in pixels says nothing about the magnification.
    if (pictureInfo->unit() != PictureInfo::Pixel && actual > 0) {
        // The line's length at magnification 1, from the scale it was measured at.
        c = measuredLength * double(pictureInfo->lengthDotsPerMeter())
            / double(PictureResolution::referenceDotsPerMeter()) / actual;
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
