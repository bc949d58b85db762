/*
 * Shows one record in nine labelled boxes and prepares its values for a change or deletion.
 * LoadRecord remembers the record number, the typed values and the texts shown; GoToLoadedRecord
 * later checks that the store still holds that same record, and BoxValues combines the edits with
 * the remembered values. Each store access first selects the file, as the selection belongs to the
 * shared store.
 */
#include "stock/FieldBoxesWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Program.h"
#include "text/Conversions.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {
constexpr int kFirstRowY = 18;
constexpr int kRowStep = 38;
constexpr int kLabelX = 24, kLabelWidth = 50;
constexpr int kBoxX = 80, kBoxWidth = 220, kBoxHeight = 24;
}   // namespace

FieldBoxesWindow::FieldBoxesWindow(QWidget *parent, const QString &caption, const QString &alias,
                                   const FieldNames &fields)
    : DialogFrame(parent, caption, 328, 418), alias_(alias), fields_(fields) {
    // The first row pairs 标签9 with 编辑框1; after it the numbers run one apart, 标签1 with 编辑框2 up to
    // 标签8 with 编辑框9.
    QLabel **labels[kBoxes] = {&标签9, &标签1, &标签2, &标签3, &标签4, &标签5, &标签6, &标签7, &标签8};
    QLineEdit **edits[kBoxes] = {&编辑框1, &编辑框2, &编辑框3, &编辑框4, &编辑框5,
                                 &编辑框6, &编辑框7, &编辑框8, &编辑框9};
    for (int i = 0; i < kBoxes; ++i) {
        const int y = kFirstRowY + i * kRowStep;
        *labels[i] = MakeLabel(this, QStringLiteral("标签%1").arg(i == 0 ? 9 : i), *fields[size_t(i)] + u':', kLabelX,
                               y + 2, kLabelWidth);
        *edits[i] = MakeEdit(this, QStringLiteral("编辑框%1").arg(i + 1), kBoxX, y, kBoxWidth, kBoxHeight);
    }
    编辑框1->setReadOnly(true);
    // Nine rows give 18 + 9 * 38 + 6 = 366, so the buttons end at 396 within the height of 418.
    const int buttonsY = kFirstRowY + kBoxes * kRowStep + 6;
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("修改"), 64, buttonsY, 90, 30);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("删除"), 174, buttonsY, 90, 30);
}

std::array<QLineEdit *, FieldBoxesWindow::kBoxes> FieldBoxesWindow::boxes() const {
    return {编辑框1, 编辑框2, 编辑框3, 编辑框4, 编辑框5, 编辑框6, 编辑框7, 编辑框8, 编辑框9};
}

void FieldBoxesWindow::LoadRecord(int number) {
    RecordStore &store = Store();
    store.SelectRecordFile(alias_);
    // On a bad number the boxes and the remembered record stay as they were.
    if (number < 1 || !store.GoToRecord(number)) return;
    number_ = number;
    const auto edits = boxes();
    for (size_t i = 0; i < kBoxes; ++i) {
        loaded_[i] = store.ReadField(*fields_[i]);
        shownTexts_[i] = loaded_[i].toText();
        edits[i]->setText(shownTexts_[i]);
    }
}

// A record number alone may meanwhile mean another record, so all fields are compared with the
// loaded values too. On success the store is left positioned on the record.
bool FieldBoxesWindow::GoToLoadedRecord() const {
    RecordStore &store = Store();
    store.SelectRecordFile(alias_);
    bool same = number_ >= 1 && store.GoToRecord(number_);
    for (size_t i = 0; same && i < kBoxes; ++i) same = store.ReadField(*fields_[i]) == loaded_[i];
    if (!same) TheDesktop().MessageBox(QStringLiteral("记录不存在"));
    return same;
}

NamedValues FieldBoxesWindow::LoadedValues() const {
    NamedValues values;
    for (size_t i = 0; i < kBoxes; ++i) values.emplace_back(*fields_[i], loaded_[i]);
    return values;
}

std::optional<NamedValues> FieldBoxesWindow::BoxValues() const {
    NamedValues values;
    const auto edits = boxes();
    for (size_t i = 0; i < kBoxes; ++i) {
        const QString text = edits[i]->text();
        // An untouched box keeps its loaded value instead of being parsed back from text, which
        // could lose what the text does not show. A number changed from "12.5" to "13" goes
        // through TextToNumber.
        Value value = loaded_[i];
        if (text != shownTexts_[i]) {
            switch (loaded_[i].type()) {
            case FieldType::Text:
                value = Value(text);
                break;
            case FieldType::Number:
                value = Value(TextToNumber(text));
                break;
            case FieldType::DateTime:
                if (const std::optional<DateTime> time = ReadDateTime(text)) {
                    value = Value(*time);
                    break;
                }
                TheDesktop().MessageBox(QStringLiteral("时间格式不正确"));
                // The user has been told already; the caller just has to stop.
                return std::nullopt;
            }
        }
        values.emplace_back(*fields_[i], std::move(value));
    }
    return values;
}

void FieldBoxesWindow::RefuseFailedWrite(const QString &text) {
    // Discarded before the message, so no half-written record is pending while it is shown.
    Store().DiscardChanges();
    TheDesktop().MessageBox(text);
}

}   // namespace lhj
