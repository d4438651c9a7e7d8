#include "pictureresolution.h"

#include "safefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace PictureResolution {

namespace {

// How a format keeps a resolution.  Qt's JPEG writer puts dots per inch into 16 bits and lets
// larger values wrap, so JPEG densities are set in the encoded header here; its TIFF writer
// keeps whole dots per inch; PNG and BMP hold whole dots per metre.
enum class Kind { Jpeg, Tiff, DotsPerMetre, Unsupported };

// A resolution as a format stores it: a whole number of dots per unit.
struct Density
{
    enum Unit { PerInch = 1, PerCentimetre = 2, PerMetre = 3 }; // the first two as in JFIF
    Unit unit = PerMetre;
    qint64 value = 0;
};

const double kMaxJfifDensity = 65535;
const double kMetresPerInch = 25.4 / 1000;

QString nativeName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

Kind kindOf(const QByteArray &format)
{
    const QByteArray name = format.toLower();
    if (name == "jpeg" || name == "jpg")
        return Kind::Jpeg;
    if (name == "tiff" || name == "tif")
        return Kind::Tiff;
    if (name == "png" || name == "bmp")
        return Kind::DotsPerMetre;
    return Kind::Unsupported;
}

double nearestWhole(double value)
{
    return std::floor(value + 0.5);
}

// The density nearest to the dots per metre that the format can hold; false when none fits.
// Everything is compared as double first, so huge or infinite values cannot overflow.  A whole
// number of dots per centimetre is kept in centimetres where the format has them, which holds
// it exactly; otherwise whole dots per inch (JPEG falls back to centimetres above 16 bits).
bool densityFor(Kind kind, double dotsPerMeter, Density *density)
{
    const double perInch = nearestWhole(dotsPerMeter * kMetresPerInch);
    const double perMetre = nearestWhole(dotsPerMeter);
    const bool wholeCentimetres = std::fmod(perMetre, 100) == 0;
    switch (kind) {
    case Kind::Jpeg: {
        const double perCentimetre = nearestWhole(dotsPerMeter / 100);
        const bool centimetresFit = perCentimetre >= 1 && perCentimetre <= kMaxJfifDensity;
        if (wholeCentimetres && centimetresFit) {
            *density = {Density::PerCentimetre, qint64(perCentimetre)};
            return true;
        }
        if (perInch >= 1 && perInch <= kMaxJfifDensity) {
            *density = {Density::PerInch, qint64(perInch)};
            return true;
        }
        if (centimetresFit) {
            *density = {Density::PerCentimetre, qint64(perCentimetre)};
            return true;
        }
        return false;
    }
    case Kind::Tiff:
        // Qt's TIFF writer keeps a multiple of 100 dots per metre in centimetres, anything else
        // in whole dots per inch; QImage reads either back as dots per metre in an int.
        if (wholeCentimetres && perMetre >= 100 && perMetre <= INT_MAX) {
            *density = {Density::PerCentimetre, qint64(perMetre / 100)};
            return true;
        }
        if (perInch >= 1 && nearestWhole(perInch / kMetresPerInch) <= INT_MAX) {
            *density = {Density::PerInch, qint64(perInch)};
            return true;
        }
        return false;
    case Kind::DotsPerMetre:
        if (perMetre >= 1 && perMetre <= INT_MAX) {
            *density = {Density::PerMetre, qint64(perMetre)};
            return true;
        }
        return false;
    case Kind::Unsupported:
        break;
    }
    return false;
}

// Dots per metre of a density as it is read back: exact for a JPEG (96 dots per inch give the
// reference itself once rounded to float), as QImage gives it for the other formats.
double dotsPerMeterOf(Kind kind, const Density &density)
{
    const double value = double(density.value);
    switch (density.unit) {
    case Density::PerInch:
        if (kind == Kind::Tiff)
            return nearestWhole(value / kMetresPerInch);
        return value * 1000 / 25.4;
    case Density::PerCentimetre:
        return value * 100;
    case Density::PerMetre:
        break;
    }
    return value;
}

double largestDotsPerMeter(Kind kind)
{
    switch (kind) {
    case Kind::Jpeg:
        return (kMaxJfifDensity + 0.5) * 100;
    case Kind::Tiff:
        return (std::floor((INT_MAX + 0.5) * kMetresPerInch) + 0.5) / kMetresPerInch;
    case Kind::DotsPerMetre:
        return INT_MAX + 0.5;
    case Kind::Unsupported:
        break;
    }
    return 0;
}

// A picture without magnification at the given dots per metre: the nearest value the format
// holds that still reads back below the reference, so that its lengths stay nearly as they were.
Density noMagnification(Kind kind, double dotsPerMeter)
{
    const float reference = referenceDotsPerMeter();
    Density density;
    if (!(dotsPerMeter > 0) || !densityFor(kind, std::min(dotsPerMeter, double(reference)), &density))
        densityFor(kind, double(noMagnificationDotsPerMeter()), &density);
    // Compared in float, as readDotsPerMeter() gives it: 96 dots per inch read back as the reference.
    while (density.value > 1 && float(dotsPerMeterOf(kind, density)) >= reference)
        --density.value;
    return density;
}

// Where the units byte of a JPEG's JFIF header is (density X and Y follow it), or -1 when the
// device holds no JPEG or the JPEG has no JFIF header.  Only the headers before the first scan
// are looked at.
qint64 jfifUnitsPosition(QIODevice *device)
{
    if (!device->seek(0) || device->read(2) != QByteArray("\xFF\xD8", 2))
        return -1;
    for (;;) {
        char byte = 0;
        if (!device->getChar(&byte) || uchar(byte) != 0xFF)
            return -1;
        while (uchar(byte) == 0xFF)
            if (!device->getChar(&byte))
                return -1;
        const uchar marker = uchar(byte);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // markers without a length
        if (marker == 0xD9 || marker == 0xDA)
            return -1; // end of picture, start of scan
        const qint64 segment = device->pos();
        const QByteArray lengthBytes = device->read(2);
        if (lengthBytes.size() != 2)
            return -1;
        const int length = (uchar(lengthBytes[0]) << 8) | uchar(lengthBytes[1]);
        if (length < 2)
            return -1;
        // Identifier "JFIF\0", version (2 bytes), units, X and Y density, thumbnail size.
        if (marker == 0xE0 && length >= 16 && device->read(5) == QByteArray("JFIF\0", 5))
            return segment + 2 + 5 + 2;
        if (!device->seek(segment + length))
            return -1;
    }
}

Density jfifDensityAt(const QByteArray &jpeg, qint64 units)
{
    Density density;
    density.unit = Density::Unit(uchar(jpeg[int(units)]));
    density.value = (uchar(jpeg[int(units) + 1]) << 8) | uchar(jpeg[int(units) + 2]);
    return density;
}

void setJfifDensity(QByteArray &jpeg, qint64 units, const Density &density)
{
    const int at = int(units);
    const char high = char(density.value >> 8);
    const char low = char(density.value & 0xFF);
    jpeg[at] = char(density.unit);
    jpeg[at + 1] = high;
    jpeg[at + 2] = low;
    jpeg[at + 3] = high;
    jpeg[at + 4] = low;
}

// The density that stores a picture's state in a format, or false with the reason: its
// magnification, or for none (below 1) its dots per metre.
bool densityForPicture(double magnification, double dotsPerMeter, const QByteArray &format, Density *density,
                       QString *reason)
{
    const Kind kind = kindOf(format);
    if (std::isfinite(magnification) && magnification < 1 && kind != Kind::Unsupported) {
        *density = noMagnification(kind, dotsPerMeter);
        return true;
    }
    if (!canStore(magnification, format, reason))
        return false;
    return densityFor(kind, magnification * double(referenceDotsPerMeter()), density);
}

QByteArray encodeJpeg(const QImage &image, int quality, const Density &density, QString *errorString)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image)) {
        if (errorString)
            *errorString = writer.errorString();
        return QByteArray();
    }
    const qint64 units = jfifUnitsPosition(&buffer);
    if (units < 0) {
        if (errorString)
            *errorString = QCoreApplication::translate("PictureResolution",
                                                       "The JPEG encoder wrote no JFIF header.");
        return QByteArray();
    }
    QByteArray jpeg = buffer.data();
    setJfifDensity(jpeg, units, density);
    return jpeg;
}

