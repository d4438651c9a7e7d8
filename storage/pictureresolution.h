#ifndef PICTURERESOLUTION_H
#define PICTURERESOLUTION_H

#include <QByteArray>
#include <QString>

class QImage;

// A photo carries the magnification it was taken at in its horizontal resolution field:
// dots per metre = magnification x referenceDotsPerMeter(); a quotient below 1 means none.
// These functions read that field exactly, say what a file format can hold, and write it
// without touching more of the file than the format needs.
namespace PictureResolution {

// 96 dots per inch as dots per metre (3779.5276), the same on every screen.
float referenceDotsPerMeter();

// "No magnification" as one value that every format holds exactly: 37 dots per centimetre
// (3700 dots per metre), so that a picture without magnification keeps its lengths whatever
// format it is saved in.
float noMagnificationDotsPerMeter();

// The magnification that a picture's dots per metre carry; 0 (none) below 1.
double magnificationOf(float dotsPerMeter);

// Whether a picture of the given format ("jpeg", "png", "bmp", "tiff"; as QImageReader names
// them) can hold the magnification; refuses anything not finite or below 1.  *reason gets a
// text for the user when it cannot.
bool canStore(double magnification, const QByteArray &format, QString *reason = nullptr);

// The horizontal dots per metre of a picture file: exact from a JPEG's JFIF header, otherwise
// as QImage reads it.  0, and *ok false, when the file cannot be read.
float readDotsPerMeter(const QString &fileName, bool *ok = nullptr);

// The same for a file already decoded into picture, which is not read again: exact from a JFIF
// header, otherwise the decoded picture's own.
float dotsPerMeterOf(const QString &fileName, const QImage &picture);

// Stores the magnification in an existing picture file (below 1: no magnification, written as
// noMagnificationDotsPerMeter()).  A JPEG with a JFIF header gets only its density rewritten;
// other pictures are saved again with the same pixels.  The file is replaced only once the new
// one is complete.  False with *errorString on failure.
bool writeMagnification(const QString &fileName, double magnification, QString *errorString = nullptr);

// Saves an image as a new picture file in the format its name's suffix chooses, carrying the
// picture's state: a magnification of at least 1 as that magnification (false with the reason
// when the format cannot hold it), none as the picture's own dots per metre, stored as the
// nearest value the format holds that still reads back as none.  Formats that keep no
// magnification are written as they are.  The file is replaced only once the new one is
// complete.
bool saveImage(const QString &fileName, QImage image, double magnification, float dotsPerMeter, int quality,
               QString *errorString = nullptr);

// Saves an image as a new JPEG photo carrying the magnification; one below 1, or one a JPEG
// cannot hold, is saved as half the reference (no magnification).
bool saveJpeg(const QString &fileName, const QImage &image, double magnification, int quality,
              QString *errorString = nullptr);

} // namespace PictureResolution

#endif // PICTURERESOLUTION_H
