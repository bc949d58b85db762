/*
 * Builds the filter form, fills its boxes from the list's filter file and writes them back on
 * request. The constructor places the controls, binds the two buttons and then loads the boxes.
 * Both buttons write the file first and then go through RefreshAndReport, which refills the list
 * and shows the outcome. The file's path is kept in a StockState member reached through iniPath_,
 * so each derived window brings its own list and path.
 */
#include "stock/ListViewWindow.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "stock/ViewFilterFile.h"
#include "text/Conversions.h"
#include "ui/Controls.h"
#include "ui/DateBox.h"
#include "ui/Desktop.h"

namespace lhj {

ListViewWindow::ListViewWindow(QWidget *parent, const QString &caption, StockList list, QString StockState::*iniPath)
    : DialogFrame(parent, caption, 262, 206), list_(list), iniPath_(iniPath) {
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("开始时间:"), 14, 14, 68);
    日期框1 = MakeDateBox(this, QStringLiteral("日期框1"), 84, 12, 164);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("结束时间:"), 14, 44, 68);
    日期框2 = MakeDateBox(this, QStringLiteral("日期框2"), 84, 42, 164);
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("分类:"), 14, 74, 68);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 84, 72, 164);
    标签4 = MakeLabel(this, QStringLiteral("标签4"), QStringLiteral("名称:"), 14, 104, 68);
    编辑框2 = MakeEdit(this, QStringLiteral("编辑框2"), 84, 102, 164);
    标签5 = MakeLabel(this, QStringLiteral("标签5"), QStringLiteral("编码:"), 14, 134, 68);
    编辑框3 = MakeEdit(this, QStringLiteral("编辑框3"), 84, 132, 164);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("保存设置"), 38, 168, 88, 26);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("恢复默认"), 136, 168, 88, 26);

    connect(按钮1, &QPushButton::clicked, this, &ListViewWindow::OnViewSaveClick);
    connect(按钮2, &QPushButton::clicked, this, &ListViewWindow::OnViewRestoreClick);
    // Has to come last: it fills the boxes created above.
    OnViewWindowCreated();
}

void ListViewWindow::OnViewWindowCreated() {
    // Sets the shared path before anything uses it; the existence test below, the loading and both
    // button handlers go through iniPath().
    iniPath() = ViewFilterPathOf(list_);
    if (!QFileInfo::exists(iniPath())) {
        ShowViewDefaults();
        return;
    }
    // An empty date text shows as the empty date, 1 January 100.
    const ViewFilterTexts saved = ReadViewFilter(iniPath());
    日期框1->setValue(TextToDateTime(saved.start));
    日期框2->setValue(TextToDateTime(saved.end));
    编辑框1->setText(saved.category);
    编辑框2->setText(saved.name);
    编辑框3->setText(saved.code);
}

void ListViewWindow::ShowViewDefaults() {
    日期框1->setValue(GetFirstDayOfMonth());
    日期框2->setValue(DatePart(CurrentDateTime()));
    for (QLineEdit *box : {编辑框1, 编辑框2, 编辑框3}) box->clear();
}

void ListViewWindow::OnViewSaveClick() {
    // DatePart drops the time of day. SavedDateRange moves a saved end date one day on, so 5 March
    // ends the range at 6 March 0:00; with 14:00 kept it would end at 14:00 on the 6th.
    const bool written = WriteViewFilter(iniPath(), {ToText(DatePart(日期框1->value())),
                                                     ToText(DatePart(日期框2->value())), SingleLine(编辑框1->text()),
                                                     SingleLine(编辑框2->text()), SingleLine(编辑框3->text())});
    RefreshAndReport(written, QStringLiteral("保存成功!"));
}

void ListViewWindow::OnViewRestoreClick() {
    // The boxes are not reloaded, so a later "保存设置" writes their present texts over the empty
    // filter.
    RefreshAndReport(WriteViewFilter(iniPath(), ViewFilterTexts{}), QStringLiteral("恢复成功!"));
}

void ListViewWindow::RefreshAndReport(bool written, const QString &note) {
    // Refills before the message appears, and also when the write failed.
    RefreshStockPageList(list_);
    TheDesktop().MessageBox(written ? note : QStringLiteral("保存设置失败"));
}

DateTime GetFirstDayOfMonth() {
    // The clock is read once, so that year and month belong to the same moment; two readings
    // around New Year could pair December with the new year.
    const DateTime now = CurrentDateTime();
    return MakeDateTime(DayFromDate(YearOf(now), MonthOf(now), 1), 0);
}

}   // namespace lhj
