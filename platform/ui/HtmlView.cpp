#include "ui/HtmlView.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <unistd.h>

#include "ui/Desktop.h"

namespace lhj {

namespace {

// Loads only the panel's own address; every other navigation the user starts (a link, a form,
// a new window) goes to the external browser instead.
class PanelPage : public QWebEnginePage {
public:
    explicit PanelPage(QObject *parent, bool popup = false) : QWebEnginePage(parent), popup_(popup) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
        if (popup_) {
            // A window the page asked for: hand its first address over and drop the window.
            TheDesktop().OpenAddress(url.toString());
            deleteLater();
            return false;
        }
        if (!isMainFrame) return !CheckedWebAddress(url.toString()).isEmpty();
        if (type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted) {
            TheDesktop().OpenAddress(url.toString());
            return false;
        }
        return !CheckedWebAddress(url.toString()).isEmpty();
    }
    QWebEnginePage *createWindow(WebWindowType) override { return new PanelPage(parent(), true); }

private:
    bool popup_;
};

}   // namespace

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
    if (checked.isEmpty()) return false;
    if (!view_) {
        PrepareWebEngineSandbox();
        view_ = new QWebEngineView(this);
        view_->setObjectName(QStringLiteral("engine"));
        auto *page = new PanelPage(view_);
        QWebEngineSettings *s = page->settings();
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        view_->setPage(page);
        view_->setGeometry(rect());
        view_->show();
    }
    address_ = checked;
    view_->setUrl(QUrl(checked));
    return true;
}

void HtmlView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (view_) view_->setGeometry(rect());
}

}   // namespace lhj
