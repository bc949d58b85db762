#pragma once
// The design shared by StockEditWindow and MovementWindow: one record's nine fields in nine
// labelled boxes in one column (the first read-only), with 按钮1 "修改" and 按钮2 "删除" below.
// Each label is its field's name and a colon; 编辑框1 has 标签9, 编辑框2 to 编辑框9 have 标签1 to
// 标签8. Texts show as they are, numbers and date-times in the program's text form.
//
// The window keeps the values it loaded. Before each write the record at that number must still
// hold them ("记录不存在" otherwise: the record is gone or another one took its number). A box whose
// text is still the one shown gives back the loaded value itself, so an unchanged box writes what
// was stored, to the last bit; a changed box is converted (a time that is no date-time is refused).
#include <QString>
#include <array>
#include <optional>

#include "records/Value.h"
#include "stock/StockRecordAccess.h"
#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class FieldBoxesWindow : public DialogFrame {
    Q_OBJECT
public:
    static constexpr int kBoxes = 9;
    using FieldNames = std::array<const QString *, kBoxes>;

    QLabel *标签9;        // the first box's label
    QLineEdit *编辑框1;   // read-only
    QLabel *标签1, *标签2, *标签3, *标签4, *标签5, *标签6, *标签7, *标签8;
    QLineEdit *编辑框2, *编辑框3, *编辑框4, *编辑框5, *编辑框6, *编辑框7, *编辑框8, *编辑框9;
    QPushButton *按钮1;   // "修改"
    QPushButton *按钮2;   // "删除"

protected:
    // `fields`: the fields of the file `alias` shown in 编辑框1 to 编辑框9.
    FieldBoxesWindow(QWidget *parent, const QString &caption, const QString &alias, const FieldNames &fields);

    // Shows record `number`; when no record has it, the boxes stay empty and both buttons will
    // find the record missing.
    void LoadRecord(int number);
    // Selects the file and goes to the loaded record; false, after "记录不存在", when that number
    // no longer holds what was loaded.
    bool GoToLoadedRecord() const;
    // The value loaded into box `box` (0 for 编辑框1); the nine fields with their loaded values.
    const Value &loadedValue(int box) const { return loaded_[size_t(box)]; }
    NamedValues LoadedValues() const;
    // The nine fields as the boxes give them, for a write; nothing, after "时间格式不正确", when a
    // changed date-time box cannot be read.
    std::optional<NamedValues> BoxValues() const;
    // Shows the text after undoing every change of the current action in every file: a write failed.
    static void RefuseFailedWrite(const QString &text);

private:
    std::array<QLineEdit *, kBoxes> boxes() const;

    QString alias_;
    FieldNames fields_;
    int number_ = 0;                           // the record loaded, 0 when none
    std::array<Value, kBoxes> loaded_;         // its values, in box order
    std::array<QString, kBoxes> shownTexts_;   // the texts the boxes were given
};

}   // namespace lhj
