// How a picture file carries its magnification: reading the exact dots per metre, what each
// format can hold, writing a magnification back into real files, and saving a new photo.
#include "pictureresolution.h"
#include "testutil.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

#include <unistd.h>

using namespace PictureResolution;

namespace {

// Values that canStore has to reject with the "finite number" message, together with 0.999.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Enough detail that a second JPEG encoding would change pixels.
QImage pattern()
{
    // 96 by 64 pixels with three different channel formulas; the largest x is 95, so 255 - x*2
    // stays non-negative.
    QImage image(96, 64, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 7 + y * 3) % 256, (x * y) % 256, (255 - x * 2) % 256));
    return image;
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A quality of -1 leaves the choice to Qt's default, which savedPicture relies on when it
    // compares its JPEG bytes.
    image.save(&buffer, format, quality);
    return buffer.data();
}

// A picture of the format with its own dots per metre, not the one any test writes.
QByteArray picture(const QByteArray &format)
{
    QImage image = pattern();
    // A density that no row writes, so a write that changed nothing would still be noticed in
    // writeBack.
    image.setDotsPerMeterX(18898);
    image.setDotsPerMeterY(18898);
    return encoded(image, format.constData(), 95);
}

// Qt's JPEG writer puts its JFIF header first: units at 13, X density at 14, Y density at 16.
QByteArray withJfifDensity(QByteArray jpeg, int units, int density)
{
    // If the first segment is not an APP0 JFIF segment the function returns an empty array, and
    // reading() then fails on its isEmpty check.
    if (jpeg.mid(2, 2) != QByteArray("\xFF\xE0", 2) || jpeg.mid(6, 5) != QByteArray("JFIF\0", 5))
        return QByteArray();
    // Byte 13 is the unit: 0 means only an aspect ratio, 1 means dots per inch and 2 means dots
    // per centimetre.
    jpeg[13] = char(units);
    // Both densities are written big-endian, high byte first, so a value of up to 65535 fits in
    // each pair.
    jpeg[14] = jpeg[16] = char(density >> 8);
    jpeg[15] = jpeg[17] = char(density & 0xFF);
    return jpeg;
}

// The same JPEG with an Exif segment where the JFIF header was, as cameras write them.
QByteArray exifInsteadOfJfif(const QByteArray &jpeg)
{
    // A fixed 14-byte TIFF header with no entries; the test uses it only to have a valid Exif
    // segment that carries no resolution.
    const QByteArray tiffHeader("II*\0\x08\0\0\0\0\0\0\0\0\0", 14);
    QByteArray exif = QByteArray("\xFF\xE1\0\x16", 4) + QByteArray("Exif\0\0", 6) + tiffHeader;
    // jpeg.mid(20) skips the 18-byte JFIF segment that starts at offset 2, so the Exif segment
    // replaces it completely.
    return jpeg.left(2) + exif + jpeg.mid(20);
}

// Exif first and the JFIF header after it: readers look at every header before the picture.
QByteArray exifBeforeJfif(const QByteArray &jpeg)
{
    const QByteArray exif = exifInsteadOfJfif(jpeg);
    // exif.mid(2, 24) is just the Exif segment: 4 bytes of marker and length, 6 of identifier and
    // 14 of TIFF header. It goes before the unchanged JFIF segment.
    return jpeg.left(2) + exif.mid(2, 24) + jpeg.mid(2);
}

// What the editor shows for a picture's dots per metre.
QString shown(float dotsPerMeter)
{
    // The threshold is 1: for example 3779 dots per metre gives 0.99986, which shows as "None",
    // and 3780 gives 1.00013, which shows as "1.000".
    const float m = dotsPerMeter / referenceDotsPerMeter();
    return m < 1.0f ? QStringLiteral("None") : QString::number(double(m), 'f', 3);
}

QImage decoded(const QByteArray &bytes)
{
    // Both sides are converted to RGB888 so that pixel comparisons are not affected by the format
    // each decoder picks.
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB888);
}

