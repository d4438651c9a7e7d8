/*
 * Tests the main window's language handling: which translation files beside the program make
 * Language entries visible and checked, how the stored language is corrected, what a switch
 * retranslates, and whether the shipped .qm and .ts files load and stay consistent. Each test
 * first places the wanted .qm files with placeTranslations, then builds a LanguageWindow, because
 * the menu is set up from the files present at that moment. The settings singleton is shared by
 * every window and test, so init resets it before each one. readSource and placeholders serve only
 * the check of the translation sources.
 */
#include "globelsettings.h"
#include "photoview.h"
#include "simcamera.h"
#include "startup.h"
#include "tst_capturewindow.h"
#include "videodevicelist.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegion>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {

const QString kFixtures = QStringLiteral(VISTREL_FIXTURE_TRANSLATIONS);
const QString kShipped = QStringLiteral(VISTREL_SHIPPED_TRANSLATIONS);
const QString kSources = QStringLiteral(VISTREL_TRANSLATION_SOURCES);

// The Language menu's entries in menu order, by their English texts.
const QStringList kEntries{"English", "Deutsch", "French", "Spanish", "Russian", "Italian",
                           "Portugese", "Dutch", "Polski", "Japanese", "Korean", "Chinese"};

// Puts exactly these translation files (locale names, taken from the folder given) beside the
// program, where the window looks for them.
void placeTranslations(const QStringList &locales, const QString &from = kFixtures)
{
    // Files left by an earlier test are removed first, so the window sees only the listed locales;
    // an empty list leaves no translation at all.
    QDir here(QCoreApplication::applicationDirPath());
    for (const QString &old : here.entryList({QStringLiteral("*.qm")}, QDir::Files))
        QVERIFY(here.remove(old));
    // QFile::copy does not overwrite an existing file, which is another reason the folder is
    // emptied first; a failed copy names its locale.
    for (const QString &locale : locales)
        QVERIFY2(QFile::copy(from + "/" + locale + ".qm", here.filePath(locale + ".qm")), qPrintable(locale));
}

// The main window as start-up makes it: built, its language menu set up with the application's
// translator, then shown.
struct LanguageWindow
{
    // The window is given only the raw pointer; this object owns the translator.
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<MainWindow, BoundedDelete> w;

    // The default is an empty translator; a test of start-up passes one that loadTranslation has
    // already filled.
    explicit LanguageWindow(std::unique_ptr<QTranslator> appTranslator = std::make_unique<QTranslator>())
        : translator(std::move(appTranslator))
        , w(new MainWindow)
    {
        // The language menu is set up before the window is shown, so the first paint already has
        // the chosen texts.
        w->initLanguage(false, translator.get());
        w->show();
    }
    ~LanguageWindow()
    {
        // The translator goes after the window, and with it out of the application.
        w.reset();
    }

