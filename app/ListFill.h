#pragma once
// What every list fill shares: the texts of its cells made once where rows repeat them (a list
// has far fewer days than rows, so each day's text is made once and shared), and the comparison
// of texts read through field handles. The grid holds one string for every cell that shows it
// and a number's text inside its cell (Grid::setRowCells takes a NumberText as it is).
#include <QString>
#include <cstdint>
#include <vector>

#include "text/DateTime.h"

namespace lhj {

// Whether the texts of a field, read through its handle (RecordEngine::ReadText), equal one
// text: the engine hands out one string for a text repeated down a column, so a string met
// before is known by where it is, without comparing its characters again. For a walk that
// writes nothing (a list fill): a write may put another text where one was.
class TextMatch {
public:
    explicit TextMatch(const QString &text) : text_(text) {}
    bool operator()(const QString &read) {
        if (&read == equal_) return true;
        if (&read == different_) return false;
        const bool same = read == text_;
        (same ? equal_ : different_) = &read;
        return same;
    }

private:
    const QString &text_;
    const QString *equal_ = nullptr;
    const QString *different_ = nullptr;
};

// Date texts of one fill. A small table indexed by the date-time's bits keeps the texts met last;
// a date-time that is not there is converted again (and takes its place).
class DateTexts {
public:
    const QString &of(DateTime time);

private:
    static constexpr int kSlotBits = 11;
    struct Slot {
        uint64_t bits = 0;
        bool used = false;
        QString text;
    };
    std::vector<Slot> slots_ = std::vector<Slot>(size_t(1) << kSlotBits);
};

}   // namespace lhj
