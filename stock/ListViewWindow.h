#pragma once
// The design shared by the view windows of the stock page's lists (SalesViewWindow,
// PurchaseViewWindow, StockViewWindow): a start and an end date, a category, a name and a code.
// "保存设置" writes the five into the list's filter file and refills the list; "恢复默认" writes
// five empty values (no filter) and refills it, leaving the boxes as they are. Neither button
// closes the window, and nothing is validated. The window opens on the saved values, or on the
// defaults (first of the month to today, empty texts) when the file is missing, which it leaves
// missing.
#include "stock/StockLists.h"
#include "stock/StockState.h"
#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class DateBox;

class ListViewWindow : public DialogFrame {
    Q_OBJECT
public:
    QLabel *标签1;        // "开始时间:"
    DateBox *日期框1;     // 开始时间
    QLabel *标签2;        // "结束时间:"
    DateBox *日期框2;     // 结束时间
    QLabel *标签3;        // "分类:"
    QLineEdit *编辑框1;   // 分类
    QLabel *标签4;        // "名称:"
    QLineEdit *编辑框2;   // 名称
    QLabel *标签5;        // "编码:"
    QLineEdit *编辑框3;   // 编码
    QPushButton *按钮1;   // "保存设置"
    QPushButton *按钮2;   // "恢复默认"

protected:
    // `iniPath`: the member of StockState that keeps this window's settings-file path.
    ListViewWindow(QWidget *parent, const QString &caption, StockList list, QString StockState::*iniPath);

    void OnViewWindowCreated();
    void ShowViewDefaults();
    void OnViewSaveClick();
    void OnViewRestoreClick();

private:
    QString &iniPath() const { return TheStockState().*iniPath_; }
    // Refills the list, then tells whether the settings were written.
    void RefreshAndReport(bool written, const QString &note);

    StockList list_;
    QString StockState::*iniPath_;
};

// The first day of the current month at 0:00.
DateTime GetFirstDayOfMonth();

}   // namespace lhj
