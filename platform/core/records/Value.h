#pragma once
// A value of a record field: text, number (double) or date-time.
#include <QString>
#include <optional>
#include <vector>

#include "text/DateTime.h"

namespace lhj {

enum class FieldType { Text, Number, DateTime };

class Value {
public:
    Value() = default;   // the empty text
    Value(const QString &text) : type_(FieldType::Text), text_(text) {}
    Value(const char *utf8) : type_(FieldType::Text), text_(QString::fromUtf8(utf8)) {}
    Value(double number) : type_(FieldType::Number), number_(number) {}
    Value(int number) : type_(FieldType::Number), number_(number) {}
    Value(DateTime dt) : type_(FieldType::DateTime), number_(dt.days) {}

    FieldType type() const { return type_; }
    // Each accessor converts with the program's one conversion of that kind.
    QString toText() const &;
    QString toText() &&;   // the same; a text value hands over its text instead of a copy
    double toNumber() const;
    DateTime toDateTime() const;
    Value convertedTo(FieldType type) const;
    // The value of an empty field of the type: "", 0, or the empty date.
    static Value emptyOf(FieldType type);
    // Text of a text value without conversion, number or day number of the other two.
    const QString &text() const { return text_; }
    double number() const { return number_; }
    // Same type and same content (texts compared exactly).
    friend bool operator==(const Value &a, const Value &b);

private:
    FieldType type_ = FieldType::Text;
    QString text_;
    double number_ = 0.0;
};

// Values for AddRecord / ModifyRecord in stored field order; Omitted leaves a field alone.
using FieldValues = std::vector<std::optional<Value>>;
inline constexpr std::nullopt_t Omitted = std::nullopt;

struct FieldDecl {
    QString name;
    FieldType type;
};

}   // namespace lhj
