/*
 * Builds the filter dialog and turns its boxes into the texts that are saved. Both buttons end in
 * SaveAndRefresh and differ just in the texts they pass: one takes them from the boxes, the other
 * from DefaultDetailFilter. The path of the file is shared through DetailIniPath, which the
 * constructor sets before the user can click.
 */
#include "stock/DetailFilterWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/Program.h"
#include "stock/DetailFilter.h"
#include "stock/StockState.h"
#include "text/Conversions.h"
#include "text/Paths.h"
#include "ui/Controls.h"
#include "ui/DateBox.h"
#include "ui/Desktop.h"

namespace lhj {

// refreshDetails must hold a callable, since SaveAndRefresh calls it without a test.
DetailFilterWindow::DetailFilterWindow(QWidget *parent, std::function<void()> refreshDetails)
    : DialogFrame(parent, QStringLiteral("显示过滤"), 262, 150), refreshDetails_(std::move(refreshDetails)) {
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("开始时间:"), 14, 14, 68);
    日期框1 = MakeDateBox(this, QStringLiteral("日期框1"), 84, 12, 164);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("结束时间:"), 14, 44, 68);
    日期框2 = MakeDateBox(this, QStringLiteral("日期框2"), 84, 42, 164);
    选择框1 = MakeCheckBox(this, QStringLiteral("选择框1"), QStringLiteral("显示售账"), 38, 76, 88);
    选择框2 = MakeCheckBox(this, QStringLiteral("选择框2"), QStringLiteral("显示购账"), 136, 76, 88);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("确定保存"), 38, 110, 88, 26);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("恢复默认"), 136, 110, 88, 26);
    选择框1->setChecked(true);
    选择框2->setChecked(true);
    // Both dates start on the current day, so saving untouched boxes limits the details to today.
    日期框1->setValue(CurrentDateTime());
    日期框2->setValue(CurrentDateTime());

    connect(按钮1, &QPushButton::clicked, this, &DetailFilterWindow::OnDetailFilterSaveClick);
    connect(按钮2, &QPushButton::clicked, this, &DetailFilterWindow::OnDetailFilterRestoreClick);
    OnDetailFilterWindowCreated();
}

void DetailFilterWindow::OnDetailFilterWindowCreated() {
    DetailIniPath() = JoinPath(ProgramDirectory(), DetailFilter::File);
}

void DetailFilterWindow::OnDetailFilterSaveClick() {
    const auto flag = [](const QCheckBox *box) {
        return box->isChecked() ? DetailFilter::Shown : DetailFilter::Hidden;
    };
    // DatePart drops the time of day: a box on 3 May 14:30 saves 3 May.
    SaveAndRefresh(
        {ToText(DatePart(日期框1->value())), ToText(DatePart(日期框2->value())), flag(选择框1), flag(选择框2)});
}

void DetailFilterWindow::OnDetailFilterRestoreClick() { SaveAndRefresh(DefaultDetailFilter()); }

void DetailFilterWindow::SaveAndRefresh(const DetailFilterTexts &texts) {
    const bool written = WriteDetailFilter(DetailIniPath(), texts);
    // Runs after a failed write too, because keys written before the failing one may already have
    // changed the filter.
    refreshDetails_();
    if (!written) {
        TheDesktop().MessageBox(QStringLiteral("保存设置失败"));
        return;
    }
    close();
}

}   // namespace lhj
