#pragma once
// The three record-book pages on a program folder with contacts, notes, favourites and their
// categories: the book and category hooks installed and the real MainWindow built on it. A page
// is shown as the user shows it, through its button of the main toolbar.
#include <QApplication>
#include <QList>
#include <QProgressBar>
#include <QStringList>
#include <QToolButton>
#include <QtTest>
#include <vector>

#include "app/Categories.h"
#include "books/BookHooks.h"
#include "books/BookPages.h"
#include "books/BookRecords.h"
#include "books/BookState.h"
#include "support/Modal.h"
#include "support/ProgramFixture.h"
#include "text/Conversions.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"
#include "ui/Toolbar.h"

namespace lhj::test {

inline const QString kContactsTab = QStringLiteral("常用联系");
inline const QString kNotesTab = QStringLiteral("日常事务");
inline const QString kBookmarksTab = QStringLiteral("常用网址");

// Records in stored field order.
inline Row Contact(const QString &category, const QString &name, const QString &phone = {}, const QString &mobile = {},
                   const QString &qq = {}, const QString &mail = {}, const QString &address = {}) {
    return {Value(category), Value(name), Value(phone), Value(mobile), Value(qq), Value(mail), Value(address)};
}
inline Row Note(const QString &category, const QString &title, const QString &content, DateTime time) {
    return {Value(category), Value(title), Value(content), Value(time)};
}
inline Row Bookmark(const QString &category, const QString &name, const QString &address) {
    return {Value(category), Value(name), Value(address)};
}

// Records the load-progress window of the fills: its bar's maximum when it shows and the last
// position it is given.
class ProgressWatch : public QObject {
public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    QList<int> maximums;   // one per window shown
    int lastPosition = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *bar = qobject_cast<QProgressBar *>(watched);
        if (bar && bar->objectName() == QStringLiteral("进度条1")) {
            if (event->type() == QEvent::Show) {
                maximums << bar->maximum();
                connect(bar, &QProgressBar::valueChanged, this, [this](int value) { lastPosition = value; });
            }
        }
        return false;
    }
};

struct BookPages : ProgramFixture {
    BookPages() {
        SetClockForTests(TempProgram::day(2009, 3, 5, 10, 30));
        InstallCategoryHooks();
        InstallBookHooks();
    }

    // Categories of 分类.edb as (name, book) pairs: tabs after each book's fixed first tab.
    void categories(const std::vector<std::pair<QString, QString>> &names) {
        std::vector<Row> rows;
        for (const auto &[name, book] : names) rows.push_back({Value(name), Value(book)});
        program.fill(QStringLiteral("分类"), rows);
    }

    // Clicks the main toolbar's button of the book's page: the page shows and its list fills.
    void show(Page p) {
        const char *caption = p == Page::Contacts ? "电话本" : p == Page::Notes ? "记事本" : "网址收藏";
        Toolbar *bar = window->工具条1;
        for (int i = 0; i < bar->itemCount(); ++i)
            if (bar->itemCaption(i) == QString::fromUtf8(caption)) bar->button(i)->click();
    }
    // Clicks the tab of that title, as the user changes the tab.
    void clickTab(Page p, const QString &title) {
        TabControl &t = tabs(p);
        for (int i = 0; i < t.count(); ++i)
            if (t.tabTitle(i) == title) ClickTab(t, i);
    }
    // Column 0 of the rows below the header row.
    QStringList ids(Page p) const {
        QStringList result;
        for (int r = 1; r < grid(p).rowCount(); ++r) result << grid(p).cellText(r, 0);
        return result;
    }
    QList<QStringList> listed(Page p) const { return rows(p).mid(1); }
    // Puts the grid cursor on the row (as a click does) and runs the grid's double-click.
    void doubleClickRow(Page p, int row) { doubleClickGridCell(&grid(p), row, 0); }
    void toolbarClick(Page p, int index) { page(p).toolbar()->button(index)->click(); }
};

}   // namespace lhj::test
