// The gallery view: entries, removal with its question (also how the shipped languages word it),
// hover reports and the context menu.
#include "galleryentries.h"
#include "photoview.h"
#include "testutil.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {


// Sends a button-less MouseMove straight to the viewport, where the view receives its mouse
// events, so hover handling runs without moving the real cursor.
void moveTo(PhotoView &view, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
}

} // namespace

// Each test builds its own views on new image files. init also clears the saved lists, so loadList
// sees only what the current test wrote.
class TestPhotoView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void samePathTwiceGivesTwoEntries();
    void removeSelected_data();
    void removeSelected();
    void deleteWithNothingSelectedAsksNothing();
    void removalQuestionIsNoDeletion();
    void hoverReports();
    void contextMenuEntries_data();
    void contextMenuEntries();

private:
    // Writes n small JPEG images and returns their paths in order, so paths[n - 1] is photoN.jpg.
    QStringList makeFiles(int n);

    // Replaced in init and released in cleanup, which deletes the directory and the images in it.
    std::unique_ptr<QTemporaryDir> files;
};

// The organisation and application names go into the standard locations. Test mode points the
// writable locations at test folders, so the gallery data folder is kept apart from a user's real
// data.
void TestPhotoView::initTestCase()
{
    QCoreApplication::setOrganizationName("VistrelPlus");
    QCoreApplication::setApplicationName("VistrelPlus");
    QStandardPaths::setTestModeEnabled(true);
}

void TestPhotoView::init()
{
    // Removes lists saved by earlier tests, then recreates the folder empty.
    QDir(PhotoView::dataFolder()).removeRecursively();
    QDir().mkpath(PhotoView::dataFolder());
    files.reset(new QTemporaryDir);
    QVERIFY(files->isValid());
}

void TestPhotoView::cleanup()
{
    files.reset();
}

QStringList TestPhotoView::makeFiles(int n)
{
    QStringList paths;
    for (int i = 1; i <= n; ++i) {
        QImage image(40, 30, QImage::Format_RGB32);
        // Hue i * 40 gives each image its own colour: 40, 80 and so on up to 240 for six images,
        // all inside the 0 to 359 range.
        image.fill(QColor::fromHsv(i * 40, 200, 200));
        const QString path = files->filePath(QString("photo%1.jpg").arg(i));
        image.save(path);
        paths << path;
    }
    return paths;
}

// The same path added twice gives two rows, with no merging. Each row shows only the file name,
// photo1.jpg, not the full path.
void TestPhotoView::samePathTwiceGivesTwoEntries()
{
    const QString path = makeFiles(1).first();
    PhotoView view(nullptr);
    view.setObjectName("PhotolistView");
    view.addMediaFile(path);
    view.addMediaFile(path);
    QCOMPARE(listedPaths(view), (QStringList{path, path}));
    QCOMPARE(itemModel(view)->index(1, 0).data(Qt::DisplayRole).toString(), QString("photo1.jpg"));
}

// Row numbers are 1-based. Rows "2 then 5" and "5 then 2" must give the same result, so removal
// may not depend on the order of selection. Answering No must keep all six rows.
void TestPhotoView::removeSelected_data()
{
    QTest::addColumn<QString>("gallery");
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("remaining");

    const QList<int> all{1, 2, 3, 4, 5, 6};
    QTest::newRow("2 then 5") << "PhotolistView" << QList<int>{2, 5} << "Yes" << QList<int>{1, 3, 4, 6};
    QTest::newRow("5 then 2") << "PhotolistView" << QList<int>{5, 2} << "Yes" << QList<int>{1, 3, 4, 6};
    QTest::newRow("answer No") << "PhotolistView" << QList<int>{2, 5} << "No" << all;
    QTest::newRow("everything") << "PhotolistView" << all << "Yes" << QList<int>{};
    QTest::newRow("last, first, middle") << "PhotolistView" << QList<int>{6, 1, 4} << "Yes" << QList<int>{2, 3, 5};
    QTest::newRow("video gallery") << "VideolistView" << QList<int>{5, 2} << "Yes" << QList<int>{1, 3, 4, 6};
}

