// The transport row and the video surface on their own: buttons, states, the rate box and the
// full-screen keys.
#include "playercontrols.h"
#include "testutil.h"
#include "videowidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>

namespace {

// The buttons in the order the row lays them out.
enum Button { Stop, SkipBack, PlayPause, SkipForward };

// Finds a button by its position in the row's layout, so the Button values double as layout
// indices and must follow the order in which the row adds its buttons; qobject_cast yields null if
// that slot holds some other widget.
QToolButton *button(PlayerControls &controls, Button which)
{
    return qobject_cast<QToolButton *>(controls.layout()->itemAt(which)->widget());
}

// Takes the first QComboBox child found, so it reaches the rate box only while the row holds a
// single combo box.
QComboBox *rateBox(PlayerControls &controls)
{
    return controls.findChild<QComboBox *>();
}

// Icons are compared as rendered 16-pixel images against the current style's standard icon,
// because QIcon itself offers no value comparison.
bool showsIcon(const QToolButton *b, QStyle::StandardPixmap icon)
{
    const QImage expected = b->style()->standardIcon(icon).pixmap(16).toImage();
    return b->icon().pixmap(16).toImage() == expected;
}

// Every request the row makes, in order.
QStringList *recordRequests(PlayerControls &controls)
{
    // The list lives on the heap so that the lambdas, which capture its pointer by value, can keep
    // appending after this function returns.
    auto *requests = new QStringList;
    QObject::connect(&controls, &PlayerControls::play, [=] { *requests << "play"; });
    QObject::connect(&controls, &PlayerControls::pause, [=] { *requests << "pause"; });
    QObject::connect(&controls, &PlayerControls::stop, [=] { *requests << "stop"; });
    QObject::connect(&controls, &PlayerControls::next, [=] { *requests << "next"; });
    QObject::connect(&controls, &PlayerControls::previous, [=] { *requests << "previous"; });
    // Ties the list's lifetime to the controls: once they are destroyed the pointer handed back
    // dangles, so callers read it only while the controls live.
    QObject::connect(&controls, &PlayerControls::destroyed, [=] { delete requests; });
    return requests;
}

// A parent that notes the keys its child passes on (not the modifier keys, which the test
// presses on their own before the key they modify).
class KeyHost : public QWidget
{
public:
    // Key codes that reached this parent because the video widget left them unhandled.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Dropping Alt keeps the Alt+Enter rows from recording an extra entry, so the list holds
        // only the main key and can be compared with a one-element list.
        if (event->key() != Qt::Key_Alt)
            keys << event->key();
    }
};

} // namespace

// Each private slot is a test that QTest runs in declaration order, and each slot ending in _data
// supplies the table rows that the slot of the same name without the suffix runs once per row.
class TestPlayerControls : public QObject
{
    Q_OBJECT

private slots:
    void initialRow();
    void setState_data();
    void setState();
    void sameStateChangesNothing();
    void buttonRequests_data();
    void buttonRequests();
    void setPlaybackRate_data();
    void setPlaybackRate();
    void choosingARateAsksForIt();

    void doubleClickTogglesFullScreen();
    void keys_data();
    void keys();
};

void TestPlayerControls::initialRow()
{
    PlayerControls controls(nullptr);
    QVERIFY(!button(controls, Stop)->isEnabled());
    QVERIFY(showsIcon(button(controls, Stop), QStyle::SP_MediaStop));
    QVERIFY(showsIcon(button(controls, SkipBack), QStyle::SP_MediaSkipBackward));
    QVERIFY(showsIcon(button(controls, PlayPause), QStyle::SP_MediaPlay));
    QVERIFY(showsIcon(button(controls, SkipForward), QStyle::SP_MediaSkipForward));

    QComboBox *rates = rateBox(controls);
    // Checking the count first makes sure no extra entries sit beyond the three that the loop
    // below inspects.
    QCOMPARE(rates->count(), 3);
    QCOMPARE(rates->currentText(), QString("1.0x"));
    const QStringList texts{"0.5x", "1.0x", "2.0x"};
    const QList<double> data{0.5, 1.0, 2.0};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rates->itemText(i), texts[i]);
        QCOMPARE(rates->itemData(i).toDouble(), data[i]);
    }
}

void TestPlayerControls::setState_data()
{
    QTest::addColumn<QList<QMediaPlayer::State>>("states");
    QTest::addColumn<bool>("stopEnabled");
    // Kept as an int and cast back to QStyle::StandardPixmap in setState.
    QTest::addColumn<int>("icon");
    QTest::newRow("playing") << QList<QMediaPlayer::State>{QMediaPlayer::PlayingState} << true
                             << int(QStyle::SP_MediaPause);
    QTest::newRow("paused") << QList<QMediaPlayer::State>{QMediaPlayer::PlayingState, QMediaPlayer::PausedState}
                            << true << int(QStyle::SP_MediaPlay);
    QTest::newRow("stopped again")
        << QList<QMediaPlayer::State>{QMediaPlayer::PlayingState, QMediaPlayer::StoppedState} << false
        << int(QStyle::SP_MediaPlay);
    // Going straight from stopped to paused still enables Stop, so Stop's state is not tied to
    // having played first.
    QTest::newRow("paused from stopped") << QList<QMediaPlayer::State>{QMediaPlayer::PausedState} << true
                                         << int(QStyle::SP_MediaPlay);
}

