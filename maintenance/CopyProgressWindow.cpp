/*
 * Drives a copy by hand: clicks hand the paths to ShowCopySource and CopyPath, which write their
 * figures back into these widgets. The engine lets events run while it works, so a slot here can
 * be entered in the middle of a copy or count, nested under it on the stack. Stopping therefore
 * only sets a flag in the shared job and hides the window. Both sides find the window through the
 * pointer in MaintenanceState.
 */
#include "maintenance/CopyProgressWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "app/MainWindow.h"
#include "maintenance/CopyEngine.h"
#include "maintenance/MaintenanceState.h"
#include "text/DateTime.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {
// Also the mark of a running copy: OnCopyCloseClick compares the button's text with it.
const QString kStop = QStringLiteral("终止");
}   // namespace

CopyProgressWindow::CopyProgressWindow(QWidget *parent)
    : DialogFrame(parent, QStringLiteral("进度复制目录或文件"), 384, 312) {
    setModal(false);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("复　制　文　件"), 0, 0, 384, 40);
    标签2->setAlignment(Qt::AlignCenter);
    QFont banner = 标签2->font();
    banner.setPixelSize(20);
    banner.setBold(true);
    标签2->setFont(banner);
    标签10 = MakeLabel(this, QStringLiteral("标签10"), QStringLiteral("源目录"), 12, 56, 56);
    源文件 = MakeEdit(this, QStringLiteral("源文件"), 70, 55, 234);
    选择源文件 = MakeButton(this, QStringLiteral("选择源文件"), QStringLiteral("浏览"), 312, 54, 60, 24);
    标签20 = MakeLabel(this, QStringLiteral("标签20"), QStringLiteral("目标目录"), 12, 90, 56);
    目标位置 = MakeEdit(this, QStringLiteral("目标位置"), 70, 89, 234);
    选择目标目录 = MakeButton(this, QStringLiteral("选择目标目录"), QStringLiteral("浏览"), 312, 88, 60, 24);
    文件信息 = MakeLabel(this, QStringLiteral("文件信息"), QString(), 12, 124, 360);
    动态标签 = MakeLabel(this, QStringLiteral("动态标签"), QString(), 12, 148, 360);
    时间标签 = MakeLabel(this, QStringLiteral("时间标签"), QString(), 12, 172, 360);
    单进度条 = MakeProgressBar(this, QStringLiteral("单进度条"), 12, 202, 360, 18);
    总进度条 = MakeProgressBar(this, QStringLiteral("总进度条"), 12, 230, 360, 18);
    开始复制 = MakeButton(this, QStringLiteral("开始复制"), QStringLiteral("开始复制"), 86, 268, 96, 30);
    关闭 = MakeButton(this, QStringLiteral("关闭"), QStringLiteral("关闭"), 202, 268, 96, 30);

    connect(选择源文件, &QPushButton::clicked, this, &CopyProgressWindow::OnCopyChooseSourceClick);
    connect(选择目标目录, &QPushButton::clicked, this, &CopyProgressWindow::OnCopyChooseTargetClick);
    connect(开始复制, &QPushButton::clicked, this, &CopyProgressWindow::OnCopyStartClick);
    connect(关闭, &QPushButton::clicked, this, &CopyProgressWindow::OnCopyCloseClick);
    OnCopyProgressWindowCreated();
}

CopyProgressWindow::~CopyProgressWindow() {
    // CopyFolderTree tests this flag before each file, so it ends without needing the window.
    if (CopyJobRunning()) TheCopyJob().CopyCancelled = true;
}

void CopyProgressWindow::OnCopyProgressWindowCreated() {}

void CopyProgressWindow::OnCopyChooseSourceClick() {
    // The buttons stay enabled during a count, which lets clicks through, so a second one can
    // arrive here.
    if (CopyJobRunning()) return;
    const QString chosen = TheDesktop().OpenFileDialog(QStringLiteral("请选择     复制的文件或目录"), QString(),
                                                       QStringLiteral("请直接选择目录或文件"));
    if (chosen.isEmpty()) return;
    // A folder is chosen by confirming the placeholder name inside it: what is not a file names
    // the folder it stands in.
    const QFileInfo info(chosen);
    // "/a/b" as a folder becomes "/a/b/", "/a/b/placeholder" that does not exist becomes "/a/b/",
    // and an existing file stays as chosen.
    QString source = chosen;
    if (info.isDir() && !chosen.endsWith(u'/'))
        source += u'/';
    else if (!info.isFile())
        source = chosen.left(chosen.lastIndexOf(u'/') + 1);
    源文件->setText(source);
    ShowCopySource(source);
}

void CopyProgressWindow::OnCopyChooseTargetClick() {
    目标位置->setText(TheDesktop().BrowseForFolder(QStringLiteral("请选择目标目录")));
}

void CopyProgressWindow::OnCopyStartClick() {
    if (CopyJobRunning()) return;
    // Becomes null if the window is destroyed while the copy lets events run.
    const QPointer<CopyProgressWindow> self = this;
    CopyPath(源文件->text(), 目标位置->text(), 0);
    // Nothing of this window is touched after the copy: it may be gone.
    if (self && CopyWindowIfOpen() == self) CloseCopyProgressWindow();
}

void CopyProgressWindow::OnCopyCloseClick() {
    const DateTime asked = CurrentDateTime();
    // During a count the caption is still "关闭", so closing then stops the count without a
    // question.
    if (关闭->text() == kStop &&
        TheDesktop().MessageBox(QStringLiteral("确认终止复制吗？"),
                                mb::OkCancel | mb::IconQuestion | mb::SystemModal) != mb::IdOk) {
        // The copy stood still below this question: answered after 5 seconds, the start time moves
        // 5 seconds later and the elapsed time leaves them out.
        ExcludeQuestionTime(asked);   // the copy goes on
        return;
    }
    // Without a job this has no effect, as StartJob resets every figure.
    TheCopyJob().CopyCancelled = true;
    CloseCopyProgressWindow();
}

void CopyProgressWindow::ShowCopying() {
    // They are not enabled again: CopyPath closes the window when the copy ends.
    for (QPushButton *button : {选择源文件, 选择目标目录, 开始复制}) button->setEnabled(false);
    关闭->setText(kStop);
}

void CopyProgressWindow::closeEvent(QCloseEvent *event) {
    // Qt must not close the window itself, since the user may still decline.
    event->ignore();
    OnCopyCloseClick();
}

void CopyProgressWindow::reject() { OnCopyCloseClick(); }

CopyProgressWindow *CopyWindowIfOpen() { return TheMaintenanceState().copyWindow.data(); }

CopyProgressWindow *ShowCopyProgressWindow() {
    MaintenanceState &state = TheMaintenanceState();
    if (!state.copyWindow) state.copyWindow = new CopyProgressWindow(TheMainWindow());
    CopyProgressWindow *window = state.copyWindow;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void CloseCopyProgressWindow() {
    MaintenanceState &state = TheMaintenanceState();
    CopyProgressWindow *window = state.copyWindow;
    if (!window) return;
    // Cleared before hiding, so the engine stops writing to the window at once.
    state.copyWindow = nullptr;
    window->hide();
    // CopyPath's own closing comes this way too, as its RunningJob still lives; that object's
    // destructor deletes the window.
    if (CopyJobRunning())
        state.closedWindow = window;
    else
        window->deleteLater();
}

}   // namespace lhj
