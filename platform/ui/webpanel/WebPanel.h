#pragma once
// What the HTML view and the browser engine's module (WebPanel.cpp, loaded at run time) share.
#include <QString>

class QWidget;

namespace lhj {

// The program's services that the module uses.
struct WebPanelServices {
    void (*openExternally)(const QString &address) = nullptr;   // in the user's browser
    bool (*isWebAddress)(const QString &address) = nullptr;     // an http or https address with a host
};

// The module's one entry: a web view (QWebEngineView) for `parent`; its page loads only web
// addresses and hands every navigation the user starts to openExternally. Load an address with
// setProperty("url", QUrl(address)).
using CreateWebPanel = QWidget *(*)(QWidget *parent, const WebPanelServices *services);
inline constexpr const char *kCreateWebPanel = "lhjCreateWebPanel";
inline constexpr const char *kWebPanelModule = "/liblhj_webpanel.so";

}   // namespace lhj
