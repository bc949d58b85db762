// The favourites through their page: BookmarkEditWindow's add, change, delete and 访问, the grid's
// right-click and double-click, the addresses opened and refused, the numbers that name no
// favourite, and BookmarkFindWindow's search over every category.
#include <QLineEdit>
#include <QPushButton>

#include "BookPageFixture.h"
#include "books/BookmarkEditWindow.h"
#include "books/BookmarkFindWindow.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// The name under which fill() and texts() reach the stored favourites. The constructor below pairs
// the category 新闻 with the same text.
const QString kAlias = QStringLiteral("网址");
const QString kNews = QStringLiteral("新闻");

// Four favourites: 1, 3 and 4 of the first tab, 2 of 新闻; 3 has no address, 4 one that may not
// be opened.
struct BookmarksPage : BookPages {
    // Records are numbered from 1 in the order given to fill(), so favourite n is
    // texts(kAlias).at(n - 1) in the tests. The data is set before build() and show(), so it is
    // already there when the page is made.
    BookmarksPage() {
        program.fill(kAlias,
                     {Bookmark(kBookmarksTab, "搜索", " www.sou.cn "), Bookmark(kNews, "News 网", "https://n.cn/a?b=1"),
                      Bookmark(kBookmarksTab, "空", ""), Bookmark(kBookmarksTab, "文件", "file:///etc/passwd")});
        categories({{kNews, QStringLiteral("网址")}});
        build();
        show(Page::Bookmarks);
    }
    // Grid rows count the header as row 0. While the first tab lists favourites 1, 3 and 4, row 2
    // is therefore favourite 3: a row is a place in the list, not a record number.
    void rightClickRow(int row) { clickGridCell(&grid(Page::Bookmarks), row, 1, Qt::RightButton); }
    void openOnRow(int row, const std::function<void(BookmarkEditWindow *)> &act) {
        // The click goes in as a lambda so that it is made inside withModal, which hands the
        // opened window to act. By default a failing QCOMPARE in such a lambda returns from the
        // lambda only, so the checks after withModal still run.
        withModal<BookmarkEditWindow>([&] { rightClickRow(row); }, act);
    }
};

}   // namespace

// QTest runs the private slots as tests, except that a slot ending in _data supplies the rows for
// the test of the same name. Each test builds its own page, so none depends on what another has
// stored.
class TestBookmarks : public QObject {
    Q_OBJECT
private slots:
    void addKeepsTheWindowOpenAndStoresAsTyped();
    void addRefusals();
    void rightClickOpensTheRowsFavourite();
    void deleteRenumbers();
    void numbersThatNameNoFavourite();
    void visitOpensTheBoxAsTyped_data();
    void visitOpensTheBoxAsTyped();
    void doubleClickOpensTheRowsAddress();
    void findOverEveryCategory();
};

void TestBookmarks::addKeepsTheWindowOpenAndStoresAsTyped() {
    BookmarksPage f;
    // Toolbar button 1 opens the edit window with no favourite chosen; button 5, used further
    // down, opens the search.
    withModal<BookmarkEditWindow>([&] { f.toolbarClick(Page::Bookmarks, 1); },
                                  [&](BookmarkEditWindow *w) {
                                      QCOMPARE(w->windowTitle(), QStringLiteral("网址收藏管理"));
                                      QCOMPARE(w->编辑框1->text(), kBookmarksTab);
                                      QCOMPARE(w->编辑框2->text(), QString());
                                      QCOMPARE(w->编辑框3->text(), QStringLiteral("http://"));
                                      w->按钮1->click();   // the address as it opens: "http://"
                                      // The boxes keep their text after an add, so a second click
                                      // without typing stores a twin.
                                      w->按钮1->click();
                                      QVERIFY(w->isVisible());
                                      // Capitals, a path outside ASCII and a trailing blank show
                                      // that an add neither trims nor rewrites the address.
                                      w->编辑框3->setText(QStringLiteral("WWW.Example.com/路 "));
                                      w->按钮1->click();
                                  });
    QCOMPARE(f.desktop.messageTexts(), QStringList(3, QStringLiteral("操作已成功")));
    const QList<QStringList> texts = f.program.texts(kAlias);
    // Four records and three adds make 7; the new ones sit at indexes 4 to 6 and carry the numbers
    // 5 to 7.
    QCOMPARE(texts.size(), 7);
    QCOMPARE(texts.at(4), (QStringList{kBookmarksTab, "", "http://"}));
    QCOMPARE(texts.at(5), texts.at(4));
    QCOMPARE(texts.at(6), (QStringList{kBookmarksTab, "", "WWW.Example.com/路 "}));
    // Number 2 is absent because the list shows the current tab's category, and favourite 2
    // belongs to 新闻.
    QCOMPARE(f.ids(Page::Bookmarks), (QStringList{"1", "3", "4", "5", "6", "7"}));
    QCOMPARE(f.desktop.addressRequests, QStringList());
}