    // Looked up by objectName anywhere under the window; the result is null when nothing has that
    // name.
    QMenu *menu(const char *name) const { return w->findChild<QMenu *>(QLatin1String(name)); }
    QAction *action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    // Matches the current visible text exactly, so which text finds an entry depends on the
    // language in effect; returns null when no entry matches.
    QAction *entry(const QString &text) const
    {
        for (QAction *a : menu("menuLanguage")->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // Takes a const QAction getter such as isVisible, isEnabled or isChecked and keeps, in menu
    // order, the texts of entries for which it is true; with only en_US and de_DE placed,
    // isVisible gives {"English", "Deutsch"}.
    QStringList entries(bool (QAction::*state)() const) const
    {
        QStringList out;
        for (QAction *a : menu("menuLanguage")->actions())
            if ((a->*state)())
                out << a->text();
        return out;
    }
    // Titles of the menu bar's top-level menus in order; several tests read only the first to see
    // whether "File" was translated.
    QStringList menuTitles() const
    {
        QStringList out;
        for (QAction *a : w->menuBar()->actions())
            out << a->text();
        return out;
    }
    MagLineEdit *magEdit() const { return w->findChild<MagLineEdit *>(); }
    // The label carries no name here, so it is found as the tool bar label whose buddy is the
    // magnification field.
    QLabel *magnificationLabel() const
    {
        for (QLabel *label : w->findChild<QToolBar *>(QStringLiteral("mainToolBar"))->findChildren<QLabel *>())
            if (label->buddy() == magEdit())
                return label;
        return nullptr;
    }
    // The context-menu texts of a gallery, in the order the gallery made them.
    QStringList galleryMenu(const char *name) const
    {
        QStringList out;
        // findChildren is recursive, so every QAction under the named gallery is gathered.
        for (QAction *a : w->findChild<PhotoView *>(QLatin1String(name))->findChildren<QAction *>())
            out << a->text();
        return out;
    }
    // As a user picks it: the Language menu reports the entry.
    void choose(const QString &text) const
    {
        QAction *a = entry(text);
        QVERIFY2(a, qPrintable(text));
        // trigger() emits the action's signals as a click would, without the menu having to be
        // open.
        a->trigger();
    }
};

// Expected gallery context menus, compared whole and in order.
const QStringList kGalleryEnglish{"Open", "Save as", "Copy", "Delete", "Delete All", "Save All"};
const QStringList kGalleryGerman{"Öffnen", "Speichern unter", "Kopieren", "Löschen", "Alle löschen", "Alle speichern"};

// One message of a translation source file.
struct SourceMessage
{
    QString context;
    QString source;
    QStringList translations;
    // True only when the translation element has no type attribute, so unfinished and obsolete
    // translations stay false.
    bool finished = false;
};

// Reads the messages of a .ts file and its target language.
QList<SourceMessage> readSource(const QString &path, QString *language)
{
    QList<SourceMessage> messages;
    QFile file(path);
    // An unreadable file yields an empty list and leaves *language untouched; the caller's
    // emptiness check turns that into a failure.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    SourceMessage message;
    // A streaming walk: each context name is remembered, each message start resets the current
    // message, and its end tag appends it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                *language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                // A context's name comes before its messages, so every following message takes
                // this context.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = SourceMessage();
                message.context = context;
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                message.finished = type.isEmpty();
                // Plural forms come as numerusform children, a plain translation as text.
                QString text;
                // For <numerusform>%n Datei</numerusform><numerusform>%n Dateien</numerusform>
                // each start clears the text and each end appends it, giving two entries;
                // whitespace between forms is cleared by the next start.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        text.clear();
                    else if (xml.isEndElement() && xml.name() == QLatin1String("numerusform"))
                        message.translations << text;
                }
                // A plain translation gives exactly one entry, which may be empty.
                if (message.translations.isEmpty())
                    message.translations << text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // A message without a translation element keeps an empty list and finished false.
            messages << message;
        }
    }
    return messages;
}

QStringList placeholders(const QString &text)
{
    QStringList out;
    // Matches %1, %12 and %n with the percent sign; sorting makes reordered arguments compare
    // equal, so "%2 of %1" gives {"%1", "%2"}, while a repeated %1 counts twice.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%(\\d+|n)")).globalMatch(text);
    while (it.hasNext())
        out << it.next().captured();
    out.sort();
    return out;
}

} // namespace

// QtTest runs the private slots in declaration order, calls init before each test, and runs each
// test once per row of its _data table.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void offersLoadableLanguages_data();
    void offersLoadableLanguages();
    void startupLanguageReachesTheMenu_data();
    void startupLanguageReachesTheMenu();
    void switchRetranslates_data();
    void switchRetranslates();
    void switchToLostFile();
    void switchStoresShownMagnification();
    void shippedTranslationsLoad();
    void shippedGermanAndJapanese();
    void shippedSourcesKeepCodesAndPlaceholders();
    void liveViewShownWhole();

private:
    // An empty temporary folder that lives as long as the test object, so every test sees the same
    // empty device tree.
    QTemporaryDir sysfs;
};

void TestLanguage::initTestCase()
{
    initResources();
    // No camera of this machine takes part; the window polls for none.
    VideoDeviceList::setSysfsRoot(sysfs.path());
    SimCameraEnv::disable();
    // The fixtures are checked once before any test copies them.
    for (const char *locale : {"en_US", "de_DE"})
        QVERIFY(QFile::exists(kFixtures + "/" + locale + ".qm"));
}

void TestLanguage::init()
{
    // Each test starts in English, with no branding name, no stored magnification and an empty
    // photo data folder.
    GlobelSettings *s = GlobelSettings::instance();
    s->language = QStringLiteral("en_US");
    s->appName.clear();
    s->systemMagnification = 0.0f;
    QDir(PhotoView::dataFolder()).removeRecursively();
}

