// The lists of the three record-book pages through the real MainWindow: the records of the
// current tab's category (the tab title trimmed, the stored value not), the columns each book
// shows, the cursor, the load-progress window, the tab change, and the page toolbar's items.
#include <QLineEdit>
#include <QTemporaryDir>

#include "BookPageFixture.h"
#include "app/CategoryWindow.h"
#include "core/xls/XlsTestHelpers.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// One book: five records, of the categories [first tab, 朋友, " " + first tab, first tab, 朋友],
// the rows each shows, and the windows of its toolbar.
struct BookCase {
    const char *name;
    Page page;
    QString alias;
    QString book;
    QString firstTab;
    std::function<Row(const QString &category, int i)> record;
    std::function<QStringList(int i)> shown;   // the row of record i
    const char *editWindow;
    const char *findWindow;
};

std::vector<BookCase> Books() {
    return {
        {"phone book", Page::Contacts, "电话本", "电话本", kContactsTab,
         [](const QString &c, int i) {
             // Record 4 has no telephone, mobile or QQ; mail and address are never listed.
             return i == 4 ? Contact(c, "赵六", "", "", "", "zl@example.com", "上海")
                           : Contact(c, "联系人" + ToText(i), "010-" + ToText(i), "139" + ToText(i), "55" + ToText(i),
                                     "m@x.cn", "北京\n海淀");
         },
         [](int i) {
             return i == 4 ? QStringList{"4", "赵六", "", "", ""}
                           : QStringList{ToText(i), "联系人" + ToText(i), "010-" + ToText(i), "139" + ToText(i),
                                         "55" + ToText(i)};
         },
         "lhj::ContactEditWindow", "lhj::ContactFindWindow"},
        {"notepad", Page::Notes, "记事本", "记事本", kNotesTab,
         [](const QString &c, int i) {
             const bool timed = i == 4;   // a time of day shows in the text
             return Note(c, "标题" + ToText(i), "内容" + ToText(i),
                         TempProgram::day(2009, 3, i, timed ? 8 : 0, timed ? 5 : 0));
         },
         [](int i) {
             return QStringList{ToText(i), i == 4 ? "2009年3月4日8时5分0秒" : "2009年3月" + ToText(i) + "日",
                                "标题" + ToText(i)};
         },
         "lhj::NoteEditWindow", "lhj::NoteFindWindow"},
        {"favourites", Page::Bookmarks, "网址", "网址", kBookmarksTab,
         [](const QString &c, int i) {
             return Bookmark(c, i == 4 ? "" : "站" + ToText(i), "www.s" + ToText(i) + ".cn");
         },
         [](int i) {
             return QStringList{ToText(i), i == 4 ? "" : "站" + ToText(i), "www.s" + ToText(i) + ".cn"};
         },
         "lhj::BookmarkEditWindow", "lhj::BookmarkFindWindow"},
    };
}

// The book's five records on disk and its tabs: first tab, " 朋友 " (blanks around), "空".
void FillBook(BookPages &f, const BookCase &b) {
    const QStringList categories = {b.firstTab, "朋友", " " + b.firstTab, b.firstTab, "朋友"};
    std::vector<Row> records;
    for (int i = 1; i <= 5; ++i) records.push_back(b.record(categories[i - 1], i));
    f.program.fill(b.alias, records);
    // "空" of another book makes no tab here.
    f.categories({{" 朋友 ", b.book}, {"空", b.book}, {"别的", "账务"}});
}

QList<QStringList> Shown(const BookCase &b, std::initializer_list<int> records) {
    QList<QStringList> rows;
    for (int i : records) rows << b.shown(i);
    return rows;
}

}   // namespace

class TestBookLists : public QObject {
    Q_OBJECT
private slots:
    void listsTheCurrentTabsCategory();
    void toolbarItems();
};

void TestBookLists::listsTheCurrentTabsCategory() {
    for (const BookCase &b : Books()) {
        BookPages f;
        FillBook(f, b);
        f.build();
        QCOMPARE(TabTitles(f.tabs(b.page)), (QStringList{b.firstTab, " 朋友 ", "空"}));
        QCOMPARE(f.grid(b.page).rowCount(), 1);   // nothing before the page is chosen

        ProgressWatch progress;
        f.show(b.page);
        QCOMPARE(CurrentBookName(), b.book);
        // Record 3's stored category has a blank before it: never listed under the tab.
        QCOMPARE(f.listed(b.page), Shown(b, {1, 4}));
        QCOMPARE(f.grid(b.page).cursorRow(), 2);
        QCOMPARE(f.grid(b.page).cursorColumn(), 0);
        // The bar runs over the whole file, every record counted.
        QCOMPARE(progress.maximums, QList<int>{5});
        QCOMPARE(progress.lastPosition, 5);

        f.clickTab(b.page, " 朋友 ");   // the title is trimmed to "朋友"
        QCOMPARE(f.listed(b.page), Shown(b, {2, 5}));
        QCOMPARE(progress.maximums, (QList<int>{5, 5}));

        f.grid(b.page).setCursorCell(1, 1);
        f.clickTab(b.page, "空");
        QCOMPARE(f.rows(b.page).size(), 1);   // the header row alone, the cursor on it
        QCOMPARE(f.grid(b.page).cursorRow(), 0);
        QCOMPARE(f.grid(b.page).cellText(0, 0), QStringLiteral("记录ID"));
        QCOMPARE(f.desktop.messageTexts(), QStringList());
    }
}

void TestBookLists::toolbarItems() {
    for (const BookCase &b : Books()) {
        BookPages f;
        FillBook(f, b);
        f.build();
        f.show(b.page);
        const QList<QStringList> shown = f.rows(b.page);

        withModal<QDialog>([&] { f.toolbarClick(b.page, 1); },
                           [&](QDialog *w) { QCOMPARE(w->metaObject()->className(), b.editWindow); });
        withModal<QDialog>([&] { f.toolbarClick(b.page, 5); },
                           [&](QDialog *w) { QCOMPARE(w->metaObject()->className(), b.findWindow); });
        // "分类管理" names its own book, whichever was named last.
        CurrentBookName() = QStringLiteral("账务");
        withModal<CategoryWindow>([&] { f.toolbarClick(b.page, 3); },
                                  [&](CategoryWindow *w) { QCOMPARE(w->编辑框2->text(), b.book); });
        QCOMPARE(CurrentBookName(), b.book);

        f.toolbarClick(b.page, 7);   // print
        QCOMPARE(f.desktop.printedGrids, QList<QList<QStringList>>{shown});

        QTemporaryDir folder;
        f.desktop.folderAnswers = {folder.path()};
        f.toolbarClick(b.page, 9);   // export
        QString error;
        const QJsonObject book = ReadXls(folder.path() + "/EXCEL.xls", true, &error);
        QVERIFY2(!book.isEmpty(), qPrintable(error));
        QCOMPARE(book["nrows"].toInt(), shown.size());
        for (int r = 0; r < shown.size(); ++r) QCOMPARE(XlsRow(book, r), shown[r]);
        QCOMPARE(f.rows(b.page), shown);   // the list stays as it was
    }
}

QTEST_MAIN(TestBookLists)
#include "tst_book_lists.moc"
