// The browser engine of the HTML view, in a module of its own that the program loads only in a
// run that shows web pages (see PrepareWebPages in ui/HtmlView.h): linking the engine would
// bring its graphics stack into every start. The module knows nothing of the program; the view
// hands it the two services it needs.
#include "ui/webpanel/WebPanel.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

lhj::WebPanelServices g_services;

// Loads only the panel's own address; every other navigation the user starts (a link, a form,
// a new window) goes to the external browser instead.
class PanelPage : public QWebEnginePage {
public:
    explicit PanelPage(QObject *parent, bool popup = false) : QWebEnginePage(parent), popup_(popup) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
        if (popup_) {
            // A window the page asked for: hand its first address over and drop the window.
            g_services.openExternally(url.toString());
            deleteLater();
            return false;
        }
        if (isMainFrame && (type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted)) {
            g_services.openExternally(url.toString());
            return false;
        }
        return g_services.isWebAddress(url.toString());
    }
    QWebEnginePage *createWindow(WebWindowType) override { return new PanelPage(parent(), true); }

private:
    bool popup_;
};

}   // namespace

extern "C" Q_DECL_EXPORT QWidget *lhjCreateWebPanel(QWidget *parent, const lhj::WebPanelServices *services) {
    g_services = *services;
    auto *view = new QWebEngineView(parent);
    auto *page = new PanelPage(view);
    QWebEngineSettings *s = page->settings();
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    view->setPage(page);
    return view;
}
