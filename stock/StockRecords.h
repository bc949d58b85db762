#pragma once
// The stock book's record types: the stock items of 库存.edb (keyed by 名称) and the movements
// of 进销.edb. Both files are addressed by field name only, so their stored order is free. The
// record store's declarations are built from these names.
#include <QString>
#include <vector>

#include "records/RecordEngine.h"

namespace lhj {

// One stock item of 库存.edb (alias "库存").
struct StockItem {
    static inline const QString Alias = QStringLiteral("库存");
    static inline const QString Time = QStringLiteral("时间");   // date-time of the latest purchase
    static inline const QString Category = QStringLiteral("分类");
    static inline const QString Name = QStringLiteral("名称");   // the key sales and purchases find it by
    static inline const QString Code = QStringLiteral("编码");
    static inline const QString PurchasePrice = QStringLiteral("进价");
    static inline const QString SalePrice = QStringLiteral("售价");
    static inline const QString Quantity = QStringLiteral("库存");
    static inline const QString MoneyIn = QStringLiteral("进账");    // takings from sales
    static inline const QString MoneyOut = QStringLiteral("出账");   // paid for purchases
    static std::vector<FieldDecl> Fields() {
        return {{Time, FieldType::DateTime},   {Category, FieldType::Text},        {Name, FieldType::Text},
                {Code, FieldType::Text},       {PurchasePrice, FieldType::Number}, {SalePrice, FieldType::Number},
                {Quantity, FieldType::Number}, {MoneyIn, FieldType::Number},       {MoneyOut, FieldType::Number}};
    }
};

// One purchase or sale of 进销.edb (alias "进销").
struct StockMovement {
    static inline const QString Alias = QStringLiteral("进销");
    static inline const QString Kind = QStringLiteral("性质");   // MovementKind
    static inline const QString Time = QStringLiteral("时间");
    static inline const QString Category = QStringLiteral("分类");
    static inline const QString Name = QStringLiteral("名称");
    static inline const QString Code = QStringLiteral("编码");
    static inline const QString Quantity = QStringLiteral("数量");
    static inline const QString PurchasePrice = QStringLiteral("进价");
    static inline const QString SalePrice = QStringLiteral("售价");
    static inline const QString Amount = QStringLiteral("实账");   // the money that changed hands
    static std::vector<FieldDecl> Fields() {
        return {{Kind, FieldType::Text},
                {Time, FieldType::DateTime},
                {Category, FieldType::Text},
                {Name, FieldType::Text},
                {Code, FieldType::Text},
                {Quantity, FieldType::Number},
                {PurchasePrice, FieldType::Number},
                {SalePrice, FieldType::Number},
                {Amount, FieldType::Number}};
    }
};

// The handles of the fields of 进销, taken once for a fill or a walk over its movements.
struct StockMovementFields {
    explicit StockMovementFields(const RecordEngine &store)
        : kind(store.FieldHandleOf(StockMovement::Alias, StockMovement::Kind)),
          time(store.FieldHandleOf(StockMovement::Alias, StockMovement::Time)),
          category(store.FieldHandleOf(StockMovement::Alias, StockMovement::Category)),
          name(store.FieldHandleOf(StockMovement::Alias, StockMovement::Name)),
          code(store.FieldHandleOf(StockMovement::Alias, StockMovement::Code)),
          quantity(store.FieldHandleOf(StockMovement::Alias, StockMovement::Quantity)),
          purchasePrice(store.FieldHandleOf(StockMovement::Alias, StockMovement::PurchasePrice)),
          salePrice(store.FieldHandleOf(StockMovement::Alias, StockMovement::SalePrice)),
          amount(store.FieldHandleOf(StockMovement::Alias, StockMovement::Amount)) {}
    FieldHandle kind, time, category, name, code, quantity, purchasePrice, salePrice, amount;
};

// The values of 性质 of a movement. Where a movement's kind decides what it did to its item or
// which totals it counts in, only "售货" is a sale; any other kind counts as a purchase.
struct MovementKind {
    static inline const QString Sale = QStringLiteral("售货");
    static inline const QString Purchase = QStringLiteral("进货");
    static bool IsSale(const QString &kind) { return kind == Sale; }
};

}   // namespace lhj
