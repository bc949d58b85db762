/*
 * Writing and reading both go through TimeText, so a time is shown in the same form that is parsed
 * back.
 */
#include "tasks/TaskTimeText.h"

#include "text/Conversions.h"

namespace lhj {

namespace {
QString TimeText(DateTime date, const QString &hour, const QString &minute, const QString &second) {
    return ToText(DatePart(date)) + hour + QStringLiteral("时") + minute + QStringLiteral("分") + second +
           QStringLiteral("秒");
}
}   // namespace

QString TaskTimeText(DateTime time) {
    return TimeText(time, ToText(HourOf(time)), ToText(MinuteOf(time)), ToText(SecondOf(time)));
}

// The three texts are not checked here; ReadDateTime alone decides.
std::optional<DateTime> ReadTaskTime(DateTime date, const QString &hour, const QString &minute, const QString &second) {
    return ReadDateTime(TimeText(date, hour, minute, second));
}

}   // namespace lhj
