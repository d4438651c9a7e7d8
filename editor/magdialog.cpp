#include "magdialog.h"

#include "pictureinfo.h"
#include "pictureresolution.h"
#include "ui_magdialog.h"

#include <QDoubleValidator>
#include <QLabel>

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
    ui->AdjustEdit->setValidator(new QDoubleValidator(0.1, 3000, 2, this));
    // Above OK, why there is nothing for it to take, across the dialog's width.
    refusalLabel = new QLabel(this);
    refusalLabel->setObjectName(QStringLiteral("refusalLabel"));
    refusalLabel->setWordWrap(true);
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(ui->useMag) + 1, refusalLabel);
    reserveRoomForReasons();
    const double m = pictureInfo->magnification;
    if (m >= 1)
        showAdjusted(m, QString());
    else
        doChangeValue(ui->AdjustEdit->text());
    connect(ui->AdjustEdit, &QLineEdit::textChanged, this, &MagDialog::doChangeValue);
    connect(ui->okButton, &QPushButton::clicked, this, &MagDialog::OkClicked);
}

void MagDialog::doChangeValue(const QString &text)
{
    double adjusted = 0;
    const QString why = refusal(text, &adjusted);
    showAdjusted(adjusted, why);
}

QStringList MagDialog::reasons()
{
    return {tr("The pixel unit has no length: choose mm, cm or inch."), tr("The calibration line has no length."),
            tr("The actual dimension must be a number above 0."), tr("The adjusted magnification is below 1.")};
}

void MagDialog::reserveRoomForReasons()
{
    // The label's width as the dialog opens; a wider dialog only needs fewer lines.
    layout()->activate();
    const int width = refusalLabel->width();
    int tallest = 0;
    for (const QString &reason : reasons()) {
        refusalLabel->setText(reason);
        tallest = qMax(tallest, refusalLabel->heightForWidth(width));
    }
    refusalLabel->clear();
    // Room for the longest reason in this language: none is cut off, and the dialog keeps its
    // size while the reason changes with the typing.  The dialog grows to hold it.
    refusalLabel->setMinimumHeight(tallest);
}

QString MagDialog::refusal(const QString &actualText, double *adjusted) const
{
    if (pictureInfo->unit() == PictureInfo::Pixel)
        return reasons().at(PixelUnit);
    if (!std::isfinite(measuredLength) || !(measuredLength > 0))
        return reasons().at(NoLength);
    bool ok = false;
    const double actual = actualText.toDouble(&ok);
    if (!ok || !std::isfinite(actual) || !(actual > 0))
        return reasons().at(NoActualDimension);
    // The line's length at magnification 1, from the scale it was measured at.
    const double c = measuredLength * double(pictureInfo->lengthDotsPerMeter())
        / double(PictureResolution::referenceDotsPerMeter()) / actual;
    if (!std::isfinite(c) || c < 1)
        return reasons().at(BelowOne);
    *adjusted = c;
    return QString();
}

void MagDialog::showAdjusted(double magnification, const QString &refusal)
{
    ui->MagEdit->setText(refusal.isEmpty() ? QString::number(magnification, 'f', 2) : tr("None"));
    refusalLabel->setText(refusal);
    // OK is offered only while there is a magnification for it to take.
    ui->okButton->setEnabled(refusal.isEmpty());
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
