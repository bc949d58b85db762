// Date-time arithmetic: the calendar, parts, adding, differences, clamping and the clock.
#include <QDate>
#include <QDateTime>
#include <QTest>
#include <climits>
#include <cstdlib>
#include <limits>

#include "text/Conversions.h"
#include "text/DateTime.h"

// The "from" and "expected" columns of the data table hold DateTime inside a QVariant, and QFETCH
// takes it out again by this type.
Q_DECLARE_METATYPE(lhj::DateTime)

using namespace lhj;

namespace {

// Counts days from 1899-12-30 with Qt's Julian day numbers, so expected dates do not lean on
// DayFromDate, which is itself under test. 1899-12-31 gives 1 and 1899-12-29 gives -1.
int64_t QtDay(int y, int m, int d) { return QDate(y, m, d).toJulianDay() - QDate(1899, 12, 30).toJulianDay(); }

// Qt supplies the day and the clock time is folded into seconds since midnight: 8:05:00 becomes 8
// * 3600 + 5 * 60 = 29100. The packing is still MakeDateTime's, which makeAndSplit checks against
// plain numbers.
DateTime At(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    return MakeDateTime(QtDay(y, m, d), h * 3600 + mi * 60 + s);
}

// 23:59:59 on 9999-12-31, where values past the end are clamped. Values before the start go to
// kEmptyDate instead.
const DateTime kLastSecond = MakeDateTime(kLastDay, 86399);

}   // namespace

class TestDateTime : public QObject {
    Q_OBJECT

private slots:
    void calendarMatchesQt();
    void makeAndSplit();
    void parts();
    void addToDateTime_data();
    void addToDateTime();
    void difference();
    void comparisonsClamp();
    void boundsCompareAsCompareDateTime();
    void clock();
};

// Pins three known day numbers first, then checks both directions of the conversion against Qt's
// calendar across the whole range.
void TestDateTime::calendarMatchesQt() {
    QCOMPARE(DayFromDate(1899, 12, 30), 0);
    QCOMPARE(DayFromDate(100, 1, 1), kFirstDay);
    QCOMPARE(DayFromDate(9999, 12, 31), kLastDay);
    // 97 days is no multiple of a week or a month length, so the samples drift through the days of
    // the month. About 37,000 dates are checked between the years 100 and 9999.
    for (int64_t day = kFirstDay; day <= kLastDay; day += 97) {
        int y = 0, m = 0, d = 0;
        DateFromDay(day, y, m, d);
        const QDate expected = QDate(1899, 12, 30).addDays(day);
        // QFAIL leaves the function at once, so the message names the first day that differs.
        if (QDate(y, m, d) != expected)
            QFAIL(qPrintable(QStringLiteral("day %1 gave %2-%3-%4").arg(day).arg(y).arg(m).arg(d)));
        if (DayFromDate(y, m, d) != day) QFAIL(qPrintable(QStringLiteral("day %1 not found back").arg(day)));
    }
    // The leap rules case by case: 2008 divides by 4; 1900 divides by 100 but not by 400, so it
    // has no 29 February; 2000 divides by 400. The years 99 and 10000 lie just outside the
    // accepted range.
    QVERIFY(IsValidDate(2008, 2, 29));
    QVERIFY(!IsValidDate(2009, 2, 29));
    QVERIFY(!IsValidDate(1900, 2, 29));
    QVERIFY(IsValidDate(2000, 2, 29));
    QVERIFY(!IsValidDate(99, 12, 31));
    QVERIFY(!IsValidDate(10000, 1, 1));
}

