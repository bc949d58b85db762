// The notepad through its page: NoteEditWindow's add (one row appended), change (时间 kept) and
// delete, the number in "操作 id:" across categories and its refusals, and NoteFindWindow's
// search within the current tab's category.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "BookPageFixture.h"
#include "books/NoteEditWindow.h"
#include "books/NoteFindWindow.h"
#include "ui/DateBox.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// The name for the stored notes in fill() and texts(), and the text paired with 工作 in the category
// list.
const QString kAlias = QStringLiteral("记事本");
const QString kWork = QStringLiteral("工作");

// Four notes: 1, 3 and 4 of the first tab, 2 of 工作.
struct NotesPage : BookPages {
    NotesPage() {
        // Hour and minute default to midnight, and a midnight time is written as the date alone:
        // note 1 shows "2009年3月1日", while note 2, made with 9:30, shows "2009年3月2日9时30分0秒".
        auto d = [](int y, int m, int day, int h = 0, int min = 0) { return TempProgram::day(y, m, day, h, min); };
        program.fill(kAlias, {Note(kNotesTab, "买菜", "白菜 豆腐", d(2009, 3, 1)),
                              Note(kWork, "开会", "周一开会", d(2009, 3, 2, 9, 30)),
                              Note(kNotesTab, "Call Tom", "电话 tom", d(2009, 3, 3)),
                              Note(kNotesTab, "买书", "C++ 书", d(2009, 3, 4))});
        categories({{kWork, QStringLiteral("记事本")}});
        build();
        show(Page::Notes);
    }
    void openFromToolbar(const std::function<void(NoteEditWindow *)> &act) {
        withModal<NoteEditWindow>([&] { toolbarClick(Page::Notes, 1); }, act);
    }
    void openOnRow(int row, const std::function<void(NoteEditWindow *)> &act) {
        withModal<NoteEditWindow>([&] { doubleClickRow(Page::Notes, row); }, act);
    }
    // The category box is overwritten only when shownCategory is given. inText picks the second
    // radio button; otherwise the first, which is checked when the window opens, stays in force
    // and titles are searched.
    void find(const QString &keyword, bool inText, const QString &shownCategory = {}) {
        withModal<NoteFindWindow>([&] { toolbarClick(Page::Notes, 5); },
                                  [&](NoteFindWindow *w) {
                                      if (!shownCategory.isEmpty()) w->编辑框2->setText(shownCategory);
                                      typeText(w->编辑框1, keyword);
                                      if (inText) w->单选框2->click();
                                      w->按钮1->click();
                                  });
    }
};

}   // namespace

class TestNotes : public QObject {
    Q_OBJECT
private slots:
    void addAppendsOneRowAndCloses();
    void addRefusals_data();
    void addRefusals();
    void changeModeLoadsTheRowAndKeepsTheTime();
    void deleteRenumbers();
    void typedNumberActsOnAnyCategory();
    void numbersThatNameNoNote_data();
    void numbersThatNameNoNote();
    void rowOfAnEmptiedFileLoadsNothing();
    void find_data();
    void find();
};

void TestNotes::addAppendsOneRowAndCloses() {
    NotesPage f;
    // Narrowing the list first lets an appended row be told from a refill: note 3 belongs to the
    // tab, and a refill would bring it back.
    f.find("买", false);   // the list shows notes 1 and 4
    f.openFromToolbar([&](NoteEditWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("记事本记录管理"));
        QCOMPARE(w->编辑框4->text(), QString());
        QCOMPARE(w->编辑框1->text(), kNotesTab);
        // The date box opens on 5 March 2009, a day that none of the four notes has.
        QCOMPARE(w->日期框1->value(), TempProgram::day(2009, 3, 5));
        w->编辑框1->setText(kWork);   // another category: the row is appended all the same
        // An add stores the date from this box, while a change ignores it, as a later test shows.
        w->日期框1->setValue(TempProgram::day(2008, 12, 31));
        typeText(w->编辑框2, "新 ");
        typeText(w->编辑框3, "第一行\n第二行");
        w->按钮1->click();
        // An add closes this window, unlike the add windows for favourites and contacts.
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList{"操作已成功"});
    // Note 5 is listed although it was stored under 工作, and note 3 is still hidden: the new row
    // was put behind the search result as it stood.
    QCOMPARE(f.listed(Page::Notes),
             (QList<QStringList>{
                 {"1", "2009年3月1日", "买菜"}, {"4", "2009年3月4日", "买书"}, {"5", "2008年12月31日", "新 "}}));
    QCOMPARE(f.program.texts(kAlias).at(4), (QStringList{kWork, "新 ", "第一行\n第二行", "2008年12月31日"}));
}

