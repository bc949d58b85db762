#include "ledger/LedgerFilterWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ModalWindow.h"
#include "ledger/LedgerList.h"
#include "text/Conversions.h"
#include "text/IniFile.h"
#include "ui/Controls.h"
#include "ui/DateBox.h"
#include "ui/Desktop.h"

namespace lhj {

LedgerFilterWindow::LedgerFilterWindow(QWidget *parent)
    : DialogFrame(parent, QStringLiteral("默认显示管理"), 516, 124) {
    标签4 = MakeLabel(this, QStringLiteral("标签4"), QStringLiteral("默认开始时间:"), 10, 12, 95);
    日期框1 = MakeDateBox(this, QStringLiteral("日期框1"), 106, 10, 150);
    标签5 = MakeLabel(this, QStringLiteral("标签5"), QStringLiteral("默认结束时间:"), 10, 42, 95);
    日期框2 = MakeDateBox(this, QStringLiteral("日期框2"), 106, 40, 150);
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("默认项目名称:"), 10, 72, 95);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 106, 70, 150);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("默认记录状态:"), 266, 12, 95);
    组合框1 = MakeEditableCombo(this, QStringLiteral("组合框1"), 362, 10, 144);
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("默认记录性质:"), 266, 42, 95);
    组合框2 = MakeEditableCombo(this, QStringLiteral("组合框2"), 362, 40, 144);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("恢复默认"), 266, 69, 115, 25);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("保存并显示"), 391, 69, 115, 25);
    标签6 = MakeLabel(this, QStringLiteral("标签6"), QStringLiteral("注意:当为空时表示不对该项进行过滤"), 10, 100, 496);

    组合框1->addItems({QString(), QStringLiteral("正常"), QStringLiteral("结算"), QStringLiteral("坏账")});
    组合框2->addItems({QString(), QStringLiteral("进账"), QStringLiteral("出账")});
    for (QComboBox *combo : {组合框1, 组合框2}) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    // The pickers start on today's date.
    日期框1->setValue(CurrentDateTime());
    日期框2->setValue(CurrentDateTime());

    connect(按钮1, &QPushButton::clicked, this, &LedgerFilterWindow::OnLedgerFilterSaveClick);
    connect(按钮2, &QPushButton::clicked, this, &LedgerFilterWindow::OnLedgerFilterResetClick);
}

void LedgerFilterWindow::OnLedgerFilterSaveClick() {
    // The order must be that of the keys in SaveFilter: start, end, item, state, nature.
    // FillLedgerGrid, by contrast, is given nature before state.
    SaveFilter({ToText(DatePart(日期框1->value())), ToText(DatePart(日期框2->value())), SingleLine(编辑框1->text()),
                SingleLine(组合框1->currentText()), SingleLine(组合框2->currentText())},
               QStringLiteral("已成功保存默认过滤设置,并刷新显示"));
}

void LedgerFilterWindow::OnLedgerFilterResetClick() {
    SaveFilter({QString(), QString(), QString(), QString(), QString()},
               QStringLiteral("已成功恢复是默认设置-不对任何项做过滤"));
}

void LedgerFilterWindow::SaveFilter(const QStringList &values, const QString &note) {
    // Keys and values are matched by index, so a new key needs a value at the same position in
    // both callers.
    const QStringList keys = {LedgerDisplayFilter::StartKey, LedgerDisplayFilter::EndKey, LedgerDisplayFilter::ItemKey,
                              LedgerDisplayFilter::StateKey, LedgerDisplayFilter::NatureKey};
    const QString path = LedgerDisplayFilterPath();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // If the third write fails, start and end already hold their new values while item, state
        // and nature keep the old ones; the list is not refreshed.
        if (!WriteIniItem(path, LedgerDisplayFilter::Section, keys.at(i), values.at(i))) {
            TheDesktop().MessageBox(QStringLiteral("保存设置失败"));
            return;
        }
    }
    // Refreshed before the message box, so the filtered list is already in place behind it.
    RefreshLedgerGrid();
    TheDesktop().MessageBox(note);
    close();
}

void OpenLedgerFilterWindow() { RunModalWindow(new LedgerFilterWindow(ModalWindowParent())); }

}   // namespace lhj
