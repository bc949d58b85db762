// The conversions on any text and any double: no crash, numbers always finite (read ones never -0), a
// number's text reads back as the same number once rounded to what a text holds, a date-time's
// text reads back as the same date-time, and the helpers agree with each other.
#include <QString>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>

#include "text/Conversions.h"

using namespace lhj;

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckNumber(double n) {
    Check(std::isfinite(n));
    const QString text = ToText(n);
    Check(NumberText(n).view() == text);
    // What a text holds (15 significant digits) reads back as the identical double.
    const double shown = TextToNumber(text);
    Check(TextToNumber(ToText(shown)) == shown);
}

void CheckDateTime(DateTime dt) {
    if (dt == kEmptyDate) return;
    Check(TextToDateTime(ToText(dt)) == dt);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider input(data, size);
    double raw = 0;
    const std::vector<uint8_t> bits = input.ConsumeBytes<uint8_t>(sizeof raw);
    if (!bits.empty()) std::memcpy(&raw, bits.data(), bits.size());
    const int decimals = input.ConsumeIntegralInRange(-20, 20);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));

    const double number = TextToNumber(text);
    CheckNumber(number);
    Check(!(number == 0 && std::signbit(number)));
    Check(ToInteger(text) == ToInteger(number));
    const DateTime dt = TextToDateTime(text);
    CheckDateTime(dt);
    Check(ReadDateTime(text).value_or(kEmptyDate) == dt);

    // Any double, NaN and infinities too, as a number and as a date-time.
    (void)ToText(raw);
    Check(NumberText(raw).view() == ToText(raw));
    if (std::isfinite(raw)) CheckNumber(TextToNumber(ToText(raw)));
    CheckNumber(RoundNumber(raw, decimals));
    (void)ToInteger(raw);
    (void)ToText(DateTime(raw));
    CheckDateTime(ClampDateTime(DateTime(raw)));
    return 0;
}
