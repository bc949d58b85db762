#pragma once
// The notification-area icon of a window with its popup menu. Mouse actions are reported as
// codes: 1 a click, 2 a double-click, 3 a right-click (context request); others are not sent.
#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace lhj {

class Tray : public QObject {
    Q_OBJECT
public:
    explicit Tray(QWidget *owner);   // owned by (and destroyed with) the window
    ~Tray() override;

    // Puts the icon into the notification area (again) with the icon and tip.
    void show(const QIcon &icon, const QString &tip);
    bool isShown() const;
    QString toolTip() const;
    QMenu *menu() const { return menu_; }
    void popUpMenu();   // at the mouse position, without waiting

signals:
    void notified(int code);

private:
    QSystemTrayIcon *icon_;
    QMenu *menu_;
};

}   // namespace lhj
