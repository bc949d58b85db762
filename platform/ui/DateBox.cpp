/*
 * Converts between the program's day-counted date-times and the QDate held by QDateEdit, which
 * stays the only store of the value.
 */
#include "ui/DateBox.h"

#include <QDate>

namespace lhj {

DateBox::DateBox(QWidget *parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    // Covers typing, the popup and setValue alike; setting the date already held emits nothing, as
    // dateChanged fires only on a change.
    connect(this, &QDateEdit::dateChanged, this, [this] { emit valueChanged(); });
}

DateTime DateBox::value() const {
    const QDate d = date();
    return MakeDateTime(DayFromDate(d.year(), d.month(), d.day()), 0);
}

void DateBox::setValue(DateTime value) {
    int y = 0, m = 0, d = 0;
    DateFromDay(int64_t(ClampDateTime(DatePart(value)).days), y, m, d);
    setDate(QDate(y, m, d));
}

}   // namespace lhj
