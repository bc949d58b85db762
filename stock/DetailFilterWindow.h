#pragma once
// DetailFilterWindow "显示过滤", over MovementDetailWindow: a start and an end date and whether
// sales and purchases are shown. It does not load the saved filter: the dates start on today and
// both boxes ticked. "确定保存" saves what it shows (the dates as days), "恢复默认" the defaults
// (no bounds, both kinds shown); each then refills the details below while this window is still
// open and closes it, without a message. A failed write says "保存设置失败" and keeps it open.
#include <functional>

#include "ui/DialogFrame.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace lhj {

class DateBox;
struct DetailFilterTexts;

class DetailFilterWindow : public DialogFrame {
    Q_OBJECT
public:
    // `refreshDetails`: RefreshMovementDetails of the details window below.
    DetailFilterWindow(QWidget *parent, std::function<void()> refreshDetails);

    QLabel *标签3;        // "开始时间:"
    DateBox *日期框1;     // 开始时间
    QLabel *标签2;        // "结束时间:"
    DateBox *日期框2;     // 结束时间
    QCheckBox *选择框1;   // "显示售账"
    QCheckBox *选择框2;   // "显示购账"
    QPushButton *按钮1;   // "确定保存"
    QPushButton *按钮2;   // "恢复默认"

    void OnDetailFilterWindowCreated();
    void OnDetailFilterSaveClick();
    void OnDetailFilterRestoreClick();

private:
    void SaveAndRefresh(const DetailFilterTexts &texts);
    std::function<void()> refreshDetails_;
};

}   // namespace lhj