bool failed(QString *errorString, const QString &message)
{
    if (errorString)
        *errorString = message;
    return false;
}

bool readFailed(QString *errorString, const QString &fileName, const QString &reason)
{
    return failed(errorString, QCoreApplication::translate("PictureResolution", "Could not read %1: %2")
                                   .arg(nativeName(fileName), reason));
}

bool writeFailed(QString *errorString, const QString &fileName, const QString &reason)
{
    return failed(errorString, QCoreApplication::translate("PictureResolution", "Could not write %1: %2")
                                   .arg(nativeName(fileName), reason));
}

// Written beside the file and moved over it once complete, so that a failure leaves the old file
// as it was.
bool replaceFile(const QString &fileName, const QByteArray &bytes, QString *errorString)
{
    QString reason;
    if (!SafeFile::writeFile(fileName, bytes, &reason))
        return writeFailed(errorString, fileName, reason);
    return true;
}

bool replaceImage(const QString &fileName, const QImage &image, const QByteArray &format, int quality,
                  QString *errorString)
{
    QString reason;
    if (!SafeFile::writeImage(fileName, image, format, quality, &reason))
        return writeFailed(errorString, fileName, reason);
    return true;
}

// A new picture file of the format carrying the picture's state (see saveImage()).
bool savePicture(const QString &fileName, const QByteArray &format, QImage image, double magnification,
                 double dotsPerMeter, int quality, QString *errorString)
{
    const Kind kind = kindOf(format);
    QString reason;
    Density density;
    if (kind == Kind::Unsupported) {
        // Nothing to keep the magnification in; the writer says whether it knows the format.
        const double perMetre = magnification >= 1 ? magnification * double(referenceDotsPerMeter()) : dotsPerMeter;
        density.value = std::isfinite(perMetre) ? qint64(qBound(1.0, nearestWhole(perMetre), double(INT_MAX))) : 1;
    } else if (!densityForPicture(magnification, dotsPerMeter, format, &density, &reason)) {
        return failed(errorString, reason);
    }
    if (kind == Kind::Jpeg) {
        const QByteArray jpeg = encodeJpeg(image, quality, density, &reason);
        if (jpeg.isEmpty())
            return writeFailed(errorString, fileName, reason);
        return replaceFile(fileName, jpeg, errorString);
    }
    // Set in dots per metre so that the writer's own conversion gives exactly this density.
    const int perMetre = int(qint64(dotsPerMeterOf(kind, density)));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    return replaceImage(fileName, image, format, quality, errorString);
}

} // namespace