// Root may write anywhere; a read-only folder is then tried as an ordinary user.
class OrdinaryUser
{
public:
    explicit OrdinaryUser(bool wanted)
    {
        // The effective group has to be changed first, because after the effective user stops
        // being root it can no longer change it.
        if (!wanted || geteuid() != 0 || setegid(65534) != 0)
            return;
        // If changing the user fails, the group goes back to root's so that the process is not
        // left half dropped.
        if (seteuid(65534) != 0) {
            if (setegid(0) != 0)
                qFatal("could not get the root group back");
            return;
        }
        dropped = true;
    }
    ~OrdinaryUser()
    {
        // The user is restored before the group, since setegid needs the root privilege that
        // seteuid(0) brings back.
        if (dropped && (seteuid(0) != 0 || setegid(0) != 0))
            qFatal("could not become root again");
    }

private:
    bool dropped = false;
};

} // namespace

// Tests PictureResolution's free functions on real files in a temporary folder that is made again
// for every test.
class TestPictureResolution : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reading_data();
    void reading();
    void unreadable();
    void canStore_data();
    void canStore();
    void largestIsStorable();
    void writeBack_data();
    void writeBack();
    void jpegWithoutJfif();
    void sameValueWritesNothing();
    void failedWrite_data();
    void failedWrite();
    void newPhoto_data();
    void newPhoto();
    void savedPicture_data();
    void savedPicture();

private:
    QString write(const QString &name, const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> dir;
};

void TestPictureResolution::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

QString TestPictureResolution::write(const QString &name, const QByteArray &bytes)
{
    const QString path = dir->filePath(name);
    // Returns an empty path on failure, so a later read or write fails on the missing file instead
    // of touching another one.
    return writeFileBytes(path, bytes) ? path : QString();
}

void TestPictureResolution::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<float>("dotsPerMeter");
    QTest::addColumn<QString>("magnification");

    // Encoded once with Qt's JFIF header and then patched per row by withJfifDensity, so the rows
    // differ only in their density bytes.
    const QByteArray jpeg = encoded(pattern(), "JPEG", 95);
    auto png = [](int dotsPerMeter) {
        QImage image = pattern();
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return encoded(image, "PNG");
    };
    // What Qt reports when a file carries no usable resolution, because a fresh QImage has the
    // same default; rows without a density expect this value.
    const float fromQImage = float(QImage(8, 8, QImage::Format_RGB32).dotsPerMeterX());

    // JFIF: exact, so 96 dots per inch is the reference itself and reads as 1.000.
    QTest::newRow("JPEG 96 dpi") << withJfifDensity(jpeg, 1, 96) << 3779.5276f << "1.000";
    // 95 / 0.0254 = 3740.1575, a magnification of 0.9896, so it shows as "None".
    QTest::newRow("JPEG 95 dpi") << withJfifDensity(jpeg, 1, 95) << 3740.1575f << "None";
    QTest::newRow("JPEG 48 dpi") << withJfifDensity(jpeg, 1, 48) << 1889.7638f << "None";
    QTest::newRow("JPEG 192 dpi") << withJfifDensity(jpeg, 1, 192) << 7559.0552f << "2.000";
    // Per-centimetre units multiply by 100: 3779500 / 3779.5276 = 999.993.
    QTest::newRow("JPEG 37795 per cm") << withJfifDensity(jpeg, 2, 37795) << 3779500.0f << "999.993";
    // The largest 16-bit density, 65535 per cm, gives 6553500 dots per metre, that is 1733.947.
    // This is where canStore's JPEG limit of 1733.9 comes from.
    QTest::newRow("JPEG 65535 per cm") << withJfifDensity(jpeg, 2, 65535) << 6553500.0f << "1733.947";
    // A unit of 0 is only an aspect ratio, so the read value is Qt's default rather than 1 dot per
    // metre.
    QTest::newRow("JPEG aspect ratio only") << withJfifDensity(jpeg, 0, 1) << fromQImage << shown(fromQImage);
    // The JFIF segment after the Exif one is still found: 240 dpi is 9448.8193 dots per metre,
    // which gives 2.500.
    QTest::newRow("JPEG Exif then JFIF") << exifBeforeJfif(withJfifDensity(jpeg, 1, 240)) << 9448.8193f << "2.500";
    QTest::newRow("JPEG Exif only") << exifInsteadOfJfif(jpeg) << fromQImage << shown(fromQImage);
    // PNG holds dots per metre exactly.
    QTest::newRow("PNG 3780") << png(3780) << 3780.0f << "1.000";
    QTest::newRow("PNG 3779") << png(3779) << 3779.0f << "None";
    // 189000 / 3779.5276 = 50.006 after rounding to three places.
    QTest::newRow("PNG 189000") << png(189000) << 189000.0f << "50.006";
}

