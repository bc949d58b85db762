#pragma once
// What the stock benches share: a program on a temporary folder showing the real MainWindow, and
// 进销 and 库存 filled with generated records.
#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "BenchSupport.h"
#include "app/Categories.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/RecordStore.h"
#include "program/RecordFiles.h"
#include "stock/StockHooks.h"
#include "stock/StockLists.h"
#include "stock/StockRecords.h"
#include "text/Conversions.h"
#include "text/DateTime.h"
#include "ui/Grid.h"

namespace lhj::bench {

// The program on a temporary folder with its record store open and the bench desktop installed;
// showMainWindow() installs the stock and category hooks and shows the real MainWindow.
struct StockBenchProgram {
    BenchDesktop desktop;
    QTemporaryDir dir;
    Program program{dir.path(), ProgramRecordFiles()};
    std::unique_ptr<MainWindow> window;

    StockBenchProgram() {
        SetDesktop(&desktop);
        SetProgram(&program);
        program.store.OpenRecordStore();
    }
    ~StockBenchProgram() {
        window.reset();
        SetProgram(nullptr);
    }
    void showMainWindow() {
        InstallStockHooks();
        InstallCategoryHooks();
        window = std::make_unique<MainWindow>();
        window->show();
        QApplication::processEvents();
    }
    RecordStore &store() { return program.store; }
    const Grid &grid(StockList list) const { return *window->page(Page::Stock).grid(size_t(list)); }
};

// The goods name of the i-th movement: twenty names, taken in turn.
inline QString MovementGoodsName(int i) { return QStringLiteral("商品") + ToText(i % 20); }

// 进销 emptied and filled with `count` movements of `kind` (category 饮料) over the days of 2009,
// the i-th of goods `name(i)`, then the store opened again, so that the records are held as after
// a start.
inline void FillMovements(RecordStore &store, const QString &kind, int count,
                          QString (*name)(int) = MovementGoodsName) {
    store.SelectRecordFile(StockMovement::Alias);
    store.EmptyRecordFile();
    const int64_t first = DayFromDate(2009, 1, 1);
    for (int i = 0; i < count; ++i)
        store.AddRecord({Value(kind), Value(MakeDateTime(first + i % 365, (i * 37) % 86400)),
                         Value(QStringLiteral("饮料")), Value(name(i)), Value(QStringLiteral("A") + ToText(i % 20)),
                         Value(1 + i % 7), Value(2.5), Value(3.5), Value((1 + i % 7) * 3.5)});
    store.CommitAll();
    store.CloseAllRecordFiles();
    store.OpenRecordStore();
}

// `count` stock items of category 饮料 added to 库存, "商品0" to "商品<count - 1>" with codes "A0"...,
// and committed.
inline void FillItems(RecordStore &store, int count) {
    store.SelectRecordFile(StockItem::Alias);
    const int64_t first = DayFromDate(2009, 1, 1);
    for (int i = 0; i < count; ++i)
        store.AddRecord({Value(MakeDateTime(first + i % 365, 0)), Value(QStringLiteral("饮料")),
                         Value(QStringLiteral("商品") + ToText(i)), Value(QStringLiteral("A") + ToText(i)), Value(2.5),
                         Value(3.5), Value(i % 50), Value(i * 3.5), Value(i * 2.5)});
    store.CommitAll();
}

}   // namespace lhj::bench
