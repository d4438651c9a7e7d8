/*
 * Tests the generated form class Ui_MainWindow by setting it up on a FormHost, a bare QMainWindow
 * that has only the slots the form connects to and records each call. init builds a fresh host and
 * form before every test function, and cleanup deletes both, so each test starts from the form's
 * initial state. The tests read back the form's action order and ownership, its menu and tool bar
 * contents, check and enable states, widget layout, size limits and signal connections. Menus are
 * read two ways: visibleEntries gives what a user sees, and entries gives every action with its
 * separators. The last test destroys the window while its data folder is blocked by a plain file.
 */
#include "ui_mainwindow.h"
#include "galleryentries.h"
#include "logcapture.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

namespace {

// Keeps only visible, non-separator actions, in menu order. The resolution menu shows the
// difference from entries: entries returns 17 items ending in "|", while this returns only the 8
// visible sizes.
QStringList visibleEntries(const QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            texts << action->text();
    return texts;
}

// Texts of the actions in order, with "|" for a separator.
QStringList entries(const QWidget *widget)
{
    QStringList texts;
    for (QAction *action : widget->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

} // namespace

// Stands in for the application's window: only the slots that the form connects to, each
// recording its call, so the test depends on nothing else of the window.
class FormHost : public QMainWindow
{
    Q_OBJECT

public:
    // Each slot appends one string, so the list keeps the order in which the form's signals
    // arrived. A bool argument goes through QString::arg as an int, so true is written as "1" and
    // false as "0".
    QStringList calls;

private slots:
    // The slots can be private: the connections test expects the form's connections to reach them
    // and record their calls.
    void doCapturePhoto() { calls << QStringLiteral("photo"); }
    void doCaptureVideo(bool on) { calls << QStringLiteral("video %1").arg(on); }
    void doShowDateTime(bool on) { calls << QStringLiteral("datetime %1").arg(on); }
    void doFullScreen(bool on) { calls << QStringLiteral("fullscreen %1").arg(on); }
};

// Each test function gets its own host and form from init, so a check or trigger in one test
// cannot leak into another.
class TestMainWindowForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void actionsInOrderOwnedByWindow();
    void resolutionMenuShowsEightEntries();
    void menusAndToolBar();
    void helpMenuShowsOnlyAbout();
    void languageEntriesCarryLocale_data();
    void languageEntriesCarryLocale();
    void searchBySizeFindsHiddenCopies();
    void formStates();
    void widgetsAndTexts();
    void windowSizeLimits();
    void connections();
    void deletedWithUnwritableDataFolder();

private:
    // Owned by the test. It is deleted in cleanup unless a test has already deleted it and set it
    // to null.
    FormHost *window = nullptr;
    // Holds pointers into the widgets and actions that setupUi creates as children of window. They
    // stay usable only while window lives.
    Ui_MainWindow *ui = nullptr;
};

// setupUi parents the actions and widgets to the host. actionsInOrderOwnedByWindow checks that
// ownership.
void TestMainWindowForm::init()
{
    window = new FormHost;
    ui = new Ui_MainWindow;
    ui->setupUi(window);
}

// The window is deleted first, which takes its child widgets and actions with it. The ui struct
// goes after that. Deleting a null pointer does nothing, so a test that already deleted the window
// and cleared the pointer is handled.
void TestMainWindowForm::cleanup()
{
    delete window;
    window = nullptr;
    delete ui;
    ui = nullptr;
}

// Direct children come back in the order the form created them, and that differs from the menu
// order. Only named actions are collected, so any unnamed direct child actions do not change the
// list.
void TestMainWindowForm::actionsInOrderOwnedByWindow()
{
    const QStringList expected = {
        "actionPhotos_Directory", "actionVideos_Directory", "actionExit", "actionAbout_us",
        "actionPhoto", "actionVideo", "actionRotate", "actionFullscreen_mode", "action320_240",
        "action352_288", "action640_480", "action1024_768", "action1280_1024", "action1600_1200",
        "action1600_1280", "action2048_1536", "action2592_1944", "actionON", "actionOff",
        "actionEnglish", "actionDutch", "actionFrench", "actionJpanese", "actionKorean",
        "actionRussian", "actionDeutsch", "actionPolski", "actionTimer", "actionDisplay_crossing",
        "actionOff_2", "action720_480", "actionItalian", "actionPortugese", "actionManual",
        "actionSpanish", "actionChinese", "action1280_960", "action2816_2112_6M",
        "action2816_2112_6M_2", "action2816_2112_6M_3", "action2816_2112_6M_4",
        "action3072_2304_7M", "action3264_2448_8M", "action3488_2616_9M", "action1280_720",
        "action1280_720_1M", "action800_600", "action1920_1080", "action2320_1744"};
    QStringList names;
    for (QAction *action : window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        if (!action->objectName().isEmpty())
            names << action->objectName();
    // The comparison is order-sensitive, so any reordering or renaming of the form's actions fails
    // here.
    QCOMPARE(names, expected);
    QCOMPARE(ui->actionPhoto->parent(), window);
    QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
}

void TestMainWindowForm::resolutionMenuShowsEightEntries()
{
    QCOMPARE(ui->menuPreview_Size->title(), QStringLiteral("Resolution"));
    // Of the 17 entries listed below, only these 8 are visible. The rest, such as 320*240 and the
    // 6M to 9M sizes, stay in the menu but hidden.
    QCOMPARE(visibleEntries(ui->menuPreview_Size),
             QStringList({"640*480", "1280*720", "1280*1024", "1920*1080", "1600*1200",
                          "2048*1536", "2320*1744", "2592*1944"}));
    // 640*480 is the only size the test expects to be checked when the form starts.
    QVERIFY(ui->action640_480->isChecked());
    QCOMPARE(entries(ui->menuPreview_Size),
             QStringList({"320*240", "640*480", "720*480", "800*600", "1280*720", "1280*960",
                          "1280*1024", "1920*1080", "1600*1200", "2048*1536", "2320*1744",
                          "2592*1944", "2816*2112 (6M)", "3072*2304 (7M)", "3264*2448 (8M)",
                          "3488*2616 (9M)", "|"}));
    QVERIFY(!ui->menuPreview_Size->isTearOffEnabled());
}

void TestMainWindowForm::menusAndToolBar()
{
    QStringList bar;
    for (QAction *action : window->menuBar()->actions())
        bar << action->text();
    // The top-level menus are read from the bar itself, in the order a user sees them.
    QCOMPARE(bar, QStringList({"File", "Options", "Capture", "Help"}));
    QCOMPARE(window->menuBar(), ui->menuBar);

    QCOMPARE(entries(ui->menuFile), QStringList({"Photos Directory", "Videos Directory", "Exit"}));
    QCOMPARE(entries(ui->menuOptions),
             QStringList({"Resolution", "Date/Time", "Language", "Crossing", "|", "Fullscreen mode"}));
    QCOMPARE(entries(ui->menuDate_Time_2), QStringList({"On", "Off"}));
    QCOMPARE(entries(ui->menuLanguage),
             QStringList({"English", "Deutsch", "French", "Spanish", "Russian", "Italian",
                          "Portugese", "Dutch", "Polski", "Japanese", "Korean", "Chinese"}));
    QCOMPARE(entries(ui->menuCrossing), QStringList({"On", "Off"}));
    QCOMPARE(entries(ui->menuCapture), QStringList({"Photo", "Video"}));
    QCOMPARE(entries(ui->mainToolBar),
             QStringList({"Photo", "|", "Video", "|", "Timer", "|", "Fullscreen mode"}));
    QCOMPARE(window->toolBarArea(ui->mainToolBar), Qt::TopToolBarArea);
    QCOMPARE(window->statusBar(), ui->statusBar);

    // The eight actions placed nowhere.
    for (QAction *action : {ui->actionRotate, ui->action352_288, ui->action1024_768,
                            ui->action1600_1280, ui->action2816_2112_6M_2, ui->action2816_2112_6M_3,
                            ui->action2816_2112_6M_4, ui->action1280_720_1M})
        QVERIFY2(action->associatedWidgets().isEmpty(), qPrintable(action->objectName()));
    // The timer is on the tool bar only.
    QVERIFY(ui->mainToolBar->actions().contains(ui->actionTimer));
    // findChildren searches recursively by default, so submenus such as Language and Resolution
    // are checked too.
    for (QMenu *menu : window->findChildren<QMenu *>())
        QVERIFY(!menu->actions().contains(ui->actionTimer));
}

void TestMainWindowForm::helpMenuShowsOnlyAbout()
{
    // Manual is still in the menu, as entries shows on the next line, but it is hidden.
    QCOMPARE(visibleEntries(ui->menuHelp), QStringList({"About us..."}));
    QCOMPARE(entries(ui->menuHelp), QStringList({"Manual", "About us..."}));
}

// The status tip of each language action holds its locale name. Polski, Italian and Portugese are
// the rows expected to be disabled.
void TestMainWindowForm::languageEntriesCarryLocale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("English") << "actionEnglish" << "English" << "en_US" << true;
    QTest::newRow("Dutch") << "actionDutch" << "Dutch" << "nl_NL" << true;
    QTest::newRow("French") << "actionFrench" << "French" << "fr_FR" << true;
    QTest::newRow("Japanese") << "actionJpanese" << "Japanese" << "ja_JP" << true;
    QTest::newRow("Korean") << "actionKorean" << "Korean" << "ko_KR" << true;
    QTest::newRow("Russian") << "actionRussian" << "Russian" << "ru_RU" << true;
    QTest::newRow("Deutsch") << "actionDeutsch" << "Deutsch" << "de_DE" << true;
    QTest::newRow("Polski") << "actionPolski" << "Polski" << "pl_PL" << false;
    QTest::newRow("Italian") << "actionItalian" << "Italian" << "it_IT" << false;
    QTest::newRow("Portugese") << "actionPortugese" << "Portugese" << "pt_PT" << false;
    QTest::newRow("Spanish") << "actionSpanish" << "Spanish" << "es_ES" << true;
    QTest::newRow("Chinese") << "actionChinese" << "Chinese" << "zh_CN" << true;
}

void TestMainWindowForm::languageEntriesCarryLocale()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(bool, enabled);
    // Searches by object name through every child level. QVERIFY stops the test before a null
    // action is used.
    auto *action = window->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->statusTip(), locale);
    QCOMPARE(action->isEnabled(), enabled);
    QVERIFY(ui->menuLanguage->actions().contains(action));
}

