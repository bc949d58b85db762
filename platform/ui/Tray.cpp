/*
 * Wraps a system tray icon and a menu, and turns the icon's activation reasons into the numbers
 * sent by notified. The menu is not attached to the icon: a right-click just sends 3, and opening
 * the menu takes a separate call such as popUpMenu.
 */
#include "ui/Tray.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace lhj {

// The menu is a child of the owner, as a QMenu needs a widget for parent and Tray is none.
Tray::Tray(QWidget *owner) : QObject(owner), icon_(new QSystemTrayIcon(this)), menu_(new QMenu(owner)) {
    menu_->setObjectName(QStringLiteral("管理"));
    menu_->setTitle(QStringLiteral("管理"));
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
        case QSystemTrayIcon::Trigger:
            emit notified(1);
            break;
        case QSystemTrayIcon::DoubleClick:
            emit notified(2);
            break;
        case QSystemTrayIcon::Context:
            emit notified(3);
            break;
        default:
            break;
        }
    });
}

Tray::~Tray() { icon_->hide(); }

void Tray::show(const QIcon &icon, const QString &tip) {
    icon_->setIcon(icon);
    icon_->setToolTip(tip);
    icon_->show();
}

bool Tray::isShown() const { return icon_->isVisible(); }

QString Tray::toolTip() const { return icon_->toolTip(); }

void Tray::popUpMenu() { menu_->popup(QCursor::pos()); }

}   // namespace lhj