void TestDateTime::makeAndSplit() {
    int64_t day = 0;
    int second = 0;
    // Before day 0 the fraction still counts forward from that day's midnight.
    QCOMPARE(MakeDateTime(-1, 6 * 3600).days, -0.75);
    // -0.75 is day -1 plus a quarter of a day, 21600 seconds. Cutting toward zero would give day 0
    // instead.
    SplitDateTime(DateTime(-0.75), day, second);
    QCOMPARE(day, -1);
    QCOMPARE(second, 6 * 3600);
    // Rounding to the nearest second, never truncating: 8:05:00 stays 8:05:00.
    const double eight05 = 8.0 / 24.0 + 5.0 / 1440.0;
    // The two fractions have no exact binary form, so their sum times 86400 can fall a hair below
    // 29100. Cutting it off there would give 8:04:59.
    SplitDateTime(DateTime(39877.0 + eight05), day, second);
    QCOMPARE(second, 8 * 3600 + 5 * 60);
    // 29099.6 seconds is 8:04:59.6, which rounds up to 8:05:00.
    SplitDateTime(DateTime(39877.0 + 29099.6 / 86400.0), day, second);
    QCOMPARE(second, 29100);
    // A second beyond the day carries into the next one.
    QCOMPARE(MakeDateTime(5, 86400), MakeDateTime(6, 0));
    // A negative second borrows from the day before: one second before day 5 is 23:59:59 on day 4.
    QCOMPARE(MakeDateTime(5, -1), MakeDateTime(4, 86399));
    // Outside the range and NaN.
    SplitDateTime(DateTime(-1e300), day, second);
    QCOMPARE(day, kFirstDay);
    QCOMPARE(second, 0);
    // NaN answers false to both "less than" and "greater than", so range checks of that form alone
    // would let it through. It is expected to land on the first day.
    SplitDateTime(DateTime(std::numeric_limits<double>::quiet_NaN()), day, second);
    QCOMPARE(day, kFirstDay);
    // Too large a value ends on the last second of the last day, not on the midnight after it.
    SplitDateTime(DateTime(1e300), day, second);
    QCOMPARE(day, kLastDay);
    QCOMPARE(second, 86399);
    // 0.999999 of a day is about 86399.91 seconds. The nearest second is 86400, which belongs to a
    // day past kLastDay, so the limit has to hold after rounding too.
    SplitDateTime(DateTime(kLastDay + 0.999999), day, second);   // rounds past the end
    QCOMPARE(day, kLastDay);
    QCOMPARE(second, 86399);
    QCOMPARE(ClampDateTime(DateTime(kLastDay + 5.5)), kLastSecond);
    QCOMPARE(ClampDateTime(DateTime(kFirstDay - 0.25)), kEmptyDate);
}

void TestDateTime::parts() {
    const DateTime dt = TextToDateTime(QString::fromUtf8("2009年3月5日8时5分0秒"));
    QCOMPARE(YearOf(dt), 2009);
    QCOMPARE(MonthOf(dt), 3);
    QCOMPARE(DayOf(dt), 5);
    QCOMPARE(HourOf(dt), 8);
    QCOMPARE(MinuteOf(dt), 5);
    QCOMPARE(SecondOf(dt), 0);
    QCOMPARE(DatePart(dt), At(2009, 3, 5));
    // 1850 is stored as a negative number with a forward fraction. Dropping the fraction toward
    // zero would move 23:59:59 on 14 July to 15 July, so the day has to be rounded down.
    QCOMPARE(DatePart(At(1850, 7, 14, 23, 59, 59)), At(1850, 7, 14));
    QCOMPARE(HourOf(At(1850, 7, 14, 23, 59, 59)), 23);
    QCOMPARE(DatePart(DateTime(0.0)).days, 0.0);
}

