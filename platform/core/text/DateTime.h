#pragma once
// Date-times are day numbers (day 0 = 30 December 1899) with the time of day as a fraction,
// always whole seconds, from 1 January 100 to 31 December 9999.
// The double is day + secondOfDay / 86400 with day = floor(double): before day 0 the fraction
// still counts forward from midnight of that (earlier) day, so -0.75 is 29 December 1899 6:00.
// Only MakeDateTime and SplitDateTime know this; everything else goes through them.
#include <cstdint>

namespace lhj {

struct DateTime {
    double days = 0.0;
    constexpr DateTime() = default;
    constexpr explicit DateTime(double d) : days(d) {}
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.days == b.days; }
};

inline constexpr int kFirstDay = -657434;   // 100-01-01, also the empty date
inline constexpr int kLastDay = 2958465;    // 9999-12-31
inline constexpr DateTime kEmptyDate{double(kFirstDay)};

// The one function that builds a date-time from a day and a second of that day (0..86399; a
// second outside that carries into the day). It does not clamp.
DateTime MakeDateTime(int64_t day, int secondOfDay);
// The one function that splits a date-time into day and second of day, rounding to the
// nearest second (so the same second always gives back the identical double). A value outside
// the range splits as the nearest range end (the last second of 9999-12-31), NaN as kEmptyDate.
void SplitDateTime(DateTime dt, int64_t &day, int &secondOfDay);
// Day number of a calendar date, and the calendar date of a day number (proleptic Gregorian).
int64_t DayFromDate(int year, int month, int day);
void DateFromDay(int64_t dayNumber, int &year, int &month, int &day);
bool IsValidDate(int year, int month, int day);   // a real date with year 100..9999
DateTime ClampDateTime(DateTime dt);              // into the range, rounded to the nearest second
int CompareDateTime(DateTime a, DateTime b);      // -1, 0, 1 after clamping both into range

// CompareDateTime(t, bound) for one bound and many date-times (a list filter's first and last
// day): the same result, with the bound rounded once and a date-time more than a second away
// from it compared without rounding.
class DateTimeBound {
public:
    explicit DateTimeBound(DateTime bound);
    int compare(DateTime t) const {
        if (t.days >= double(kFirstDay) && t.days < double(kLastDay) + 1.0) {
            const double seconds = t.days * 86400.0;   // rounds to within half a second of this
            if (seconds >= seconds_ + 1.0) return 1;
            if (seconds <= seconds_ - 1.0) return -1;
        }
        return CompareDateTime(t, bound_);
    }

private:
    DateTime bound_;
    double seconds_;   // the bound in whole seconds since day 0, clamped into the range
};

DateTime DatePart(DateTime dt);   // the date at 0:00
int YearOf(DateTime dt);
int MonthOf(DateTime dt);
int DayOf(DateTime dt);
int HourOf(DateTime dt);
int MinuteOf(DateTime dt);
int SecondOf(DateTime dt);

enum class TimeUnit { Year, Month, Day, Hour, Minute, Second };
// Adds count units; months and years keep the day of month where it exists (else the last day)
// and the time of day. The result is clamped into the range.
DateTime AddToDateTime(DateTime dt, TimeUnit unit, int count);
// b - a in the unit. Day, Hour, Minute, Second: computed on whole seconds and truncated toward
// zero (Day counts whole 24-hour spans). Month and Year: calendar months or years between the
// two dates, the day of month and time ignored (like the month boundaries crossed).
int64_t DateTimeDifference(DateTime a, DateTime b, TimeUnit unit);

// The clock: whole seconds; tests may set it.
DateTime CurrentDateTime();
void SetClockForTests(DateTime fixed);   // CurrentDateTime returns `fixed` until cleared
void ClearClockForTests();

}   // namespace lhj