void TestPictureResolution::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(float, dotsPerMeter);
    QFETCH(QString, magnification);

    QVERIFY(!bytes.isEmpty());
    // Every row is written under a .jpg name, PNG included, so a correct result shows that
    // readDotsPerMeter goes by content and not by suffix.
    const QString path = write(QStringLiteral("picture.jpg"), bytes);
    QVERIFY(!decoded(bytes).isNull());
    bool ok = false;
    // Returns the exact float value, so JFIF densities keep their fractional dots per metre, for
    // example 3779.5276.
    const float read = readDotsPerMeter(path, &ok);
    QVERIFY(ok);
    QCOMPARE(double(read), double(dotsPerMeter));
    QCOMPARE(shown(read), magnification);
    // Qt's own reader agrees, but cuts the JFIF values down to whole dots per metre.
    QCOMPARE(QImage(path).dotsPerMeterX(), int(dotsPerMeter));
}

void TestPictureResolution::unreadable()
{
    bool ok = true;
    // Each failure returns 0 and sets ok to false, whether the file is missing, is not a picture,
    // or is cut off.
    QCOMPARE(readDotsPerMeter(dir->filePath(QStringLiteral("missing.jpg")), &ok), 0.0f);
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(readDotsPerMeter(write(QStringLiteral("text.png"), "not a picture"), &ok), 0.0f);
    QVERIFY(!ok);
    // A JPEG cut off inside its first header.
    ok = true;
    // Nine bytes end inside the JFIF segment, before its density bytes.
    QCOMPARE(readDotsPerMeter(write(QStringLiteral("cut.jpg"), encoded(pattern(), "JPEG").left(9)), &ok), 0.0f);
    QVERIFY(!ok);
    QCOMPARE(double(referenceDotsPerMeter()), double(3779.5276f));
}

