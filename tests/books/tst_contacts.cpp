// The phone book through its page: ContactEditWindow's add, change and delete with the records
// written and the list refilled, the refusals (no name, a number that names no contact, a file
// that takes no record), and ContactFindWindow's search over every category.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "BookPageFixture.h"
#include "books/ContactEditWindow.h"
#include "books/ContactFindWindow.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// Names the stored contacts for fill() and texts(), and is also the text paired with 朋友 in the
// category list below.
const QString kAlias = QStringLiteral("电话本");
const QString kFriends = QStringLiteral("朋友");

// Four contacts: 1 and 3 of the first tab, 2 of 朋友, 4 of " 常用联系" (never listed under a tab).
struct ContactsPage : BookPages {
    ContactsPage() {
        // The arguments follow the order of the stored fields, category first and name second, and
        // those left out are stored empty. The blank before the last category makes it differ from
        // the tab's name, so contact 4 can be reached by a search only.
        program.fill(kAlias, {Contact(kContactsTab, "张三", "010-1", "", "5566", "zs@x.cn", "北京\n海淀"),
                              Contact(kFriends, "Tom 李", "020", "139"), Contact(kContactsTab, "王五"),
                              Contact(" " + kContactsTab, "张四")});
        categories({{kFriends, QStringLiteral("电话本")}});
        build();
        show(Page::Contacts);
    }
    QStringList listedNames() const {
        QStringList names;
        // Column 0 holds the record number and column 1 the name.
        for (const QStringList &row : listed(Page::Contacts)) names << row.at(1);
        return names;
    }
};

// The opener is a parameter because the same window is reached in two ways: from the toolbar to
// add a contact, and by a double-click on a row to change or delete one.
void WithEditWindow(const std::function<void()> &open, const std::function<void(ContactEditWindow *)> &act) {
    withModal<ContactEditWindow>(open, act);
}

}   // namespace

class TestContacts : public QObject {
    Q_OBJECT
private slots:
    void addKeepsTheWindowOpenAndAllowsTwins();
    void addRefusals();
    void doubleClickLoadsAndModifyMovesIntoTheTab();
    void deleteRenumbers();
    void numbersThatNameNoContact_data();
    void numbersThatNameNoContact();
    void findOverEveryCategory_data();
    void findOverEveryCategory();
};

void TestContacts::addKeepsTheWindowOpenAndAllowsTwins() {
    ContactsPage f;
    QStringList namesWhenTold;
    // The hook runs while a message is being shown and notes what the list holds at that moment.
    // Looking at the list after the click could not tell whether it was refilled before or after
    // the message.
    f.desktop.onMessageBox = [&](const MessageBoxCall &) {
        namesWhenTold = f.listedNames();
        return 0;
    };
    WithEditWindow([&] { f.toolbarClick(Page::Contacts, 1); },
                   [&](ContactEditWindow *w) {
                       QCOMPARE(w->windowTitle(), QStringLiteral("电话本管理"));
                       QCOMPARE(w->编辑框1->text(), kContactsTab);
                       QCOMPARE(w->编辑框2->text(), QString());
                       // Blanks at both ends and in the middle must survive storing, listing and
                       // the box itself. Boxes 3 and 4 stay untouched, to be stored as empty
                       // fields.
                       typeText(w->编辑框2, " 老 王 ");
                       typeText(w->编辑框5, "123");
                       typeText(w->编辑框6, "w@x.cn");
                       typeText(w->编辑框7, "一\n二");
                       w->按钮1->click();
                       QCOMPARE(namesWhenTold.last(), QStringLiteral(" 老 王 "));   // listed before the note shows
                       // The boxes were not cleared by the first add, so this stores an identical
                       // contact; twins are not refused.
                       w->按钮1->click();
                       QVERIFY(w->isVisible());
                       QCOMPARE(w->编辑框2->text(), QStringLiteral(" 老 王 "));
                       // A category typed by hand is stored; the tab's list does not show the contact.
                       w->编辑框1->setText(kFriends);
                       w->按钮1->click();
                   });
    QCOMPARE(f.desktop.messageTexts(), QStringList(3, QStringLiteral("添加记录成功")));
    const QList<QStringList> texts = f.program.texts(kAlias);
    QCOMPARE(texts.size(), 7);
    // The seven stored fields follow boxes 1 to 7. The line break typed into the last box is kept.
    const QStringList added = {kContactsTab, " 老 王 ", "", "", "123", "w@x.cn", "一\n二"};
    QCOMPARE(texts.at(4), added);
    QCOMPARE(texts.at(5), added);
    QCOMPARE(texts.at(6).at(0), kFriends);
    // A list row shows the number and four of the fields; the mail address and the last field are
    // left out.
    QCOMPARE(f.listed(Page::Contacts).last(), (QStringList{"6", " 老 王 ", "", "", "123"}));
    // Contact 7 was stored under 朋友 and is missing here, as are 2 and 4, whose categories are not
    // the tab's either.
    QCOMPARE(f.ids(Page::Contacts), (QStringList{"1", "3", "5", "6"}));
    QCOMPARE(EditedContactRecordNumber(), 0);
}

