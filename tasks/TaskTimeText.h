#pragma once
// The time text of the task windows: the text of the date ("2009年3月5日") directly followed by
// the hour, "时", the minute, "分", the second and "秒", read back with the one text-to-date-time
// conversion.
#include <QString>
#include <optional>

#include "text/DateTime.h"

namespace lhj {

// What a task window shows when a time text cannot be read; nothing is written then.
inline const QString kUnreadableTaskTime = QStringLiteral("时间格式不正确");

// "2009年3月5日8时5分0秒": the numbers without leading zeros.
QString TaskTimeText(DateTime time);
// The time of `date`'s day at the hour, minute and second texts as they stand; nothing when the
// text they make cannot be read.
std::optional<DateTime> ReadTaskTime(DateTime date, const QString &hour, const QString &minute, const QString &second);

}   // namespace lhj