void TestPictureResolution::canStore_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<QString>("reason"); // empty: it can

    // Used for NaN, both infinities and anything below 1, for example 0.999.
    const QString notFinite = QStringLiteral("A magnification must be a finite number of at least 1.");
    auto tooLarge = [](const char *value, const char *format, const char *largest) {
        return QStringLiteral("The magnification %1 is too large: the largest magnification a %2 picture can hold is %3.")
            .arg(QLatin1String(value), QLatin1String(format), QLatin1String(largest));
    };

    QTest::newRow("jpeg 1") << QByteArray("jpeg") << 1.0 << QString();
    // 682.6 × 96 = 65529.6 dpi, which still fits in 16 bits, so per-inch units can hold it.
    QTest::newRow("jpeg 682.6, dots per inch") << QByteArray("jpeg") << 682.6 << QString();
    // 683 × 96 = 65568 dpi does not fit, so the value has to go into per-centimetre units, which
    // reach 1733.9.
    QTest::newRow("jpeg 683, dots per cm") << QByteArray("jpeg") << 683.0 << QString();
    QTest::newRow("jpeg 1000") << QByteArray("jpeg") << 1000.0 << QString();
    QTest::newRow("jpeg 1600") << QByteArray("jpeg") << 1600.0 << QString();
    // 2000 is above 1733.9; the message prints the requested value with %g-style formatting, so
    // 1e10 appears as "1e+10".
    QTest::newRow("jpeg 2000") << QByteArray("jpeg") << 2000.0 << tooLarge("2000", "JPEG", "1733.9");
    QTest::newRow("jpeg 1e10") << QByteArray("jpeg") << 1e10 << tooLarge("1e+10", "JPEG", "1733.9");
    QTest::newRow("jpeg inf") << QByteArray("jpeg") << kInf << notFinite;
    QTest::newRow("jpeg -inf") << QByteArray("jpeg") << -kInf << notFinite;
    QTest::newRow("jpeg nan") << QByteArray("jpeg") << kNaN << notFinite;
    QTest::newRow("jpeg 0.999") << QByteArray("jpeg") << 0.999 << notFinite;
    // The format name is matched without regard to case.
    QTest::newRow("JPG 1000") << QByteArray("JPG") << 1000.0 << QString();
    QTest::newRow("png 500000") << QByteArray("png") << 500000.0 << QString();
    // 568188.3 × 3779.5276 ≈ 2147483647, the largest int, which is also the limit for PNG, BMP and
    // TIFF.
    QTest::newRow("png 1e6") << QByteArray("png") << 1e6 << tooLarge("1e+06", "PNG", "568188.3");
    QTest::newRow("bmp 1e6") << QByteArray("bmp") << 1e6 << tooLarge("1e+06", "BMP", "568188.3");
    QTest::newRow("tiff 1e6") << QByteArray("tiff") << 1e6 << tooLarge("1e+06", "TIFF", "568188.3");
    QTest::newRow("tiff nan") << QByteArray("tiff") << kNaN << notFinite;
    // PPM has no resolution field, so every magnification is refused, even a valid one such as 2.
    QTest::newRow("ppm 2") << QByteArray("ppm") << 2.0 << QStringLiteral("A PPM picture cannot hold a magnification.");
}

void TestPictureResolution::canStore()
{
    QFETCH(QByteArray, format);
    QFETCH(double, magnification);
    QFETCH(QString, reason);

    // The reason is written only on refusal; on success the sentinel must still read "untouched".
    QString given = QStringLiteral("untouched");
    QCOMPARE(PictureResolution::canStore(magnification, format, &given), reason.isEmpty());
    QCOMPARE(given, reason.isEmpty() ? QStringLiteral("untouched") : reason);
}

// The largest magnification that a refusal names can itself be stored, a tenth more cannot.
void TestPictureResolution::largestIsStorable()
{
    // 1e12 is over every limit, so each refusal names that format's largest storable value.
    for (const QByteArray format : {"jpeg", "png", "bmp", "tiff"}) {
        QString reason;
        QVERIFY(!PictureResolution::canStore(1e12, format, &reason));
        // The last word of the message ends with a full stop, for example "1733.9.", which is cut
        // off before parsing.
        const double largest = reason.section(QLatin1Char(' '), -1).chopped(1).toDouble();
        QVERIFY2(largest > 1000, qPrintable(reason));
        QVERIFY2(PictureResolution::canStore(largest, format), format.constData());
        // For example 1733.9 is accepted for JPEG and 1734.0 is refused.
        QVERIFY2(!PictureResolution::canStore(largest + 0.1, format), format.constData());
    }
}

