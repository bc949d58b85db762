#include "maintenance/CopyEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <algorithm>
#include <cmath>
#include <sys/stat.h>

#include "files/FileCopy.h"
#include "files/Folders.h"
#include "maintenance/CopyProgressWindow.h"
#include "maintenance/MaintenanceState.h"
#include "text/Conversions.h"
#include "text/Paths.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {

// Regular files and real folders only: links are never followed. Hidden entries take part.
constexpr QDir::Filters kFiles = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
constexpr QDir::Filters kFolders = QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot;
// The files of a folder are put in place together (one sync for them), at most so many at once.
constexpr size_t kBatchFiles = 64;
constexpr qint64 kBatchBytes = qint64(256) << 20;

// Marks a job as under way for its length. A copy window closed meanwhile is deleted at its
// end, when no copy code is left on the stack.
class RunningJob {
public:
    RunningJob() { TheCopyJob().running = true; }
    ~RunningJob() {
        TheCopyJob().running = false;
        if (CopyProgressWindow *closed = TheMaintenanceState().closedWindow) closed->deleteLater();
        TheMaintenanceState().closedWindow = nullptr;
    }
    RunningJob(const RunningJob &) = delete;
    RunningJob &operator=(const RunningJob &) = delete;
};

// A new job: every figure from zero.
void StartJob(bool withWindow, bool overwriteAll, const QString &source) {
    CopyJob &job = TheCopyJob();
    const bool running = job.running;
    job = CopyJob{};
    job.running = running;
    job.withWindow = withWindow;
    job.OverwriteAll = overwriteAll;
    job.currentSource = source;
}

bool ShowsWindow() { return TheCopyJob().withWindow && CopyWindowIfOpen(); }

// Clicks and paints reach the windows only while the job shows the copy window: a silent job
// runs while the record store is closed, when nothing else may run.
void HandlePendingEvents() {
    if (ShowsWindow()) QCoreApplication::processEvents();
}

QString WithoutTrailingSeparator(const QString &path) {
    QString normal = NormalizePath(path);
    if (normal.size() > 1 && normal.endsWith(u'/')) normal.chop(1);
    return normal;
}

QString NameOfPath(const QString &path) { return path.mid(path.lastIndexOf(u'/') + 1); }

QString InFolder(const QString &folder, const QString &name) { return JoinPath(folder, u'/' + name); }

bool Exists(const QString &path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QFileInfoList Entries(const QString &folder, QDir::Filters filters) {
    return QDir(folder).entryInfoList(filters, QDir::Name);
}

unsigned FolderMode(const QString &folder) {
    struct stat info {};
    return ::stat(QFile::encodeName(folder).constData(), &info) == 0 ? unsigned(info.st_mode & 0777) : 0777u;
}

// Whole part of part / whole in percent, 0..100; 0 when there is nothing to measure against.
int Percent(qint64 part, qint64 whole) {
    if (whole <= 0) return 0;
    return int(std::clamp(std::trunc(double(part) / double(whole) * 100.0), 0.0, 100.0));
}

// A file goes to the batch of its folder; its bytes count from zero.
void CopyOneFile(FileCopyBatch &batch, const QString &from, const QString &to) {
    CopyJob &job = TheCopyJob();
    job.lastTransferred = 0;
    job.copyingFile = true;
    const FileCopyResult result = batch.Copy(from, to, OnCopyProgress);
    job.copyingFile = false;
    if (result == FileCopyResult::Failed) ++job.failures;
    // Put in place now and then, so that a large folder does not hold every new file aside.
    if (batch.pendingFiles() >= kBatchFiles || batch.pendingBytes() >= kBatchBytes) job.failures += batch.Commit();
}

int AskOnClash(const QString &name) {
    return TheDesktop().MessageBox(QStringLiteral("　　发现同名文件：　") + name + QStringLiteral("\r\n\r\n") +
                                       QStringLiteral("是＝全部覆盖(不再提示)　　否＝仅本次覆盖　　取消＝跳过"),
                                   mb::YesNoCancel | mb::IconQuestion,
                                   QStringLiteral("复制文件发现同名文件，请选择操作方式"));
}

}   // namespace