void TestContacts::addRefusals() {
    ContactsPage f;
    const QList<QStringList> before = f.rows(Page::Contacts);
    WithEditWindow([&] { f.toolbarClick(Page::Contacts, 1); },
                   [&](ContactEditWindow *w) {
                       // Box 3 alone is filled, so the missing name is the reason for the refusal.
                       typeText(w->编辑框3, "010");
                       w->按钮1->click();
                       QCOMPARE(f.desktop.messageTexts(), QStringList{"人名不能为空"});
                       // The message is shown with neither flags nor a title.
                       QCOMPARE(f.desktop.messageBoxes.first().flags, 0);
                       QCOMPARE(f.desktop.messageBoxes.first().title, QString());
                       // With a name present the first check passes, so the next click gets as far
                       // as the record file.
                       typeText(w->编辑框2, "新人");
                       f.program.store().CloseAllRecordFiles();   // the file takes no record
                       w->按钮1->click();
                       QCOMPARE(f.desktop.messageTexts(), (QStringList{"人名不能为空", "添加记录出错!"}));
                       QVERIFY(w->isVisible());
                   });
    // Neither refusal may touch the list; the count below says the same for the records.
    QCOMPARE(f.rows(Page::Contacts), before);
    QCOMPARE(f.program.texts(kAlias).size(), 4);
}

void TestContacts::doubleClickLoadsAndModifyMovesIntoTheTab() {
    ContactsPage f;
    // Contact 2 of 朋友, found by a search while the first tab is current.
    withModal<ContactFindWindow>([&] { f.toolbarClick(Page::Contacts, 5); },
                                 [&](ContactFindWindow *w) {
                                     typeText(w->编辑框1, "Tom");
                                     w->按钮1->click();
                                 });
    // The search result replaces the tab's list, so row 1 in the double-click below is contact 2.
    QCOMPARE(f.ids(Page::Contacts), QStringList{"2"});
    f.desktop.clearRecords();
    WithEditWindow([&] { f.doubleClickRow(Page::Contacts, 1); },
                   [&](ContactEditWindow *w) {
                       QCOMPARE(EditedContactRecordNumber(), 2);
                       QCOMPARE(w->编辑框1->text(), kContactsTab);   // the tab's category, not the contact's
                       QCOMPARE(w->编辑框2->text(), QStringLiteral("Tom 李"));
                       QCOMPARE(w->编辑框4->text(), QStringLiteral("139"));
                       typeText(w->编辑框7, "广州");
                       w->编辑框2->clear();   // an empty name is accepted by 修改
                       w->按钮2->click();
                       QVERIFY(!w->isVisible());
                   });
    QCOMPARE(f.desktop.messageTexts(), QStringList{"修改成功"});
    // A change writes every box back, not only the edited ones: "020" and "139" survive because
    // loading put them into their boxes. The category comes from box 1, which moves the contact
    // out of 朋友.
    QCOMPARE(f.program.texts(kAlias).at(1), (QStringList{kContactsTab, "", "020", "139", "", "", "广州"}));
    // After the change the list shows the tab's category again and not the search result, so
    // contact 2 now stands between 1 and 3.
    QCOMPARE(f.ids(Page::Contacts), (QStringList{"1", "2", "3"}));
    QCOMPARE(EditedContactRecordNumber(), 0);

    // The first contact's every field shows; the close box changes nothing.
    WithEditWindow([&] { f.doubleClickRow(Page::Contacts, 1); },
                   [&](ContactEditWindow *w) {
                       // Box 7 holds several lines and is read with toPlainText(), which returns
                       // the line break as "\n".
                       const QStringList boxes = {w->编辑框2->text(), w->编辑框3->text(), w->编辑框4->text(),
                                                  w->编辑框5->text(), w->编辑框6->text(), w->编辑框7->toPlainText()};
                       QCOMPARE(boxes, (QStringList{"张三", "010-1", "", "5566", "zs@x.cn", "北京\n海淀"}));
                   });
    QCOMPARE(EditedContactRecordNumber(), 0);
    QCOMPARE(f.program.texts(kAlias).at(0).at(1), QStringLiteral("张三"));
}

