#pragma once
// The record types of the application core: the categories of the record books, the single
// local account and the run-task file. The record store's declarations are built from these
// names (program/RecordFiles.cpp), so each name exists once.
#include <QString>
#include <vector>

#include "records/Value.h"

namespace lhj {

// One category of one record book, record file 分类 (alias "分类"); fields in stored order.
struct CategoryRecord {
    static inline const QString Alias = QStringLiteral("分类");
    static inline const QString Name = QStringLiteral("分类名称");   // exact, never trimmed
    static inline const QString Book = QStringLiteral("大类");       // a BookName
    enum Index { NameIndex, BookIndex, FieldCount };
    static std::vector<FieldDecl> Fields() { return {{Name, FieldType::Text}, {Book, FieldType::Text}}; }
};

// The values of 大类 that name a record book.
struct BookName {
    static inline const QString Ledger = QStringLiteral("账务");
    static inline const QString Notes = QStringLiteral("记事本");
    static inline const QString Bookmarks = QStringLiteral("网址");
    static inline const QString Contacts = QStringLiteral("电话本");
    static inline const QString Stock = QStringLiteral("进存销");
};

// The single local account, record file login.edb (alias "登陆"). 密码 holds an Argon2id hash (a
// plain password from an older file is still accepted); 记住密码 and 自动登陆 are only cleared.
struct UserAccount {
    static inline const QString Alias = QStringLiteral("登陆");
    static inline const QString Name = QStringLiteral("用户名");
    static inline const QString Password = QStringLiteral("密码");
    static inline const QString Remember = QStringLiteral("记住密码");
    static inline const QString AutoLogin = QStringLiteral("自动登陆");
    enum Index { NameIndex, PasswordIndex, RememberIndex, AutoLoginIndex, FieldCount };
    static std::vector<FieldDecl> Fields() {
        return {{Name, FieldType::Text},
                {Password, FieldType::Text},
                {Remember, FieldType::Text},
                {AutoLogin, FieldType::Text}};
    }
};

// 运行任务.edb: opened at start and emptied on request; no field of it is used, so any
// declaration is accepted. A new file gets the one field below.
struct RunTaskFile {
    static inline const QString Alias = QStringLiteral("运行任务");
    static inline const QString Task = QStringLiteral("任务");
    static std::vector<FieldDecl> Fields() { return {{Task, FieldType::Text}}; }
};

}   // namespace lhj