void TestPictureResolution::writeBack_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<float>("dotsPerMeter"); // as read back
    QTest::addColumn<QString>("shownAs");

    // The dots-per-metre column is what readDotsPerMeter returns after the write, with the
    // rounding of the file's own units.
    QTest::newRow("jpeg 1") << QByteArray("jpeg") << 1.0 << 3779.5276f << "1.000";
    QTest::newRow("jpeg 2") << QByteArray("jpeg") << 2.0 << 7559.0552f << "2.000";
    // 50.006 × 96 = 4800.58 dpi, stored as 4801 dpi; 4801 / 0.0254 = 189015.75, which shows as
    // 50.010.
    QTest::newRow("jpeg 50.006") << QByteArray("jpeg") << 50.006 << 189015.75f << "50.010";
    // Stored in dots per inch: 65530 / 0.0254 = 2579921.25.
    QTest::newRow("jpeg 682.6") << QByteArray("jpeg") << 682.6 << 2579921.25f << "682.604";
    // Stored in dots per centimetre: 683 × 37.795 = 25814 per cm, that is 2581400 per metre or
    // 682.995.
    QTest::newRow("jpeg 683") << QByteArray("jpeg") << 683.0 << 2581400.0f << "682.995";
    QTest::newRow("jpeg 1000") << QByteArray("jpeg") << 1000.0 << 3779500.0f << "999.993";
    // 1600 × 37.795276 = 60472.4, stored as 60472 per cm, which reads back as 1599.988.
    QTest::newRow("jpeg 1600") << QByteArray("jpeg") << 1600.0 << 6047200.0f << "1599.988";
    // No magnification is one value in every format: 37 dots per centimetre.
    QTest::newRow("jpeg none") << QByteArray("jpeg") << 0.9 << 3700.0f << "None";
    // PNG stores whole dots per metre: 3779.5276 rounds to 3780.
    QTest::newRow("png 1") << QByteArray("png") << 1.0 << 3780.0f << "1.000";
    QTest::newRow("png 1000") << QByteArray("png") << 1000.0 << 3779528.0f << "1000.000";
    QTest::newRow("png 1600") << QByteArray("png") << 1600.0 << 6047244.0f << "1600.000";
    QTest::newRow("png none") << QByteArray("png") << 0.0 << 3700.0f << "None";
    // BMP truncates where PNG rounds up: 7559.055 becomes 7559, just as the TIFF row below does.
    QTest::newRow("bmp 2") << QByteArray("bmp") << 2.0 << 7559.0f << "2.000";
    QTest::newRow("bmp none") << QByteArray("bmp") << 0.5 << 3700.0f << "None";
    QTest::newRow("tiff 2") << QByteArray("tiff") << 2.0 << 7559.0f << "2.000";
    QTest::newRow("tiff 1000") << QByteArray("tiff") << 1000.0 << 3779528.0f << "1000.000";
    QTest::newRow("tiff none") << QByteArray("tiff") << 0.9 << 3700.0f << "None";
}

void TestPictureResolution::writeBack()
{
    QFETCH(QByteArray, format);
    QFETCH(double, magnification);
    QFETCH(float, dotsPerMeter);
    QFETCH(QString, shownAs);

    // The starting density is a value no row writes, so every row really changes the file.
    const QByteArray before = picture(format);
    const QString path = write(QStringLiteral("photo.") + QString::fromLatin1(format), before);
    QString error = QStringLiteral("untouched");
    // On success the error text is left alone.
    QVERIFY(writeMagnification(path, magnification, &error));
    QCOMPARE(error, QStringLiteral("untouched"));

    const QByteArray after = readFileBytes(path);
    bool ok = false;
    const float read = readDotsPerMeter(path, &ok);
    QVERIFY(ok);
    QCOMPARE(double(read), double(dotsPerMeter));
    QCOMPARE(shown(read), shownAs);
    // Qt's reader sees the same value (JFIF cut down to whole dots per metre), on both axes.
    const QImage image(path);
    QCOMPARE(image.dotsPerMeterX(), int(dotsPerMeter));
    QCOMPARE(image.dotsPerMeterY(), int(dotsPerMeter));
    QCOMPARE(QImageReader(path).format(), format);

    // The pixels stay as they were; a JPEG changes in its density bytes only.
    QCOMPARE(decoded(after), decoded(before));
    // Only bytes 13 to 19, the unit and the two densities, may differ; everything before and after
    // must stay identical.
    if (format == "jpeg") {
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.mid(20), before.mid(20));
        QCOMPARE(after.left(13), before.left(13));
    }
    // The only file in the folder is the photo, so no temporary or backup file is left behind.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