void TestLanguage::cleanupTestCase()
{
    // Leaves no translation file beside the program after the last test.
    placeTranslations({});
}

void TestLanguage::offersLoadableLanguages_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("fileMenu");

    const QStringList both{"en_US", "de_DE"};
    const QStringList shownBoth{"English", "Deutsch"};
    QTest::newRow("stored German") << both << "de_DE" << shownBoth << "Deutsch" << "de_DE" << "Datei";
    // The stored code is matched regardless of case and stored back as "de_DE".
    QTest::newRow("stored German, other case") << both << "DE_de" << shownBoth << "Deutsch" << "de_DE" << "Datei";
    QTest::newRow("stored English") << both << "en_US" << shownBoth << "English" << "en_US" << "File";
    // A stored language without a file shows English checked and stores "None".
    QTest::newRow("stored language without file") << both << "fr_FR" << shownBoth << "English" << "None" << "File";
    // English stays offered and checked even without en_US.qm, yet the stored language becomes
    // "None".
    QTest::newRow("only German, stored English")
        << QStringList{"de_DE"} << "en_US" << shownBoth << "English" << "None" << "File";
    // With no file at all only English is offered.
    QTest::newRow("no file at all") << QStringList() << "de_DE" << QStringList{"English"} << "English" << "None"
                                    << "File";
}

void TestLanguage::offersLoadableLanguages()
{
    QFETCH(QStringList, files);
    QFETCH(QString, stored);
    QFETCH(QStringList, shown);
    // Placed before the window is built, since initLanguage reads the folder then.
    placeTranslations(files);
    GlobelSettings::instance()->language = stored;

    LanguageWindow win;
    QCOMPARE(win.entries(&QAction::isVisible), shown);
    QCOMPARE(win.entries(&QAction::isEnabled), shown);
    QFETCH(QString, checked);
    // Exactly one entry is checked in every row.
    QCOMPARE(win.entries(&QAction::isChecked), QStringList{checked});
    for (QAction *a : win.menu("menuLanguage")->actions())
        QVERIFY2(a->isCheckable(), qPrintable(a->text()));
    QTEST(GlobelSettings::instance()->language, "storedAfter");
    QTEST(win.menuTitles().first(), "fileMenu");
    // The status tips still name the locales.
    QCOMPARE(win.entry("Deutsch")->statusTip(), QStringLiteral("de_DE"));
}

void TestLanguage::startupLanguageReachesTheMenu_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("fileMenu");

    // Start-up has already put the system's language in place of a stored one without a file.
    QTest::newRow("stored file missing, system German") << "it_IT" << "de_DE" << "Deutsch" << "de_DE" << "Datei";
    // A stored "None" is replaced by the system language just as a missing file is.
    QTest::newRow("stored None, system German") << "None" << "de_DE" << "Deutsch" << "de_DE" << "Datei";
    // es_ES is in the menu but has no file here; sv_SE is not in the menu at all; both end in
    // English and "None".
    QTest::newRow("system language has no file") << "it_IT" << "es_ES" << "English" << "None" << "File";
    QTest::newRow("system language not in the menu") << "it_IT" << "sv_SE" << "English" << "None" << "File";
}

void TestLanguage::startupLanguageReachesTheMenu()
{
    QFETCH(QString, stored);
    QFETCH(QString, system);
    placeTranslations({"en_US", "de_DE"});
    GlobelSettings *settings = GlobelSettings::instance();
    settings->language = stored;

    auto translator = std::make_unique<QTranslator>();
    // The translator comes loaded as start-up leaves it, and the window is built around it.
    loadTranslation(translator.get(), settings, system);
    LanguageWindow win(std::move(translator));
    QFETCH(QString, checked);
    QCOMPARE(win.entries(&QAction::isChecked), QStringList{checked});
    QTEST(settings->language, "storedAfter");
    QTEST(win.menuTitles().first(), "fileMenu");
}

void TestLanguage::switchRetranslates_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("title");
    // Without a branding name the default title stays; with one it becomes the title, before and
    // after each switch.
    QTest::newRow("no branding") << QString() << "Vistrel Plus";
    QTest::newRow("branding name") << "Microscopia" << "Microscopia";
}

