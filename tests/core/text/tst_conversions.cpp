// The one conversion of each kind: numbers and date-times to text and back.
#include <QDate>
#include <QRandomGenerator>
#include <QTest>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "text/Conversions.h"

using namespace lhj;

namespace {

// Day number of a calendar date, worked out by Qt (an oracle independent of our calendar code).
int64_t QtDay(int y, int m, int d) { return QDate(y, m, d).toJulianDay() - QDate(1899, 12, 30).toJulianDay(); }

// Parts left out count as zero, so At(2009, 3, 5, 8, 5) is 8 * 3600 + 5 * 60 = 29100 seconds into
// the day.
DateTime At(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    return MakeDateTime(QtDay(y, m, d), h * 3600 + mi * 60 + s);
}

// Compares the bits, which is stricter than ==: 0.0 and -0.0 differ here. QCOMPARE on doubles
// would even let tiny differences pass, and the read-back tests must not.
bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}   // namespace

// Most tests run in pairs, a _data slot with the table and a slot of the same name that QtTest
// calls once for each row. The others carry their values themselves. Many checks join both
// directions, so a change to how a value is written usually calls for a matching change to how it
// is read.
class TestConversions : public QObject {
    Q_OBJECT

private slots:
    void numberToText_data();
    void numberToText();
    void integersToText();
    void textToNumber_data();
    void textToNumber();
    void typedNumbersReadBackIdentical();
    void toInteger_data();
    void toInteger();
    void arithmeticHelpers();
    void dateTimeToText_data();
    void dateTimeToText();
    void textToDateTime_data();
    void textToDateTime();
    void readDateTimeTellsUnreadableText();
    void everySecondOfADayReadsBack_data();
    void everySecondOfADayReadsBack();
};

void TestConversions::numberToText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The sum is stored as 0.30000000000000004. Text keeps 15 significant digits, which drops that
    // tail.
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << "0.3";
    QTest::newRow("million") << 1000000.0 << "1000000";
    QTest::newRow("integer") << 1746.0 << "1746";
    QTest::newRow("zero") << 0.0 << "0";
    // Minus zero must not show its sign.
    QTest::newRow("minus zero") << -0.0 << "0";
    QTest::newRow("negative half") << -1500.5 << "-1500.5";
    QTest::newRow("no trailing zeros") << 1.10 << "1.1";
    QTest::newRow("hundred") << 100.0 << "100";
    QTest::newRow("15 digits kept") << 999999999999999.0 << "999999999999999";
    QTest::newRow("rounded to 15 digits") << 123456789012345.6 << "123456789012346";
    QTest::newRow("one third") << 1.0 / 3.0 << "0.333333333333333";
    // Plain notation ends below 1e15 and the exponent form starts there. At the small end 1e-6 is
    // still plain and 1e-7 is not.
    QTest::newRow("1e15 exponent") << 1e15 << "1e15";
    QTest::newRow("large exponent") << 2.5e20 << "2.5e20";
    QTest::newRow("1e-6 plain") << 1e-6 << "0.000001";
    QTest::newRow("1e-7 exponent") << 1e-7 << "1e-7";
    QTest::newRow("negative small") << -1.5e-7 << "-1.5e-7";
    QTest::newRow("small plain") << 0.000123 << "0.000123";
    // Rounding to 15 digits comes before the choice of notation: this value is below 1e15 but
    // rounds up to it, so it takes the exponent form.
    QTest::newRow("rounds up to 1e15") << 999999999999999.9 << "1e15";
    QTest::newRow("money") << 19.99 * 3 << "59.97";
    QTest::newRow("four places") << -1234.5678 << "-1234.5678";
    QTest::newRow("four places, zeros inside") << 0.0001 << "0.0001";
    QTest::newRow("largest four places") << 9999999999.9999 << "9999999999.9999";
    QTest::newRow("five places") << 0.00005 << "0.00005";
    // The value lies very close to 0.1 but differs within 15 digits, so it must not be shortened
    // to "0.1".
    QTest::newRow("next to a ten-thousandth") << 0.1 + 1e-12 << "0.100000000001";
    QTest::newRow("large with places") << 12345678901.25 << "12345678901.25";
    // Values that are not finite have no text of their own and are written as zero.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "0";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "0";
}

