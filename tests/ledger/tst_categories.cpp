// Categories through the real MainWindow: the tabs of the four books built at creation, and
// CategoryWindow adding and deleting categories with the tabs kept in step.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "LedgerPageFixture.h"
#include "app/CategoryWindow.h"
#include "support/Modal.h"
#include "ui/ReportList.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// Opens CategoryWindow on `book` and runs `act` inside it; the window is closed afterwards.
void WithCategoryWindow(const QString &book, const std::function<void(CategoryWindow *)> &act) {
    CurrentBookName() = book;
    withModal<CategoryWindow>(OpenCategoryWindow, act);
}

void Add(CategoryWindow *w, const QString &name) {
    w->编辑框1->clear();
    typeText(w->编辑框1, name);
    w->按钮1->click();
}

QList<QStringList> Items(const ReportList &list) {
    QList<QStringList> items;
    for (int i = 0; i < list.itemCount(); ++i) items << QStringList{list.cellText(i, 0), list.cellText(i, 1)};
    return items;
}

// Chooses item `index` of the list as the user does, by a click on it.
void Choose(ReportList &list, int index) {
    QTreeWidget *view = list.view();
    QTreeWidgetItem *item = view->topLevelItem(index);
    QVERIFY(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
    QCOMPARE(list.currentItem(), index);
}

}   // namespace

class TestCategories : public QObject {
    Q_OBJECT

private slots:
    void tabsOfFourBooksAtCreation();
    void addToLedger();
    void duplicatesAndDelete();
    void fixedFirstTab();
    void stockCategoryHasNoTab();
    void refusedInput();
    void failedAddAndDelete();
};

void TestCategories::tabsOfFourBooksAtCreation() {
    LedgerPage page;
    page.program.fill("分类", {{"工资", "账务"},
                               {"", "账务"},
                               {"读书", "记事本"},
                               {"门户", "网址"},
                               {"饮料", "进存销"},
                               {"同事", "电话本"},
                               {"A&B", "账务"},
                               {"工资", "账务"}});
    page.build();
    MainWindow &w = *page.window;
    QCOMPARE(TabTitles(*w.page(Page::Ledger).tabs), (QStringList{"基本账务", "工资", "A&B", "工资"}));
    QCOMPARE(TabTitles(*w.page(Page::Notes).tabs), (QStringList{"日常事务", "读书"}));
    QCOMPARE(TabTitles(*w.page(Page::Bookmarks).tabs), (QStringList{"常用网址", "门户"}));
    QCOMPARE(TabTitles(*w.page(Page::Contacts).tabs), (QStringList{"常用联系", "同事"}));
    for (TabControl *tabs : {w.page(Page::Ledger).tabs, w.page(Page::Notes).tabs, w.page(Page::Bookmarks).tabs,
                             w.page(Page::Contacts).tabs})
        QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(CurrentBookName(), QStringLiteral("账务"));
}

void TestCategories::addToLedger() {
    LedgerPage page;
    auto d = TempProgram::day;
    page.program.fill("账务", {{"基本账务", d(2009, 3, 1, 0, 0, 0), "工资", "进账", 10.0, "", "正常"},
                               {"差旅", d(2009, 3, 2, 0, 0, 0), "车票", "出账", 4.5, "", "正常"}});
    page.build();
    QCOMPARE(page.listedIds(), QStringList{"1"});
    QStringList list;
    WithCategoryWindow("账务", [&](CategoryWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral(" 账务分类管理"));
        QCOMPARE(w->size(), QSize(266, 325));
        QCOMPARE(w->编辑框2->text(), QStringLiteral("账务"));
        QVERIFY(!w->编辑框2->isEnabled());
        QVERIFY(!w->按钮1->autoDefault() && !w->按钮3->autoDefault());
        Add(w, "差旅");
        QCOMPARE(Items(*w->超级列表框1), (QList<QStringList>{{"1", "差旅"}}));
        QCOMPARE(w->超级列表框1->currentItem(), -1);
        QCOMPARE(w->编辑框1->text(), QStringLiteral("差旅"));   // the name box keeps its text
    });
    QCOMPARE(page.desktop.messageTexts(), QStringList{"操作已成功"});
    QCOMPARE(page.program.texts("分类"), (QList<QStringList>{{"差旅", "账务"}}));
    QCOMPARE(TabTitles(page.tabs()), (QStringList{"基本账务", "差旅"}));
    QCOMPARE(page.tabs().currentIndex(), 0);   // the new tab does not become current
    // The ledger now lists the entries of the new name, with no other filter.
    QCOMPARE(page.listedIds(), QStringList{"2"});
    QCOMPARE(page.totalsRow(), (QStringList{"此页:", "进账:", "0", "出账:", "4.5", "剩余:", "-4.5"}));

    // A category added to another book refills the ledger with its name too (normally nothing).
    WithCategoryWindow("记事本", [&](CategoryWindow *w) { Add(w, "读书"); });
    QCOMPARE(TabTitles(*page.window->page(Page::Notes).tabs), (QStringList{"日常事务", "读书"}));
    QCOMPARE(TabTitles(page.tabs()), (QStringList{"基本账务", "差旅"}));
    QCOMPARE(page.listedIds(), QStringList{});
    QCOMPARE(page.program.texts("分类"), (QList<QStringList>{{"差旅", "账务"}, {"读书", "记事本"}}));
}

