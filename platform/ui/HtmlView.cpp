#include "ui/HtmlView.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QUrl>
#include <unistd.h>

#include "ui/Desktop.h"
#include "ui/webpanel/WebPanel.h"

namespace lhj {

namespace {

CreateWebPanel g_createWebPanel = nullptr;   // set once the module is loaded

void OpenExternally(const QString &address) { TheDesktop().OpenAddress(address); }
bool IsWebAddress(const QString &address) { return !CheckedWebAddress(address).isEmpty(); }

}   // namespace

bool PrepareWebPages(const QString &programFolder) {
    if (g_createWebPanel) return true;
    // The engine draws through OpenGL and shares its context with the widgets: the attribute
    // must be set, and the engine's library loaded, before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QLibrary module(programFolder + QLatin1String(kWebPanelModule));
    g_createWebPanel = reinterpret_cast<CreateWebPanel>(module.resolve(kCreateWebPanel));
    return g_createWebPanel != nullptr;   // the module stays loaded for the run
}

bool WebPagesPrepared() { return g_createWebPanel != nullptr; }

void PrepareWebEngineSandbox() {
    // Chromium refuses to start its sandbox as root; only then is it switched off.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

HtmlView::HtmlView(QWidget *parent) : QWidget(parent) {
    // A page-coloured panel also while no page is loaded.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

bool HtmlView::setAddress(const QString &address) {
    const QString checked = CheckedWebAddress(address);
    if (checked.isEmpty() || (!view_ && !g_createWebPanel)) return false;
    if (!view_) {
        PrepareWebEngineSandbox();
        static const WebPanelServices services{OpenExternally, IsWebAddress};
        view_ = g_createWebPanel(this, &services);
        view_->setObjectName(QStringLiteral("engine"));
        view_->setGeometry(rect());
        view_->show();
    }
    address_ = checked;
    view_->setProperty("url", QUrl(checked));
    return true;
}

void HtmlView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (view_) view_->setGeometry(rect());
}

}   // namespace lhj
