#include "pictureinfo.h"

#include "itemstyle.h"

const char *const unitNames[4] = {"mm", "cm", "pixel", "inch"};

int PictureInfo::unit() const
{
    return measureStyle ? measureStyle->unit : Millimetre;
}

float PictureInfo::lengthDotsPerMeter() const
{
    // Single precision on purpose: the factor is the picture's stored dots per metre, and a
    // picture without magnification is measured at a thirtieth of it.
    float f = dotsPerMeter;
    if (magnification < 1.0)
        f *= 30.0f;
    return f;
}

QString PictureInfo::unitName() const
{
    const int unit = this->unit();
    return unit >= 0 && unit < 4 ? QString::fromLatin1(unitNames[unit]) : QString();
}

QString PictureInfo::formatLength(double value) const
{
    return QString::number(value, 'f', 3) + QLatin1Char(' ') + unitName();
}

double PictureInfo::lengthInUnit(double pixels) const
{
    const int unit = this->unit();
    if (unit == Pixel)
        return pixels;
    const float f = lengthDotsPerMeter();
    switch (unit) {
    case Millimetre:
        return pixels * 1000.0 / double(f);
    case Centimetre:
        return 100.0 * pixels / double(f);
    case Inch: {
        const float perInch = float(double(f) * 25.4 / 1000.0);
        return pixels / double(perInch);
    }
    default:
        return pixels;
    }
}
