#pragma once
// CopyProgressWindow "进度复制目录或文件": the copy by hand of a file or a folder tree, with a
// bar for the current file and one for the whole job, the figures of both and the time, the
// clash questions, and a stop. Always non-modal, over MainWindow; CopyWithProgress opens it.
// The window is never deleted while copy code is on the stack: closed during a job it is only
// hidden, and goes when the job ends.
#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace lhj {

class CopyProgressWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit CopyProgressWindow(QWidget *parent);
    ~CopyProgressWindow() override;   // during a job (its parent went): the copy stops

    QLabel *标签2;               // banner "复　制　文　件"
    QLabel *标签10;              // "源目录"
    QLineEdit *源文件;           // the source path
    QPushButton *选择源文件;     // "浏览"
    QLabel *标签20;              // "目标目录"
    QLineEdit *目标位置;         // the target folder
    QPushButton *选择目标目录;   // "浏览"
    QLabel *文件信息;            // the current file and its size
    QLabel *动态标签;            // the job's file count, size and percent
    QLabel *时间标签;            // elapsed and remaining seconds
    QProgressBar *单进度条;      // percent of the current file
    QProgressBar *总进度条;      // percent of the job
    QPushButton *开始复制;       // "开始复制"
    QPushButton *关闭;           // "关闭"; "终止" while a copy runs

    void OnCopyProgressWindowCreated();
    void OnCopyChooseSourceClick();
    void OnCopyChooseTargetClick();
    void OnCopyStartClick();
    void OnCopyCloseClick();
    // A copy starts: only "终止" stays active.
    void ShowCopying();

protected:
    void closeEvent(QCloseEvent *event) override;   // the close box asks as "终止" does
    void reject() override;                         // Esc too
};

// The copy window that is open, or nullptr (one closed during a job is no longer open).
CopyProgressWindow *CopyWindowIfOpen();
// Opens the copy window non-modal over MainWindow, or brings the open one to the front.
CopyProgressWindow *ShowCopyProgressWindow();
// Closes the open copy window: it is hidden at once and deleted once no job runs.
void CloseCopyProgressWindow();

}   // namespace lhj