// Three actions carry "2816*2112" in their text. action2816_2112_6M_2 has a similar name, but its
// text is "3072*2304(7M)", so a search by object name would give a different set.
void TestMainWindowForm::searchBySizeFindsHiddenCopies()
{
    QStringList found;
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text().contains(QStringLiteral("2816*2112")))
            found << action->objectName();
    QCOMPARE(found, QStringList({"action2816_2112_6M", "action2816_2112_6M_3", "action2816_2112_6M_4"}));
    QCOMPARE(ui->action2816_2112_6M_2->text(), QStringLiteral("3072*2304(7M)"));
}

// For the two On/Off pairs, the date and time starts on Off, while the crossing starts with
// actionDisplay_crossing checked and actionOff_2 unchecked.
void TestMainWindowForm::formStates()
{
    QVERIFY(ui->actionVideo->isCheckable());
    QVERIFY(!ui->actionVideo->isChecked());
    QVERIFY(ui->actionFullscreen_mode->isCheckable());
    QVERIFY(!ui->actionFullscreen_mode->isChecked());
    QVERIFY(!ui->actionPhoto->isCheckable());
    QVERIFY(ui->actionOff->isChecked());
    QVERIFY(!ui->actionON->isChecked());
    QVERIFY(ui->actionDisplay_crossing->isChecked());
    QVERIFY(!ui->actionOff_2->isChecked());
    QVERIFY(!ui->action1280_1024->isCheckable());
    QVERIFY(!ui->action320_240->isEnabled());
    QVERIFY(!ui->action800_600->isEnabled());
    QCOMPARE(ui->action720_480->toolTip(), QStringLiteral("720*480 (D1)"));
    QCOMPARE(ui->actionSpanish->toolTip(), QStringLiteral("Spanish"));
}