void TestPictureResolution::jpegWithoutJfif()
{
    // A camera-style JPEG with no JFIF segment cannot be patched in place, so this case takes the
    // re-encoding path.
    const QByteArray before = exifInsteadOfJfif(picture("jpeg"));
    const QString path = write(QStringLiteral("camera.jpg"), before);
    QVERIFY(!decoded(before).isNull());

    QVERIFY(writeMagnification(path, 1600.0));
    const QByteArray after = readFileBytes(path);
    // The rewritten file starts with a JFIF header at offset 6, written at per-centimetre density
    // for 1600.
    QCOMPARE(after.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(double(readDotsPerMeter(path)), double(6047200.0f));
    // Encoded again from its pixels at quality 95.
    QCOMPARE(after.mid(20), encoded(decoded(before), "JPEG", 95).mid(20));
}

void TestPictureResolution::sameValueWritesNothing()
{
    // 192 dpi is already a magnification of 2, the value written again below.
    const QString jpeg = write(QStringLiteral("a.jpg"), withJfifDensity(picture("jpeg"), 1, 192));
    const QString png = write(QStringLiteral("b.png"), picture("png"));
    // Sets the PNG to the "none" value of 3700 first, so that writing 0.5 below, which is also
    // none, asks for the same value.
    QVERIFY(writeMagnification(png, 0.0));
    const QByteArray jpegBefore = readFileBytes(jpeg);
    const QByteArray pngBefore = readFileBytes(png);
    const QDateTime jpegTime = QFileInfo(jpeg).lastModified();
    const QDateTime pngTime = QFileInfo(png).lastModified();
    // Gives a rewrite time to show up as a later modification time.
    QTest::qWait(20);

    // Both calls succeed without touching the files: the checksums and modification times below
    // stay as they were.
    QVERIFY(writeMagnification(jpeg, 2.0));
    QVERIFY(writeMagnification(png, 0.5));
    QCOMPARE(QCryptographicHash::hash(readFileBytes(jpeg), QCryptographicHash::Md5),
             QCryptographicHash::hash(jpegBefore, QCryptographicHash::Md5));
    QCOMPARE(QCryptographicHash::hash(readFileBytes(png), QCryptographicHash::Md5),
             QCryptographicHash::hash(pngBefore, QCryptographicHash::Md5));
    QCOMPARE(QFileInfo(jpeg).lastModified(), jpegTime);
    QCOMPARE(QFileInfo(png).lastModified(), pngTime);
}

void TestPictureResolution::failedWrite_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<double>("magnification");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("error"); // the start of it

    const QByteArray jpeg = picture("jpeg");
    // The three read-only rows cover the in-place JPEG patch, the JPEG re-encoding and the PNG
    // path.
    QTest::newRow("read-only folder, JPEG") << jpeg << 2.0 << true << "Could not write ";
    QTest::newRow("read-only folder, no JFIF") << exifInsteadOfJfif(jpeg) << 2.0 << true << "Could not write ";
    QTest::newRow("read-only folder, PNG") << picture("png") << 2.0 << true << "Could not write ";
    // An empty bytes value means no file is created at all.
    QTest::newRow("missing") << QByteArray() << 2.0 << false << "Could not read ";
    QTest::newRow("not a picture") << QByteArray("plain text") << 2.0 << false << "Could not read ";
    // The file is named photo.jpg but holds PPM data, so the refusal goes by the content.
    QTest::newRow("PPM") << picture("ppm") << 2.0 << false << "A PPM picture cannot hold a magnification.";
    QTest::newRow("JPEG 2000") << jpeg << 2000.0 << false << "The magnification 2000 is too large";
    QTest::newRow("PNG inf") << picture("png") << kInf << false << "A magnification must be a finite number";
    QTest::newRow("JPEG nan") << jpeg << kNaN << false << "A magnification must be a finite number";
}

