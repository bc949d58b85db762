/*
 * Wraps a QTabWidget that fills the control and tells the user's tab changes apart from the
 * program's. A click or key reaches the inner widget, whose currentChanged signal goes on as
 * tabChanged only while silent_ is zero; methods here that may move the current tab raise that
 * counter around the call. Titles are escaped on the way in and unescaped on the way out. An event
 * filter on the tab widget, its page stack and the pages with a control layer keeps those layers
 * aligned with the whole control.
 */
#include "ui/TabControl.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <functional>

namespace lhj {

namespace {

// "&" is a mnemonic marker for QTabBar; doubling it shows it literally.
QString Escaped(const QString &title) {
    QString s = title;
    return s.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Undoes Escaped for a title read back: "A&B" is stored as "A&&B" and returns as "A&B".
QString Unescaped(const QString &text) {
    QString s = text;
    return s.replace(QLatin1String("&&"), QLatin1String("&"));
}

// The windows are laid out for a compact tab strip: taller tabs (as some platform styles draw
// them) would push the bottom of the pages' grids out of their tab control.
constexpr int kMaxTabHeight = 22;

// A tab bar that reports a double-click on a tab and keeps its tabs compact.
class TabBar : public QTabBar {
public:
    using QTabBar::QTabBar;
    // A callback, because this class has no Q_OBJECT and so no signals of its own; it may be empty
    // and is tested before the call.
    std::function<void(int)> onDoubleClick;

protected:
    // Caps the height and leaves the width to the style: a tab the style wants 30 high becomes 22,
    // one of 18 stays 18.
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(std::min(size.height(), kMaxTabHeight));
        return size;
    }
    // Needs the same cap, or the minimum height could exceed the preferred one above.
    QSize minimumTabSizeHint(int index) const override {
        QSize size = QTabBar::minimumTabSizeHint(index);
        size.setHeight(std::min(size.height(), kMaxTabHeight));
        return size;
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override {
        // tabAt gives -1 for the empty part of the strip, where a double-click reports nothing.
        int index = tabAt(event->position().toPoint());
        if (index >= 0 && onDoubleClick) onDoubleClick(index);
        QTabBar::mouseDoubleClickEvent(event);
    }
};

// Exists because setTabBar is protected in QTabWidget; the bar has to be in place before the first
// tab is added, hence in the constructor.
class TabWidget : public QTabWidget {
public:
    explicit TabWidget(QWidget *parent) : QTabWidget(parent) {
        bar = new TabBar(this);
        setTabBar(bar);
    }
    TabBar *bar;
};

}   // namespace

TabControl::TabControl(QWidget *parent) : QWidget(parent) {
    auto *w = new TabWidget(this);
    tabs_ = w;
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setUsesScrollButtons(true);
    tabs_->setDocumentMode(false);
    tabs_->installEventFilter(this);
    // The stack holds the pages, so its moves shift them inside the control even when the tab
    // widget itself stays put.
    if (auto *stack = tabs_->findChild<QStackedWidget *>()) stack->installEventFilter(this);
    w->bar->onDoubleClick = [this](int index) { emit tabDoubleClicked(index); };
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        // currentChanged also comes with -1 when the last tab goes; that is not passed on.
        if (!silent_ && index >= 0) emit tabChanged(index);
    });
}

TabControl::~TabControl() = default;

int TabControl::addTab(const QString &title) { return insertTab(count(), title); }

int TabControl::insertTab(int index, const QString &title) {
    // Adding the first tab makes it current, and Qt signals that during the call. A counter rather
    // than a flag lets such sections nest.
    ++silent_;
    auto *page = new QWidget;
    // With 3 tabs, an index of -1 or 5 appends at 3. The tab widget takes ownership of the page.
    int at = tabs_->insertTab(index < 0 || index > count() ? count() : index, page, Escaped(title));
    --silent_;
    return at;
}

void TabControl::removeTab(int index) {
    if (index < 0 || index >= count()) return;
    ++silent_;
    QWidget *page = tabs_->widget(index);
    tabs_->removeTab(index);
    // QTabWidget::removeTab only detaches the page; deleting it also destroys the controls created
    // on it.
    delete page;
    --silent_;
}

void TabControl::removeAllTabs() {
    while (count() > 0) removeTab(count() - 1);
}

int TabControl::count() const { return tabs_->count(); }

QString TabControl::tabTitle(int index) const {
    if (index < 0 || index >= count()) return QString();
    return Unescaped(tabs_->tabText(index));
}

void TabControl::setTabTitle(int index, const QString &title) {
    if (index < 0 || index >= count()) return;
    tabs_->setTabText(index, Escaped(title));
}

int TabControl::currentIndex() const { return tabs_->currentIndex(); }

void TabControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count()) return;
    ++silent_;
    tabs_->setCurrentIndex(index);
    --silent_;
}

QWidget *TabControl::page(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return tabs_->widget(index);
}

// Creates the layer on first request and finds it by object name afterwards, so the filter is
// installed on the page just once.
QWidget *TabControl::controlPage(int index) {
    QWidget *p = page(index);
    if (!p) return nullptr;
    auto *layer = p->findChild<QWidget *>(QStringLiteral("controlPage"), Qt::FindDirectChildrenOnly);
    if (!layer) {
        layer = new QWidget(p);
        layer->setObjectName(QStringLiteral("controlPage"));
        p->installEventFilter(this);
        PlaceControlPage(p);
    }
    return layer;
}

// The layer sits at minus the page's offset inside the control, so that its (0, 0) is the
// control's top left corner; the page clips it to the page area.
void TabControl::PlaceControlPage(QWidget *p) {
    auto *layer = p->findChild<QWidget *>(QStringLiteral("controlPage"), Qt::FindDirectChildrenOnly);
    if (!layer) return;
    const QPoint offset = p->mapTo(this, QPoint(0, 0));
    // For a page at (2, 24) in the control the layer goes to (-2, -24), so a child at (2, 24) of
    // the layer appears in the page's top left corner.
    layer->setGeometry(-offset.x(), -offset.y(), width(), height());
}

bool TabControl::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
        // A change of the tab widget or stack can shift every page, while a page's own event
        // concerns its layer alone. Pages without a layer are skipped in PlaceControlPage.
        if (watched == tabs_ || watched->inherits("QStackedWidget")) {
            for (int i = 0; i < count(); ++i) PlaceControlPage(tabs_->widget(i));
        } else if (auto *p = qobject_cast<QWidget *>(watched)) {
            PlaceControlPage(p);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TabControl::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // No layout manages the tab widget, so it is sized by hand; its own resize event then realigns
    // the layers.
    tabs_->setGeometry(rect());
}

int TabControl::tabStripHeight() const { return tabs_->tabBar()->sizeHint().height(); }

}   // namespace lhj