// The records must stay parallel to the rows: the list written at the end holds the same paths.
void TestPhotoView::removeSelected()
{
    QFETCH(QString, gallery);
    QFETCH(QList<int>, selection);
    QFETCH(QString, answer);
    QFETCH(QList<int>, remaining);

    const QStringList paths = makeFiles(6);
    QStringList expected;
    for (int n : remaining)
        expected << paths[n - 1];

    {
        // The view lives in its own block, so it is destroyed before reloaded is built. The list
        // it writes at the end is then on disk for loadList to read.
        PhotoView view(nullptr);
        view.setObjectName(gallery);
        for (const QString &path : paths)
            view.addMediaFile(path);
        for (int n : selection)
            view.selectionModel()->select(itemModel(view)->index(n - 1, 0), QItemSelectionModel::Select);
        QSignalSpy pressed(&view, &PhotoView::photoViewDeletePressed);

        // Answers the question with the given button. The test then expects exactly one box with
        // the removal question.
        ModalCloser closer(answer);
        QTest::keyClick(&view, Qt::Key_Delete);
        QCOMPARE(closer.closed(), 1);
        QCOMPARE(closer.texts(), QStringList{"Do you really want to remove the selected photos?"});
        // The signal is emitted once per key press, whether or not the user agrees to remove.
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(listedPaths(view), expected);
    }

    // Reading the list under the same object name must give the rows that remained, in the same
    // order.
    PhotoView reloaded(nullptr);
    reloaded.setObjectName(gallery);
    reloaded.loadList();
    QCOMPARE(listedPaths(reloaded), expected);
    // Removing entries leaves the files on disk.
    for (const QString &path : paths)
        QVERIFY(QFile::exists(path));
}

// With nothing selected, Delete and Backspace each emit the signal, giving a count of 2, but no
// question is asked and no row goes.
void TestPhotoView::deleteWithNothingSelectedAsksNothing()
{
    const QStringList paths = makeFiles(3);
    PhotoView view(nullptr);
    view.setObjectName("PhotolistView");
    for (const QString &path : paths)
        view.addMediaFile(path);
    QSignalSpy pressed(&view, &PhotoView::photoViewDeletePressed);

    ModalCloser closer("Yes");
    QTest::keyClick(&view, Qt::Key_Delete);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QCOMPARE(closer.closed(), 0);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(listedPaths(view), paths);

    // Backspace removes a selection like Delete does.
    view.selectionModel()->select(itemModel(view)->index(0, 0), QItemSelectionModel::Select);
    // After row 0 is selected, Backspace asks once and removes only photo1.jpg, so paths.mid(1)
    // remains.
    QTest::keyClick(&view, Qt::Key_Backspace);
    QCOMPARE(closer.closed(), 1);
    QCOMPARE(listedPaths(view), paths.mid(1));
}

// The Delete key only takes entries off the list: no language may word its question with the
// Delete command's word, which erases files.  Its first three letters catch inflected forms.
void TestPhotoView::removalQuestionIsNoDeletion()
{
    // The translation sources are counted to make sure all 12 languages are checked. Each is then
    // loaded from its shipped, compiled file of the same base name.
    const QString sources = QStringLiteral(VISTREL_TRANSLATION_SOURCES);
    const QStringList languages = QDir(sources).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    QCOMPARE(languages.size(), 12);
    for (const QString &file : languages) {
        const QString locale = QFileInfo(file).completeBaseName();
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(VISTREL_SHIPPED_TRANSLATIONS "/") + locale), qPrintable(locale));
        // An untranslated text is shown in English.
        const auto shown = [&](const char *source) {
            const QString text = translator.translate("PhotoView", source);
            return (text.isEmpty() ? QString::fromLatin1(source) : text).toLower();
        };
        // Takes the first word of the shown "Delete", lowercased, and keeps its first three
        // letters. In English "Delete" gives "del", which neither "remove pictures" nor the
        // removal question contains.
        const QString deleteWord = shown("Delete").section(QLatin1Char(' '), 0, 0).left(3);
        QVERIFY(!deleteWord.isEmpty());
        for (const char *question : {"Remove Pictures", "Do you really want to remove the selected photos?"})
            QVERIFY2(!shown(question).contains(deleteWord),
                     qPrintable(locale + ": " + shown(question) + " uses " + shown("Delete")));
    }
}