void TestContacts::deleteRenumbers() {
    ContactsPage f;
    // In this window 按钮3 deletes. Row 1 is contact 1.
    WithEditWindow([&] { f.doubleClickRow(Page::Contacts, 1); }, [&](ContactEditWindow *w) { w->按钮3->click(); });
    QCOMPARE(f.desktop.messageTexts(), QStringList{"删除记录成功"});   // no question before
    QCOMPARE(f.program.texts(kAlias).size(), 3);
    // The records behind the deleted one move up: 王五 goes from 3 to 2, and Tom 李 becomes 1 but
    // belongs to another tab.
    QCOMPARE(f.listed(Page::Contacts), (QList<QStringList>{{"2", "王五", "", "", ""}}));
}

// There are two ways to have a number without a contact: the toolbar leaves it at 0, and a row can
// outlast the record it was listed for.
void TestContacts::numbersThatNameNoContact_data() {
    QTest::addColumn<bool>("fromToolbar");   // else: a row shown before the file was emptied
    QTest::addColumn<int>("button");         // 2 修改, 3 删除
    QTest::newRow("增加记录, 修改") << true << 2;
    QTest::newRow("增加记录, 删除") << true << 3;
    QTest::newRow("emptied file, 修改") << false << 2;
    QTest::newRow("emptied file, 删除") << false << 3;
}

void TestContacts::numbersThatNameNoContact() {
    QFETCH(bool, fromToolbar);
    QFETCH(int, button);
    ContactsPage f;
    if (!fromToolbar) f.program.fill(kAlias, {});   // the list still shows its rows
    const int records = fromToolbar ? 4 : 0;
    // Only the double-click tries to load a contact, so only that way gives a message before any
    // button is pressed.
    const QStringList loadNote = fromToolbar ? QStringList() : QStringList{"记录不存在"};
    WithEditWindow(
        [&] {
            if (fromToolbar)
                f.toolbarClick(Page::Contacts, 1);
            else
                f.doubleClickRow(Page::Contacts, 2);
        },
        [&](ContactEditWindow *w) {
            QCOMPARE(f.desktop.messageTexts(), loadNote);
            QCOMPARE(w->编辑框2->text(), QString());
            // With a name typed, the refusal can come only from the number.
            typeText(w->编辑框2, "新人");
            (button == 2 ? w->按钮2 : w->按钮3)->click();
            QVERIFY(w->isVisible());
        });
    // The toolbar rows end with one message; the emptied file ends with two, one for the load and
    // one for the button.
    QCOMPARE(f.desktop.messageTexts(), loadNote + QStringList{"记录不存在"});
    QCOMPARE(f.program.texts(kAlias).size(), records);
    QCOMPARE(f.ids(Page::Contacts), (QStringList{"1", "3"}));   // not refilled
}

void TestContacts::findOverEveryCategory_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("empty: every contact") << "" << QStringList{"1", "2", "3", "4"};
    // Contact 4 is found although no tab lists it, because the search does not look at categories.
    QTest::newRow("part of a name, any category") << "张" << QStringList{"1", "4"};
    QTest::newRow("case counts") << "tom" << QStringList{};
    // The trailing blank is part of the keyword and matches the blank inside "Tom 李"; nothing is
    // trimmed.
    QTest::newRow("blanks count") << "Tom " << QStringList{"2"};
    QTest::newRow("no such name") << "无人" << QStringList{};
}

void TestContacts::findOverEveryCategory() {
    QFETCH(QString, keyword);
    QFETCH(QStringList, ids);
    ContactsPage f;
    // The cursor starts away from the header, so that finding it on row 0 at the end means the
    // search moved it.
    f.grid(Page::Contacts).setCursorCell(1, 2);
    // It is set up before the search so that progress shown during the search would be caught; the
    // empty list below says there was none.
    ProgressWatch progress;
    withModal<ContactFindWindow>([&] { f.toolbarClick(Page::Contacts, 5); },
                                 [&](ContactFindWindow *w) {
                                     QCOMPARE(w->windowTitle(), QStringLiteral("查找联系人"));
                                     QCOMPARE(w->编辑框1->text(), QString());
                                     typeText(w->编辑框1, keyword);
                                     w->按钮1->click();
                                     QVERIFY(!w->isVisible());
                                 });
    QCOMPARE(f.ids(Page::Contacts), ids);
    QCOMPARE(progress.maximums, QList<int>());
    // The guard keeps first() from being called on an empty list when the keyword finds nobody.
    if (ids.contains("1")) QCOMPARE(f.listed(Page::Contacts).first(), (QStringList{"1", "张三", "010-1", "", "5566"}));
    // The cursor is left where the grid puts it when its rows are cut: on the header row.
    QCOMPARE(f.grid(Page::Contacts).cursorRow(), 0);
    // A search that finds nothing gives no message; the list is just empty.
    QCOMPARE(f.desktop.messageTexts(), QStringList());
}

QTEST_MAIN(TestContacts)
#include "tst_contacts.moc"
