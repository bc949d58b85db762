// The view windows of the three stock-page lists, opened from "调整显示" on the real MainWindow:
// the defaults when the filter file is missing (and no file made), 保存设置 writing the dates and
// the texts as typed and refilling the list, 恢复默认 clearing the file but not the boxes, the
// year 100 shown after it, and a settings file that cannot be written.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "StockPageFixture.h"
#include "stock/ListViewWindow.h"
#include "stock/StockState.h"
#include "support/Modal.h"
#include "support/UnwritableFolder.h"
#include "text/Conversions.h"
#include "ui/DateBox.h"

using namespace lhj;
using namespace lhj::test;

Q_DECLARE_METATYPE(lhj::StockList)

namespace {

DateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return TempProgram::day(year, month, day, hour, minute);
}

// Four records of the list's file around March 2009, the clock at 17 March 10:30: the day before
// the month, its first moment, the last minute of today, and tomorrow.
struct ViewPage : StockPageFixture {
    explicit ViewPage(StockList list) : list(list) {
        SetClockForTests(At(2009, 3, 17, 10, 30));
        const DateTime times[] = {At(2009, 2, 28, 23, 59), At(2009, 3, 1), At(2009, 3, 17, 23, 59), At(2009, 3, 18)};
        const QString names[] = {"可乐", "可乐", "雪碧", "可乐"};
        std::vector<Row> rows;
        for (int i = 0; i < 4; ++i)
            rows.push_back(list == StockList::Stock ? Item(times[i], "饮料", names[i], "A1", 2, 3, 5)
                                                    : Movement(list == StockList::Sales ? "售货" : "进货", times[i],
                                                               "饮料", names[i], "A1", 1, 2, 3, 3));
        program.fill(list == StockList::Stock ? "库存" : "进销", rows);
        build();
        showStockPage();
        if (list != StockList::Sales) clickTab(list);
    }
    // Opens the list's view window with "调整显示" and runs `act` on it.
    void withViewWindow(const std::function<void(ListViewWindow *)> &act) {
        withModal<ListViewWindow>([this] { toolbar(list).button(2)->click(); }, act);
    }
    QString filter(const QString &key) const { return StockPageFixture::filter(list, key); }
    QStringList listedIds() const { return StockPageFixture::listedIds(list); }

    StockList list;
};

QStringList Keys() {
    return {ViewFilterFile::StartKey, ViewFilterFile::EndKey, ViewFilterFile::CategoryKey, ViewFilterFile::NameKey,
            ViewFilterFile::CodeKey};
}

}   // namespace

class TestStockViewWindows : public QObject {
    Q_OBJECT

private slots:
    void defaultsThenSave_data();
    void defaultsThenSave();
    void restoreThenReopen();
    void unwritableSettingsFile();
};

void TestStockViewWindows::defaultsThenSave_data() {
    QTest::addColumn<StockList>("list");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::newRow("sales") << StockList::Sales << "lhj::SalesViewWindow"
                           << "售货显示"
                           << "/售货显示.ini";
    QTest::newRow("purchases") << StockList::Purchases << "lhj::PurchaseViewWindow"
                               << "进货显示"
                               << "/进货显示.ini";
    QTest::newRow("stock") << StockList::Stock << "lhj::StockViewWindow"
                           << "库存显示"
                           << "/库存显示.ini";
}

