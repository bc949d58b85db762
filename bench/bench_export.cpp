// Export of a 10,000-row, 8-column list to EXCEL.xls: the whole call from the chosen folder to
// the renamed file (grid read, workbook built, file written). Bar: 300 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/SpreadsheetExport.h"
#include "ui/Desktop.h"
#include "ui/Grid.h"

namespace {

// Answers the folder dialog with the bench's folder and swallows the completion message.
class BenchDesktop : public lhj::Desktop {
public:
    explicit BenchDesktop(QString folder) : folder_(std::move(folder)) {}
    QString lastMessage;
    int MessageBox(const QString &text, int, const QString &) override {
        lastMessage = text;
        return lhj::mb::IdOk;
    }
    QString BrowseForFolder(const QString &) override { return folder_; }
    QString OpenFileDialog(const QString &, const QString &, const QString &) override { return {}; }
    bool OpenAddress(const QString &) override { return false; }
    void PrintGrid(const lhj::Grid &) override {}
    QList<lhj::RunningProcess> ProcessList() override { return {}; }
    bool IsTrayAvailable() override { return false; }
    QSize ScreenSize() override { return {1024, 768}; }
    void Pause(int) override {}

private:
    QString folder_;
};

}   // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    constexpr int kRows = 10000, kColumns = 8, kRuns = 5;

    lhj::Grid grid;
    grid.setColumnCount(kColumns);
    grid.setRowCount(kRows + 1);
    grid.setRowTexts(0, {"日期", "收支类别", "收入", "支出", "经手人", "摘要", "记录号", "备注"});
    for (int r = 1; r <= kRows; ++r)
        grid.setRowTexts(r, {QString("2009年%1月%2日").arg(r % 12 + 1).arg(r % 28 + 1), QString("类别%1").arg(r % 20),
                             QString::number(r * 3.25, 'f', 2), "0", QString("经手人%1").arg(r % 50),
                             QString("摘要说明 第%1条记录").arg(r), QString("%1").arg(r, 6, 10, QChar('0')),
                             r % 3 ? QString() : "备注"});

    QTemporaryDir folder;
    BenchDesktop desktop(folder.path());
    lhj::SetDesktop(&desktop);
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        lhj::ExportGridToSpreadsheet(nullptr, grid);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    lhj::SetDesktop(nullptr);
    std::sort(ms.begin(), ms.end());
    const qint64 bytes = QFileInfo(folder.path() + "/EXCEL.xls").size();
    std::printf("export %d rows x %d columns to EXCEL.xls (%lld bytes): median %.1f ms, best %.1f ms "
                "(bar 300 ms) %s\n",
                kRows + 1, kColumns, static_cast<long long>(bytes), ms[kRuns / 2], ms.front(),
                desktop.lastMessage.startsWith(QString::fromUtf8("保存转换文件到")) ? "" : "[SAVE FAILED]");
    return ms[kRuns / 2] < 300 ? 0 : 1;
}
