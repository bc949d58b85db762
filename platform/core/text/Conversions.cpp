#include "text/Conversions.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace lhj {

namespace {

// Any decimal of 15 significant digits survives the trip through a double. With the full 17,
// 0.1+0.2 would show as 0.30000000000000004.
constexpr int kMaxSignificantDigits = 15;

// A finite non-zero double as decimal digits: value = d0.d1d2... x 10^exponent, no trailing
// zeros, at most 15 significant digits (the shortest text that reads back as the double when
// that is 15 digits or fewer, else the double rounded to 15 digits).
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal ParseScientific(const char *begin, const char *end) {
    Decimal d;
    const char *p = begin;
    if (p != end && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    if (p != end) {
        ++p;   // 'e'
        int exponent = 0;
        if (p != end && *p == '+') ++p;
        std::from_chars(p, end, exponent);
        d.exponent = exponent;
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

Decimal ToDecimal(double x) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    Decimal d = ParseScientific(buf, r.ptr);
    if (int(d.digits.size()) > kMaxSignificantDigits) {
        char rounded[64];
        const auto q = std::to_chars(rounded, rounded + sizeof rounded, x, std::chars_format::scientific,
                                     kMaxSignificantDigits - 1);
        // Next to the largest double, rounding up to 15 digits would no longer be a finite
        // number: keep the shortest exact digits there.
        double back = 0.0;
        if (std::from_chars(rounded, q.ptr, back).ec == std::errc()) d = ParseScientific(rounded, q.ptr);
    }
    return d;
}

double FromDecimalText(const std::string &text) {
    double value = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (r.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return value + 0.0;   // no negative zero
}

// Increments a string of decimal digits by one unit in its last place ("" counts as 0).
void IncrementDigits(std::string &digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Texts are built in a small array of UTF-16 units and copied once into their QString: a list
// fill converts every number it shows.
class TextBuffer {
public:
    TextBuffer(char16_t *units, qsizetype &size) : units_(units), size_(size) { size_ = 0; }
    void put(char16_t c) { units_[size_++] = c; }
    void put(const char *ascii, size_t count) {
        for (size_t i = 0; i < count; ++i) units_[size_++] = char16_t(ascii[i]);
    }
    void put(const char *ascii) { put(ascii, std::char_traits<char>::length(ascii)); }
    void repeat(char16_t c, size_t count) {
        for (size_t i = 0; i < count; ++i) units_[size_++] = c;
    }
    // The decimal digits of `magnitude`, at least `width` of them (leading zeros), written from
    // the last two at a time.
    void digits(unsigned long long magnitude, int width = 1) {
        static constexpr char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        int count = 1;
        for (unsigned long long rest = magnitude; rest >= 10; rest /= 10) ++count;
        count = std::max(count, width);
        char16_t *at = units_ + size_ + count;
        size_ += count;
        for (; magnitude >= 100; magnitude /= 100, count -= 2) {
            const char *pair = kPairs + 2 * (magnitude % 100);
            *--at = char16_t(pair[1]);
            *--at = char16_t(pair[0]);
        }
        *--at = char16_t(u'0' + magnitude % 10);
        --count;
        if (magnitude >= 10) *--at = char16_t(u'0' + magnitude / 10), --count;
        while (count-- > 0) *--at = u'0';
    }
    void integer(long long number) {
        if (number < 0) put(u'-');
        // The magnitude in unsigned arithmetic: the most negative number has no positive twin.
        digits(number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number));
    }

private:
    char16_t *units_;
    qsizetype &size_;
};

// Exactly a number of ten-thousandths, far enough below 1e15 that no shorter decimal reads back
// as the same double: the shortest text is then those digits, trailing zeros dropped. Amounts of
// money take this way; every other number the general one.
bool PutTenThousandths(TextBuffer &out, double number) {
    constexpr double kScale = 10000.0;
    if (!(std::fabs(number) < 1e10)) return false;
    // Rounded half away from zero (as llround, without the library call: a fill converts every
    // amount it lists).
    const double x = number * kScale;
    const long long scaled = static_cast<long long>(x < 0 ? x - 0.5 : x + 0.5);
    if (double(scaled) / kScale != number) return false;
    const unsigned long long magnitude =
        scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled) : static_cast<unsigned long long>(scaled);
    if (scaled < 0) out.put(u'-');
    out.digits(magnitude / 10000);
    unsigned long long fraction = magnitude % 10000;
    if (fraction == 0) return true;
    int width = 4;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --width;
    }
    out.put(u'.');
    out.digits(fraction, width);
    return true;
}

}   // namespace

NumberText::NumberText(double number) {
    TextBuffer out(units_, size_);
    if (!std::isfinite(number) || number == 0.0) {
        out.put(u'0');
        return;
    }
    if (PutTenThousandths(out, number)) return;
    const Decimal d = ToDecimal(number);
    const int count = int(d.digits.size());
    if (d.negative) out.put(u'-');
    if (d.exponent < -6 || d.exponent >= 15) {
        out.put(char16_t(d.digits[0]));
        if (count > 1) {
            out.put(u'.');
            out.put(d.digits.data() + 1, size_t(count - 1));
        }
        out.put(u'e');
        out.integer(d.exponent);
    } else if (d.exponent >= 0) {
        const int integerDigits = d.exponent + 1;
        out.put(d.digits.data(), size_t(std::min(count, integerDigits)));
        if (count < integerDigits) out.repeat(u'0', size_t(integerDigits - count));
        if (count > integerDigits) {
            out.put(u'.');
            out.put(d.digits.data() + integerDigits, size_t(count - integerDigits));
        }
    } else {
        out.put("0.");
        out.repeat(u'0', size_t(-d.exponent - 1));
        out.put(d.digits.data(), size_t(count));
    }
}

NumberText::NumberText(long long number) { TextBuffer(units_, size_).integer(number); }

NumberText::NumberText(unsigned long long number) { TextBuffer(units_, size_).digits(number); }

QString ToText(double number) {
    if (!std::isfinite(number) || number == 0.0) return QStringLiteral("0");
    return NumberText(number).toString();
}
QString ToText(int number) { return NumberText(number).toString(); }
QString ToText(long number) { return NumberText(number).toString(); }
QString ToText(long long number) { return NumberText(number).toString(); }
QString ToText(unsigned number) { return NumberText(number).toString(); }
QString ToText(unsigned long number) { return NumberText(number).toString(); }
QString ToText(unsigned long long number) { return NumberText(number).toString(); }

QString ToText(DateTime dt) {
    int64_t dayNumber = 0;
    int second = 0;
    SplitDateTime(dt, dayNumber, second);
    int year = 0, month = 0, day = 0;
    DateFromDay(dayNumber, year, month, day);
    char16_t units[32];   // "9999年12月31日23时59分59秒" is 20
    qsizetype size = 0;
    TextBuffer out(units, size);
    out.integer(year);
    out.put(u'年');
    out.integer(month);
    out.put(u'月');
    out.integer(day);
    out.put(u'日');
    if (second != 0) {
        out.integer(second / 3600);
        out.put(u'时');
        out.integer(second / 60 % 60);
        out.put(u'分');
        out.integer(second % 60);
        out.put(u'秒');
    }
    return QString(reinterpret_cast<const QChar *>(units), size);
}

double TextToNumber(const QString &text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace()) ++i;
    auto isDigit = [&](qsizetype k) { return k < n && text.at(k) >= u'0' && text.at(k) <= u'9'; };
    std::string number;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        if (text.at(i) == u'-') number += '-';
        ++i;
    }
    int mantissaDigits = 0;
    for (; isDigit(i); ++i, ++mantissaDigits) number += char(text.at(i).unicode());
    if (i < n && text.at(i) == u'.' && (mantissaDigits > 0 || isDigit(i + 1))) {
        number += '.';
        for (++i; isDigit(i); ++i, ++mantissaDigits) number += char(text.at(i).unicode());
    }
    if (mantissaDigits == 0) return 0.0;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype k = i + 1;
        std::string exponent = "e";
        if (k < n && (text.at(k) == u'+' || text.at(k) == u'-')) {
            if (text.at(k) == u'-') exponent += '-';
            ++k;
        }
        if (isDigit(k)) {
            for (; isDigit(k); ++k) exponent += char(text.at(k).unicode());
            number += exponent;
        }
    }
    return FromDecimalText(number);
}

