/*
 * Keeps recently made date texts so that repeated dates skip the conversion.
 */
#include "app/ListFill.h"

#include <cstring>

#include "text/Conversions.h"

namespace lhj {

const QString &DateTexts::of(DateTime time) {
    uint64_t bits;
    std::memcpy(&bits, &time.days, sizeof bits);
    // The top 11 bits of the product pick one of 2048 slots. Another date can take the slot over,
    // so the returned reference keeps its text only until the next call.
    Slot &slot = slots_[size_t((bits * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits))];
    if (!slot.used || slot.bits != bits) {
        slot.text = ToText(time);
        slot.bits = bits;
        slot.used = true;
    }
    return slot.text;
}

}   // namespace lhj