void TestBookmarks::addRefusals() {
    BookmarksPage f;
    // rows() includes the header row, while listed() leaves it out.
    const QList<QStringList> before = f.rows(Page::Bookmarks);
    withModal<BookmarkEditWindow>([&] { f.toolbarClick(Page::Bookmarks, 1); },
                                  [&](BookmarkEditWindow *w) {
                                      w->编辑框3->clear();
                                      typeText(w->编辑框2, "名字");
                                      w->按钮1->click();
                                      typeText(w->编辑框3, "http://a.cn");
                                      // With an address now typed, the empty check passes and the
                                      // add fails at the closed record file instead. That gives
                                      // the second message.
                                      f.program.store().CloseAllRecordFiles();
                                      w->按钮1->click();
                                      QVERIFY(w->isVisible());
                                  });
    QCOMPARE(f.desktop.messageTexts(), (QStringList{"网址必须输入", "记录添加出错,请怀程序作者联系"}));
    QCOMPARE(f.rows(Page::Bookmarks), before);
    QCOMPARE(f.program.texts(kAlias).size(), 4);
}

void TestBookmarks::rightClickOpensTheRowsFavourite() {
    BookmarksPage f;
    // No window appears here, so the click is made directly and not through withModal.
    f.rightClickRow(0);   // the header row: no window
    QCOMPARE(f.desktop.messageTexts(), QStringList{"请选择要修改的记录"});
    QCOMPARE(EditedBookmarkRecordNumber(), 0);

    // A favourite of 新闻 found while the first tab is current moves into the first tab.
    withModal<BookmarkFindWindow>([&] { f.toolbarClick(Page::Bookmarks, 5); },
                                  [&](BookmarkFindWindow *w) {
                                      typeText(w->编辑框1, "News");
                                      w->按钮1->click();
                                  });
    // The search result is one row, so row 1 is favourite 2. The category box takes the current
    // tab's name, not the record's own 新闻, which is why saving moves the favourite.
    f.openOnRow(1, [&](BookmarkEditWindow *w) {
        QCOMPARE(EditedBookmarkRecordNumber(), 2);
        QCOMPARE(w->编辑框1->text(), kBookmarksTab);
        QCOMPARE(w->编辑框2->text(), QStringLiteral("News 网"));
        QCOMPARE(w->编辑框3->text(), QStringLiteral("https://n.cn/a?b=1"));
        w->编辑框3->clear();   // an empty address is accepted by 修改
        w->按钮2->click();
        // A successful change closes the window, whereas an add leaves it open.
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(), (QStringList{"请选择要修改的记录", "修改成功"}));
    QCOMPARE(f.program.texts(kAlias).at(1), (QStringList{kBookmarksTab, "News 网", ""}));
    // The list is filled again from the tab's category, not from the search, so favourite 2 now
    // appears between 1 and 3.
    QCOMPARE(f.ids(Page::Bookmarks), (QStringList{"1", "2", "3", "4"}));
    // The number goes back to 0 once the window is done, so a later opening from the toolbar does
    // not act on the old favourite.
    QCOMPARE(EditedBookmarkRecordNumber(), 0);
}

void TestBookmarks::deleteRenumbers() {
    BookmarksPage f;
    f.openOnRow(1, [&](BookmarkEditWindow *w) { w->按钮4->click(); });
    QCOMPARE(f.desktop.messageTexts(), QStringList{"删除成功"});
    // Numbers are places in the file, so deleting the first record shifts the rest: old 3 becomes
    // 2 and old 4 becomes 3. The favourite of 新闻 becomes 1 and stays off this tab.
    QCOMPARE(f.listed(Page::Bookmarks), (QList<QStringList>{{"2", "空", ""}, {"3", "文件", "file:///etc/passwd"}}));
    QCOMPARE(f.program.texts(kAlias).size(), 3);
}

void TestBookmarks::numbersThatNameNoFavourite() {
    BookmarksPage f;
    // Opened from the toolbar, the window has no favourite behind it, so both change and delete
    // are refused.
    withModal<BookmarkEditWindow>([&] { f.toolbarClick(Page::Bookmarks, 1); },
                                  [&](BookmarkEditWindow *w) {
                                      w->按钮2->click();
                                      w->按钮4->click();
                                  });
    QCOMPARE(f.desktop.messageTexts(), QStringList(2, QStringLiteral("记录不存在")));
    f.program.fill(kAlias, {});   // the list still shows its rows
    // Drops the two messages above, so that the count below starts from zero.
    f.desktop.clearRecords();
    f.openOnRow(1, [&](BookmarkEditWindow *w) {
        // Loading failed, so the address box keeps the text it has for a new favourite.
        QCOMPARE(w->编辑框3->text(), QStringLiteral("http://"));
        w->按钮2->click();
        w->按钮4->click();
        QVERIFY(w->isVisible());
    });
    // One message comes from the right-click's failed load and one from each of the two buttons.
    QCOMPARE(f.desktop.messageTexts(), QStringList(3, QStringLiteral("记录不存在")));
    QCOMPARE(f.program.texts(kAlias).size(), 0);
}

void TestBookmarks::visitOpensTheBoxAsTyped_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");   // empty: refused
    QTest::newRow("https") << "https://a.cn/x"
                           << "https://a.cn/x";
    QTest::newRow("www. gets http://") << "www.a.cn"
                                       << "http://www.a.cn";
    // This is the text the box opens with: it may be stored by an add, but it cannot be visited.
    QTest::newRow("no host") << "http://"
                             << "";
    QTest::newRow("another scheme") << "file:///etc/passwd"
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestBookmarks::visitOpensTheBoxAsTyped() {
    QFETCH(QString, address);
    QFETCH(QString, opened);
    BookmarksPage f;
    withModal<BookmarkEditWindow>([&] { f.toolbarClick(Page::Bookmarks, 1); },
                                  [&](BookmarkEditWindow *w) {
                                      w->编辑框3->setText(address);
                                      w->按钮3->click();
                                      QVERIFY(w->isVisible());
                                  });
    QCOMPARE(f.desktop.addressRequests, QStringList{address});
    QCOMPARE(f.desktop.openedAddresses, opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(f.desktop.messageTexts(), opened.isEmpty() ? QStringList{"网址格式不正确"} : QStringList());
    QCOMPARE(f.program.texts(kAlias).size(), 4);   // nothing stored
}

void TestBookmarks::doubleClickOpensTheRowsAddress() {
    BookmarksPage f;
    f.doubleClickRow(Page::Bookmarks, 0);   // the header row's column title is no address
    f.doubleClickRow(Page::Bookmarks, 2);   // an empty address: nothing
    QCOMPARE(f.desktop.addressRequests, QStringList());
    f.doubleClickRow(Page::Bookmarks, 1);
    QCOMPARE(f.desktop.addressRequests, QStringList{" www.sou.cn "});   // as stored
    QCOMPARE(f.desktop.openedAddresses, QStringList{"http://www.sou.cn"});
    // Row 3 is favourite 4. Its file address is requested but refused, so the count of opened
    // addresses stays at 1.
    f.doubleClickRow(Page::Bookmarks, 3);
    QCOMPARE(f.desktop.messageTexts(), QStringList{"网址格式不正确"});
    QCOMPARE(f.desktop.openedAddresses.size(), 1);
    QCOMPARE(f.program.texts(kAlias).at(0).at(2), QStringLiteral(" www.sou.cn "));
}

void TestBookmarks::findOverEveryCategory() {
    BookmarksPage f;
    withModal<BookmarkFindWindow>([&] { f.toolbarClick(Page::Bookmarks, 5); },
                                  [&](BookmarkFindWindow *w) {
                                      QCOMPARE(w->windowTitle(), QStringLiteral("查找网址"));
                                      // Only "News 网" contains this character. It belongs to 新闻
                                      // while the first tab is current, so finding it shows that
                                      // the tab does not limit the search.
                                      typeText(w->编辑框1, "网");
                                      w->按钮1->click();
                                      QVERIFY(!w->isVisible());
                                  });
    QCOMPARE(f.listed(Page::Bookmarks), (QList<QStringList>{{"2", "News 网", "https://n.cn/a?b=1"}}));
    // The result row's address is the one a double-click opens.
    f.doubleClickRow(Page::Bookmarks, 1);
    QCOMPARE(f.desktop.openedAddresses, QStringList{"https://n.cn/a?b=1"});
    withModal<BookmarkFindWindow>([&] { f.toolbarClick(Page::Bookmarks, 5); },
                                  [&](BookmarkFindWindow *w) {
                                      typeText(w->编辑框1, "news");
                                      w->按钮1->click();
                                  });
    // The one remaining row is the header: "news" does not match "News 网", because case counts.
    QCOMPARE(f.rows(Page::Bookmarks).size(), 1);
}

// QTEST_MAIN creates the application object that the windows need. The .moc file is included after
// it because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestBookmarks)
#include "tst_bookmarks.moc"
