// The tool bar's magnification field in the real main window: committing typed values on leaving
// the field or on Return (and refusing those a photo cannot hold), the information boxes of a
// click on "None", and changes announced by the settings.
#include "globelsettings.h"
#include "pictureresolution.h"
#include "simcamera.h"
#include "startup.h"
#include "tst_capturewindow.h"
#include "videodevicelist.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kFirstBox = QStringLiteral("To do measurement, please execute\ncalibration firstly, or confirm\n"
                                         "that the current display magnification is suitable\nfor pictures to be taken!");
const QString kSecondBox = QStringLiteral("No history magnification detected,\nplease execute calibration firstly!");

} // namespace

class TestMagnificationField : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void startsWithNone();
    void commit_data();
    void commit();
    void returnShowsWhatTheNextPhotoGets_data();
    void returnShowsWhatTheNextPhotoGets();
    void clickOnField_data();
    void clickOnField();
    void announcedChangeIsShown();

private:
    // Gives the field the focus, as a click or a tab would.
    bool focusField();
    void leaveField();

    QTemporaryDir sysfs;
    std::unique_ptr<CaptureWindow> win;
    MagLineEdit *field = nullptr;
};

void TestMagnificationField::initTestCase()
{
    initResources();
    VideoDeviceList::setSysfsRoot(sysfs.path());
    SimCameraEnv::disable();
    GlobelSettings::instance()->systemMagnification = 3.2f;
    win = std::make_unique<CaptureWindow>();
    field = win->magEdit();
    QVERIFY(field);
    QApplication::setActiveWindow(win->w.get());
    QVERIFY(QTest::qWaitForWindowActive(win->w.get(), hangTimeoutMs));
}

void TestMagnificationField::init()
{
    GlobelSettings::instance()->systemMagnification = 0.0f;
    // Leave the field without its focus, so that nothing is committed by the set-up.
    field->clearFocus();
}

void TestMagnificationField::cleanupTestCase()
{
    win.reset();
}

bool TestMagnificationField::focusField()
{
    // A message box may have taken the activation with it.
    QApplication::setActiveWindow(win->w.get());
    field->setFocus(Qt::OtherFocusReason);
    return field->hasFocus();
}

void TestMagnificationField::leaveField()
{
    field->clearFocus();
}

void TestMagnificationField::startsWithNone()
{
    // Whatever is stored, the field starts with "None" (3.2 was stored when it was built).
    QCOMPARE(field->text(), QStringLiteral("None"));
    QCOMPARE(field->width(), 88);
}

void TestMagnificationField::commit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("stored");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<QString>("warning"); // the text of the box that refuses the value

    const QString notFinite = QStringLiteral("A magnification must be a finite number of at least 1.");
    auto tooLarge = [](const char *value) {
        return QStringLiteral("The magnification %1 is too large: the largest magnification a JPEG picture "
                              "can hold is 1733.9.").arg(QLatin1String(value));
    };

    QTest::newRow("2") << "2" << "2.000" << 2.0f << true << QString();
    QTest::newRow("exactly 1") << "1" << "1.000" << 1.0f << true << QString();
    QTest::newRow("12.5") << "12.5" << "12.500" << 12.5f << true << QString();
    QTest::newRow("1000") << "1000" << "1000.000" << 1000.0f << true << QString();
    QTest::newRow("1600") << "1600" << "1600.000" << 1600.0f << true << QString();
    QTest::newRow("0.5") << "0.5" << "None" << 4.0f << false << QString();
    QTest::newRow("abc") << "abc" << "None" << 4.0f << false << QString();
    QTest::newRow("1,5") << "1,5" << "None" << 4.0f << false << QString();
    QTest::newRow("empty stays empty") << "" << "" << 4.0f << false << QString();
    // Numbers that a JPEG photo cannot hold, or that are no finite number at all.
    QTest::newRow("2000") << "2000" << "None" << 4.0f << false << tooLarge("2000");
    QTest::newRow("1e10") << "1e10" << "None" << 4.0f << false << tooLarge("1e+10");
    QTest::newRow("inf") << "inf" << "None" << 4.0f << false << notFinite;
    QTest::newRow("nan") << "nan" << "None" << 4.0f << false << notFinite;
}

