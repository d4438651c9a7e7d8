// Lengths in the measuring unit at the picture's calibration, and their text.
#include "itemstyle.h"
#include "pictureinfo.h"

#include <QLocale>
#include <QtTest>

namespace {

// Picture information whose measuring style has the given unit.
struct Measuring
{
    // Points the picture information at this object's own style, so a copy of a Measuring would
    // still point at the original's style; each test builds one in place and never copies it.
    explicit Measuring(int unit)
    {
        style.unit = unit;
        info.measureStyle = &style;
    }

    ItemStyle style;
    PictureInfo info;
};

} // namespace

class TestPictureInfo : public QObject
{
    Q_OBJECT

private slots:
    void lengths_data();
    void lengths();
    void freshInformation();
    void formatLength_data();
    void formatLength();
};

void TestPictureInfo::lengths_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<float>("dotsPerMeter");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<QString>("text");

    // In pixels the length comes back unchanged, 150 in and 150.000 out, with or without a
    // magnification.
    QTest::newRow("pixel, magnified") << 2 << 50.006 << 188999.06f << 150.0 << "150.000 pixel";
    QTest::newRow("pixel, none") << 2 << 0.0 << 3780.0f << 150.0 << "150.000 pixel";
    // No magnification: lengths at a thirtieth of the dots per metre.
    QTest::newRow("none, mm") << 0 << 0.0 << 3780.0f << 113.4 << "1.000 mm";
    // A magnification below 1 counts as none: 3780 dots per metre times 30 is 113.4 pixels per
    // millimetre, and 1000 / 113.4 prints 8.818 mm.
    QTest::newRow("0.999 is none, mm") << 0 << 0.999 << 3780.0f << 1000.0 << "8.818 mm";
    QTest::newRow("none, cm") << 1 << 0.0 << 3780.0f << 1000.0 << "0.882 cm";
    QTest::newRow("none, inch") << 3 << 0.0 << 3780.0f << 1000.0 << "0.347 inch";
    // At magnification 1 the factor 30 is gone: 1000 pixels at 3.78 per millimetre is 264.550 mm,
    // and at 96.012 per inch they are 10.415 inch.
    QTest::newRow("exactly 1, mm") << 0 << 1.0 << 3780.0f << 1000.0 << "264.550 mm";
    QTest::newRow("exactly 1, cm") << 1 << 1.0 << 3780.0f << 1000.0 << "26.455 cm";
    QTest::newRow("exactly 1, inch") << 3 << 1.0 << 3780.0f << 1000.0 << "10.415 inch";
    QTest::newRow("2, mm") << 0 << 2.0 << 7559.055f << 1000.0 << "132.292 mm";
    QTest::newRow("2, cm") << 1 << 2.0 << 7559.055f << 1000.0 << "13.229 cm";
    QTest::newRow("2, inch") << 3 << 2.0 << 7559.055f << 1000.0 << "5.208 inch";
    // At 188999.06 dots per metre a millimetre is 188.999 pixels, so 1000 pixels print as 5.291
    // mm.
    QTest::newRow("50.006, mm") << 0 << 50.006 << 188999.06f << 1000.0 << "5.291 mm";
    QTest::newRow("50.006, cm") << 1 << 50.006 << 188999.06f << 1000.0 << "0.529 cm";
    QTest::newRow("50.006, inch") << 3 << 50.006 << 188999.06f << 1000.0 << "0.208 inch";
    // The inch divisor is rounded to single precision: kept in double it would print ...466.
    QTest::newRow("inch divisor in single precision") << 3 << 1.0 << 3780.0f << 1234567.0 << "12858.465 inch";
}

void TestPictureInfo::lengths()
{
    QFETCH(int, unit);
    QFETCH(double, magnification);
    QFETCH(float, dotsPerMeter);
    QFETCH(double, pixels);
    QFETCH(QString, text);

    Measuring m(unit);
    m.info.magnification = magnification;
    m.info.dotsPerMeter = dotsPerMeter;
    // Formats what lengthInUnit returns, so each row checks the conversion and the three-decimal
    // text together.
    QCOMPARE(m.info.formatLength(m.info.lengthInUnit(pixels)), text);
}

// Before a picture is loaded: magnification 1.000125 in single precision, 3780 dots per metre,
// and so no factor 30.
void TestPictureInfo::freshInformation()
{
    const Measuring m(0);
    QCOMPARE(m.info.magnification, 1.0001250505447388);
    QCOMPARE(m.info.dpi, 96);
    QCOMPARE(m.info.dotsPerMeter, 3780.0f);
    // 3780 pixels at 3.78 per millimetre give 1000 mm, which holds only because the fresh
    // magnification is not below 1.
    QCOMPARE(m.info.formatLength(m.info.lengthInUnit(3780)), QString("1000.000 mm"));
}

void TestPictureInfo::formatLength_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");

    QTest::newRow("mm") << 12.3456 << 0 << "12.346 mm";
    QTest::newRow("cm") << 0.5 << 1 << "0.500 cm";
    QTest::newRow("pixel") << 2.0 << 2 << "2.000 pixel";
    QTest::newRow("inch") << 0.0004 << 3 << "0.000 inch";
    // Seven digits before the point still print with no thousands separator.
    QTest::newRow("no grouping") << 1234567.8912 << 1 << "1234567.891 cm";
}

// The text is the same whatever the user's locale.
void TestPictureInfo::formatLength()
{
    QFETCH(double, value);
    QFETCH(int, unit);
    QFETCH(QString, text);

    const Measuring m(unit);
    QCOMPARE(m.info.formatLength(value), text);

    // German writes a decimal comma and groups thousands with points, and the text must not change
    // under it; the previous default is put back so that later rows and tests run as before.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = m.info.formatLength(value);
    QLocale::setDefault(saved);
    QCOMPARE(german, text);
}

QTEST_MAIN(TestPictureInfo)
#include "tst_pictureinfo.moc"
