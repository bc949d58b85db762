/*
 * Converts a field value between text, number and date-time through the shared conversions; number
 * and date-time live in one double, so only a text value has to be parsed.
 */
#include "records/Value.h"

#include <utility>

#include "text/Conversions.h"

namespace lhj {

QString Value::toText() const & {
    switch (type_) {
    case FieldType::Number:
        return ToText(number_);
    case FieldType::DateTime:
        return ToText(DateTime(number_));
    case FieldType::Text:
        break;
    }
    return text_;
}

// The value may be left without its text afterwards; a number or date-time is formatted by the
// overload above and stays as it was.
QString Value::toText() && { return type_ == FieldType::Text ? std::move(text_) : std::as_const(*this).toText(); }

double Value::toNumber() const { return type_ == FieldType::Text ? TextToNumber(text_) : number_; }

DateTime Value::toDateTime() const { return type_ == FieldType::Text ? TextToDateTime(text_) : DateTime(number_); }

Value Value::convertedTo(FieldType type) const {
    if (type == type_) return *this;
    switch (type) {
    case FieldType::Number:
        return Value(toNumber());
    case FieldType::DateTime:
        return Value(toDateTime());
    case FieldType::Text:
        break;
    }
    return Value(toText());
}

Value Value::emptyOf(FieldType type) {
    switch (type) {
    case FieldType::Number:
        return Value(0.0);
    case FieldType::DateTime:
        return Value(kEmptyDate);
    case FieldType::Text:
        break;
    }
    return Value();
}

// Types are compared first, so the number 0 differs from the text "0" and from the date-time with
// day number 0. A NaN number differs even from itself.
bool operator==(const Value &a, const Value &b) {
    if (a.type_ != b.type_) return false;
    return a.type_ == FieldType::Text ? a.text_ == b.text_ : a.number_ == b.number_;
}

}   // namespace lhj