void TestConversions::numberToText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(ToText(value), text);
}

void TestConversions::integersToText() {
    QCOMPARE(ToText(0), QStringLiteral("0"));
    QCOMPARE(ToText(-7), QStringLiteral("-7"));
    // The smallest value has no positive counterpart in its type, so writing the sign and then the
    // negated number would overflow.
    QCOMPARE(ToText(INT_MIN), QStringLiteral("-2147483648"));
    QCOMPARE(ToText(std::numeric_limits<long long>::min()), QStringLiteral("-9223372036854775808"));
    // This has 20 digits, more than the 15 that the text of a double keeps, so integers must not
    // take the way through double.
    QCOMPARE(ToText(std::numeric_limits<unsigned long long>::max()), QStringLiteral("18446744073709551615"));
    QCOMPARE(ToText(100000u), QStringLiteral("100000"));
}

// The longest readable number at the start of the text counts, after leading blanks, and the rest
// is ignored: "12abc" gives 12 and "1,5" gives 1. Text that does not start with a number gives 0,
// never an error.
void TestConversions::textToNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("blanks around") << " 3.5 " << 3.5;
    QTest::newRow("tab and unit") << "\t-12.50kg" << -12.5;
    // The escape takes exactly four hex digits, so this is the wide blank U+3000 followed by the
    // digit 7.
    QTest::newRow("ideographic blank") << QString::fromUtf8("\u30007") << 7.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("-inf") << "-inf" << 0.0;
    QTest::newRow("comma decimal") << "1,5" << 1.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("negative leading point") << "-.5" << -0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("double sign") << "--1" << 0.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("upper exponent") << "1E-2" << 0.01;
    // An exponent without digits is not part of the number, so reading stops before the "e" and
    // keeps the 1.
    QTest::newRow("bare e") << "1e" << 1.0;
    QTest::newRow("e and sign") << "1e+" << 1.0;
    // A number too large for a double reads as 0, not as infinity.
    QTest::newRow("overflow") << "1e400" << 0.0;
    QTest::newRow("underflow") << "1e-400" << 0.0;
    QTest::newRow("inner blank") << "1 000" << 1.0;
    // Only the leading 0 is read, as the "x" ends the number.
    QTest::newRow("hex") << "0x10" << 0.0;
    QTest::newRow("full-width digits") << QString::fromUtf8("１２") << 0.0;
    QTest::newRow("long digits") << "00000000000000000000000000000001.25" << 1.25;
}

void TestConversions::textToNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(TextToNumber(text), value);
    // 0.0 and -0.0 compare equal, so only the sign bit shows that a typed "-0" was read as plain
    // zero.
    QVERIFY(!std::signbit(TextToNumber(QStringLiteral("-0"))));
    QVERIFY(!std::signbit(TextToNumber(QStringLiteral("-0.0e5"))));
}

// Whatever a user types (up to 15 significant digits), shown and saved unchanged, reads back
// as the identical double.
void TestConversions::typedNumbersReadBackIdentical() {
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(20090305);
    for (int i = 0; i < 200000; ++i) {
        // The upper bound is exclusive, so there are 1 to 15 digits.
        const int digits = random.bounded(1, 16);
        QString typed = random.bounded(2) ? QStringLiteral("-") : QString();
        const int point = random.bounded(0, digits + 1);
        for (int k = 0; k < digits; ++k) {
            // No point is written when its place is 0 or equals the number of digits. With 3
            // digits and place 1 the text looks like "4.07".
            if (k == point && k > 0) typed += u'.';
            typed += QChar(u'0' + random.bounded(10));
        }
        // About one text in eight gets an exponent, from -30 to 29.
        if (random.bounded(8) == 0) typed += QStringLiteral("e%1").arg(random.bounded(-30, 30));
        const double value = TextToNumber(typed);
        const QString shown = ToText(value);
        if (!SameDouble(TextToNumber(shown), value)) QFAIL(qPrintable(typed + QStringLiteral(" shown as ") + shown));
        QCOMPARE(ToText(TextToNumber(shown)), shown);
    }
    // These doubles need more than 15 digits, so the number itself may change: 0.1 + 0.2 is shown
    // as "0.3" and reads back as another double. The text must still stay the same from then on.
    // The last three lie at the edges of the range, and 15-digit rounding of the largest double
    // would give 1.79769313486232e308, just above what a double can hold.
    for (const double v : {0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0 * 1e20, 1e-300, 123456.789e-12, 5e-324,
                           1.7976931348623157e308, -2.2250738585072014e-308}) {
        const QString shown = ToText(v);
        QCOMPARE(ToText(TextToNumber(shown)), shown);
    }
}

