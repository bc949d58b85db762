#pragma once
// ClearDataWindow "清空所有数据": one check box per record file; "确定清空" asks once and then
// empties every ticked file that is open, all of them in one action. Each opening starts from
// the design ticks (all but 分类, 项目 and 用户). Emptying 用户 forgets the remembered password.
#include "ui/DialogFrame.h"

class QCheckBox;
class QPushButton;

namespace lhj {

class ClearDataWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit ClearDataWindow(QWidget *parent);

    // Each named and captioned as its record file (用户: the account file 登陆).
    QCheckBox *分类;
    QCheckBox *账务;
    QCheckBox *项目;
    QCheckBox *记事本;
    QCheckBox *网址;
    QCheckBox *电话本;
    QCheckBox *任务;
    QCheckBox *运行任务;
    QCheckBox *库存;
    QCheckBox *进销;
    QCheckBox *用户;
    QPushButton *按钮1;   // "确定清空"

    void OnClearDataConfirmClick();
};

}   // namespace lhj