void TestLanguage::switchRetranslates()
{
    QFETCH(QString, appName);
    placeTranslations({"en_US", "de_DE"});
    GlobelSettings *settings = GlobelSettings::instance();
    settings->appName = appName;

    LanguageWindow win;
    QCOMPARE(win.magEdit()->text(), QStringLiteral("None"));
    QCOMPARE(win.magnificationLabel()->text(), QStringLiteral("Magnification: "));

    win.choose("Deutsch");
    QCOMPARE(settings->language, QStringLiteral("de_DE"));
    QCOMPARE(win.entries(&QAction::isChecked), QStringList{"Deutsch"});
    // The fixture German file translates only some texts, so the other menus keep their English
    // titles.
    QCOMPARE(win.menuTitles(), (QStringList{"Datei", "Options", "Capture", "Help"}));
    QCOMPARE(win.menu("menuLanguage")->title(), QStringLiteral("Sprache"));
    QCOMPARE(win.action("actionPhoto")->text(), QStringLiteral("Foto"));
    QCOMPARE(win.galleryMenu("PhotolistView"), kGalleryGerman);
    QCOMPARE(win.galleryMenu("VideolistView"), kGalleryGerman);
    // The window keeps the application's title, not the form's.
    QTEST(win.w->windowTitle(), "title");
    QCOMPARE(win.magnificationLabel()->text(), QStringLiteral("Vergrößerung: "));
    // The English "None" is no number: it becomes the German one, and nothing is stored.
    QCOMPARE(win.magEdit()->text(), QStringLiteral("Keine"));
    QCOMPARE(settings->systemMagnification, 0.0f);

    // Switching back retranslates everything the German switch changed, gallery menus included.
    win.choose("English");
    QCOMPARE(settings->language, QStringLiteral("en_US"));
    QCOMPARE(win.menuTitles(), (QStringList{"File", "Options", "Capture", "Help"}));
    QCOMPARE(win.galleryMenu("PhotolistView"), kGalleryEnglish);
    QCOMPARE(win.galleryMenu("VideolistView"), kGalleryEnglish);
    QTEST(win.w->windowTitle(), "title");
    QCOMPARE(win.magnificationLabel()->text(), QStringLiteral("Magnification: "));
    QCOMPARE(win.magEdit()->text(), QStringLiteral("None"));
}

void TestLanguage::switchToLostFile()
{
    placeTranslations({"en_US", "de_DE"});
    GlobelSettings *settings = GlobelSettings::instance();
    settings->language = QStringLiteral("de_DE");
    LanguageWindow win;
    QCOMPARE(win.menuTitles().first(), QStringLiteral("Datei"));

    // The file goes while the program runs; the entry is still offered.
    QVERIFY(QFile::remove(QCoreApplication::applicationDirPath() + "/de_DE.qm"));
    // With its file gone, choosing Deutsch leaves the window in English and stores en_US, while
    // the Deutsch entry stays checked and offered.
    win.choose("Deutsch");
    QCOMPARE(win.menuTitles(), (QStringList{"File", "Options", "Capture", "Help"}));
    QCOMPARE(win.galleryMenu("PhotolistView"), kGalleryEnglish);
    QCOMPARE(settings->language, QStringLiteral("en_US"));
    QCOMPARE(win.entries(&QAction::isChecked), QStringList{"Deutsch"});
    QCOMPARE(win.entries(&QAction::isVisible), (QStringList{"English", "Deutsch"}));
}

void TestLanguage::switchStoresShownMagnification()
{
    placeTranslations({"en_US", "de_DE"});
    GlobelSettings *settings = GlobelSettings::instance();
    LanguageWindow win;
    settings->systemMagnification = 2.0f;
    emit settings->MagnificationChanged(2.0f);
    QCOMPARE(win.magEdit()->text(), QStringLiteral("2.000"));

    // Stored is reset without a signal, so the field still shows 2.000 when the switch happens.
    settings->systemMagnification = 0.0f;
    // Created after the earlier emit, so it counts only what the switch announces.
    QSignalSpy changed(settings, SIGNAL(MagnificationChanged(float)));
    win.choose("Deutsch");
    // The switch commits the shown 2.000: one announcement carrying 2.0, and 2.0 stored.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toFloat(), 2.0f);
    QCOMPARE(settings->systemMagnification, 2.0f);
    QCOMPARE(win.magEdit()->text(), QStringLiteral("2.000"));
}

