#pragma once
// A web page panel. The browser engine is created only when an address is set; an empty
// address loads nothing. Only http and https addresses are loaded; links and new windows open
// in the external browser; plug-ins are off. When the program runs as root, Chromium's sandbox
// (which cannot run as root) is switched off before the first engine is created.
#include <QString>
#include <QWidget>

class QWebEngineView;

namespace lhj {

class HtmlView : public QWidget {
    Q_OBJECT
public:
    explicit HtmlView(QWidget *parent = nullptr);

    // Loads the address when CheckedWebAddress accepts it; false (and nothing loaded) otherwise.
    bool setAddress(const QString &address);
    QString address() const { return address_; }       // the loaded address, empty when none
    QWebEngineView *engine() const { return view_; }   // nullptr until an address is set

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWebEngineView *view_ = nullptr;
    QString address_;
};

// Switches Chromium's sandbox off when the process runs as root; call before the first view.
void PrepareWebEngineSandbox();

}   // namespace lhj
