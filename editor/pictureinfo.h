#ifndef PICTUREINFO_H
#define PICTUREINFO_H

#include <QString>

struct ItemStyle;

// Names of the length units, indexed by the unit number: mm, cm, pixel, inch.
extern const char *const unitNames[4];

// The calibration of the picture shown in an editor: its magnification and the dots per metre
// that pixel lengths are converted with.  The drawing scene owns it; the measuring items read
// it, together with the measuring style's unit, every time they label themselves.
struct PictureInfo
{
    enum Unit { Millimetre = 0, Centimetre = 1, Pixel = 2, Inch = 3 };

    // The unit number of the measuring style; millimetres without one.
    int unit() const;
    // The dots per metre that lengths are converted with: thirty times dotsPerMeter for a
    // picture without magnification.
    float lengthDotsPerMeter() const;
    // The unit of the measuring style as a name; an unknown unit number gives an empty text.
    QString unitName() const;
    // A length in the measuring style's unit with three decimals, a space and the unit's name.
    QString formatLength(double value) const;
    // A pixel length converted into the measuring style's unit.
    double lengthInUnit(double pixels) const;

    double magnification = double(1.000125f); // below 1: no magnification
    int dpi = 96;
    float dotsPerMeter = 3780.0f;
    int width = 0;
    int height = 0;
    ItemStyle *measureStyle = nullptr;
};

#endif // PICTUREINFO_H
