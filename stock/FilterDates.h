#pragma once
// The date range of a saved filter, shared by the stock page's lists and the movement details: a
// saved start date lets through what lies on or after it, a saved end date what lies before 0:00
// of the day after it, so that the whole end day is listed.
#include <QString>

#include "text/DateTime.h"

namespace lhj {

struct DateRange {
    DateTime start;   // DateTime(0): no lower bound
    DateTime end;     // exclusive; DateTime(0): no upper bound
    bool contains(DateTime time) const;
};

// The range of two saved date texts. An empty text sets no bound on its side; nor does a text
// that is no date (a hand-edited file), nor the text of the date-time 0, which stands for no bound.
DateRange SavedDateRange(const QString &start, const QString &end);

}   // namespace lhj
