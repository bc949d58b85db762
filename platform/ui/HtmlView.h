#pragma once
// A web page panel. The browser engine is created only when an address is set; an empty
// address loads nothing. Only http and https addresses are loaded; links and new windows open
// in the external browser; plug-ins are off. When the program runs as root, Chromium's sandbox
// (which cannot run as root) is switched off before the first engine is created.
//
// The engine lives in a module beside the program, loaded only in a run that shows web pages:
// linked into the program, it would set up OpenGL (Mesa, LLVM) at every start, which costs tens
// of milliseconds and tens of megabytes. In a run without PrepareWebPages no page is shown.
#include <QString>
#include <QWidget>

namespace lhj {

class HtmlView : public QWidget {
    Q_OBJECT
public:
    explicit HtmlView(QWidget *parent = nullptr);

    // Loads the address when CheckedWebAddress accepts it and web pages were prepared for the
    // run; false (and nothing loaded) otherwise.
    bool setAddress(const QString &address);
    QString address() const { return address_; }   // the loaded address, empty when none
    QWidget *engine() const { return view_; }      // the QWebEngineView; nullptr until an address is set

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *view_ = nullptr;
    QString address_;
};

// Makes web pages possible in this run: sets Qt::AA_ShareOpenGLContexts and loads the engine's
// module from `programFolder`. Call before the QApplication exists; false when the module
// cannot be loaded.
bool PrepareWebPages(const QString &programFolder);
bool WebPagesPrepared();
// Switches Chromium's sandbox off when the process runs as root; call before the first view.
void PrepareWebEngineSandbox();

}   // namespace lhj