void TestLanguage::shippedTranslationsLoad()
{
    // Every language the menu names has its file, and each of them loads.
    placeTranslations({});
    // With no files the entries are not offered but still sit in the menu, so their status tips
    // list every locale.
    LanguageWindow win;
    QStringList locales;
    for (QAction *a : win.menu("menuLanguage")->actions())
        locales << a->statusTip();
    QCOMPARE(locales.size(), kEntries.size());
    for (const QString &locale : locales) {
        QTranslator translator;
        // QTranslator::load also tries the name with ".qm" appended, so the locale alone suffices.
        QVERIFY2(translator.load(kShipped + "/" + locale), qPrintable(locale));
        // English is the built-in language; every other file translates the menus.
        if (locale != QLatin1String("en_US"))
            QVERIFY2(!translator.translate("MainWindow", "File").isEmpty(), qPrintable(locale));
    }

    // With all of them beside the program, the menu offers every language.
    placeTranslations(locales, kShipped);
    // Built in English, since init stored en_US and its shipped file is now present.
    LanguageWindow full;
    QCOMPARE(full.entries(&QAction::isVisible), kEntries);
    QCOMPARE(full.entries(&QAction::isEnabled), kEntries);
}

void TestLanguage::shippedGermanAndJapanese()
{
    placeTranslations({"en_US", "de_DE", "ja_JP"}, kShipped);
    GlobelSettings *settings = GlobelSettings::instance();
    settings->language = QStringLiteral("ja_JP");
    LanguageWindow win;
    // The Japanese entry is shown under its own name while Japanese is active.
    QCOMPARE(win.entries(&QAction::isChecked), QStringList{"日本語"});
    QCOMPARE(win.menuTitles(), (QStringList{"ファイル", "オプション", "キャプチャ", "ヘルプ"}));
    QCOMPARE(win.menu("menuLanguage")->title(), QStringLiteral("言語"));
    QCOMPARE(win.action("actionPhotos_Directory")->text(), QStringLiteral("写真フォルダー"));
    QCOMPARE(win.galleryMenu("PhotolistView").first(), QStringLiteral("開く"));
    QCOMPARE(win.magEdit()->text(), QStringLiteral("なし"));
    // Each language is offered under its own name.
    QCOMPARE(win.entries(&QAction::isVisible), (QStringList{"English", "Deutsch", "日本語"}));

    win.choose("Deutsch");
    QCOMPARE(settings->language, QStringLiteral("de_DE"));
    // The shipped German file translates all four menus, unlike the fixture.
    QCOMPARE(win.menuTitles(), (QStringList{"Datei", "Optionen", "Aufnahme", "Hilfe"}));
    QCOMPARE(win.menu("menuLanguage")->title(), QStringLiteral("Sprache"));
    QCOMPARE(win.action("actionPhotos_Directory")->text(), QStringLiteral("Fotoordner"));
    QCOMPARE(win.galleryMenu("PhotolistView").first(), QStringLiteral("Öffnen"));
    QCOMPARE(win.magEdit()->text(), QStringLiteral("Keine"));
    QCOMPARE(win.magnificationLabel()->text(), QStringLiteral("Vergrößerung: "));
    QCOMPARE(win.entries(&QAction::isVisible), (QStringList{"English", "Deutsch", "日本語"}));
    // The resolution entries keep their sizes, which the camera code reads.
    QCOMPARE(win.action("action1280_1024")->text(), QStringLiteral("1280*1024"));
}