void TestConversions::toInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("truncates") << "3.9" << 3;
    QTest::newRow("truncates toward zero") << "-3.9" << -3;
    // Values outside the range of int stop at its nearest end, because converting such a double
    // directly is undefined in C++.
    QTest::newRow("saturates high") << "1e10" << INT_MAX;
    QTest::newRow("saturates low") << "-1e10" << INT_MIN;
    // The fraction is cut off first, which leaves exactly INT_MAX, a value still in range.
    QTest::newRow("max") << "2147483647.9" << INT_MAX;
    QTest::newRow("min") << "-2147483648.5" << INT_MIN;
    QTest::newRow("record number") << " 12 " << 12;
    QTest::newRow("not a number") << "abc" << 0;
}

void TestConversions::toInteger() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ToInteger(text), value);
    QCOMPARE(ToInteger(std::numeric_limits<double>::quiet_NaN()), 0);
    // Infinity as a number saturates, unlike the text "inf", which reads as 0.
    QCOMPARE(ToInteger(std::numeric_limits<double>::infinity()), INT_MAX);
    QCOMPARE(ToInteger(-std::numeric_limits<double>::infinity()), INT_MIN);
}

void TestConversions::arithmeticHelpers() {
    // The cut goes toward zero, so -2.7 gives -2 and not -3.
    QCOMPARE(IntegerPart(-2.7), -2.0);
    QCOMPARE(IntegerPart(1563.0 / 1440.0), 1.0);
    // Cutting -0.5 leaves a zero that would keep the minus sign, and it has to be plain zero.
    QVERIFY(!std::signbit(IntegerPart(-0.5)));
    QCOMPARE(Remainder(7, 3), 1.0);
    // The sign follows the first operand: -7 is -2 * 3 - 1, so the remainder is -1 and not 2.
    QCOMPARE(Remainder(-7, 3), -1.0);
    QCOMPARE(Remainder(5.5, 2), 1.5);
    // A zero divisor and an infinite operand give 0, where fmod would give NaN.
    QCOMPARE(Remainder(5, 0), 0.0);
    QCOMPARE(Remainder(std::numeric_limits<double>::infinity(), 2), 0.0);

    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // Halves round away from zero as seen in decimal: 2.675 is stored slightly below that value
    // and must still give 2.68. Negative decimals round left of the point, so 1234.5 with -2 gives
    // 1200. The -0.004 case must end as plain zero, and 1e20 must come through unchanged.
    const Case cases[] = {
        {2.675, 2, 2.68},    {1.005, 2, 1.01},     {-2.5, 0, -3.0},       {2.5, 0, 3.0},
        {0.1 + 0.2, 2, 0.3}, {1234.5, -2, 1200.0}, {0.004, 2, 0.0},       {0.006, 2, 0.01},
        {9.995, 2, 10.0},    {-0.004, 2, 0.0},     {123.456, 5, 123.456}, {1e20, 2, 1e20},
    };
    for (const Case &c : cases) {
        const double r = RoundNumber(c.value, c.decimals);
        // The bits are compared, so a result one step away from the nearest double to 2.68, or a
        // minus zero, fails.
        QVERIFY2(SameDouble(r, c.expected),
                 qPrintable(ToText(c.value) + QStringLiteral(" to %1 gave ").arg(c.decimals) + ToText(r)));
    }
    QCOMPARE(RoundNumber(std::numeric_limits<double>::quiet_NaN(), 2), 0.0);
}