void TestMainWindowForm::widgetsAndTexts()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Ardenvue Pro"));
    QCOMPARE(window->centralWidget(), ui->centralWidget);
    QCOMPARE(window->font().family(), QStringLiteral("Arial"));
    QCOMPARE(window->font().pointSize(), 9);

    QCOMPARE(ui->frameLabel->parentWidget(), ui->centralWidget);
    QCOMPARE(ui->frameLabel->minimumSize(), QSize(640, 480));
    QVERIFY(ui->frameLabel->hasScaledContents());
    QVERIFY(ui->frameLabel->hasMouseTracking());
    QVERIFY(ui->frameLabel->text().isEmpty());
    QCOMPARE(ui->frameLabel->font().pointSize(), 20);
    QVERIFY(ui->frameLabel->font().bold());

    QCOMPARE(ui->tabWidget->count(), 2);
    QCOMPARE(ui->tabWidget->currentIndex(), 0);
    QCOMPARE(ui->tabWidget->tabText(0), QStringLiteral("Photo"));
    QCOMPARE(ui->tabWidget->tabText(1), QStringLiteral("Video"));
    QCOMPARE(ui->tabWidget->widget(0), ui->phototab);
    QCOMPARE(ui->PhotolistView->parentWidget(), ui->phototab);
    QCOMPARE(ui->VideolistView->parentWidget(), ui->videotab);
    QCOMPARE(ui->PhotolistView->objectName(), QStringLiteral("PhotolistView"));
    QCOMPARE(ui->VideolistView->objectName(), QStringLiteral("VideolistView"));

    // The label comes first in the row, the galleries beside it.
    QCOMPARE(ui->horizontalLayout->indexOf(ui->frameLabel), 0);
    QCOMPARE(ui->horizontalLayout->indexOf(ui->tabWidget), 1);
}