QString CopyTargetFolder(const QString &source, const QString &target) {
    const QString from = WithoutTrailingSeparator(source);
    const QString to = WithoutTrailingSeparator(target);
    const QString name = NameOfPath(from);
    return NameOfPath(to) == name ? to : InFolder(to, name);
}

bool CopyJobRunning() { return TheCopyJob().running; }

bool CopyWithProgress(const QString &source, const QString &target, int silent) {
    if (CopyJobRunning()) {
        TheDesktop().MessageBox(QStringLiteral("正在复制,请稍候再试"));
        return false;
    }
    if (!(IsUsablePath(source) && IsUsablePath(target) && silent == 1)) ShowCopyProgressWindow();
    if (CopyProgressWindow *window = CopyWindowIfOpen()) {
        window->源文件->setText(source);
        window->目标位置->setText(target);
    }
    return CopyPath(source, target, silent);
}

bool CopyPath(const QString &sourcePath, const QString &targetPath, int silent) {
    if (!IsUsablePath(sourcePath) || !IsUsablePath(targetPath) || CopyJobRunning()) return false;
    RunningJob running;
    const bool withWindow = silent != 1 && CopyWindowIfOpen();
    StartJob(withWindow, !withWindow, sourcePath);
    if (withWindow) CopyWindowIfOpen()->ShowCopying();
    CopyJob &job = TheCopyJob();
    const QString source = WithoutTrailingSeparator(sourcePath);
    const QString target = WithoutTrailingSeparator(targetPath);
    job.currentName = NameOfPath(source);
    bool refused = false;
    if (!QFileInfo(source).isDir()) {
        // A file of that name in the target already: the copy takes the prefix, once.
        if (Exists(InFolder(target, job.currentName))) job.currentName = ClashPrefix + job.currentName;
        job.fileCount = 1;
        job.startTime = CurrentDateTime();
        FileCopyBatch batch;
        CopyOneFile(batch, source, InFolder(target, job.currentName));
        job.failures += batch.Commit();
    } else if (const QString into = CopyTargetFolder(source, target); IsSameOrInside(into, source)) {
        refused = true;
        TheDesktop().MessageBox(QStringLiteral("目标不能是源目录或其子目录"));
    } else {
        if (withWindow) {
            job.fileCount = CountCopyTotals(source);
            ShowCopyProgress(0, job.totalBytes);   // the totals before the first file
        }
        job.startTime = CurrentDateTime();
        CopyFolderTree(source, into);
    }
    const bool copied = !refused && job.failures == 0 && !job.CopyCancelled;
    if (withWindow && CopyWindowIfOpen()) {
        if (job.failures > 0) TheDesktop().MessageBox(QStringLiteral("部分文件复制失败"));
        CloseCopyProgressWindow();
    }
    return copied;
}

bool CopyFolderSilently(const QString &source, const QString &target) {
    if (CopyJobRunning() || !QFileInfo(source).isDir()) return false;
    RunningJob running;
    StartJob(false, true, source);
    CopyFolderTree(WithoutTrailingSeparator(source), WithoutTrailingSeparator(target));
    return TheCopyJob().failures == 0;
}

int CountCopyTotals(const QString &path) {
    CopyJob &job = TheCopyJob();
    job.fileCount = 0;
    job.totalBytes = 0;
    job.CopyCancelled = false;
    const QString source = WithoutTrailingSeparator(path);
    if (!QFileInfo(source).isDir()) {
        job.totalBytes = QFileInfo(source).size();
        job.currentName = NameOfPath(source);
        return 1;
    }
    CountFolderTree(source);
    job.currentName.clear();
    return job.CopyCancelled ? 0 : job.fileCount;
}

void CountFolderTree(const QString &folder) {
    CopyJob &job = TheCopyJob();
    if (job.CopyCancelled) return;
    HandlePendingEvents();
    for (const QFileInfo &file : Entries(folder, kFiles)) {
        if (job.CopyCancelled) return;
        job.totalBytes += file.size();
        ++job.fileCount;
    }
    for (const QFileInfo &sub : Entries(folder, kFolders)) CountFolderTree(sub.filePath());
}