void TestPictureResolution::failedWrite()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, magnification);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, error);

    // A subfolder is used so that only it becomes read-only while the temporary folder stays
    // writable for cleanup.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("photos")));
    const QString folder = dir->filePath(QStringLiteral("photos"));
    const QString path = folder + QStringLiteral("/photo.jpg");
    // ReadOther lets the file still be read after OrdinaryUser drops root, so the failure comes
    // from writing and not from reading.
    if (!bytes.isEmpty()) {
        QVERIFY(writeFileBytes(path, bytes));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    }
    if (readOnlyFolder) {
        // Readable for the ordinary user, writable for nobody.
        QVERIFY(QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
        // Without write permission on the folder, neither a new file nor a renamed one can appear
        // in it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    }

    QString message;
    bool written = true;
    {
        // When the test runs as root, the write is tried as an ordinary user; otherwise the folder
        // permissions alone make it fail.
        OrdinaryUser user(readOnlyFolder);
        written = writeMagnification(path, magnification, &message);
    }
    // Write permission is restored so that QTemporaryDir can remove the folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!written);
    QVERIFY2(message.startsWith(error), qPrintable(message));
    // A failed write has to leave the file's bytes exactly as they were, and leave no extra file,
    // as the next check shows.
    QCOMPARE(readFileBytes(path), bytes);
    QCOMPARE(QDir(folder).entryList(QDir::Files), bytes.isEmpty() ? QStringList() : QStringList{"photo.jpg"});
}

void TestPictureResolution::newPhoto_data()
{
    QTest::addColumn<int>("ownDotsPerMeter"); // what the image itself says
    QTest::addColumn<double>("magnification");
    QTest::addColumn<float>("dotsPerMeter");

    // The image's own resolution follows the screen; the photo does not.
    QTest::newRow("120 dpi screen, none") << 4724 << 0.0 << 1889.7638f;
    QTest::newRow("120 dpi screen, 2.5") << 4724 << 2.5 << 9448.8193f;
    QTest::newRow("96 dpi screen, 1") << 3780 << 1.0 << 3779.5276f;
    QTest::newRow("96 dpi screen, 1000") << 3780 << 1000.0 << 3779500.0f;
    // A magnification that cannot be stored, or NaN, is saved as none instead of being refused.
    QTest::newRow("too large: none") << 3780 << 2000.0 << 1889.7638f;
    QTest::newRow("nan: none") << 3780 << kNaN << 1889.7638f;
}

void TestPictureResolution::newPhoto()
{
    QFETCH(int, ownDotsPerMeter);
    QFETCH(double, magnification);
    QFETCH(float, dotsPerMeter);

    QImage image = pattern();
    image.setDotsPerMeterX(ownDotsPerMeter);
    image.setDotsPerMeterY(ownDotsPerMeter);
    const QString path = dir->filePath(QStringLiteral("new.jpg"));
    // 2.5 is written as 240 dpi, giving 9448.8193.
    QVERIFY(saveJpeg(path, image, magnification, 95));
    QCOMPARE(double(readDotsPerMeter(path)), double(dotsPerMeter));
    // Qt's encoding at that quality, with only the density changed.
    const QByteArray bytes = readFileBytes(path);
    QCOMPARE(bytes.mid(20), encoded(image, "JPEG", 95).mid(20));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"new.jpg"});

    QString error;
    // A missing parent folder makes the save fail with a "Could not write" message.
    QVERIFY(!saveJpeg(dir->filePath(QStringLiteral("none/new.jpg")), image, magnification, 95, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Could not write ")), qPrintable(error));
}

void TestPictureResolution::savedPicture_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<float>("ownDotsPerMeter"); // the picture's, which none keeps
    QTest::addColumn<float>("dotsPerMeter");    // as read back; 0: refused

    // After "Reset Picture Magnification": the same value in every format, read back exactly.
    for (const char *suffix : {"jpg", "bmp", "png", "tif"})
        QTest::addRow("%s reset", suffix) << suffix << 0.9 << noMagnificationDotsPerMeter() << 3700.0f;
    // A photo taken without magnification (48 dpi) keeps its scale as nearly as the format can.
    QTest::newRow("jpg 48 dpi") << "jpg" << 0.0 << 1889.7638f << 1889.7638f;
    // PNG and TIFF store whole dots per metre: 1889.76 rounds to 1890.
    QTest::newRow("png 48 dpi") << "png" << 0.0 << 1889.7638f << 1890.0f;
    QTest::newRow("tif 48 dpi") << "tif" << 0.0 << 1889.7638f << 1890.0f;
    // Just below the reference: the nearest value that still reads back as none.
    QTest::newRow("jpg just below") << "jpg" << 0.0 << 3779.4f << 3740.1575f;
    // BMP truncates 3779.4 to 3779, which is still below the 3779.5276 reference.
    QTest::newRow("bmp just below") << "bmp" << 0.0 << 3779.4f << 3779.0f;
    QTest::newRow("tif just below") << "tif" << 0.0 << 3779.4f << 3740.0f;
    // When nothing is known the value is 0, so the common "none" value of 3700 is written.
    QTest::newRow("jpg nothing known") << "jpg" << 0.0 << 0.0f << 3700.0f;
    // Magnified: the magnification, whatever the dots per metre were.
    QTest::newRow("jpg x2.5") << "jpg" << 2.5 << 0.0f << 9448.8193f;
    // 2.5 × 3779.5276 = 9448.8, which BMP stores as 9449.
    QTest::newRow("bmp x2.5") << "bmp" << 2.5 << 0.0f << 9449.0f;
    QTest::newRow("tif x1000") << "tif" << 1000.0 << 0.0f << 3779528.0f;
    QTest::newRow("JPG x1000") << "JPG" << 1000.0 << 0.0f << 3779500.0f;
    // A value of 0 in this column marks a refusal: no file is written and the error names the
    // limit.
    QTest::newRow("jpg x2000 refused") << "jpg" << 2000.0 << 0.0f << 0.0f;
}