void TestPlayerControls::setState()
{
    QFETCH(QList<QMediaPlayer::State>, states);
    QFETCH(bool, stopEnabled);
    QFETCH(int, icon);

    PlayerControls controls(nullptr);
    // The states are applied in sequence to fresh controls; for example Playing then Stopped must
    // end with Stop disabled and the play icon showing again.
    for (QMediaPlayer::State s : states)
        controls.setState(s);
    QCOMPARE(button(controls, Stop)->isEnabled(), stopEnabled);
    QVERIFY(showsIcon(button(controls, PlayPause), QStyle::StandardPixmap(icon)));
}

// The buttons are tampered with after the first setState, so if the repeated call redid its work
// Stop would be enabled again and the icon restored; the test therefore requires that an unchanged
// state be skipped.
void TestPlayerControls::sameStateChangesNothing()
{
    PlayerControls controls(nullptr);
    controls.setState(QMediaPlayer::PlayingState);
    button(controls, Stop)->setEnabled(false);
    button(controls, PlayPause)->setIcon(QIcon());

    controls.setState(QMediaPlayer::PlayingState);
    QVERIFY(!button(controls, Stop)->isEnabled());
    QVERIFY(button(controls, PlayPause)->icon().isNull());
}

void TestPlayerControls::buttonRequests_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("play while stopped") << int(QMediaPlayer::StoppedState) << int(PlayPause) << QStringList{"play"};
    QTest::newRow("play while playing") << int(QMediaPlayer::PlayingState) << int(PlayPause) << QStringList{"pause"};
    // Paused, play starts again from the beginning.
    QTest::newRow("play while paused") << int(QMediaPlayer::PausedState) << int(PlayPause)
                                       << QStringList{"stop", "play"};
    QTest::newRow("stop") << int(QMediaPlayer::PlayingState) << int(Stop) << QStringList{"stop"};
    QTest::newRow("skip forward") << int(QMediaPlayer::PlayingState) << int(SkipForward) << QStringList{"next"};
    QTest::newRow("skip back") << int(QMediaPlayer::PlayingState) << int(SkipBack) << QStringList{"previous"};
}

void TestPlayerControls::buttonRequests()
{
    QFETCH(int, state);
    QFETCH(int, pressed);
    QFETCH(QStringList, requests);

    PlayerControls controls(nullptr);
    controls.setState(QMediaPlayer::State(state));
    // Recording starts after setState, so only the requests caused by the click are compared.
    QStringList *made = recordRequests(controls);
    QTest::mouseClick(button(controls, Button(pressed)), Qt::LeftButton);
    // The comparison is ordered, so the paused case must emit stop strictly before play.
    QCOMPARE(*made, requests);
}

void TestPlayerControls::setPlaybackRate_data()
{
    QTest::addColumn<QList<float>>("rates");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");
    const QStringList standard{"0.5x", "1.0x", "2.0x"};
    QTest::newRow("1.0") << QList<float>{1.0f} << standard << "1.0x";
    QTest::newRow("2.0 then 0.5") << QList<float>{2.0f, 0.5f} << standard << "0.5x";
    QTest::newRow("1.5") << QList<float>{1.5f} << standard + QStringList{"1.5x"} << "1.5x";
    QTest::newRow("1.0 then 1.5 twice") << QList<float>{1.0f, 1.5f, 1.5f} << standard + QStringList{"1.5x"}
                                        << "1.5x";
    QTest::newRow("1.5 then 2.0") << QList<float>{1.5f, 2.0f} << standard + QStringList{"1.5x"} << "2.0x";
    // The expected label for 3.0 is "3x", not "3.0x", so labels of added entries differ in format
    // from the standard ones.
    QTest::newRow("0.25 and 3") << QList<float>{0.25f, 3.0f} << standard + QStringList{"0.25x", "3x"} << "3x";
}

void TestPlayerControls::setPlaybackRate()
{
    QFETCH(QList<float>, rates);
    QFETCH(QStringList, items);
    QFETCH(QString, current);

    PlayerControls controls(nullptr);
    QSignalSpy changes(&controls, &PlayerControls::changeRate);
    for (float rate : rates)
        controls.setPlaybackRate(rate);

    QComboBox *box = rateBox(controls);
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    QCOMPARE(texts, items);
    QCOMPARE(box->currentText(), current);
    // An exact comparison works because every rate used here (0.25, 0.5, 1.0, 1.5, 2.0, 3.0) is
    // exact in binary and survives the float-to-double widening.
    QCOMPARE(box->currentData().toDouble(), double(rates.last()));
    // Showing a rate is not asking for one.
    QCOMPARE(changes.count(), 0);
}