float referenceDotsPerMeter()
{
    return float(double(float(96) * 1000.0f) / 25.4);
}

bool canStore(double magnification, const QByteArray &format, QString *reason)
{
    const Kind kind = kindOf(format);
    if (kind == Kind::Unsupported) {
        if (reason)
            *reason = QCoreApplication::translate("PictureResolution", "A %1 picture cannot hold a magnification.")
                          .arg(QString::fromLatin1(format.toUpper()));
        return false;
    }
    if (!std::isfinite(magnification) || magnification < 1) {
        if (reason)
            *reason = QCoreApplication::translate("PictureResolution",
                                                  "A magnification must be a finite number of at least 1.");
        return false;
    }
    const double reference = double(referenceDotsPerMeter());
    Density density;
    if (densityFor(kind, magnification * reference, &density))
        return true;
    if (reason) {
        const double largest = std::floor(largestDotsPerMeter(kind) / reference * 10) / 10;
        *reason = QCoreApplication::translate("PictureResolution", "The magnification %1 is too large: "
                                              "the largest magnification a %2 picture can hold is %3.")
                      .arg(QString::number(magnification), QString::fromLatin1(format.toUpper()),
                           QString::number(largest, 'f', 1));
    }
    return false;
}

float noMagnificationDotsPerMeter()
{
    return 3700.0f;
}