void TestCategories::duplicatesAndDelete() {
    LedgerPage page;
    page.program.fill("分类", {{"读书", "记事本"}});
    page.build();
    WithCategoryWindow("账务", [&](CategoryWindow *w) {
        Add(w, "工资");
        Add(w, "房租");
        Add(w, "工资");
        QCOMPARE(Items(*w->超级列表框1), (QList<QStringList>{{"2", "工资"}, {"3", "房租"}, {"4", "工资"}}));
        QCOMPARE(TabTitles(page.tabs()), (QStringList{"基本账务", "工资", "房租", "工资"}));
        // Choosing an item copies its name into the name box; deleting the second "工资" takes
        // its record and the first tab of that title.
        Choose(*w->超级列表框1, 2);
        QCOMPARE(w->编辑框1->text(), QStringLiteral("工资"));
        w->按钮3->click();
        QCOMPARE(Items(*w->超级列表框1), (QList<QStringList>{{"2", "工资"}, {"3", "房租"}}));
        QCOMPARE(w->超级列表框1->currentItem(), -1);
    });
    QCOMPARE(page.desktop.messageTexts(), (QStringList{"操作已成功", "操作已成功", "操作已成功", "操作已成功"}));
    QCOMPARE(page.program.texts("分类"), (QList<QStringList>{{"读书", "记事本"}, {"工资", "账务"}, {"房租", "账务"}}));
    QCOMPARE(TabTitles(page.tabs()), (QStringList{"基本账务", "房租", "工资"}));
}

void TestCategories::fixedFirstTab() {
    LedgerPage page;
    page.build();
    WithCategoryWindow("账务", [&](CategoryWindow *w) {
        Add(w, "基本账务");
        QCOMPARE(TabTitles(page.tabs()), (QStringList{"基本账务", "基本账务"}));
        Choose(*w->超级列表框1, 0);
        w->按钮3->click();   // no confirmation
    });
    // The first tab of that title, the fixed one, went; the category's tab stays.
    QCOMPARE(TabTitles(page.tabs()), QStringList{"基本账务"});
    QCOMPARE(page.program.texts("分类"), QList<QStringList>{});
    QCOMPARE(page.desktop.messageTexts(), (QStringList{"操作已成功", "操作已成功"}));
}

void TestCategories::stockCategoryHasNoTab() {
    LedgerPage page;
    page.build();
    const MainWindow &w = *page.window;
    WithCategoryWindow("进存销", [&](CategoryWindow *win) {
        QCOMPARE(win->编辑框2->text(), QStringLiteral("进存销"));
        QCOMPARE(win->windowTitle(), QStringLiteral(" 账务分类管理"));
        Add(win, "饮料");
        QCOMPARE(Items(*win->超级列表框1), (QList<QStringList>{{"1", "饮料"}}));
    });
    QCOMPARE(page.program.texts("分类"), (QList<QStringList>{{"饮料", "进存销"}}));
    for (TabControl *tabs : {w.page(Page::Ledger).tabs, w.page(Page::Notes).tabs, w.page(Page::Bookmarks).tabs,
                             w.page(Page::Contacts).tabs})
        QCOMPARE(tabs->count(), 1);
    QCOMPARE(page.desktop.messageTexts(), QStringList{"操作已成功"});
}

void TestCategories::refusedInput() {
    LedgerPage page;
    page.build();
    WithCategoryWindow("账务", [&](CategoryWindow *w) {
        for (const QString &name : {QString(), QStringLiteral("  "), QStringLiteral("\u3000")}) {
            Add(w, name);
            QCOMPARE(page.desktop.lastMessage(), QStringLiteral("分类名不能为空"));
        }
        w->按钮3->click();   // nothing chosen
        QCOMPARE(page.desktop.lastMessage(), QStringLiteral("请选择个要删除的分类"));
        // A name with blanks around keeps them, in the record and in its tab.
        Add(w, " 差旅 ");
    });
    QCOMPARE(page.desktop.messageTexts(),
             (QStringList{"分类名不能为空", "分类名不能为空", "分类名不能为空", "请选择个要删除的分类", "操作已成功"}));
    QCOMPARE(page.program.texts("分类"), (QList<QStringList>{{" 差旅 ", "账务"}}));
    QCOMPARE(TabTitles(page.tabs()), (QStringList{"基本账务", " 差旅 "}));
}

void TestCategories::failedAddAndDelete() {
    {
        // 分类.edb cannot be opened: the add is refused and no tab appears.
        LedgerPage page;
        QVERIFY(QFile::remove(page.program.filePath("分类")));
        page.program.open();
        page.desktop.clearRecords();
        page.build(false);
        WithCategoryWindow("账务", [&](CategoryWindow *w) { Add(w, "差旅"); });
        QCOMPARE(page.desktop.messageTexts(), QStringList{"添加记录出错!"});
        QCOMPARE(TabTitles(page.tabs()), QStringList{"基本账务"});
    }
    {
        // The chosen record is gone before "删除": nothing is deleted and no success is shown.
        LedgerPage page;
        page.program.fill("分类", {{"工资", "账务"}});
        page.build();
        WithCategoryWindow("账务", [&](CategoryWindow *w) {
            Choose(*w->超级列表框1, 0);
            page.program.fill("分类", {});
            w->按钮3->click();
        });
        QCOMPARE(page.desktop.messageTexts(), QStringList{});
        QCOMPARE(TabTitles(page.tabs()), (QStringList{"基本账务", "工资"}));
    }
}

QTEST_MAIN(TestCategories)
#include "tst_categories.moc"
