#pragma once
// The ledger's record types: the entries of 账务.edb and the items of 项目.edb, with the values
// of their nature and state fields. The record store's declarations are built from these names.
#include <QString>
#include <vector>

#include "records/RecordEngine.h"

namespace lhj {

// One entry of 账务.edb (alias "账务"). FieldValues for AddRecord / ModifyRecord are given in
// this stored order; the Index values are positions in such a FieldValues.
struct LedgerEntry {
    static inline const QString Alias = QStringLiteral("账务");
    static inline const QString Category = QStringLiteral("分类");   // trimmed tab title
    static inline const QString Time = QStringLiteral("时间");       // date-time, date part only
    static inline const QString Item = QStringLiteral("项目");
    static inline const QString Nature = QStringLiteral("性质");   // EntryNature
    static inline const QString Amount = QStringLiteral("金额");   // number
    static inline const QString Remark = QStringLiteral("备注");
    static inline const QString State = QStringLiteral("状态");   // EntryState
    enum Index { CategoryIndex, TimeIndex, ItemIndex, NatureIndex, AmountIndex, RemarkIndex, StateIndex, FieldCount };
    static std::vector<FieldDecl> Fields() {
        return {{Category, FieldType::Text}, {Time, FieldType::DateTime}, {Item, FieldType::Text},
                {Nature, FieldType::Text},   {Amount, FieldType::Number}, {Remark, FieldType::Text},
                {State, FieldType::Text}};
    }
};

// The handles of the fields of 账务, taken once for a fill or a walk over its entries.
struct LedgerEntryFields {
    explicit LedgerEntryFields(const RecordEngine &store)
        : category(store.FieldHandleOf(LedgerEntry::Alias, LedgerEntry::Category)),
          time(store.FieldHandleOf(LedgerEntry::Alias, LedgerEntry::Time)),
          item(store.FieldHandleOf(LedgerEntry::Alias, LedgerEntry::Item)),
          nature(store.FieldHandleOf(LedgerEntry::Alias, LedgerEntry::Nature)),
          amount(store.FieldHandleOf(LedgerEntry::Alias, LedgerEntry::Amount)),
          remark(store.FieldHandleOf(LedgerEntry::Alias, LedgerEntry::Remark)),
          state(store.FieldHandleOf(LedgerEntry::Alias, LedgerEntry::State)) {}
    FieldHandle category, time, item, nature, amount, remark, state;
};

// Money in only when "性质" is exactly "进账"; every other value counts as money out.
struct EntryNature {
    static inline const QString In = QStringLiteral("进账");
    static inline const QString Out = QStringLiteral("出账");
    static bool IsMoneyIn(const QString &nature) { return nature == In; }
};

struct EntryState {
    static inline const QString Normal = QStringLiteral("正常");
    static inline const QString Settled = QStringLiteral("结算");
    static inline const QString BadDebt = QStringLiteral("坏账");
};

// One record of 项目.edb (alias "项目"), known by its record number; nothing is unique.
struct LedgerItem {
    static inline const QString Alias = QStringLiteral("项目");
    static inline const QString Category = QStringLiteral("分类");   // exact trimmed tab title
    static inline const QString Item = QStringLiteral("项目");
    enum Index { CategoryIndex, ItemIndex, FieldCount };
    static std::vector<FieldDecl> Fields() { return {{Category, FieldType::Text}, {Item, FieldType::Text}}; }
};

// The handles of the fields of 项目, taken once for a walk over its items.
struct LedgerItemFields {
    explicit LedgerItemFields(const RecordEngine &store)
        : category(store.FieldHandleOf(LedgerItem::Alias, LedgerItem::Category)),
          item(store.FieldHandleOf(LedgerItem::Alias, LedgerItem::Item)) {}
    FieldHandle category, item;
};

}   // namespace lhj
