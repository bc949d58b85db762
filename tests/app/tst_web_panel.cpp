// A run whose settings give a panel address: the start prepares the browser engine before the
// application object exists (as main() does), and the main window's side panel shows the page,
// served here from this machine.
#include <QApplication>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "app/BasicSettings.h"
#include "app/MainWindow.h"
#include "app/MainWindowFixture.h"
#include "text/IniFile.h"
#include "text/Paths.h"
#include "ui/HtmlView.h"

using namespace lhj;
using namespace lhj::test;

namespace {

bool g_prepared = false;   // what the start did

// Answers every request with one small page.
class PageServer : public QTcpServer {
public:
    static inline const QByteArray kPage = "<html><head><title>左栏</title></head><body>今日提示</body></html>";
    PageServer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    if (!socket->readAll().contains("\r\n\r\n")) return;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                                  "Content-Length: " +
                                  QByteArray::number(kPage.size()) + "\r\n\r\n" + kPage);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

}   // namespace

class TestWebPanel : public QObject {
    Q_OBJECT
private slots:
    void theStartPreparedTheEngine() {
        QVERIFY(g_prepared);
        QVERIFY(WebPagesPrepared());
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    }

    void theSidePanelShowsItsPage() {
        PageServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        MainWindowFixture f;
        const QString address = QStringLiteral("http://127.0.0.1:%1/left/1.htm").arg(server.serverPort());
        QVERIFY(WriteIniItem(f.settingsFile(), BasicSettings::SettingsSection, BasicSettings::SidePanelAddressKey,
                             address));
        MainWindow w;
        w.show();
        QWidget *engine = w.超文本浏览框1->engine();
        QVERIFY(engine);
        QVERIFY(engine->inherits("QWebEngineView"));
        QCOMPARE(w.超文本浏览框1->address(), address);
        QSignalSpy loaded(engine, SIGNAL(loadFinished(bool)));
        QVERIFY(loaded.wait(20000));
        QCOMPARE(loaded.first().first().toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(engine->property("title").toString(), QStringLiteral("左栏"), 5000);
        QCOMPARE(engine->geometry(), w.超文本浏览框1->rect());
    }
};

int main(int argc, char **argv) {
    // The program folder of the start: its settings name a side panel page, and the engine's
    // module lies beside the program as it does in a build.
    QTemporaryDir start;
    const QString module = ExecutableFolder(argv[0]) + QStringLiteral("/liblhj_webpanel.so");
    if (!QFile::copy(module, start.path() + QStringLiteral("/liblhj_webpanel.so")) ||
        !WriteIniItem(BasicSettings(start.path()).path(), BasicSettings::SettingsSection,
                      BasicSettings::SidePanelAddressKey, QStringLiteral("http://127.0.0.1/left/1.htm")))
        qFatal("no program folder for the start");
    g_prepared = PrepareWebPagesWhenShown(start.path());
    QApplication app(argc, argv);
    TestWebPanel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_panel.moc"
