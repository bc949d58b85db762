// ClearDataWindow on real record files: the design ticks at every opening, the question, the
// files emptied and kept, the remembered password forgotten with the account, files that are
// not open passed over.
#include <QCheckBox>
#include <QPushButton>

#include "MaintenanceFixture.h"
#include "app/RememberedPassword.h"
#include "maintenance/ClearDataWindow.h"

using namespace lhj;
using namespace lhj::test;

namespace {

const QStringList kBoxes = {"分类", "账务",     "项目", "记事本", "网址", "电话本",
                            "任务", "运行任务", "库存", "进销",   "用户"};
const QString kQuestion = QStringLiteral("确定清空所有数据?此操作不可恢复让程序进入初始状态!!!");

// The alias of a box's record file.
QString AliasOf(const QString &box) { return box == QStringLiteral("用户") ? kAccount : box; }

// Every record file holds one record.
void FillEveryFile(MaintenanceFixture &f) {
    for (const QString &box : kBoxes)
        if (f.program.records(AliasOf(box)).empty()) f.program.fill(AliasOf(box), {Row{}});
}

// The boxes whose files hold records, as read from disk.
QStringList Kept(MaintenanceFixture &f) {
    QStringList kept;
    for (const QString &box : kBoxes)
        if (!f.program.records(AliasOf(box)).empty()) kept << box;
    return kept;
}

// Opens ClearDataWindow from SettingsWindow's "清空所有数据" and acts on it.
void WithClearData(MaintenanceFixture &f, const std::function<void(ClearDataWindow *)> &act) {
    f.withSettings([&](SettingsWindow *settings) {
        withModal<ClearDataWindow>([&] { settings->按钮4->click(); }, act);
        QVERIFY(settings->isVisible());
    });
}

QStringList Ticked(ClearDataWindow *w) {
    QStringList ticked;
    for (const QString &box : kBoxes) {
        auto *check = childNamed<QCheckBox>(w, box);
        if (check && check->isChecked()) ticked << check->text();
    }
    return ticked;
}

void Tick(ClearDataWindow *w, const QStringList &boxes) {
    for (const QString &box : kBoxes) childNamed<QCheckBox>(w, box)->setChecked(boxes.contains(box));
}

}   // namespace

class TestClearData : public QObject {
    Q_OBJECT
private slots:
    void designTicksEmptyTheirFiles();
    void nothingEmptied_data();
    void nothingEmptied();
    void emptyingTheAccountForgetsThePassword();
    void filesNotOpenArePassedOver();
    void failedEmptyChangesNothing_data();
    void failedEmptyChangesNothing();
};

void TestClearData::designTicksEmptyTheirFiles() {
    MaintenanceFixture f(FillEveryFile);
    QVERIFY(WriteRememberedPassword("remembered"));
    WithClearData(f, [&](ClearDataWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("清空所有数据"));
        QCOMPARE(w->size(), QSize(261, 196));
        QCOMPARE(Ticked(w), (QStringList{"账务", "记事本", "网址", "电话本", "任务", "运行任务", "库存", "进销"}));
        QCOMPARE(w->按钮1->text(), QStringLiteral("确定清空"));
        QCOMPARE(w->按钮1->size(), QSize(176, 32));
        w->按钮1->click();
        QVERIFY(w->isVisible());
        // A second run asks again and empties what is empty already.
        w->按钮1->click();
        w->账务->setChecked(false);
    });
    QCOMPARE(f.desktop.messageTexts(), (QStringList{kQuestion, kQuestion}));
    QCOMPARE(f.desktop.messageBoxes.first().flags, 1);
    QCOMPARE(f.desktop.messageBoxes.first().title, QStringLiteral("谨慎操作"));
    QCOMPARE(Kept(f), (QStringList{"分类", "项目", "用户"}));
    QCOMPARE(ReadFile(RememberedPasswordFile()), QByteArray("remembered"));
    QVERIFY(f.everyFileOpen());
    // The next opening starts from the design ticks again.
    WithClearData(f, [](ClearDataWindow *w) { QVERIFY(w->账务->isChecked()); });
}