// Every move over an item reports that item's path, even a move within the same item. That is why
// the first two moves give two reports for paths[0].
void TestPhotoView::hoverReports()
{
    const QStringList paths = makeFiles(2);
    PhotoView view(nullptr);
    view.setObjectName("PhotolistView");
    view.resize(400, 300);
    for (const QString &path : paths)
        view.addMediaFile(path);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, hangTimeoutMs));

    QSignalSpy in(&view, &PhotoView::mouseInItem);
    QSignalSpy out(&view, &PhotoView::mouseOutItem);

    const QPoint first = view.visualRect(itemModel(view)->index(0, 0)).center();
    const QPoint second = view.visualRect(itemModel(view)->index(1, 0)).center();
    QVERIFY(view.indexAt(first).row() == 0 && view.indexAt(second).row() == 1);
    moveTo(view, first);
    moveTo(view, first + QPoint(2, 2));
    moveTo(view, second);
    QCOMPARE(in.count(), 3);
    QCOMPARE(in.at(0).at(0).toString(), paths[0]);
    QCOMPARE(in.at(1).at(0).toString(), paths[0]);
    QCOMPARE(in.at(2).at(0).toString(), paths[1]);
    QCOMPARE(out.count(), 0);

    // A move to the bottom-right corner, off the items, reports leaving an item. A Leave event on
    // the view reports it once more, with no new entry report.
    moveTo(view, QPoint(390, 290));
    QCOMPARE(out.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    QCOMPARE(out.count(), 2);
    QCOMPARE(in.count(), 3);
}

// Only the photo gallery offers Copy. With no current item, no menu entries are expected.
void TestPhotoView::contextMenuEntries_data()
{
    QTest::addColumn<QString>("gallery");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("photo") << "PhotolistView" << true
                           << QStringList{"Open", "Save as", "Save All", "Copy", "Delete", "Delete All"};
    QTest::newRow("video") << "VideolistView" << true
                           << QStringList{"Open", "Save as", "Save All", "Delete", "Delete All"};
    QTest::newRow("no current item") << "PhotolistView" << false << QStringList{};
}

void TestPhotoView::contextMenuEntries()
{
    QFETCH(QString, gallery);
    QFETCH(bool, current);
    QFETCH(QStringList, entries);

    PhotoView view(nullptr);
    view.setObjectName(gallery);
    view.resize(400, 300);
    view.addMediaFile(makeFiles(1).first());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, hangTimeoutMs));
    // An invalid index clears the current item, which is the case where no entries are expected.
    view.setCurrentIndex(current ? itemModel(view)->index(0, 0) : QModelIndex());

    // Read the menu's entries while it runs, then close it without choosing.
    QStringList shown;
    bool seen = false;
    QTimer closer;
    // Polls every 20 ms for the active popup. When one appears, it records the popup's entries and
    // closes it without choosing, so the context menu request can return.
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                shown << action->text();
            seen = true;
            menu->close();
        }
    });
    closer.start(20);
    const QPoint pos = view.visualRect(itemModel(view)->index(0, 0)).center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, view.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view.viewport(), &request);
    // Stopped so the lambda, which captures local variables, cannot run after the test function
    // ends.
    closer.stop();
    if (!entries.isEmpty())
        QVERIFY(seen);
    QCOMPARE(shown, entries);
}

QTEST_MAIN(TestPhotoView)
#include "tst_photoview.moc"
