#pragma once
// What every list fill shares: the texts of its cells made once where rows repeat them (a list
// has far fewer days than rows, so each day's text is made once and shared), and the comparison
// of texts read through field handles. The grid holds one string for every cell that shows it
// and a number's text inside its cell (Grid::setRowCells takes a NumberText as it is).
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

#include "text/Conversions.h"
#include "text/DateTime.h"

namespace lhj {

class Grid;

// The text of a number for a cell. (The grid holds a number's text inside its cell, not as a
// string, so there is no string of the cell's to keep; a fill that writes its rows with
// Grid::setRowCells hands it the NumberText itself and makes no string at all.)
QString NumberCell(const Grid &grid, int row, int column, const NumberText &text);

// The texts of the numbers met in one fill: prices and quantities repeat from row to row, so
// each value is converted once and its text shared by the cells that show it.
class NumberTexts {
public:
    const QString &of(double number);

private:
    QHash<double, QString> texts_;
};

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