void CopyFolderTree(const QString &sourceFolder, const QString &targetFolder) {
    CopyJob &job = TheCopyJob();
    if (job.CopyCancelled) return;
    HandlePendingEvents();
    if (job.CopyCancelled) return;
    // The folder must really be there: a link in its place would lead the copy elsewhere.
    if (!MakeFolder(targetFolder, FolderMode(sourceFolder), true)) {
        ++job.failures;
        return;
    }
    FileCopyBatch batch;
    for (const QFileInfo &file : Entries(sourceFolder, kFiles)) {
        if (job.CopyCancelled) break;
        job.currentName = file.fileName();
        const QString target = InFolder(targetFolder, job.currentName);
        int answer = mb::IdNo;   // replace this one, unless a question says otherwise
        if (!job.OverwriteAll && Exists(target)) {
            const DateTime asked = CurrentDateTime();
            answer = AskOnClash(job.currentName);
            ExcludeQuestionTime(asked);
            if (answer == mb::IdYes) job.OverwriteAll = true;
        }
        if (!job.OverwriteAll && answer != mb::IdNo) continue;   // Cancel: skipped
        job.currentSource = sourceFolder + u'/';
        CopyOneFile(batch, file.filePath(), target);
    }
    // The files copied so far go into place, also when the copy was stopped.
    job.failures += batch.Commit();
    if (job.CopyCancelled) return;   // the sub-folders are not visited
    for (const QFileInfo &sub : Entries(sourceFolder, kFolders)) {
        if (sub.fileName().startsWith(u'.')) continue;
        CopyFolderTree(sub.filePath(), InFolder(targetFolder, sub.fileName()));
    }
}

int OnCopyProgress(qint64 transferred, qint64 size) {
    if (!ShowsWindow()) return 0;
    if (TheCopyJob().CopyCancelled) return 1;
    ShowCopyProgress(transferred, size);
    QCoreApplication::processEvents();
    return 0;
}

void ShowCopyProgress(qint64 transferred, qint64 size) {
    CopyProgressWindow *window = CopyWindowIfOpen();
    if (!window) return;
    CopyJob &job = TheCopyJob();
    window->源文件->setText(job.currentSource);
    if (job.fileCount == 1) job.totalBytes = size;
    window->文件信息->setText(QStringLiteral("正在复制：") + job.currentName + QStringLiteral("   大小：") +
                              ToText(RoundNumber(double(size) / 1024.0, 2)) + QStringLiteral("KB"));
    // An empty file is complete as soon as it is copied.
    window->单进度条->setValue(size > 0 ? Percent(transferred, size) : (job.copyingFile ? 100 : 0));
    job.doneBytes += transferred - job.lastTransferred;
    const int jobPercent = Percent(job.doneBytes, job.totalBytes);
    window->总进度条->setValue(jobPercent);
    window->动态标签->setText(QStringLiteral("    文件总数:") + ToText(job.fileCount) + QStringLiteral(" （") +
                              ToText(RoundNumber(double(job.totalBytes) / 1048576.0, 2)) +
                              QStringLiteral("MB）        已完成：") + ToText(jobPercent) + QStringLiteral("%"));
    job.lastTransferred = transferred == size ? 0 : transferred;
    const qint64 elapsed = std::max<qint64>(0, DateTimeDifference(job.startTime, CurrentDateTime(), TimeUnit::Second));
    const double remaining = jobPercent > 0 ? RoundNumber(double(elapsed) * (100 - jobPercent) / jobPercent, 0) : 0.0;
    window->时间标签->setText(QStringLiteral("   已用时间：") + ToText(elapsed) +
                              QStringLiteral("秒         剩余时间：") + ToText(remaining) + QStringLiteral("秒"));
}

void ShowCopySource(const QString &source) {
    if (CopyJobRunning()) return;
    RunningJob running;
    StartJob(true, false, source);
    CopyJob &job = TheCopyJob();
    job.startTime = CurrentDateTime();
    job.fileCount = CountCopyTotals(source);
    job.currentSource = source;
    ShowCopyProgress(0, job.totalBytes);
}

void ExcludeQuestionTime(DateTime asked) {
    CopyJob &job = TheCopyJob();
    const int64_t seconds = DateTimeDifference(asked, CurrentDateTime(), TimeUnit::Second);
    if (seconds > 0) job.startTime = AddToDateTime(job.startTime, TimeUnit::Second, int(seconds));
}

}   // namespace lhj
