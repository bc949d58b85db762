#pragma once
// The one conversion of each kind for the whole program; independent of the C locale.
#include <QString>
#include <optional>

#include "text/DateTime.h"

namespace lhj {

// Plain decimal with ".", at most 15 significant digits, no trailing zeros, no "-0", integers
// without a point; exponent form ("1e15", "1.5e-7") only below 1e-6 or from 1e15 on. Any value
// of up to 15 significant digits reads back through TextToNumber as the identical double.
// A value that is not finite (never stored) gives "0".
QString ToText(double number);   // "1746", "-1500.5", "0.3" for 0.1+0.2, no "-0"
QString ToText(int number);
QString ToText(long number);   // int64_t, so that every integer type has one exact match
QString ToText(long long number);
QString ToText(unsigned number);
QString ToText(unsigned long number);
QString ToText(unsigned long long number);
QString ToText(DateTime dt);   // "2009年3月5日" or "2009年3月5日8时5分0秒"
inline QString ToText(const QString &text) { return text; }

// The text ToText gives for a number, held in place without a QString: a list fill compares it
// with the text a cell holds already before it makes a new string.
class NumberText {
public:
    explicit NumberText(double number);
    explicit NumberText(int number) : NumberText(static_cast<long long>(number)) {}
    explicit NumberText(long number) : NumberText(static_cast<long long>(number)) {}
    explicit NumberText(long long number);
    explicit NumberText(unsigned number) : NumberText(static_cast<unsigned long long>(number)) {}
    explicit NumberText(unsigned long number) : NumberText(static_cast<unsigned long long>(number)) {}
    explicit NumberText(unsigned long long number);
    QStringView view() const { return QStringView(units_, size_); }
    QString toString() const { return view().toString(); }

private:
    char16_t units_[32];   // the longest texts are near 25 units ("-1.23456789012345e-308")
    qsizetype size_ = 0;
};

// Leading blanks ignored; the longest prefix [sign] digits [. digits] [e [sign] digits] is taken
// (".5" and "5." are read too); no such prefix, or a result that is not finite, gives 0.
// "12abc" gives 12, "1,5" gives 1, "inf" and "nan" give 0; never gives -0.
double TextToNumber(const QString &text);   // longest numeric prefix, else 0; never inf/nan
// "Y年M月D日" optionally followed by "H时", "H时M分" or "H时M分S秒"; "YYYY-MM-DD" or
// "YYYY/MM/DD" optionally followed by " HH:MM" or " HH:MM:SS"; blanks around are ignored.
// Empty, unreadable or impossible text, or a year outside 100..9999, gives kEmptyDate.
DateTime TextToDateTime(const QString &text);   // kEmptyDate when unreadable
// The same conversion, telling an unreadable text (nothing) from a readable one; "100年1月1日"
// reads as the date it is, although it is kEmptyDate too. For windows that refuse a bad time.
std::optional<DateTime> ReadDateTime(const QString &text);
int ToInteger(const QString &text);             // truncated toward zero, saturated to 32 bits
int ToInteger(double number);                   // NaN gives 0

double IntegerPart(double number);      // truncated toward zero; not finite gives 0
double Remainder(double a, double b);   // fmod (sign of a); 0 when b is 0 or not finite
// Rounds the value as shown (its 15-digit decimal text) to `decimals` places, half away from
// zero: RoundNumber(2.675, 2) is 2.68, RoundNumber(-2.5, 0) is -3. Negative `decimals` round to
// tens, hundreds...; a value that is not finite gives 0.
double RoundNumber(double number, int decimals);

}   // namespace lhj
