#pragma once
// The record types of the three record books: the phone book, the notepad and the favourites.
// The record store's declarations are built from these names.
#include <QString>
#include <vector>

#include "records/Value.h"

namespace lhj {

// One contact of 电话本.edb (alias "电话本"); every field is text, in stored order.
struct ContactRecord {
    static inline const QString Alias = QStringLiteral("电话本");
    static inline const QString Category = QStringLiteral("分类");
    static inline const QString Name = QStringLiteral("联系人名");
    static inline const QString Phone = QStringLiteral("联系电话");
    static inline const QString Mobile = QStringLiteral("联系手机");
    static inline const QString QQ = QStringLiteral("联系QQ");
    static inline const QString Mail = QStringLiteral("联系mail");
    static inline const QString Address = QStringLiteral("联系地址");
    enum Index { CategoryIndex, NameIndex, PhoneIndex, MobileIndex, QQIndex, MailIndex, AddressIndex, FieldCount };
    static std::vector<FieldDecl> Fields() {
        std::vector<FieldDecl> fields;
        for (const QString &name : {Category, Name, Phone, Mobile, QQ, Mail, Address})
            fields.push_back({name, FieldType::Text});
        return fields;
    }
};

// One note of 记事本.edb (alias "记事本"); fields in stored order.
struct NoteRecord {
    static inline const QString Alias = QStringLiteral("记事本");
    static inline const QString Category = QStringLiteral("分类");
    static inline const QString Title = QStringLiteral("标题");
    static inline const QString Content = QStringLiteral("内容");
    static inline const QString Time = QStringLiteral("时间");
    enum Index { CategoryIndex, TitleIndex, ContentIndex, TimeIndex, FieldCount };
    static std::vector<FieldDecl> Fields() {
        return {{Category, FieldType::Text},
                {Title, FieldType::Text},
                {Content, FieldType::Text},
                {Time, FieldType::DateTime}};
    }
};

// One favourite of 网址.edb (alias "网址"); fields in stored order.
struct BookmarkRecord {
    static inline const QString Alias = QStringLiteral("网址");
    static inline const QString Category = QStringLiteral("分类");
    static inline const QString Name = QStringLiteral("网名");
    static inline const QString Address = QStringLiteral("网址");
    enum Index { CategoryIndex, NameIndex, AddressIndex, FieldCount };
    static std::vector<FieldDecl> Fields() {
        return {{Category, FieldType::Text}, {Name, FieldType::Text}, {Address, FieldType::Text}};
    }
};

}   // namespace lhj
