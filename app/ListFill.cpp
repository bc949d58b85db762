#include "app/ListFill.h"

#include <cstring>

#include "ui/Grid.h"

namespace lhj {

QString NumberCell(const Grid &, int, int, const NumberText &text) { return text.toString(); }

const QString &NumberTexts::of(double number) {
    auto it = texts_.find(number);
    if (it == texts_.end()) it = texts_.emplace(number, ToText(number));
    return *it;
}

const QString &DateTexts::of(DateTime time) {
    uint64_t bits;
    std::memcpy(&bits, &time.days, sizeof bits);
    Slot &slot = slots_[size_t((bits * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits))];
    if (!slot.used || slot.bits != bits) {
        slot.text = ToText(time);
        slot.bits = bits;
        slot.used = true;
    }
    return slot.text;
}

}   // namespace lhj