void TestMagnificationField::commit()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(float, stored);
    QFETCH(bool, announced);
    QFETCH(QString, warning);

    GlobelSettings::instance()->systemMagnification = 4.0f;
    QSignalSpy changed(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)));
    QVERIFY(focusField());
    field->clear();
    QTest::keyClicks(field, typed);
    QCOMPARE(changed.count(), 0); // nothing until the field is left
    BoxWatcher watcher;
    ModalCloser closer;
    leaveField();

    QCOMPARE(field->text(), shown);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, stored);
    QCOMPARE(changed.count(), announced ? 1 : 0);
    if (announced)
        QCOMPARE(changed.first().first().toFloat(), stored);
    QCOMPARE(closer.texts(), warning.isEmpty() ? QStringList() : QStringList{warning});
    if (!warning.isEmpty()) {
        QCOMPARE(watcher.boxes.size(), 1);
        QCOMPARE(watcher.boxes.first().title, QStringLiteral("Magnification"));
        QCOMPARE(watcher.boxes.first().icon, QMessageBox::Warning);
    }
}

void TestMagnificationField::returnShowsWhatTheNextPhotoGets_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("boxes"); // refusing a value says why in a box
    QTest::newRow("2.5") << "2.5" << "2.500" << 0;
    QTest::newRow("2000, more than a JPEG holds") << "2000" << "None" << 1;
    QTest::newRow("0.5") << "0.5" << "None" << 0;
}

// Return commits as leaving the field does; the field then shows what the next photo gets.
void TestMagnificationField::returnShowsWhatTheNextPhotoGets()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, boxes);

    const auto folders = useFreshFolders();
    QImage frame(320, 240, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    win->frameLabel()->setPixmap(QPixmap::fromImage(frame));
    GlobelSettings::instance()->systemMagnification = 4.0f;
    ModalCloser closer;
    // Left while the closer still answers what leaving may ask, also when a check fails.
    const auto leave = qScopeGuard([this] { leaveField(); });
    QVERIFY(focusField());
    field->clear();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(closer.closed(), boxes);
    QCOMPARE(field->text(), shown);

    win->capturePhoto();
    const QStringList photos = QDir(GlobelSettings::instance()->photoDir).entryList(QDir::Files);
    QCOMPARE(photos.size(), 1);
    const float dotsPerMeter =
        PictureResolution::readDotsPerMeter(GlobelSettings::instance()->photoDir + QLatin1Char('/') + photos.first());
    const double magnification = PictureResolution::magnificationOf(dotsPerMeter);
    QCOMPARE(magnification < 1 ? QStringLiteral("None") : QString::number(magnification, 'f', 3), shown);
    win->frameLabel()->clear();
}

void TestMagnificationField::clickOnField_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<float>("stored");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("after");

    QTest::newRow("None, 3.2 stored") << "None" << 3.2f << QStringList{kFirstBox} << "3.200";
    QTest::newRow("None, nothing stored") << "None" << 0.0f << QStringList{kFirstBox, kSecondBox} << "";
    QTest::newRow("None, 0.99 stored") << "None" << 0.99f << QStringList{kFirstBox, kSecondBox} << "";
    QTest::newRow("a number") << "2.000" << 3.2f << QStringList() << "2.000";
    QTest::newRow("empty") << "" << 3.2f << QStringList() << "";
}

void TestMagnificationField::clickOnField()
{
    QFETCH(QString, before);
    QFETCH(float, stored);
    QFETCH(QStringList, boxes);
    QFETCH(QString, after);

    field->setText(before);
    GlobelSettings::instance()->systemMagnification = stored;
    QSignalSpy changed(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)));
    BoxWatcher watcher;
    ModalCloser closer;
    QTest::mouseClick(field, Qt::LeftButton);

    QCOMPARE(closer.texts(), boxes);
    QCOMPARE(watcher.boxes.size(), boxes.size());
    for (const BoxWatcher::Box &box : qAsConst(watcher.boxes)) {
        QCOMPARE(box.title, QStringLiteral("Magnification"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QVERIFY(box.topLevel);
    }
    QCOMPARE(field->text(), after);

    // Leaving the field afterwards commits what it shows: the offered value is stored again,
    // an empty field stays empty and stores nothing.
    QVERIFY(focusField());
    leaveField();
    QCOMPARE(field->text(), after);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, after.isEmpty() ? stored : after.toFloat());
    if (after.isEmpty())
        QCOMPARE(changed.count(), 0);
}

void TestMagnificationField::announcedChangeIsShown()
{
    GlobelSettings *s = GlobelSettings::instance();
    field->setText(QStringLiteral("None"));
    // The stored value is shown, whatever the signal carries.
    s->systemMagnification = 4.25f;
    emit s->MagnificationChanged(1.0f);
    QCOMPARE(field->text(), QStringLiteral("4.250"));
    s->systemMagnification = 0.5f;
    emit s->MagnificationChanged(7.0f);
    QCOMPARE(field->text(), QStringLiteral("None"));
}

QTEST_MAIN(TestMagnificationField)
#include "tst_magnificationfield.moc"