void TestMainWindowForm::windowSizeLimits()
{
    // The window is shown and exposed before the sizes are read, because the layout only settles
    // once the window is on screen.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, hangTimeoutMs));
    QCOMPARE(window->minimumSize(), QSize(844, 545));

    // One requested size is below the minimum, one is above it, and one equals it. Each must leave
    // the window at least 844x545 and the tab widget 180 wide.
    for (const QSize &asked : {QSize(400, 300), QSize(1400, 900), QSize(844, 545)}) {
        window->resize(asked);
        // Lets the resize and the relayout it triggers run before the widths are read.
        QCoreApplication::processEvents();
        QVERIFY(window->width() >= 844);
        QVERIFY(window->height() >= 545);
        QCOMPARE(ui->tabWidget->width(), 180);
    }
}

// Triggering a checkable action flips its state and passes the new state on. That is why two
// triggers of Video record "video 1" and then "video 0", while the non-checkable Photo records
// "photo".
void TestMainWindowForm::connections()
{
    ui->actionPhoto->trigger();
    ui->actionVideo->trigger();
    ui->actionVideo->trigger();
    ui->actionON->trigger();
    ui->actionFullscreen_mode->toggle();
    ui->actionOff->trigger();  // no group yet: unchecking On is the window's affair
    // Only five calls are expected: the trigger of actionOff reaches no slot of the host.
    QCOMPARE(window->calls, QStringList({"photo", "video 1", "video 0", "datetime 1", "fullscreen 1"}));

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, hangTimeoutMs));
    // The window must be shown first, or the check that Exit hides it would prove nothing.
    ui->actionExit->trigger();
    QVERIFY(!window->isVisible());
}

// The form's window goes without a close, so its galleries write their lists while it is being
// destroyed: a failure there is logged once per gallery, and no message box runs on the widgets
// half destroyed.
void TestMainWindowForm::deletedWithUnwritableDataFolder()
{
    // A plain file is put where the data folder should be, so every attempt to write a gallery
    // list into it fails.
    const QString folder = PhotoView::dataFolder();
    QDir(folder).removeRecursively();
    QVERIFY(writeFileBytes(folder, "in the way"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, hangTimeoutMs));

    // Both are created before the delete, so any message box opened or warning logged during
    // destruction is counted.
    ModalCloser closer;
    LogCapture log;
    delete window;
    // Cleared so that cleanup does not delete the window a second time.
    window = nullptr;
    const QStringList logged = listWriteWarnings(log);
    // The file is read and removed before any check, so a failing QCOMPARE, which returns early,
    // cannot leave the blocking file behind for later tests.
    const bool untouched = readFileBytes(folder) == "in the way";
    QFile::remove(folder);

    QCOMPARE(closer.closed(), 0);
    // One warning is expected per gallery. Each is identified by its list file, which is named
    // after the gallery's object name.
    QCOMPARE(logged.size(), 2);
    QVERIFY2(logged.filter(folder + "/PhotolistView.db: ").size() == 1, qPrintable(logged.join('\n')));
    QVERIFY2(logged.filter(folder + "/VideolistView.db: ").size() == 1, qPrintable(logged.join('\n')));
    // The blocking file must keep its content, so the failed writes did not replace it.
    QVERIFY(untouched);
}

QTEST_MAIN(TestMainWindowForm)
#include "tst_mainwindowform.moc"