void TestPlayerControls::choosingARateAsksForIt()
{
    PlayerControls controls(nullptr);
    // The row has to be shown and exposed before the combo box can take key presses or open its
    // popup.
    controls.show();
    QVERIFY(QTest::qWaitForWindowExposed(&controls, hangTimeoutMs));
    QSignalSpy changes(&controls, &PlayerControls::changeRate);
    QComboBox *box = rateBox(controls);

    // Down moves from the initial 1.0x (index 1) to 2.0x (index 2), which must give exactly one
    // request carrying 2.0.
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), QString("2.0x"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toDouble(), 2.0);

    // The entry already chosen, chosen again from the list, asks again.
    box->showPopup();
    // The popup opens asynchronously, so the test polls until its view is visible, bounded by
    // hangTimeoutMs.
    QTRY_VERIFY_WITH_TIMEOUT(box->view()->isVisible(), hangTimeoutMs);
    // Return activates the highlighted entry even though it is already current, so a request must
    // follow activation itself, not only a change of index.
    QTest::keyClick(box->view(), Qt::Key_Return);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toDouble(), 2.0);

    // The added 1.5x entry is selected without any request (the count stays at 2), and choosing it
    // from the list then gives the third request, with 1.5.
    controls.setPlaybackRate(1.5f);
    box->showPopup();
    QTRY_VERIFY_WITH_TIMEOUT(box->view()->isVisible(), hangTimeoutMs);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes.at(2).at(0).toDouble(), 1.5);
}

void TestPlayerControls::doubleClickTogglesFullScreen()
{
    QWidget window;
    auto *video = new VideoWidget(&window);
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(video);
    window.resize(320, 240);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, hangTimeoutMs));
    // The video's geometry inside the 320x240 window is saved so the return trip can be checked
    // against it.
    const QRect inside = video->geometry();
    QSignalSpy changes(video, &QVideoWidget::fullScreenChanged);

    QTest::mouseDClick(video, Qt::LeftButton);
    // A window of its own, over the whole screen, not a child that only believes it is.
    QVERIFY(video->isWindow());
    QVERIFY(video->isFullScreen());
    QVERIFY(video->windowState() & Qt::WindowFullScreen);
    // The window system resizes the new top-level window later, so the test polls until it covers
    // its screen.
    QTRY_COMPARE_WITH_TIMEOUT(video->geometry(), video->screen()->geometry(), hangTimeoutMs);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toBool(), true);

    // Back inside its window, once the full-screen window has been let go.
    QTest::mouseDClick(video, Qt::LeftButton);
    // Going back to being a child widget may take further events, hence polling instead of a
    // single check.
    QTRY_VERIFY_WITH_TIMEOUT(!video->isWindow(), hangTimeoutMs);
    QVERIFY(!video->isFullScreen());
    QCOMPARE(video->parentWidget(), &window);
    QVERIFY(video->isVisible());
    // The layout has to restore the exact rectangle the video had before it went full screen.
    QTRY_COMPARE_WITH_TIMEOUT(video->geometry(), inside, hangTimeoutMs);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
}

void TestPlayerControls::keys_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("fullScreenAfter");
    QTest::addColumn<bool>("passedOn");
    QTest::newRow("escape in full screen") << true << int(Qt::Key_Escape) << 0 << false << false;
    QTest::newRow("escape outside full screen") << false << int(Qt::Key_Escape) << 0 << false << true;
    // KeypadModifier goes with Key_Enter because that code is the keypad's Enter key; the row
    // without Alt shows Enter alone does nothing and is passed on.
    QTest::newRow("alt+enter enters") << false << int(Qt::Key_Enter) << int(Qt::AltModifier | Qt::KeypadModifier)
                                      << true << false;
    QTest::newRow("alt+enter leaves") << true << int(Qt::Key_Enter) << int(Qt::AltModifier | Qt::KeypadModifier)
                                      << false << false;
    QTest::newRow("enter without alt") << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << true;
    QTest::newRow("other key") << false << int(Qt::Key_Space) << 0 << false << true;
}

void TestPlayerControls::keys()
{
    QFETCH(bool, fullScreen);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, fullScreenAfter);
    QFETCH(bool, passedOn);

    // The video is a bare child with no layout, so keys it ignores travel up to KeyHost, where
    // they are recorded.
    KeyHost host;
    auto *video = new VideoWidget(&host);
    host.resize(320, 240);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, hangTimeoutMs));
    if (fullScreen) {
        // Full screen is entered the same way as in the double-click test, so each row starts from
        // a known state.
        QTest::mouseDClick(video, Qt::LeftButton);
        QVERIFY(video->isFullScreen());
    }

    QTest::keyClick(video, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // isWindow is compared with the expected full-screen state because in full screen the video
    // becomes a top-level window of its own.
    QTRY_COMPARE_WITH_TIMEOUT(video->isWindow(), fullScreenAfter, hangTimeoutMs);
    QCOMPARE(video->isFullScreen(), fullScreenAfter);
    QVERIFY(video->isVisible());
    // A passed-on key must reach the host exactly once, and a handled key must not reach it at
    // all.
    QCOMPARE(host.keys, passedOn ? QList<int>{key} : QList<int>{});
}

// QTEST_MAIN creates the application object and runs every test slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPlayerControls)
#include "tst_playercontrols.moc"