// The time is left out at midnight. Otherwise hour, minute and second all appear, even when some
// are zero, so one second past midnight ends in 0时0分1秒.
void TestConversions::dateTimeToText_data() {
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text");
    QTest::newRow("day 0") << 0.0 << QString::fromUtf8("1899年12月30日");
    QTest::newRow("date only") << At(2009, 3, 5).days << QString::fromUtf8("2009年3月5日");
    QTest::newRow("with time") << At(2009, 3, 5, 8, 5, 0).days << QString::fromUtf8("2009年3月5日8时5分0秒");
    QTest::newRow("one second") << At(2009, 3, 5, 0, 0, 1).days << QString::fromUtf8("2009年3月5日0时0分1秒");
    QTest::newRow("first day") << double(kFirstDay) << QString::fromUtf8("100年1月1日");
    QTest::newRow("last second") << At(9999, 12, 31, 23, 59, 59).days
                                 << QString::fromUtf8("9999年12月31日23时59分59秒");
    QTest::newRow("before 1899") << At(1850, 7, 14, 18, 30, 15).days << QString::fromUtf8("1850年7月14日18时30分15秒");
    // Day numbers out of range are clamped: too small gives the first day, too large the last
    // second of the last day. NaN is treated as too small.
    QTest::newRow("below range") << -1e9 << QString::fromUtf8("100年1月1日");
    QTest::newRow("above range") << 1e9 << QString::fromUtf8("9999年12月31日23时59分59秒");
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QString::fromUtf8("100年1月1日");
}

void TestConversions::dateTimeToText() {
    QFETCH(double, days);
    QFETCH(QString, text);
    QCOMPARE(ToText(DateTime(days)), text);
    // Only values in range can read back. The text of a clamped or NaN row names another moment
    // than the value it came from.
    if (std::isfinite(days) && days >= kFirstDay && days <= kLastDay + 1)
        QVERIFY(SameDouble(TextToDateTime(text).days, days));
}

void TestConversions::textToDateTime_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("days");
    const double empty = kEmptyDate.days;
    // The text serves as the row name too, so a failing row shows its input directly.
    const auto row = [](const char *text, double days) { QTest::newRow(text) << QString::fromUtf8(text) << days; };
    row("1899年12月30日", 0.0);
    row("2009年3月5日", At(2009, 3, 5).days);
    row(" 2009年3月5日 ", At(2009, 3, 5).days);
    // The Chinese form may stop after the hour or the minute. The numeric form needs at least hour
    // and minute, so "2009-03-05 08" is refused further down.
    row("2009年3月5日8时", At(2009, 3, 5, 8).days);
    row("2009年3月5日8时5分", At(2009, 3, 5, 8, 5).days);
    row("2009年3月5日8时5分0秒", At(2009, 3, 5, 8, 5, 0).days);
    row("2009年03月05日08时05分09秒", At(2009, 3, 5, 8, 5, 9).days);
    row("2009-03-05", At(2009, 3, 5).days);
    row("2009/3/5", At(2009, 3, 5).days);
    row("2009-03-05 08:05", At(2009, 3, 5, 8, 5).days);
    row("2009-03-05 08:05:00", At(2009, 3, 5, 8, 5).days);
    row("2009/03/05 23:59:59", At(2009, 3, 5, 23, 59, 59).days);
    row("2008-02-29", At(2008, 2, 29).days);
    row("2000-02-29", At(2000, 2, 29).days);
    // The expected value here equals the empty date, so this row would pass even if the text were
    // refused. readDateTimeTellsUnreadableText tells the two apart.
    row("100-01-01", double(kFirstDay));
    row("9999-12-31", double(kLastDay));
    row("9999-12-31 23:59:59", At(9999, 12, 31, 23, 59, 59).days);
    row("1850-07-14 18:30:15", At(1850, 7, 14, 18, 30, 15).days);
    // Impossible or unreadable texts give the empty date.
    row("", empty);
    row("   ", empty);
    row("abc", empty);
    row("2009-02-30", empty);
    row("2009年2月29日", empty);
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 above has one.
    row("1900-02-29", empty);
    row("2009-13-01", empty);
    row("2009-00-10", empty);
    row("2009-01-00", empty);
    // Years run from 100 to 9999. A two-digit year is refused and not completed to a century.
    row("99-12-31", empty);
    row("10000-01-01", empty);
    row("2009-03-05 24:00", empty);
    row("2009-03-05 08:60", empty);
    row("2009-03-05 08:05:60", empty);
    // Both separators must be the same character.
    row("2009-03/05", empty);
    row("2009-03-05T08:05", empty);
    row("2009-03-05 08", empty);
    row("2009-03-05 08:05:", empty);
    row("2009年3月5日8时5分0秒x", empty);
    // Minutes need an hour before them.
    row("2009年3月5日5分", empty);
    row("2009年3月", empty);
    row("2009年3月5日25时", empty);
    // The year is larger than a 32-bit integer can hold, so it must be refused without overflowing
    // while its digits are read.
    row("12345678901年1月1日", empty);
}

