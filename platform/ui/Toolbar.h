#pragma once
// A toolbar of text buttons and separators. Every item, separators included, has an index in
// the order added; clicked(index) reports the item index of the button pressed.
#include <QColor>
#include <QIcon>
#include <QString>
#include <QWidget>
#include <vector>

class QToolButton;
class QHBoxLayout;

namespace lhj {

class Toolbar : public QWidget {
    Q_OBJECT
public:
    explicit Toolbar(QWidget *parent = nullptr);

    int addButton(const QString &caption, const QIcon &icon = QIcon());   // returns its index
    int addSeparator();                                                   // returns its index
    int itemCount() const;
    bool isSeparator(int index) const;
    QString itemCaption(int index) const;   // empty for separators and outside
    QToolButton *button(int index) const;   // nullptr for separators and outside
    void setItemEnabled(int index, bool enabled);

    // Background as a Windows 0x00BBGGRR number.
    void setBackgroundColor(unsigned bgr);
    unsigned backgroundColor() const;

signals:
    void clicked(int index);

private:
    struct Item {
        QToolButton *button;   // nullptr for a separator
        QWidget *widget;
    };
    std::vector<Item> items_;
    QHBoxLayout *layout_;
    unsigned bgr_;
};

// Windows 0x00BBGGRR colours to Qt and back.
QColor ColorFromBgr(unsigned bgr);
unsigned BgrFromColor(const QColor &color);

}   // namespace lhj