namespace {

struct DateCursor {
    const QString &s;
    qsizetype i = 0;

    bool AtEnd() const { return i >= s.size(); }
    bool Eat(char16_t c) {
        if (i < s.size() && s.at(i) == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool SkipBlanks() {
        const qsizetype start = i;
        while (i < s.size() && s.at(i).isSpace()) ++i;
        return i > start;
    }
    bool AtDigit() const { return i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'9'; }
    // 1 to 9 decimal digits.
    bool Number(int &out) {
        int digits = 0;
        out = 0;
        while (AtDigit()) {
            if (++digits > 9) return false;
            out = out * 10 + (s.at(i).unicode() - u'0');
            ++i;
        }
        return digits > 0;
    }
};

// "Y年M月D日" optionally followed by "H时", "H时M分" or "H时M分S秒".
bool ParseChineseDate(DateCursor c, int f[6]) {
    if (!(c.Number(f[0]) && c.Eat(u'年') && c.Number(f[1]) && c.Eat(u'月') && c.Number(f[2]) && c.Eat(u'日')))
        return false;
    c.SkipBlanks();
    if (c.AtEnd()) return true;
    if (!(c.Number(f[3]) && c.Eat(u'时'))) return false;
    if (c.AtEnd()) return true;
    if (!(c.Number(f[4]) && c.Eat(u'分'))) return false;
    if (c.AtEnd()) return true;
    return c.Number(f[5]) && c.Eat(u'秒') && c.AtEnd();
}

// "YYYY-MM-DD" or "YYYY/MM/DD", optionally followed by " HH:MM" or " HH:MM:SS".
bool ParseNumericDate(DateCursor c, int f[6]) {
    if (!c.Number(f[0])) return false;
    const char16_t separator = c.Eat(u'-') ? u'-' : (c.Eat(u'/') ? u'/' : 0);
    if (separator == 0 || !(c.Number(f[1]) && c.Eat(separator) && c.Number(f[2]))) return false;
    if (c.AtEnd()) return true;
    if (!(c.SkipBlanks() && c.Number(f[3]) && c.Eat(u':') && c.Number(f[4]))) return false;
    if (c.AtEnd()) return true;
    return c.Eat(u':') && c.Number(f[5]) && c.AtEnd();
}

}   // namespace

std::optional<DateTime> ReadDateTime(const QString &text) {
    const QString trimmed = text.trimmed();
    int f[6] = {0, 0, 0, 0, 0, 0};
    if (!ParseChineseDate(DateCursor{trimmed}, f)) {
        std::fill(f, f + 6, 0);
        if (!ParseNumericDate(DateCursor{trimmed}, f)) return std::nullopt;
    }
    if (!IsValidDate(f[0], f[1], f[2]) || f[3] > 23 || f[4] > 59 || f[5] > 59) return std::nullopt;
    return MakeDateTime(DayFromDate(f[0], f[1], f[2]), f[3] * 3600 + f[4] * 60 + f[5]);
}

DateTime TextToDateTime(const QString &text) { return ReadDateTime(text).value_or(kEmptyDate); }

int ToInteger(const QString &text) { return ToInteger(TextToNumber(text)); }

int ToInteger(double number) {
    if (std::isnan(number)) return 0;
    if (number >= double(INT_MAX)) return INT_MAX;
    if (number <= double(INT_MIN)) return INT_MIN;
    return int(number);   // truncates toward zero
}

double IntegerPart(double number) {
    if (!std::isfinite(number)) return 0.0;
    return std::trunc(number) + 0.0;
}

double Remainder(double a, double b) {
    if (b == 0.0) return 0.0;
    const double r = std::fmod(a, b);
    return std::isfinite(r) ? r + 0.0 : 0.0;
}

double RoundNumber(double number, int decimals) {
    if (!std::isfinite(number) || number == 0.0) return 0.0;
    decimals = std::clamp(decimals, -400, 400);
    const Decimal d = ToDecimal(number);
    // Digits kept: those whose place value is at least 10^-decimals.
    const int keep = d.exponent + decimals + 1;
    if (keep < 0) return 0.0;
    std::string digits = d.digits.substr(0, size_t(std::min<int>(keep, int(d.digits.size()))));
    if (keep < int(d.digits.size()) && d.digits[size_t(keep)] >= '5')
        IncrementDigits(digits);   // half away from zero: works on the magnitude
    if (digits.empty()) return 0.0;
    const int scale = d.exponent - int(std::min<int>(keep, int(d.digits.size()))) + 1;
    std::string text = (d.negative ? "-" : "") + digits + "e" + std::to_string(scale);
    return FromDecimalText(text);
}

}   // namespace lhj
