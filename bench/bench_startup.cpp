// Start-up of the real program to a shown login window, as a user sees it: the built
// `lanhengji` is copied into a fresh program folder and launched; the clock runs from the launch
// until the login window's first full picture reaches the screen. The first start on the folder
// creates data/ and its record files; the second start on the same folder opens them. The program
// is ended with SIGTERM after each start. Bars (medians of the runs): under 0.5 s; an ordinary
// start (the second) under Xvfb without a panel address under 100 ms. A start with a panel
// address, which loads the browser engine and its graphics stack, is measured under Xvfb too.
//
// "Shown" is observed from outside, without changing the program: Qt's own painting log
// (QT_LOGGING_RULES=qt.widgets.painting=true, read on the child's stderr) reports each flush of
// a top-level window's backing store to the screen; the first flush of lhj::LoginWindow is the
// moment its pixels are on screen. Under the offscreen platform that is the screen image; under
// Xvfb (measured as well when Xvfb is installed) the window has been mapped and exposed first.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <optional>
#include <unistd.h>
#include <vector>

#include "BenchSupport.h"
#include "system/Processes.h"

namespace {

constexpr int kRuns = 5;
constexpr int kShowTimeoutMs = 10000;
constexpr double kBarMs = 500;
constexpr double kPlainXvfbBarMs = 100;   // an ordinary start under Xvfb, no panel address
const QString kWebPanelModule = QStringLiteral("liblhj_webpanel.so");
const QString kProgramName = QStringLiteral("lanhengji");

struct Start {
    double shownMs = -1;   // < 0: never shown
    QString fault;         // what went wrong, empty when all went well
};

// Launches the program in `folder` on `platform` (with `display` for xcb) and waits for its
// login window to be flushed to the screen; then ends it with SIGTERM.
Start LaunchUntilShown(const QString &folder, const QString &platform, const QString &display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
    if (display.isEmpty())
        env.remove(QStringLiteral("DISPLAY"));
    else
        env.insert(QStringLiteral("DISPLAY"), display);

    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setReadChannel(QProcess::StandardError);
    Start result;
    QElapsedTimer clock;
    clock.start();
    child.start(folder + QLatin1Char('/') + kProgramName, {});
    while (result.shownMs < 0 && clock.elapsed() < kShowTimeoutMs) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine();
            if (line.contains("Flushing QRegion") && line.contains("name=\"LoginWindow\"")) {
                result.shownMs = double(clock.nsecsElapsed()) / 1e6;
                break;
            }
        }
        if (result.shownMs >= 0) break;
        if (child.state() == QProcess::NotRunning) {
            result.fault = QStringLiteral("the program ended before its login window was shown");
            break;
        }
        child.waitForReadyRead(50);
    }
    if (result.shownMs < 0 && result.fault.isEmpty()) result.fault = QStringLiteral("no login window within 10 s");
    if (child.state() != QProcess::NotRunning) {
        child.terminate();   // SIGTERM: the program commits and ends cleanly
        if (!child.waitForFinished(5000)) {
            child.kill();
            child.waitForFinished(2000);
            if (result.fault.isEmpty()) result.fault = QStringLiteral("did not end within 5 s of SIGTERM");
        } else if ((child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) && result.fault.isEmpty()) {
            result.fault = QStringLiteral("ended with status %1 after SIGTERM").arg(child.exitCode());
        }
    }
    return result;
}

// Whether another `lanhengji` of this user runs: it would make ours give way as a second
// instance. Waits up to 30 s for it to end.
bool WaitForNoOtherInstance() {
    const unsigned uid = ::getuid();
    for (int i = 0; i < 300; ++i) {
        const QList<lhj::RunningProcess> all = lhj::ListRunningProcesses();
        if (std::none_of(all.begin(), all.end(), [&](const lhj::RunningProcess &p) {
                return p.uid == uid && p.executableName == kProgramName;
            }))
            return true;
        QThread::msleep(100);
    }
    return false;
}

// An Xvfb server on a free display, started by the bench and ended with it.
class Xvfb {
public:
    bool start() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return false;
        // -displayfd: the server takes the first free display and writes its number to stdout.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x1024x24")});
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000 && server_.state() != QProcess::NotRunning && !server_.canReadLine())
            server_.waitForReadyRead(100);
        if (!server_.canReadLine()) return false;
        display_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine().trimmed());
        return true;
    }
    ~Xvfb() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(3000)) server_.kill(), server_.waitForFinished(1000);
    }
    const QString &display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