void TestLanguage::shippedSourcesKeepCodesAndPlaceholders()
{
    // Sorted by name, one source per menu entry.
    const QStringList files = QDir(kSources).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), kEntries.size());
    // Matches locale codes such as "de_DE" and sizes such as "1280*1024" followed by anything.
    const QRegularExpression fixed(QStringLiteral("^([a-z]{2}_[A-Z]{2}|\\d+\\*\\d+.*)$"));
    for (const QString &name : files) {
        QString language;
        const QList<SourceMessage> messages = readSource(kSources + "/" + name, &language);
        QVERIFY2(!messages.isEmpty(), qPrintable(name));
        // Each file is named after its language attribute, as "de_DE" plus ".ts".
        QCOMPARE(language + ".ts", name);
        for (const SourceMessage &m : messages) {
            // Unfinished and obsolete translations are not yet required to hold these rules.
            if (!m.finished)
                continue;
            const QString where = name + ": " + m.context + ": " + m.source;
            for (const QString &t : m.translations) {
                QVERIFY2(!t.isEmpty(), qPrintable(where));
                // Locale codes and sizes are read back from the texts: never translated.
                if (m.context == QLatin1String("MainWindow") && fixed.match(m.source).hasMatch())
                    QVERIFY2(t == m.source, qPrintable(where));
                // Every form, a singular as well, carries all the numbers and texts put in.
                QVERIFY2(placeholders(t) == placeholders(m.source), qPrintable(where + " -> " + t));
                // Line breaks and '&' marks are counted, so a translation keeps the source's line
                // layout and accelerator markers: "&File" needs one '&'.
                QVERIFY2(t.count(QLatin1Char('\n')) == m.source.count(QLatin1Char('\n')), qPrintable(where + " -> " + t));
                QVERIFY2(t.count(QLatin1Char('&')) == m.source.count(QLatin1Char('&')), qPrintable(where + " -> " + t));
            }
        }
    }
}

// The live view shows every row of the picture: at the window's first size, back from full
// screen, and with another language's texts in the menu bar and the tool bar.
void TestLanguage::liveViewShownWhole()
{
    // Japanese texts differ most in width from English ones.
    placeTranslations({"en_US", "ja_JP"}, kShipped);
    LanguageWindow win;
    // Waits for the window to be exposed, bounded by hangTimeoutMs.
    QVERIFY(QTest::qWaitForWindowExposed(win.w.get(), hangTimeoutMs));
    auto *label = win.w->findChild<FrameLabel *>(QStringLiteral("frameLabel"));
    QWidget *central = win.w->centralWidget();
    auto *tabs = win.w->findChild<QWidget *>(QStringLiteral("tabWidget"));
    // What is wrong with the live view's place, or nothing.
    const auto fault = [&]() -> QString {
        // Checks in this order and returns the first problem found.
        if (label->isWindow() || label->parentWidget() != central)
            return QStringLiteral("not in the window");
        if (label->width() < 640 || label->height() < 480)
            return QStringLiteral("smaller than 640*480");
        if (!central->rect().contains(label->geometry()))
            return QStringLiteral("beyond the central area");
        // Equal only when no sibling or overlay covers any part of the label.
        if (label->visibleRegion() != QRegion(label->rect()))
            return QStringLiteral("partly hidden");
        if (tabs->width() != 180)
            return QStringLiteral("the galleries are not 180 wide");
        return QString();
    };
    const auto shownWhole = [&](const char *when) {
        // Polls until no fault remains, then reads the fault once more so the message describes
        // the final state.
        waitUntil([&] { return fault().isEmpty(); });
        const QString found = fault();
        QVERIFY2(found.isEmpty(), qPrintable(QString("%1: %2 (label %3*%4 at %5,%6, central %7*%8, window %9*%10)")
                                                 .arg(when, found)
                                                 .arg(label->width()).arg(label->height())
                                                 .arg(label->x()).arg(label->y())
                                                 .arg(central->width()).arg(central->height())
                                                 .arg(win.w->width()).arg(win.w->height())));
        QVERIFY(win.w->width() >= 844 && win.w->height() >= 545);
    };

    shownWhole("first size");
    // A failed check inside the lambda returns only from the lambda, so the test stops here.
    if (QTest::currentTestFailed())
        return;
    const QSize first = win.w->size();

    QAction *fullScreen = win.action("actionFullscreen_mode");
    // The first trigger makes the label a full-screen window of its own; the second puts it back
    // in the window.
    fullScreen->trigger();
    QVERIFY(waitUntil([&] { return label->isFullScreen(); }));
    fullScreen->trigger();
    QVERIFY(!label->isWindow());
    shownWhole("back from full screen");
    if (QTest::currentTestFailed())
        return;
    // Leaving full screen restores the window's first size.
    QCOMPARE(win.w->size(), first);

    // The entry is found by "Japanese" because the window is still in English here.
    win.choose("Japanese");
    // Confirms the switch before the layout check, so the Japanese texts are in place.
    QCOMPARE(win.menuTitles().first(), QStringLiteral("ファイル"));
    shownWhole("in Japanese");
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because
// Q_OBJECT sits in this .cpp.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
