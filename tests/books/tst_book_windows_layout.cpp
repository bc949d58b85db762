// The six windows of the record books as drawn in the program's font: caption, size, the texts
// of their labels and buttons, every control inside its window, none overlapping another and
// every text fitting its control. With LHJ_SCREENSHOT_DIR set, each window is saved there as a PNG.

#include "BookPageFixture.h"
#include "books/BookmarkEditWindow.h"
#include "books/BookmarkFindWindow.h"
#include "books/ContactEditWindow.h"
#include "books/ContactFindWindow.h"
#include "books/NoteEditWindow.h"
#include "books/NoteFindWindow.h"
#include "support/WindowLayout.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// A failed QCOMPARE returns from this helper only, not from the test that called it. The test is
// marked failed, yet the windows after the faulty one are still checked, while the remaining
// comparisons for that window are skipped.
void CheckWindow(QDialog *window, const QString &caption, QSize size, const ControlTexts &texts) {
    QCOMPARE(window->windowTitle(), caption);
    // Nothing has shown or resized the window yet, so this is the size its constructor left.
    QCOMPARE(window->size(), size);
    QCOMPARE(CheckWindowLayout(window), texts);
}

}   // namespace

class TestBookWindowsLayout : public QObject {
    Q_OBJECT
private slots:
    // QSKIP here skips the whole class, since Qt Test runs no test function after a skipped
    // initTestCase. Text widths depend on the font, so the fit of texts to controls means nothing
    // in another one.
    void initTestCase() {
        if (!UseProgramFont()) QSKIP("the program's font is not installed");
    }

    void windows() {
        // Declared before the windows, so it is destroyed after them. Its constructor also fixes
        // the clock at 2009-03-05 10:30.
        BookPages f;
        f.build();
        ContactEditWindow contact(nullptr);
        // The two blanks in "联系QQ  :" belong to the expected text.
        CheckWindow(&contact, "电话本管理", {293, 316},
                    {{"标签1", "当前分类:"},
                     {"标签2", "联系人名:"},
                     {"标签3", "联系电话:"},
                     {"标签4", "联系手机:"},
                     {"标签5", "联系QQ  :"},
                     {"标签6", "联系mail:"},
                     {"标签7", "联系地址:"},
                     {"按钮1", "添加"},
                     {"按钮2", "修改"},
                     {"按钮3", "删除"}});
        ContactFindWindow findContact(nullptr);
        CheckWindow(&findContact, "查找联系人", {438, 74}, {{"标签1", "联系人名:"}, {"按钮1", "查找"}});
        NoteEditWindow note(nullptr);
        CheckWindow(&note, "记事本记录管理", {474, 476},
                    {{"标签5", "操作 id:"},
                     {"标签1", "所属分类:"},
                     {"标签6", "时间:"},
                     {"标签2", "文章标题:"},
                     {"标签3", "文章内容:"},
                     {"按钮1", "新加记录"},
                     {"按钮2", "删除记录"},
                     {"按钮3", "修改记录"}});
        NoteFindWindow findNote(nullptr);
        CheckWindow(&findNote, "查找记事本", {458, 106},
                    {{"标签1", "关键字:"},
                     {"单选框1", "文章标题"},
                     {"单选框2", "文章内容"},
                     {"标签2", "当前分类:"},
                     {"按钮1", "查找"}});
        BookmarkEditWindow bookmark(nullptr);
        // The keys are control names, not positions: here 按钮4 deletes and 按钮3 visits, whereas 按钮3
        // is the delete button of the contact window.
        CheckWindow(&bookmark, "网址收藏管理", {333, 159},
                    {{"标签1", "网址分类:"},
                     {"标签2", "网站名称:"},
                     {"标签3", "网站网址:"},
                     {"按钮1", "添加"},
                     {"按钮2", "修改"},
                     {"按钮4", "删除"},
                     {"按钮3", "访问"}});
        BookmarkFindWindow findBookmark(nullptr);
        // Same size as the contact search, so only the caption and the label tell the two apart.
        CheckWindow(&findBookmark, "查找网址", {438, 74}, {{"标签1", "网站站名:"}, {"按钮1", "查找"}});
    }
};

QTEST_MAIN(TestBookWindowsLayout)
#include "tst_book_windows_layout.moc"