void TestDateTime::addToDateTime_data() {
    QTest::addColumn<DateTime>("from");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("count");
    QTest::addColumn<DateTime>("expected");
    // The unit is stored as an int, so the table needs no metatype for TimeUnit; addToDateTime
    // casts it back.
    const auto row = [](const char *name, DateTime from, TimeUnit unit, int count, DateTime expected) {
        QTest::newRow(name) << from << int(unit) << count << expected;
    };
    // February has no 31st, so the day drops to the month's last one, 28, or 29 in the leap year
    // of the next row. The time of day stays.
    row("month end", At(2009, 1, 31, 8), TimeUnit::Month, 1, At(2009, 2, 28, 8));
    row("month end leap", At(2008, 1, 31), TimeUnit::Month, 1, At(2008, 2, 29));
    row("month back", At(2009, 3, 31), TimeUnit::Month, -1, At(2009, 2, 28));
    row("months over a year", At(2009, 11, 15), TimeUnit::Month, 3, At(2010, 2, 15));
    // Counting months from year 0, February 2009 is 2009 * 12 + 1 = 24109. Less 14 that is 24095 =
    // 2007 * 12 + 11, December 2007.
    row("months back over a year", At(2009, 2, 15), TimeUnit::Month, -14, At(2007, 12, 15));
    row("leap day plus a year", At(2008, 2, 29), TimeUnit::Year, 1, At(2009, 2, 28));
    row("days", At(2009, 3, 5, 8, 5), TimeUnit::Day, 30, At(2009, 4, 4, 8, 5));
    // 1899-12-31 6:00 is 1.25, and three days less is -1.75: day -2 at 6:00. The sign changes but
    // the time must not.
    row("days before 1899", At(1899, 12, 31, 6), TimeUnit::Day, -3, At(1899, 12, 28, 6));
    row("hours over midnight", At(2009, 3, 5, 22), TimeUnit::Hour, 3, At(2009, 3, 6, 1));
    row("minutes back over midnight", At(1899, 12, 30, 0, 10), TimeUnit::Minute, -20, At(1899, 12, 29, 23, 50));
    row("seconds", At(2009, 3, 5, 23, 59, 59), TimeUnit::Second, 1, At(2009, 3, 6));
    row("clamped at the start", kEmptyDate, TimeUnit::Second, -1, kEmptyDate);
    row("clamped at the end", kLastSecond, TimeUnit::Day, 1, kLastSecond);
    // 150 - 100 gives the year 50 and 9000 + 2000 the year 11000. Neither can be made into a date,
    // so the result is the nearer end of the range.
    row("years below the range", At(150, 1, 1), TimeUnit::Year, -100, kEmptyDate);
    row("years above the range", At(9000, 1, 1), TimeUnit::Year, 2000, kLastSecond);
    // 2147483647 seconds are 24855 days and 11647 seconds, or 3:14:07. Added to the seconds since
    // day 0 already in the start date, the total is beyond 32 bits.
    row("huge count", At(2009, 3, 5), TimeUnit::Second, INT_MAX, At(2077, 3, 23, 3, 14, 7));
}

void TestDateTime::addToDateTime() {
    QFETCH(DateTime, from);
    QFETCH(int, unit);
    QFETCH(int, count);
    QFETCH(DateTime, expected);
    const DateTime result = AddToDateTime(from, TimeUnit(unit), count);
    // Comparing the texts first makes a failure show two readable dates; the second check compares
    // the values themselves.
    QCOMPARE(ToText(result), ToText(expected));
    QCOMPARE(result, expected);
}

// The sign follows the second argument: positive when it is the later one.
void TestDateTime::difference() {
    const DateTime now = At(2009, 3, 5, 8, 5, 0);
    // 1563 minutes are 1 day, 2 hours and 3 minutes, so the span crosses midnight.
    QCOMPARE(DateTimeDifference(now, AddToDateTime(now, TimeUnit::Minute, 1563), TimeUnit::Minute), 1563);
    // Truncated toward zero, both ways.
    QCOMPARE(DateTimeDifference(now, AddToDateTime(now, TimeUnit::Second, 30), TimeUnit::Minute), 0);
    // Rounding down would give -1 for half a minute back, and -2 for the 90 seconds below.
    QCOMPARE(DateTimeDifference(now, AddToDateTime(now, TimeUnit::Second, -30), TimeUnit::Minute), 0);
    QCOMPARE(DateTimeDifference(now, AddToDateTime(now, TimeUnit::Second, -90), TimeUnit::Minute), -1);
    QCOMPARE(DateTimeDifference(now, AddToDateTime(now, TimeUnit::Second, 7), TimeUnit::Second), 7);
    // A double a hair off a whole second counts as that second.
    QCOMPARE(DateTimeDifference(now, DateTime(now.days + 1e-9), TimeUnit::Second), 0);
    QCOMPARE(DateTimeDifference(DateTime(now.days - 1e-9), now, TimeUnit::Minute), 0);
    // One second short of 24 hours is still 0 days; the next line adds that second and gets 1.
    QCOMPARE(DateTimeDifference(now, At(2009, 3, 6, 8, 4, 59), TimeUnit::Day), 0);
    QCOMPARE(DateTimeDifference(now, At(2009, 3, 6, 8, 5, 0), TimeUnit::Day), 1);
    QCOMPARE(DateTimeDifference(now, At(2009, 3, 5, 10, 4, 0), TimeUnit::Hour), 1);
    // Months and years count calendar steps, not elapsed time: one day from 31 January to 1
    // February is 1 month, and nearly two years back from 2009-12-31 to 2008-01-01 is -1 year.
    QCOMPARE(DateTimeDifference(At(2009, 1, 31), At(2009, 2, 1), TimeUnit::Month), 1);
    QCOMPARE(DateTimeDifference(At(2009, 12, 31), At(2008, 1, 1), TimeUnit::Year), -1);
    // The full span in seconds is above 300 thousand million, so the result has to be 64 bits
    // wide.
    QCOMPARE(DateTimeDifference(kEmptyDate, kLastSecond, TimeUnit::Second),
             (int64_t(kLastDay) - kFirstDay) * 86400 + 86399);
}

