/*
 * Lays out buttons and separators in one row and keeps them in items_, whose positions are the
 * indexes given to callers. Items are only ever appended, so the index a button captures when it
 * is created stays right for its clicked signal. Lookups by index go through range checks, and a
 * separator is an item with a null button.
 */
#include "ui/Toolbar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

namespace lhj {

// The lowest byte is red: 0xFF8000 gives red 0, green 128, blue 255. Bits above the 24 colour bits
// are ignored.
QColor ColorFromBgr(unsigned bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

unsigned BgrFromColor(const QColor &color) {
    return unsigned(color.red()) | (unsigned(color.green()) << 8) | (unsigned(color.blue()) << 16);
}

Toolbar::Toolbar(QWidget *parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(2, 1, 2, 1);
    layout_->setSpacing(1);
    // This stretch stays the last layout entry and pushes the items to the left; new items are
    // inserted at count() - 1, just before it.
    layout_->addStretch(1);
    // Without this the widget would not paint the palette's Window colour that setBackgroundColor
    // changes.
    setAutoFillBackground(true);
    bgr_ = BgrFromColor(palette().color(QPalette::Window));
}

int Toolbar::addButton(const QString &caption, const QIcon &icon) {
    auto *b = new QToolButton(this);
    b->setText(caption);
    b->setObjectName(caption);
    b->setAutoRaise(true);
    // A click leaves the keyboard focus in the field being edited.
    b->setFocusPolicy(Qt::NoFocus);
    if (!icon.isNull()) {
        b->setIcon(icon);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(32, 32));
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    } else {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    int index = int(items_.size());
    connect(b, &QToolButton::clicked, this, [this, index] { emit clicked(index); });
    layout_->insertWidget(layout_->count() - 1, b);
    items_.push_back({b, b});
    return index;
}

int Toolbar::addSeparator() {
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    layout_->insertWidget(layout_->count() - 1, line);
    items_.push_back({nullptr, line});
    return int(items_.size()) - 1;
}

int Toolbar::itemCount() const { return int(items_.size()); }

bool Toolbar::isSeparator(int index) const {
    return index >= 0 && index < itemCount() && !items_[size_t(index)].button;
}

QToolButton *Toolbar::button(int index) const {
    if (index < 0 || index >= itemCount()) return nullptr;
    return items_[size_t(index)].button;
}

QString Toolbar::itemCaption(int index) const {
    QToolButton *b = button(index);
    return b ? b->text() : QString();
}

void Toolbar::setItemEnabled(int index, bool enabled) {
    if (QToolButton *b = button(index)) b->setEnabled(enabled);
}

void Toolbar::setBackgroundColor(unsigned bgr) {
    // Masked, so that backgroundColor returns exactly the colour bits in use.
    bgr_ = bgr & 0xFFFFFF;
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorFromBgr(bgr_));
    p.setColor(QPalette::Button, ColorFromBgr(bgr_));
    setPalette(p);
}

unsigned Toolbar::backgroundColor() const { return bgr_; }

}   // namespace lhj