double magnificationOf(float dotsPerMeter)
{
    const float m = dotsPerMeter / referenceDotsPerMeter();
    return m < 1 ? 0.0 : double(m);
}

namespace {

// The exact dots per metre of a JPEG's JFIF header; false when the file has no such density
// (no JFIF header, or an aspect ratio only).
bool jfifDotsPerMeter(QIODevice *file, float *dotsPerMeter)
{
    const qint64 units = jfifUnitsPosition(file);
    if (units < 0 || !file->seek(units))
        return false;
    const QByteArray header = file->read(3);
    if (header.size() != 3 || (header[0] != Density::PerInch && header[0] != Density::PerCentimetre))
        return false;
    *dotsPerMeter = float(dotsPerMeterOf(Kind::Jpeg, jfifDensityAt(header, 0)));
    return true;
}

} // namespace

float readDotsPerMeter(const QString &fileName, bool *ok)
{
    if (ok)
        *ok = false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    float dotsPerMeter = 0;
    if (jfifDotsPerMeter(&file, &dotsPerMeter)) {
        if (ok)
            *ok = true;
        return dotsPerMeter;
    }
    // No density of its own: as QImage sees it.
    if (!file.seek(0))
        return 0;
    QImageReader reader(&file);
    QImage image;
    if (!reader.read(&image))
        return 0;
    if (ok)
        *ok = true;
    return float(image.dotsPerMeterX());
}

float dotsPerMeterOf(const QString &fileName, const QImage &picture)
{
    QFile file(fileName);
    float dotsPerMeter = 0;
    if (file.open(QIODevice::ReadOnly) && jfifDotsPerMeter(&file, &dotsPerMeter))
        return dotsPerMeter;
    return float(picture.dotsPerMeterX());
}

bool writeMagnification(const QString &fileName, double magnification, QString *errorString)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return readFailed(errorString, fileName, file.errorString());
    const QByteArray bytes = file.readAll();
    file.close();

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QString reason;
    Density density;

    // A JFIF header: only its density changes, the compressed picture stays as it is.
    const qint64 units = jfifUnitsPosition(&buffer);
    const double none = double(noMagnificationDotsPerMeter());
    if (units >= 0) {
        if (!densityForPicture(magnification, none, "jpeg", &density, &reason))
            return failed(errorString, reason);
        QByteArray changed = bytes;
        setJfifDensity(changed, units, density);
        return changed == bytes || replaceFile(fileName, changed, errorString);
    }

    buffer.seek(0);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    QImage image;
    if (!reader.read(&image))
        return readFailed(errorString, fileName, reader.errorString());
    if (!densityForPicture(magnification, none, format, &density, &reason))
        return failed(errorString, reason);

    const Kind kind = kindOf(format);
    const int dotsPerMeter = int(qint64(dotsPerMeterOf(kind, density)));
    if (kind != Kind::Jpeg && image.dotsPerMeterX() == dotsPerMeter && image.dotsPerMeterY() == dotsPerMeter)
        return true;
    // A JPEG without a JFIF header gets one by being encoded again.
    return savePicture(fileName, format, std::move(image), magnification, none, kind == Kind::Jpeg ? 95 : -1,
                       errorString);
}

bool saveImage(const QString &fileName, QImage image, double magnification, float dotsPerMeter, int quality,
               QString *errorString)
{
    return savePicture(fileName, QFileInfo(fileName).suffix().toLower().toLatin1(), std::move(image), magnification,
                       double(dotsPerMeter), quality, errorString);
}

bool saveJpeg(const QString &fileName, const QImage &image, double magnification, int quality,
              QString *errorString)
{
    // A photo is never lost over its magnification: one a JPEG cannot hold is left out.
    const double taken = canStore(magnification, "jpeg") ? magnification : 0;
    return savePicture(fileName, "jpeg", image, taken, 0.5 * double(referenceDotsPerMeter()), quality,
                       errorString);
}

} // namespace PictureResolution
