// A player in a process whose plugin path holds no media service: it warns, disables its
// controls and stays open.
#include "player.h"
#include "playercontrols.h"
#include "testutil.h"

#include <QMediaPlayer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestPlayerNoService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void warnsAndDisablesTheControls();

private:
    QTemporaryDir plugins;
};

void TestPlayerNoService::initTestCase()
{
    // The platform plugin is loaded already; every plugin looked up from now on is looked up here.
    QVERIFY(plugins.isValid());
    QCoreApplication::setLibraryPaths({plugins.path()});
}

void TestPlayerNoService::warnsAndDisablesTheControls()
{
    QPointer<Player> player;
    {
        ModalCloser closer;
        player = new Player(nullptr, plugins.filePath("any.avi"));
        QCOMPARE(closer.closed(), 1);
        QCOMPARE(closer.texts(), QStringList{"The QMediaPlayer object does not have a valid service.\n"
                                             "Please check the media service plugins are installed."});
    }
    auto *media = player->findChild<QMediaPlayer *>();
    QVERIFY(!media->isAvailable());
    QVERIFY(!player->findChild<PlayerControls *>()->isEnabled());
    QVERIFY(!player->findChild<QPushButton *>()->isEnabled());

    player->show();
    // The media player reports the missing service later, through the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(!media->errorString().isEmpty()
                                 && player->windowTitle().endsWith(" | " + media->errorString()),
                             hangTimeoutMs);
    QVERIFY(player);
    QVERIFY(player->isVisible());
    QVERIFY(player->close());
    QTRY_VERIFY_WITH_TIMEOUT(!player, hangTimeoutMs);
}

QTEST_MAIN(TestPlayerNoService)
#include "tst_playernoservice.moc"