// The first two rows stop at the check for empty boxes and share one message. The third passes
// that check and is refused only because the record files are closed.
void TestNotes::addRefusals_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("storeOpen");
    QTest::addColumn<QString>("message");
    QTest::newRow("no title") << ""
                              << "内容" << true << "标题和内容不能为空";
    QTest::newRow("no text") << "标题"
                             << "" << true << "标题和内容不能为空";
    QTest::newRow("refused by the file") << "标题"
                                         << "内容" << false << "记录添加失败,请与程序作者联系";
}

void TestNotes::addRefusals() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, storeOpen);
    QFETCH(QString, message);
    NotesPage f;
    const QList<QStringList> before = f.rows(Page::Notes);
    f.openFromToolbar([&](NoteEditWindow *w) {
        typeText(w->编辑框2, title);
        typeText(w->编辑框3, text);
        // The files are closed after the window is open and the boxes are filled, so the add is
        // the step that fails.
        if (!storeOpen) f.program.store().CloseAllRecordFiles();
        w->按钮1->click();
        QVERIFY(w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList{message});
    QCOMPARE(f.rows(Page::Notes), before);
    QCOMPARE(f.program.texts(kAlias).size(), 4);
}

void TestNotes::changeModeLoadsTheRowAndKeepsTheTime() {
    NotesPage f;
    // This tab holds note 2 only, so row 1 is note 2 and the list number differs from the record
    // number.
    f.clickTab(Page::Notes, kWork);
    f.openOnRow(1, [&](NoteEditWindow *w) {
        QCOMPARE(NoteEditMode(), QString());   // emptied once the note is loaded
        QCOMPARE(w->编辑框4->text(), QStringLiteral("2"));
        QCOMPARE(w->编辑框1->text(), kWork);
        QCOMPARE(w->编辑框2->text(), QStringLiteral("开会"));
        QCOMPARE(w->编辑框3->toPlainText(), QStringLiteral("周一开会"));
        QCOMPARE(w->日期框1->value(), TempProgram::day(2009, 3, 5));   // not the note's date
        // A date unlike both the note's and the box's first value: if a change stored it, the
        // comparison of the record below would fail.
        w->日期框1->setValue(TempProgram::day(2001, 1, 1));
        w->编辑框3->setPlainText(QString());   // empty boxes are accepted by 修改记录
        w->按钮3->click();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList{"操作已成功"});
    // The text was emptied as asked, while the stored time is still 2 March, 9:30, and not the
    // 2001 date set in the box.
    QCOMPARE(f.program.texts(kAlias).at(1), (QStringList{kWork, "开会", "", "2009年3月2日9时30分0秒"}));
    QCOMPARE(f.listed(Page::Notes), (QList<QStringList>{{"2", "2009年3月2日9时30分0秒", "开会"}}));

    // The header row names no note: the window opens to add one.
    f.openOnRow(0, [&](NoteEditWindow *w) {
        QCOMPARE(w->编辑框4->text(), QString());
        QCOMPARE(w->编辑框2->text(), QString());
    });
    QCOMPARE(NoteEditMode(), QString());
    // Still the single message from the change: opening from the header row gives none.
    QCOMPARE(f.desktop.messageTexts(), QStringList{"操作已成功"});
}

void TestNotes::deleteRenumbers() {
    NotesPage f;
    // In this window 按钮2 deletes and 按钮3 changes.
    f.openOnRow(1, [&](NoteEditWindow *w) { w->按钮2->click(); });
    QCOMPARE(f.desktop.messageTexts(), QStringList{"操作已成功"});
    // Old notes 3 and 4 move up to 2 and 3. The note of 工作 becomes number 1 and stays off this
    // tab.
    QCOMPARE(f.listed(Page::Notes),
             (QList<QStringList>{{"2", "2009年3月3日", "Call Tom"}, {"3", "2009年3月4日", "买书"}}));
    QCOMPARE(f.program.texts(kAlias).size(), 3);
}

void TestNotes::typedNumberActsOnAnyCategory() {
    NotesPage f;
    f.openFromToolbar([&](NoteEditWindow *w) {
        // An empty number box has its own message for each button, different from the one for a
        // number that names no note.
        w->按钮3->click();
        w->按钮2->click();
        QCOMPARE(f.desktop.messageTexts(), (QStringList{"没有指定要修改的记录", "没有指定要删除的记录"}));
        // Note 2 is of 工作: 修改记录 overwrites it with the boxes and so moves it to this tab.
        typeText(w->编辑框4, "2");
        typeText(w->编辑框2, "改");
        typeText(w->编辑框3, "改过");
        w->按钮3->click();
    });
    // The category, title and text come from the boxes, but the time is still the one note 2 had
    // before.
    QCOMPARE(f.program.texts(kAlias).at(1), (QStringList{kNotesTab, "改", "改过", "2009年3月2日9时30分0秒"}));
    QCOMPARE(f.ids(Page::Notes), (QStringList{"1", "2", "3", "4"}));
    // The 工作 tab has lost its only note by now, yet a typed number counts through the whole file,
    // so number 4 can still be deleted from here.
    f.clickTab(Page::Notes, kWork);
    f.openFromToolbar([&](NoteEditWindow *w) {
        typeText(w->编辑框4, "4");   // a note of the other tab
        w->按钮2->click();
    });
    QCOMPARE(f.program.texts(kAlias).size(), 3);
    // The last remaining record is "Call Tom", which shows that note 4 was removed and the numbers
    // before it did not move.
    QCOMPARE(f.program.texts(kAlias).at(2).at(1), QStringLiteral("Call Tom"));
}

void TestNotes::numbersThatNameNoNote_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("button");   // 3 修改记录, 2 删除记录
    // With four notes, 0 lies just below the valid numbers and 5 just above. "2x" must be refused
    // as a whole and not read as 2. Each text is tried with both buttons, which makes ten rows.
    for (const char *typed : {"0", "5", "abc", "2x", "-1"}) {
        QTest::addRow("%s, 修改记录", typed) << QString::fromUtf8(typed) << 3;
        QTest::addRow("%s, 删除记录", typed) << QString::fromUtf8(typed) << 2;
    }
}

void TestNotes::numbersThatNameNoNote() {
    QFETCH(QString, typed);
    QFETCH(int, button);
    NotesPage f;
    // The full contents are kept and not just the count, since a wrongly accepted change would
    // overwrite a note without altering how many there are.
    const QList<QStringList> before = f.program.texts(kAlias);
    f.openFromToolbar([&](NoteEditWindow *w) {
        typeText(w->编辑框4, typed);
        // Title and text are filled so that the number is the only thing left to refuse.
        typeText(w->编辑框2, "标题");
        typeText(w->编辑框3, "内容");
        (button == 3 ? w->按钮3 : w->按钮2)->click();
        QVERIFY(w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList{"记录不存在"});
    QCOMPARE(f.program.texts(kAlias), before);
}

void TestNotes::rowOfAnEmptiedFileLoadsNothing() {
    NotesPage f;
    f.program.fill(kAlias, {});   // the list still shows its rows
    f.openOnRow(1, [&](NoteEditWindow *w) {
        // The number box stays empty after the failed load, so the row's outdated number is not
        // left there for a button to use.
        QCOMPARE(w->编辑框4->text(), QString());
        QCOMPARE(w->编辑框2->text(), QString());
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList{"记录不存在"});
}

void TestNotes::find_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("inText");
    QTest::addColumn<QStringList>("ids");
    // Note 2 belongs to 工作 and is left out even by an empty keyword.
    QTest::newRow("empty: the tab's every note") << "" << false << QStringList{"1", "3", "4"};
    QTest::newRow("title") << "买" << false << QStringList{"1", "4"};
    QTest::newRow("title, case counts") << "tom" << false << QStringList{};
    // Note 3 has "Tom" in its title and "tom" in its text, so the same keyword fails in the row
    // above and succeeds here.
    QTest::newRow("text") << "tom" << true << QStringList{"3"};
    // The leading blank has to match too, as it does in "白菜 豆腐".
    QTest::newRow("text, blanks count") << " 豆腐" << true << QStringList{"1"};
    QTest::newRow("another tab's note is not found") << "开会" << false << QStringList{};
}

void TestNotes::find() {
    QFETCH(QString, keyword);
    QFETCH(bool, inText);
    QFETCH(QStringList, ids);
    NotesPage f;
    // This first opening only reads the starting state and presses no button; the search is made
    // by find() below.
    withModal<NoteFindWindow>([&] { f.toolbarClick(Page::Notes, 5); },
                              [&](NoteFindWindow *w) {
                                  QCOMPARE(w->windowTitle(), QStringLiteral("查找记事本"));
                                  QCOMPARE(w->编辑框2->text(), kNotesTab);
                                  QVERIFY(w->单选框1->isChecked());
                              });
    // What the find window's category box says does not change the category searched.
    f.find(keyword, inText, kWork);
    QCOMPARE(f.ids(Page::Notes), ids);
    // A midnight time is listed as the date alone. Keywords that do not find note 3 skip this
    // check.
    if (ids.contains("3")) QVERIFY(f.listed(Page::Notes).contains(QStringList{"3", "2009年3月3日", "Call Tom"}));
}

QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