struct Figures {
    std::vector<double> first, second;
    QString fault;
};

// kRuns fresh program folders (the program and the browser engine's module), each started
// twice; with `panelAddress`, 基本.ini names it as the side panel's page before the first start.
Figures MeasureStarts(const QString &program, const QString &platform, const QString &display,
                      const QString &panelAddress = {}) {
    Figures f;
    const QString module = QFileInfo(program).absoluteDir().filePath(kWebPanelModule);
    for (int run = 0; run < kRuns && f.fault.isEmpty(); ++run) {
        QTemporaryDir folder;
        if (!QFile::copy(program, folder.path() + QLatin1Char('/') + kProgramName) ||
            !QFile::copy(module, folder.path() + QLatin1Char('/') + kWebPanelModule)) {
            f.fault = QStringLiteral("cannot copy the program into ") + folder.path();
            break;
        }
        if (!panelAddress.isEmpty()) {
            QFile settings(folder.path() + QStringLiteral("/基本.ini"));
            if (!settings.open(QIODevice::WriteOnly) ||
                settings.write(QStringLiteral("[设置]\nSidePanelAddress=%1\n").arg(panelAddress).toUtf8()) < 0) {
                f.fault = QStringLiteral("cannot write 基本.ini");
                break;
            }
        }
        const Start first = LaunchUntilShown(folder.path(), platform, display);
        if (!first.fault.isEmpty())
            f.fault = QStringLiteral("first start: ") + first.fault;
        else if (!QFileInfo(folder.path() + QStringLiteral("/data/账务.edb")).isFile())
            f.fault = QStringLiteral("the first start made no data/账务.edb");
        if (!f.fault.isEmpty()) break;
        const Start second = LaunchUntilShown(folder.path(), platform, display);
        if (!second.fault.isEmpty()) f.fault = QStringLiteral("second start: ") + second.fault;
        f.first.push_back(first.shownMs);
        f.second.push_back(second.shownMs);
    }
    return f;
}

bool Report(const char *where, const Figures &f, double secondBarMs = kBarMs) {
    if (!f.fault.isEmpty()) {
        std::printf("start-up to the shown login window (%s): [FAILED: %s]\n", where, f.fault.toUtf8().constData());
        return false;
    }
    const double first = lhj::bench::Median(f.first), second = lhj::bench::Median(f.second);
    std::printf("start-up to the shown login window (%s), first start (creates data/): median %.1f ms, best %.1f ms"
                " (bar %.0f ms)\n",
                where, first, *std::min_element(f.first.begin(), f.first.end()), kBarMs);
    std::printf("start-up to the shown login window (%s), second start on the same folder: median %.1f ms, best %.1f ms"
                " (bar %.0f ms)\n",
                where, second, *std::min_element(f.second.begin(), f.second.end()), secondBarMs);
    return first < kBarMs && second < secondBarMs;
}

}   // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // The bench lives in build/bench, the program at the top of the build folder.
    const QString program =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absoluteFilePath(kProgramName);
    if (!QFileInfo(program).isExecutable()) {
        std::printf("start-up to the shown login window: [FAILED: no program at %s]\n", program.toUtf8().constData());
        return 1;
    }
    if (!WaitForNoOtherInstance()) {
        std::printf("start-up to the shown login window: [NOT MEASURED: another %s of this user runs]\n",
                    kProgramName.toUtf8().constData());
        return 1;
    }
    bool ok = Report("offscreen", MeasureStarts(program, QStringLiteral("offscreen"), QString()));
    Xvfb xvfb;
    if (xvfb.start()) {
        ok = Report("Xvfb, xcb", MeasureStarts(program, QStringLiteral("xcb"), xvfb.display()), kPlainXvfbBarMs) && ok;
        // The page itself is not waited for (nothing answers at this address).
        ok = Report("Xvfb, xcb, with a side panel address",
                    MeasureStarts(program, QStringLiteral("xcb"), xvfb.display(),
                                  QStringLiteral("http://127.0.0.1:9/left/1.htm"))) &&
             ok;
    } else
        std::printf("start-up to the shown login window (Xvfb, xcb): not measured, Xvfb did not start\n");
    return ok ? 0 : 1;
}
