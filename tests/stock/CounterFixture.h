#pragma once
// The stock page with categories and stock items for the sales counter and the stock entry, the
// clock at 17 March 2009 10:30, the sales list shown; and the moves of a user on their windows.
//
//   分类: 饮料, 账务's 日常, an empty name, 零食, 文具 of "进存销 ", 饮料 again
//   库存: 1 饮料 可乐 A1 (售价 3, 库存 10)   2 零食 薯片 B1 (5.5, 3)   3 饮料 雪碧 A2 (3.3, 8)
//         4 饮料 可乐 A9 (9, 7)             5 "饮料 " 矿泉水, empty code (2, 5)
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

#include "StockPageFixture.h"
#include "stock/SalesCounterWindow.h"
#include "stock/StockEntryWindow.h"
#include "support/Modal.h"
#include "ui/ReportList.h"

namespace lhj::test {

inline DateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return TempProgram::day(year, month, day, hour, minute);
}

inline const QString kNow = QStringLiteral("2009年3月17日10时30分0秒");

inline std::vector<Row> CounterCategories() {
    return {{Value("饮料"), Value("进存销")}, {Value("日常"), Value("账务")},    {Value(""), Value("进存销")},
            {Value("零食"), Value("进存销")}, {Value("文具"), Value("进存销 ")}, {Value("饮料"), Value("进存销")}};
}

inline std::vector<Row> CounterItems() {
    const DateTime day = At(2009, 3, 1);
    return {Item(day, "饮料", "可乐", "A1", 2, 3, 10, 0, 20), Item(day, "零食", "薯片", "B1", 4, 5.5, 3),
            Item(day, "饮料", "雪碧", "A2", 2, 3.3, 8), Item(day, "饮料", "可乐", "A9", 2, 9, 7),
            Item(day, "饮料 ", "矿泉水", "", 1, 2, 5)};
}

struct CounterPage : StockPageFixture {
    // `missing`: the alias of a record file removed before start-up, if any.
    explicit CounterPage(const QString &missing = {}) {
        SetClockForTests(At(2009, 3, 17, 10, 30));
        program.fill("分类", CounterCategories());
        program.fill("库存", CounterItems());
        if (!missing.isEmpty()) QFile::remove(program.filePath(missing));
        build();
        showStockPage();
    }
    // "商品售出" of 售工具条 and "增加库存" of 进工具条, as the user clicks them.
    void withCounter(const std::function<void(SalesCounterWindow *)> &act) {
        withModal<SalesCounterWindow>([this] { toolbar(StockList::Sales).button(0)->click(); }, act);
    }
    void withEntry(const std::function<void(StockEntryWindow *)> &act) {
        clickTab(StockList::Purchases);
        withModal<StockEntryWindow>([this] { toolbar(StockList::Purchases).button(0)->click(); }, act);
    }
};

// The rows of a test with a stock file missing at start-up: its alias ("missing") and the
// message that start-up shows ("message"). 库存 missing leaves 进销 after it closed too.
inline void AddMissingStockFileRows() {
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("message");
    QTest::newRow("库存.edb missing: both closed") << "库存"
                                                   << "打库存数据库失败";
    QTest::newRow("进销.edb missing: 库存 open") << "进销"
                                                 << "打进销数据库失败";
}

inline QStringList Items(const QComboBox *combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Chooses item `index` from the combo's drop-down list with the mouse.
inline void Choose(QComboBox *combo, int index) {
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QPoint at = view->visualRect(view->model()->index(index, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!view->isVisible());
}

// Every item of a report list as its cell texts.
inline QList<QStringList> ListRows(const ReportList *list) {
    QList<QStringList> rows;
    for (int i = 0; i < list->itemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c) cells << list->cellText(i, c);
        rows << cells;
    }
    return rows;
}

// A click on item `index` of a report list.
inline void ClickItem(ReportList *list, int index) {
    QTreeWidget *view = list->view();
    const QPoint at = view->visualItemRect(view->topLevelItem(index)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Replaces the box's text by typing.
inline void Retype(QLineEdit *box, const QString &text) {
    box->clear();
    typeText(box, text);
}

inline void PressKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, Qt::Key(key), modifiers);
}

}   // namespace lhj::test
