#pragma once
// A date box (QDateEdit with a calendar popup) covering 100-01-01 to 9999-12-31. Its value is
// the chosen date at 0:00 as a program date-time.
#include <QDateEdit>

#include "text/DateTime.h"

namespace lhj {

class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget *parent = nullptr);

    DateTime value() const;          // the date at 0:00
    void setValue(DateTime value);   // the date part; clamped into the range

signals:
    void valueChanged();   // user or program change of the date
};

}   // namespace lhj