void TestPictureResolution::savedPicture()
{
    QFETCH(QString, suffix);
    QFETCH(double, magnification);
    QFETCH(float, ownDotsPerMeter);
    QFETCH(float, dotsPerMeter);

    QImage image = pattern();
    // The image's own density must not show up in any saved file; only the magnification and
    // ownDotsPerMeter decide.
    image.setDotsPerMeterX(4724);
    image.setDotsPerMeterY(4724);
    const QString name = QStringLiteral("saved.") + suffix;
    const QString path = dir->filePath(name);
    QString error;
    // A quality of -1 gives Qt's default, which is why the JPEG comparison below uses encoded
    // without a quality.
    const bool saved = saveImage(path, image, magnification, ownDotsPerMeter, -1, &error);
    // A refused save has to leave no file in the folder.
    QCOMPARE(saved, dotsPerMeter > 0);
    if (!saved) {
        QVERIFY2(error.startsWith(QStringLiteral("The magnification 2000 is too large")), qPrintable(error));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList());
        return;
    }
    bool ok = false;
    const float read = readDotsPerMeter(path, &ok);
    QVERIFY(ok);
    QCOMPARE(double(read), double(dotsPerMeter));
    // Whether the saved file shows as magnified must match whether the request was at least 1.
    QCOMPARE(magnificationOf(read) >= 1, magnification >= 1);
    QCOMPARE(QImage(path).dotsPerMeterY(), int(dotsPerMeter));
    // The suffix maps to the format Qt reports: "jpg" in any case becomes "jpeg" and "tif" becomes
    // "tiff".
    const QByteArray format = suffix.toLower() == QLatin1String("jpg") ? "jpeg"
                              : suffix == QLatin1String("tif")          ? "tiff"
                                                                        : suffix.toLatin1();
    QCOMPARE(QImageReader(path).format(), format);
    // JPEG pixels are lossy, so only the bytes after the density are compared; the other formats
    // have to decode to the very same image.
    if (format == "jpeg")
        QCOMPARE(readFileBytes(path).mid(20), encoded(image, "JPEG").mid(20));
    else
        QCOMPARE(decoded(readFileBytes(path)), image);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{name});
}

QTEST_MAIN(TestPictureResolution)
#include "tst_pictureresolution.moc"
