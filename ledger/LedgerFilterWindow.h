#pragma once
// LedgerFilterWindow "默认显示管理": saves the ledger list's display filter (section "基本" of
// 默认显示.ini) or clears it. It opens with empty boxes, never with the saved filter.
#include "ui/DialogFrame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class DateBox;

class LedgerFilterWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit LedgerFilterWindow(QWidget *parent);

    QLabel *标签4;        // "默认开始时间:"
    DateBox *日期框1;     // "开始时间"
    QLabel *标签5;        // "默认结束时间:"
    DateBox *日期框2;     // "结束时间"
    QLabel *标签1;        // "默认项目名称:"
    QLineEdit *编辑框1;   // "项目名称"
    QLabel *标签2;        // "默认记录状态:"
    QComboBox *组合框1;   // "记录状态"
    QLabel *标签3;        // "默认记录性质:"
    QComboBox *组合框2;   // "记录性质"
    QPushButton *按钮2;   // "恢复默认"
    QPushButton *按钮1;   // "保存并显示"
    QLabel *标签6;

    void OnLedgerFilterSaveClick();
    void OnLedgerFilterResetClick();

private:
    // Writes the five keys in their order; stops at the first write that fails and tells the
    // user, leaving the window open. On success refreshes the list, shows `note` and closes.
    void SaveFilter(const QStringList &values, const QString &note);
};

// "显示": opens LedgerFilterWindow, modal.
void OpenLedgerFilterWindow();

}   // namespace lhj