// Values outside the range equal the end they are clamped to, NaN equals the start, and
// differences far below a second do not count: 1e-10 of a day is under 9 microseconds.
void TestDateTime::comparisonsClamp() {
    QCOMPARE(CompareDateTime(DateTime(-1e9), kEmptyDate), 0);
    QCOMPARE(CompareDateTime(DateTime(std::numeric_limits<double>::quiet_NaN()), kEmptyDate), 0);
    QCOMPARE(CompareDateTime(DateTime(1e9), kLastSecond), 0);
    QCOMPARE(CompareDateTime(kEmptyDate, DateTime(0.0)), -1);
    QCOMPARE(CompareDateTime(At(2009, 3, 5, 8, 5, 1), At(2009, 3, 5, 8, 5, 0)), 1);
    QCOMPARE(CompareDateTime(DateTime(39877.25 + 1e-10), DateTime(39877.25)), 0);
}

// A bound compares every date-time as CompareDateTime does: within a second of it, at half
// seconds, before and past the range, NaN.
void TestDateTime::boundsCompareAsCompareDateTime() {
    const double second = 1.0 / 86400, nan = std::numeric_limits<double>::quiet_NaN();
    const DateTime five = At(2009, 3, 5, 8, 5, 0);
    const double bounds[] = {five.days,         five.days + 0.5 * second,        0.0, -1.75,
                             double(kFirstDay), double(kLastDay) + 1.0 - second, 1e9, nan};
    // Offsets just under, at and over half a second probe the rounding edges; 2e9 and -2e9 push
    // any finite base out of the range.
    const double offsets[] = {0.0,     1e-10,        -1e-10,         0.5 * second, -0.5 * second, 0.49 * second, second,
                              -second, 1.5 * second, -1.01 * second, 1.0,          -1.0,          2e9,           -2e9};
    for (const double bound : bounds) {
        // One bound object serves the whole inner sweep, 8 bases by 14 offsets, so compare must
        // not depend on earlier calls.
        const DateTimeBound b{DateTime(bound)};
        for (const double base : bounds) {
            for (const double offset : offsets) {
                const DateTime t(base + offset);
                // The sign is that of t against the bound, not of the bound against t, so t comes
                // first in CompareDateTime.
                QVERIFY2(b.compare(t) == CompareDateTime(t, DateTime(bound)),
                         qPrintable(QStringLiteral("%1 against %2").arg(t.days, 0, 'g', 17).arg(bound, 0, 'g', 17)));
            }
        }
    }
}

void TestDateTime::clock() {
    const DateTime fixed = At(2009, 3, 5, 8, 5, 0);
    SetClockForTests(fixed);
    QCOMPARE(CurrentDateTime(), fixed);
    // The fixed time has to go before the real clock is read below.
    ClearClockForTests();
    const DateTime now = CurrentDateTime();
    QCOMPARE(ClampDateTime(now), now);   // whole seconds
    const QDateTime qtNow = QDateTime::currentDateTime();
    const DateTime expected = MakeDateTime(QtDay(qtNow.date().year(), qtNow.date().month(), qtNow.date().day()),
                                           qtNow.time().msecsSinceStartOfDay() / 1000);
    // The two clocks are read one after the other, so a second may tick over in between; two
    // seconds of slack absorb that.
    QVERIFY(std::abs(DateTimeDifference(now, expected, TimeUnit::Second)) <= 2);
}

QTEST_MAIN(TestDateTime)
#include "tst_datetime.moc"