void TestConversions::textToDateTime() {
    QFETCH(QString, text);
    QFETCH(double, days);
    QVERIFY2(SameDouble(TextToDateTime(text).days, days),
             qPrintable(text + QStringLiteral(" read as ") + ToText(TextToDateTime(text))));
}

// The reporting form: the same dates, and nothing for text that is not one (where the plain form
// gives the empty date, which a real 1 January 100 is as well).
void TestConversions::readDateTimeTellsUnreadableText() {
    for (const char *bad : {"", "  ", "abc", "2009年2月30日", "2009年3月5日25时", "99年1月1日", "2009-3"})
        QVERIFY2(!ReadDateTime(QString::fromUtf8(bad)).has_value(), bad);
    for (const char *good : {"100年1月1日", "2009年3月5日8时5分0秒", " 2009-03-05 08:05 ", "9999/12/31"}) {
        const QString text = QString::fromUtf8(good);
        QVERIFY2(ReadDateTime(text).has_value(), good);
        QVERIFY(SameDouble(ReadDateTime(text)->days, TextToDateTime(text).days));
    }
    // A real 1 January 100 has a value, even though that value has the same bits as the empty
    // date.
    QVERIFY(SameDouble(ReadDateTime(QStringLiteral("100年1月1日"))->days, kEmptyDate.days));
}

void TestConversions::everySecondOfADayReadsBack_data() {
    QTest::addColumn<int64_t>("day");
    QTest::newRow("2009-03-05") << QtDay(2009, 3, 5);
    QTest::newRow("day 0") << int64_t(0);
    // Dates before day 0 have negative day numbers, so joining and splitting day and time must
    // also work on that side of zero.
    QTest::newRow("before 1899") << QtDay(1850, 7, 14);
    QTest::newRow("first day") << int64_t(kFirstDay);
    QTest::newRow("last day") << int64_t(kLastDay);
}

void TestConversions::everySecondOfADayReadsBack() {
    QFETCH(int64_t, day);
    for (int second = 0; second < 86400; ++second) {
        // The second must survive being stored as a fraction of a day. A split that cut the
        // fraction without rounding could land one second too low.
        const DateTime dt = MakeDateTime(day, second);
        int64_t splitDay = 0;
        int splitSecond = 0;
        SplitDateTime(dt, splitDay, splitSecond);
        if (splitDay != day || splitSecond != second)
            QFAIL(qPrintable(QStringLiteral("second %1 split as %2").arg(second).arg(splitSecond)));
        const QString text = ToText(dt);
        if (!SameDouble(TextToDateTime(text).days, dt.days))
            QFAIL(qPrintable(text + QStringLiteral(" read back as ") + ToText(TextToDateTime(text))));
        // The same second typed in the numeric form gives the identical double.
        const QString typed = QStringLiteral("%1-%2-%3 %4:%5:%6")
                                  .arg(YearOf(dt))
                                  .arg(MonthOf(dt))
                                  .arg(DayOf(dt))
                                  .arg(second / 3600, 2, 10, QChar(u'0'))
                                  .arg(second / 60 % 60, 2, 10, QChar(u'0'))
                                  .arg(second % 60, 2, 10, QChar(u'0'));
        // Second 29100 gives 29100 / 3600 = 8, 29100 / 60 % 60 = 5 and 29100 % 60 = 0, so the
        // typed time is 08:05:00. At midnight this form carries 00:00:00 while ToText leaves the
        // time out, and both must still give the same bits.
        if (!SameDouble(TextToDateTime(typed).days, dt.days)) QFAIL(qPrintable(typed));
        // The single parts must add up to the same second, which ties HourOf, MinuteOf and
        // SecondOf to SplitDateTime.
        if (HourOf(dt) * 3600 + MinuteOf(dt) * 60 + SecondOf(dt) != second) QFAIL(qPrintable(text));
    }
}

QTEST_MAIN(TestConversions)
#include "tst_conversions.moc"
