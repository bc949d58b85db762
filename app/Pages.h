#pragma once
// The pages of MainWindow as the subsystems see them. A subsystem reaches the controls of its
// page only through the page's handle (its tab control, its lists with their toolbars, grids and
// hint labels, its button), never through MainWindow itself; MainWindow calls the subsystem
// through that page's hooks (app/Hooks.h).
#include <array>
#include <cstddef>

class QLabel;
class QPushButton;
class QWidget;

namespace lhj {

class Grid;
class TabControl;
class Toolbar;

// The pages of 高级选择夹1, by their index.
enum class Page { Tasks, Contacts, Bookmarks, Notes, Ledger, Stock };
inline constexpr size_t kPageCount = 6;
inline constexpr size_t kMaxPageLists = 3;   // the stock page: sales, purchases, stock

// One list of a page: its grid, the toolbar above it and the hint beside it (where it has them).
struct PageList {
    Toolbar *toolbar = nullptr;
    Grid *grid = nullptr;
    QLabel *hint = nullptr;
};

struct PageHandle {
    QWidget *window = nullptr;   // MainWindow: the window the page's grids lie on (export, print)
    TabControl *tabs = nullptr;
    std::array<PageList, kMaxPageLists> lists{};
    QPushButton *button = nullptr;   // the task page's 添加任务

    Grid *grid(size_t list = 0) const { return lists[list].grid; }
    Toolbar *toolbar(size_t list = 0) const { return lists[list].toolbar; }
    explicit operator bool() const { return window != nullptr; }
};

// The handle of a page of the open MainWindow; an empty handle (every pointer null) when no
// MainWindow is open. Good until that window goes.
const PageHandle &PageOf(Page page);

}   // namespace lhj