void TestClearData::nothingEmptied_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("the question cancelled") << true;
    QTest::newRow("no box ticked") << false;
}

void TestClearData::nothingEmptied() {
    QFETCH(bool, cancel);
    MaintenanceFixture f(FillEveryFile);
    if (cancel) f.desktop.messageBoxAnswers = {mb::IdCancel};
    WithClearData(f, [&](ClearDataWindow *w) {
        if (!cancel) Tick(w, {});
        w->按钮1->click();
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList{kQuestion});
    QCOMPARE(Kept(f), kBoxes);
}

void TestClearData::emptyingTheAccountForgetsThePassword() {
    MaintenanceFixture f(FillEveryFile);
    QVERIFY(WriteRememberedPassword("remembered"));
    WithClearData(f, [&](ClearDataWindow *w) {
        Tick(w, {"用户", "项目"});
        w->按钮1->click();
    });
    QCOMPARE(Kept(f), (QStringList{"分类", "账务", "记事本", "网址", "电话本", "任务", "运行任务", "库存", "进销"}));
    const QByteArray left = ReadFile(RememberedPasswordFile());
    QVERIFY2(left.isEmpty() || left == "<missing>", left.constData());
}

// login.edb does not open: it and the files opened after it (库存, 进销) are passed over, and
// the remembered password stays with the account.
void TestClearData::filesNotOpenArePassedOver() {
    MaintenanceFixture f([](MaintenanceFixture &f) {
        FillEveryFile(f);
        WriteFile(f.program.filePath(kAccount), QByteArray(4096, 'x'));
    });
    QCOMPARE(f.OpenCount(), 8);
    QVERIFY(WriteRememberedPassword("remembered"));
    f.desktop.clearRecords();
    WithClearData(f, [&](ClearDataWindow *w) {
        Tick(w, kBoxes);
        w->按钮1->click();
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList{kQuestion});
    QCOMPARE(Kept(f), (QStringList{"库存", "进销"}));   // the damaged file reads as no records
    QCOMPARE(ReadFile(f.program.filePath(kAccount)), QByteArray(4096, 'x'));
    QCOMPARE(ReadFile(RememberedPasswordFile()), QByteArray("remembered"));
}

void TestClearData::failedEmptyChangesNothing_data() {
    QTest::addColumn<RecordEngine::WriteFault>("fault");
    QTest::newRow("the write alone fails") << RecordEngine::WriteFault::Statement;
    QTest::newRow("the whole transaction fails") << RecordEngine::WriteFault::Transaction;
}

// The fourth file of the design ticks cannot be emptied: the three before it are back, on disk
// and in memory, and the password stays remembered.
void TestClearData::failedEmptyChangesNothing() {
    QFETCH(RecordEngine::WriteFault, fault);
    MaintenanceFixture f(FillEveryFile);
    QVERIFY(WriteRememberedPassword("remembered"));
    WithClearData(f, [&](ClearDataWindow *w) {
        w->用户->setChecked(true);
        f.program.store().FailWritesAfterForTests(3, fault);
        w->按钮1->click();
        f.program.store().FailWritesAfterForTests(-1);
        QVERIFY(w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(), (QStringList{kQuestion, "清空失败,数据没有改变"}));
    QCOMPARE(Kept(f), kBoxes);
    RecordStore &store = f.program.store();
    for (const QString &box : kBoxes) {
        store.SelectRecordFile(AliasOf(box));
        QVERIFY2(store.RecordCount() == 1, qPrintable(box));
    }
    QCOMPARE(ReadFile(RememberedPasswordFile()), QByteArray("remembered"));
}

QTEST_MAIN(TestClearData)
#include "tst_clear_data.moc"
