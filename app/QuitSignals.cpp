#include "app/QuitSignals.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lhj {

namespace {

int g_pipe[2] = {-1, -1};
bool g_quitting = false;   // a quit signal has come: no loop waits any more

void OnQuitSignal(int) {
    const char byte = 1;
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &byte, 1);   // async-signal-safe
    errno = saved;
}

}   // namespace

void InstallQuitSignals() {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || g_pipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) return;
    auto *notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char buffer[16];
        while (::read(g_pipe[1], buffer, sizeof buffer) > 0) {
        }
        g_quitting = true;
        // exit(), not quit(): a window that refuses to close must not keep the program alive.
        QCoreApplication::exit(0);
    });
    // exit() ends only the loops that run now: a signal that came while a start-up message box
    // ran before the main loop would be forgotten once the main loop starts. So every loop that
    // is about to wait after the signal ends too, the main loop included.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(app->thread()))
        QObject::connect(
            dispatcher, &QAbstractEventDispatcher::aboutToBlock, app,
            [] {
                if (g_quitting) QCoreApplication::exit(0);
            },
            Qt::DirectConnection);
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
}

}   // namespace lhj