void TestStockViewWindows::defaultsThenSave() {
    QFETCH(StockList, list);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    ViewPage page(list);
    const QString path = page.program.path(file);
    QCOMPARE(page.listedIds(), (QStringList{"1", "2", "3", "4"}));

    QString *paths[] = {&SalesViewIniPath(), &PurchaseViewIniPath(), &StockViewIniPath()};
    page.withViewWindow([&](ListViewWindow *w) {
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), window);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(*paths[int(list)], path);
        const QStringList captions = {w->标签1->text(), w->标签2->text(), w->标签3->text(), w->标签4->text(),
                                      w->标签5->text(), w->按钮1->text(), w->按钮2->text()};
        QCOMPARE(captions, (QStringList{"开始时间:", "结束时间:", "分类:", "名称:", "编码:", "保存设置", "恢复默认"}));
        // No file: the first of the month, today and empty texts; nothing written.
        QCOMPARE(w->日期框1->value().days, At(2009, 3, 1).days);
        QCOMPARE(w->日期框2->value().days, At(2009, 3, 17).days);
        for (QLineEdit *box : {w->编辑框1, w->编辑框2, w->编辑框3}) QCOMPARE(box->text(), QString());
        QVERIFY(!QFileInfo::exists(path));

        // 保存设置 with the defaults: this month up to and including today.
        w->按钮1->click();
        QCOMPARE(page.desktop.lastMessage(), QStringLiteral("保存成功!"));
        QCOMPARE(page.listedIds(), (QStringList{"2", "3"}));
        QCOMPARE(page.filter(ViewFilterFile::StartKey), QStringLiteral("2009年3月1日"));
        QCOMPARE(page.filter(ViewFilterFile::EndKey), QStringLiteral("2009年3月17日"));

        // The texts go as typed (a trailing blank kept), and the window stays open.
        typeText(w->编辑框2, QStringLiteral("雪碧 "));
        w->按钮1->click();
        QCOMPARE(page.filter(ViewFilterFile::NameKey), QStringLiteral("雪碧 "));
        QCOMPARE(page.listedIds(), QStringList{});
        w->编辑框2->setText(QStringLiteral("雪碧"));
        typeText(w->编辑框1, QStringLiteral("饮料"));
        w->按钮1->click();
        QCOMPARE(page.listedIds(), QStringList{"3"});
        QVERIFY(w->isVisible());
    });
    QCOMPARE(page.desktop.messageTexts(), QStringList(3, QStringLiteral("保存成功!")));
    QStringList saved;
    for (const QString &key : Keys()) saved << page.filter(key);
    QCOMPARE(saved, (QStringList{"2009年3月1日", "2009年3月17日", "饮料", "雪碧", ""}));
}

void TestStockViewWindows::restoreThenReopen() {
    ViewPage page(StockList::Sales);
    page.setFilter(StockList::Sales, ViewFilterFile::StartKey, "2009年3月18日");
    page.setFilter(StockList::Sales, ViewFilterFile::NameKey, "可乐");
    page.setFilter(StockList::Sales, ViewFilterFile::CodeKey, "A1");

    page.withViewWindow([&](ListViewWindow *w) {
        // The saved values; the missing end date shows as the empty date.
        QCOMPARE(w->日期框1->value().days, At(2009, 3, 18).days);
        QCOMPARE(w->日期框2->value().days, kEmptyDate.days);
        QCOMPARE(w->编辑框2->text(), QStringLiteral("可乐"));
        QCOMPARE(w->编辑框3->text(), QStringLiteral("A1"));

        w->按钮2->click();
        QCOMPARE(page.desktop.lastMessage(), QStringLiteral("恢复成功!"));
        QCOMPARE(page.listedIds(), (QStringList{"1", "2", "3", "4"}));
        // The boxes keep what they showed.
        QCOMPARE(w->日期框1->value().days, At(2009, 3, 18).days);
        QCOMPARE(w->编辑框2->text(), QStringLiteral("可乐"));
        QVERIFY(w->isVisible());
    });
    for (const QString &key : Keys()) {
        QVERIFY2(ReadIniItem(page.filterPath(StockList::Sales), ViewFilterFile::Section, key).isEmpty(),
                 qPrintable(key));
    }
    QFile saved(page.filterPath(StockList::Sales));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll().count('='), 5);

    // Reopened: 1 January 100 in both date boxes, empty texts.
    page.withViewWindow([&](ListViewWindow *w) {
        QCOMPARE(ToText(w->日期框1->value()), QStringLiteral("100年1月1日"));
        QCOMPARE(ToText(w->日期框2->value()), QStringLiteral("100年1月1日"));
        for (QLineEdit *box : {w->编辑框1, w->编辑框2, w->编辑框3}) QCOMPARE(box->text(), QString());
    });
}

void TestStockViewWindows::unwritableSettingsFile() {
    ViewPage page(StockList::Purchases);
    UnwritableFolder locked(page.program.dir());
    if (!locked.active()) QSKIP("the program folder cannot be made unwritable here");
    page.withViewWindow([&](ListViewWindow *w) {
        w->按钮1->click();
        w->按钮2->click();
    });
    QCOMPARE(page.desktop.messageTexts(), (QStringList{"保存设置失败", "保存设置失败"}));
    QVERIFY(!QFileInfo::exists(page.filterPath(StockList::Purchases)));
    QCOMPARE(page.listedIds(), (QStringList{"1", "2", "3", "4"}));
}

QTEST_MAIN(TestStockViewWindows)
#include "tst_stock_view_windows.moc"
