#include "records/RecordEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <new>
#include <sqlite3.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace lhj {

namespace {

constexpr const char *kTable = "records";

// Declared column types: what the engine writes when it creates a file, and what it reads back.
const char *DeclaredType(FieldType type) {
    switch (type) {
    case FieldType::Number:
        return "REAL";
    case FieldType::DateTime:
        return "DATETIME";
    case FieldType::Text:
        break;
    }
    return "TEXT";
}

// Any numeric declaration reads as a number (readers widen every numeric width to a double).
bool TypeFromDeclaration(const QString &declared, FieldType &type) {
    const QString t = declared.trimmed().toUpper();
    if (t == u"TEXT") {
        type = FieldType::Text;
        return true;
    }
    if (t == u"DATETIME") {
        type = FieldType::DateTime;
        return true;
    }
    static const char *const numeric[] = {"REAL", "DOUBLE",  "FLOAT",    "NUMERIC", "INTEGER",
                                          "INT",  "TINYINT", "SMALLINT", "BIGINT"};
    for (const char *n : numeric) {
        if (t == QLatin1String(n)) {
            type = FieldType::Number;
            return true;
        }
    }
    return false;
}

QByteArray QuotedName(const QString &name) {
    QString q = name;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return ('"' + q + '"').toUtf8();
}

bool IsStorable(const Value &v) { return v.type() == FieldType::Text || std::isfinite(v.number()); }

// A prepared statement that finalises itself.
class Statement {
public:
    Statement() = default;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement() { finalize(); }
    void finalize() {
        sqlite3_finalize(s_);
        s_ = nullptr;
    }
    bool prepare(sqlite3 *db, const QByteArray &sql) {
        finalize();
        return sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &s_, nullptr) ==
               SQLITE_OK;
    }
    sqlite3_stmt *get() const { return s_; }
    void bind(int index, const Value *v) {
        if (!v) {
            sqlite3_bind_null(s_, index);
        } else if (v->type() == FieldType::Text) {
            static const char16_t empty = 0;
            const QString &t = v->text();
            const void *p = t.isEmpty() ? static_cast<const void *>(&empty) : static_cast<const void *>(t.utf16());
            sqlite3_bind_text16(s_, index, p, int(t.size() * 2), SQLITE_STATIC);
        } else {
            sqlite3_bind_double(s_, index, v->number());
        }
    }
    void bindRowid(int index, sqlite3_int64 rowid) { sqlite3_bind_int64(s_, index, rowid); }
    void clear() { sqlite3_clear_bindings(s_); }   // the bindings dropped without running
    // Runs the statement to its end; false on any error.
    bool run() {
        const int rc = sqlite3_step(s_);
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
        return rc == SQLITE_DONE;
    }

private:
    sqlite3_stmt *s_ = nullptr;
};

bool Exec(sqlite3 *db, const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

QByteArray FileName(const QString &path) { return QFile::encodeName(path); }

// Every SQLite failure goes to the log with the file and SQLite's own message.
void LogFailure(const char *what, const QString &path, sqlite3 *db) {
    qWarning("record file %s: %s failed: %s", qUtf8Printable(path), what, db ? sqlite3_errmsg(db) : "no connection");
}

}   // namespace

bool SameUnits(QStringView a, QStringView b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0;
}

// A vector of numbers whose new elements are left unset: a file's records are read straight
// into their places, by several threads at once, without the vectors being cleared first.
template <typename T>
struct UnsetAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <typename U>
    UnsetAllocator(const UnsetAllocator<U> &) noexcept {}
    template <typename U>
    void construct(U *p) noexcept {
        ::new (static_cast<void *>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U *p, Args &&...args) {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }
};
template <typename T>
using Numbers = std::vector<T, UnsetAllocator<T>>;

// A load makes room for as many records as the range of rowids has: what a file of rowids far
// apart leaves unused is given back.
template <typename T>
void FitCapacity(Numbers<T> &v) {
    if (v.capacity() > 2 * v.size() + 65536) v.shrink_to_fit();
}

// The texts of a text column, each held once: a record holds the number of its text here.
struct TextTable {
    static constexpr qsizetype kLongest = 32;
    static constexpr uint32_t kRecent = 1024;
    std::vector<QString> texts{QString()};   // text 0 is the empty text
    std::vector<uint32_t> recent;            // see intern
    uint32_t lastId = 0;

    // The number of `t`, adding it when it is not found: a small table indexed by a hash of
    // the text keeps the numbers of the texts met last (a text not there takes its place), so a
    // text repeated down the column is held once. Texts longer than kLongest are never looked for.
    uint32_t intern(QStringView t) {
        if (t.isEmpty()) return 0;
        if (SameUnits(t, texts[lastId])) return lastId;
        if (t.size() > kLongest) return lastId = add(t);
        if (recent.empty()) recent.assign(kRecent, 0);
        uint32_t hash = 2166136261u;   // FNV-1a over the UTF-16 units
        for (QChar ch : t) hash = (hash ^ ch.unicode()) * 16777619u;
        uint32_t &slot = recent[hash & (kRecent - 1)];
        if (!slot || !SameUnits(t, texts[slot])) slot = add(t);
        return lastId = slot;
    }
    uint32_t add(QStringView t) {
        texts.push_back(t.toString());
        return uint32_t(texts.size() - 1);
    }
};

// The records of a file held column by column: a number or date-time column holds doubles, a
// text column the number of each record's text in the column's TextTable.
class Columns {
public:
    void setTypes(const std::vector<FieldDecl> &fields) {
        columns_.clear();
        for (const FieldDecl &f : fields) columns_.push_back(Column{f.type, {}, {}, {}});
    }
    void clear() {
        for (Column &c : columns_) c = Column{c.type, {}, {}, {}};
    }
    // `records` records whose fields are unset until written through place (a load).
    void resizeUnset(size_t records) {
        for (Column &c : columns_) c.type == FieldType::Text ? c.ids.resize(records) : c.numbers.resize(records);
    }
    FieldType type(size_t column) const { return columns_[column].type; }
    // Of a text column; the reference is good until the column next changes.
    const QString &text(size_t record, size_t column) const {
        const Column &c = columns_[column];
        return c.table.texts[c.ids[record]];
    }
    double number(size_t record, size_t column) const { return columns_[column].numbers[record]; }
    Value get(size_t record, size_t column) const {
        switch (columns_[column].type) {
        case FieldType::Number:
            return Value(number(record, column));
        case FieldType::DateTime:
            return Value(DateTime(number(record, column)));
        case FieldType::Text:
            break;
        }
        return Value(text(record, column));
    }
    // `v` is of the column's type.
    void set(size_t record, size_t column, const Value &v) {
        Column &c = columns_[column];
        if (c.type != FieldType::Text) {
            c.numbers[record] = v.number();
        } else if (!SameUnits(c.table.texts[c.ids[record]], v.text())) {
            c.ids[record] = c.table.intern(v.text());
            c.compactWhenWasteful();
        }
    }
    void append(size_t column, const Value &v) {
        Column &c = columns_[column];
        c.type == FieldType::Text ? c.ids.push_back(c.table.intern(v.text())) : c.numbers.push_back(v.number());
    }
    std::vector<Value> row(size_t record) const {
        std::vector<Value> values;
        for (size_t c = 0; c < columns_.size(); ++c) values.push_back(get(record, c));
        return values;
    }
    // Keeps the records whose mark is 0, in order.
    void keep(const std::vector<char> &marked) {
        for (Column &c : columns_) {
            if (c.type != FieldType::Text) {
                Compact(c.numbers, marked);
                continue;
            }
            Compact(c.ids, marked);
            c.compactWhenWasteful();
        }
    }
    void swap(Columns &other) { columns_.swap(other.columns_); }

    // Where a load puts the fields of record `record`: the number of a number or date-time
    // column, the text number (in the table the load keeps for itself) of a text column.
    double &numberAt(size_t record, size_t column) { return columns_[column].numbers[record]; }
    uint32_t &textIdAt(size_t record, size_t column) { return columns_[column].ids[record]; }
    // After a load: `count` records from `from` on move to `to` (to <= from), their text
    // numbers raised by the first number that texts[column] gets in the column's table
    // (appendTexts).
    void moveRecords(size_t from, size_t to, size_t count, const std::vector<uint32_t> &textBase) {
        for (size_t i = 0; i < columns_.size(); ++i) {
            Column &c = columns_[i];
            if (c.type != FieldType::Text) {
                if (from != to) std::memmove(&c.numbers[to], &c.numbers[from], count * sizeof(double));
                continue;
            }
            const uint32_t base = textBase[i];
            if (from == to && base == 0) continue;
            for (size_t r = 0; r < count; ++r) {
                const uint32_t id = c.ids[from + r];
                c.ids[to + r] = id ? id + base : 0;
            }
        }
    }
    // The texts of another table of the column after its own (text 0 of `other` is its text
    // 0): the number of other's text 1 in the column's table, minus one. The first table given
    // to an empty column becomes its table.
    uint32_t appendTexts(size_t column, TextTable &&other) {
        TextTable &t = columns_[column].table;
        if (t.texts.size() == 1) {
            t = std::move(other);
            return 0;
        }
        const auto base = uint32_t(t.texts.size() - 1);
        t.texts.insert(t.texts.end(), std::make_move_iterator(other.texts.begin() + 1),
                       std::make_move_iterator(other.texts.end()));
        return base;
    }
    void truncate(size_t records) {
        for (Column &c : columns_) {
            c.type == FieldType::Text ? c.ids.resize(records) : c.numbers.resize(records);
            FitCapacity(c.ids);
            FitCapacity(c.numbers);
        }
    }

private:
    struct Column {
        FieldType type;
        Numbers<double> numbers;
        Numbers<uint32_t> ids;
        TextTable table;

        // Texts written over stay in the table until it holds twice as many texts as records:
        // then the table is made again of the texts still used.
        void compactWhenWasteful() {
            if (table.texts.size() <= 2 * ids.size() + TextTable::kRecent) return;
            std::vector<uint32_t> renumbered(table.texts.size(), 0);
            TextTable kept;
            for (uint32_t &id : ids) {
                if (!id) continue;
                uint32_t &to = renumbered[id];
                if (!to) {
                    kept.texts.push_back(std::move(table.texts[id]));
                    to = uint32_t(kept.texts.size() - 1);
                }
                id = to;
            }
            table = std::move(kept);
        }
    };

    template <typename T, typename A>
    static void Compact(std::vector<T, A> &v, const std::vector<char> &marked) {
        size_t kept = 0;
        for (size_t r = 0; r < v.size(); ++r)
            if (!marked[r]) v[kept++] = std::move(v[r]);
        v.resize(kept);
    }

    std::vector<Column> columns_;
};

namespace {

// One SQLite connection and the files on it: the first file opened on it is its main
// database, the others are attached. One transaction covers them all.
struct Connection {
    sqlite3 *db = nullptr;
    int attached = 0;     // files attached besides the main one
    int lastSchema = 0;   // attached files are named r1, r2, ... in attaching order
    bool inTransaction = false;
    ~Connection() { sqlite3_close_v2(db); }
};

const QByteArray kMainSchema = "main";

// SQLite keeps memory statistics under one lock for the whole process by default, which the
// threads of a parallel read would queue for; the engine needs none. (Settable only before
// SQLite's first use, so every path into SQLite here calls this first.)
void ConfigureSqlite() {
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)configured;
}

// `mode`: SQLITE_OPEN_READWRITE, or SQLITE_OPEN_READONLY for a connection that only reads.
sqlite3 *Connect(const QString &path, int mode = SQLITE_OPEN_READWRITE) {
    ConfigureSqlite();
    sqlite3 *db = nullptr;
    // One thread uses a connection: no mutex on every call. Without SQLITE_OPEN_CREATE neither
    // opening nor attaching ever creates a file.
    if (sqlite3_open_v2(FileName(path).constData(), &db, mode | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        LogFailure("opening", path, db);
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // A record file is data, never code: its schema may not run functions with side effects,
    // no trigger or view runs, and nothing may write the schema or the file's pages directly
    // (these settings hold for the files attached later too).
    for (const int setting : {SQLITE_DBCONFIG_DEFENSIVE, SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER,
                              SQLITE_DBCONFIG_ENABLE_VIEW}) {
        const int on = setting == SQLITE_DBCONFIG_DEFENSIVE ? 1 : 0;
        if (sqlite3_db_config(db, setting, on, nullptr) != SQLITE_OK) {
            LogFailure("configuring the connection", path, db);
            sqlite3_close_v2(db);
            return nullptr;
        }
    }
    return db;
}

bool Attach(sqlite3 *db, const QString &path, const QByteArray &schema) {
    Statement attach;
    if (!attach.prepare(db, "ATTACH DATABASE ?1 AS " + schema)) return false;
    const QByteArray name = FileName(path);
    sqlite3_bind_text(attach.get(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    return attach.run();
}

// A commit over several files first writes a super-journal beside the main file: the names of
// their journals. SQLite removes it when it rolls back the last journal that refers to it, but
// one left by a crash before any journal referred to it stays for good. One whose journals
// are all gone (a commit in progress has them on disk) is removed when a file opens or closes,
// so that no side file stays in the folder, which backups copy. (A journal that a crash left
// before it was complete is not hot: SQLite removes it at the next commit of its file.)
void RemoveOrphanSuperJournals(const QString &path) {
    const QFileInfo file(path);
    const QDir dir = file.dir();
    const QString prefix = file.fileName() + QStringLiteral("-mj");
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (!name.startsWith(prefix)) continue;
        QFile super(dir.filePath(name));
        if (!super.open(QIODevice::ReadOnly)) continue;
        bool referred = false;
        for (const QByteArray &journal : super.readAll().split('\0'))
            referred = referred || (!journal.isEmpty() && QFileInfo::exists(QFile::decodeName(journal)));
        super.close();
        if (!referred) super.remove();
    }
}

QByteArray SelectSql(const QByteArray &table, const std::vector<FieldDecl> &fields) {
    QByteArray sql = "SELECT rowid";
    for (const FieldDecl &f : fields) sql += ',' + QuotedName(f.name);
    return sql + " FROM " + table + " WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid";
}

// One share of a load: the records of the rowids from..to, put from record `at` on (room for
// `room` of them), their texts in tables of the share's own.
struct Share {
    sqlite3_int64 from = 0, to = -1;
    size_t at = 0, room = 0;
    size_t count = 0;   // records read
    std::vector<TextTable> tables;
    bool read = false;
};

// Steps `select` (SelectSql) over the share's rowids into `cells` and `rowids`; false when the
// file is damaged.
bool ReadShare(sqlite3_stmt *s, const std::vector<FieldDecl> &fields, Share &share, Columns &cells,
               sqlite3_int64 *rowids) {
    sqlite3_bind_int64(s, 1, share.from);
    sqlite3_bind_int64(s, 2, share.to);
    share.tables.assign(fields.size(), TextTable());
    std::vector<double> emptyNumbers;   // what an empty number or date-time field reads as
    for (const FieldDecl &f : fields)
        emptyNumbers.push_back(f.type == FieldType::Text ? 0.0 : Value::emptyOf(f.type).number());
    const int count = int(fields.size());
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (share.count == share.room) return false;   // more records than rowids
        const size_t record = share.at + share.count++;
        rowids[record] = sqlite3_column_int64(s, 0);
        for (int i = 0; i < count; ++i) {
            const FieldType type = fields[size_t(i)].type;
            const int col = i + 1;
            if (type == FieldType::Text) {
                // NULL gives no pointer, which reads as the empty text.
                const auto *p = static_cast<const QChar *>(sqlite3_column_text16(s, col));
                cells.textIdAt(record, size_t(i)) =
                    share.tables[size_t(i)].intern(QStringView(p, sqlite3_column_bytes16(s, col) / 2));
                continue;
            }
            const int stored = sqlite3_column_type(s, col);
            double x = emptyNumbers[size_t(i)];
            if (stored == SQLITE_TEXT || stored == SQLITE_BLOB) {
                // A text in a number or date-time field (a file of another program).
                const auto *p = static_cast<const QChar *>(sqlite3_column_text16(s, col));
                x = Value(QString(p, sqlite3_column_bytes16(s, col) / 2)).convertedTo(type).number();
            } else if (stored != SQLITE_NULL) {
                const double number = sqlite3_column_double(s, col);
                if (std::isfinite(number)) x = number;
            }
            cells.numberAt(record, size_t(i)) = x;
        }
    }
    share.read = rc == SQLITE_DONE;
    return share.read;
}

// Reads the shares into `cells` and `rowids` (sized for them): the first on `db` (the file's
// own connection, as `table`), each other one by a thread of its own on a read-only
// connection of its own (SQLite steps one statement on one core). False when any fails.
bool ReadShares(sqlite3 *db, const QByteArray &table, const QString &path, const std::vector<FieldDecl> &fields,
                std::vector<Share> &shares, Columns &cells, sqlite3_int64 *rowids) {
    auto readAlone = [&](Share &share) {
        sqlite3 *own = Connect(path, SQLITE_OPEN_READONLY);
        try {
            Statement select;
            if (own && select.prepare(own, SelectSql(QByteArray("main.") + kTable, fields)))
                ReadShare(select.get(), fields, share, cells, rowids);
        } catch (const std::bad_alloc &) {   // the share stays unread; the caller reads alone
            share.read = false;
        }
        sqlite3_close_v2(own);
    };
    std::vector<std::thread> running;
    try {
        for (size_t k = 1; k < shares.size(); ++k) running.emplace_back(readAlone, std::ref(shares[k]));
    } catch (const std::system_error &) {   // no thread to be had: the share stays unread
    }
    // The threads end before anything leaves here, a failure to find memory included.
    struct Join {
        std::vector<std::thread> &threads;
        ~Join() {
            for (std::thread &t : threads) t.join();
        }
    } join{running};
    Statement select;
    if (select.prepare(db, SelectSql(table, fields))) ReadShare(select.get(), fields, shares[0], cells, rowids);
    select.finalize();
    for (std::thread &t : running) t.join();
    running.clear();
    return std::all_of(shares.begin(), shares.end(), [](const Share &share) { return share.read; });
}

}   // namespace

struct RecordEngine::File {
    QString path;
    QString alias;
    uint64_t opening = 0;   // this opening's number: the handles of its fields carry it
    Connection *conn = nullptr;
    QByteArray schema;   // the file's name on its connection
    QByteArray table;    // its table, qualified by the schema
    std::vector<FieldDecl> fields;
    bool checksNames = false;   // opened with expected fields: a name it lacks is a caller's mistake
    // Records in physical (rowid) order.
    Columns cells;
    Numbers<sqlite3_int64> rowids;
    std::vector<char> marked;
    int pos = -1;           // index of the current record; -1 is past the last record
    bool written = false;   // written in the connection's open transaction
    Statement insert, updateRow, deleteRow, deleteAll, dataVersion;
    std::vector<std::unique_ptr<Statement>> updateField;
    // SQLite's data version of the file when memory last matched it: it changes only when
    // another connection (a process behind the program's back) has committed to the file.
    sqlite3_int64 loadedVersion = 0;

    bool currentVersion(sqlite3_int64 &version) {
        const bool read = sqlite3_step(dataVersion.get()) == SQLITE_ROW;
        if (read) version = sqlite3_column_int64(dataVersion.get(), 0);
        sqlite3_reset(dataVersion.get());
        return read;
    }
    void noteVersion() { currentVersion(loadedVersion); }
    bool changedOutside() {
        sqlite3_int64 version = 0;
        return currentVersion(version) && version != loadedVersion;
    }

    sqlite3 *db() const { return conn->db; }
    int fieldCount() const { return int(fields.size()); }
    int count() const { return int(rowids.size()); }
    bool onRecord() const { return pos >= 0 && pos < count(); }

    void setSchema(const QByteArray &name) {
        schema = name;
        table = schema + '.' + kTable;
    }

    // Field names are mostly two characters long: their first characters tell them apart
    // before a whole comparison.
    std::vector<char16_t> firstChars;
    void indexNames() {
        firstChars.clear();
        for (const FieldDecl &f : fields) firstChars.push_back(f.name.isEmpty() ? 0 : f.name.front().unicode());
    }
    int column(const QString &name) const {
        if (name.isEmpty()) return -1;
        const char16_t first = name.front().unicode();
        for (size_t i = 0; i < firstChars.size(); ++i)
            if (firstChars[i] == first && SameUnits(fields[i].name, name)) return int(i);
        return -1;
    }

    bool prepareStatements() {
        finalizeStatements();
        QByteArray names, params, sets;
        for (int i = 0; i < fieldCount(); ++i) {
            const QByteArray sep = i ? "," : "";
            const QByteArray n = QuotedName(fields[size_t(i)].name), p = '?' + QByteArray::number(i + 1);
            names += sep + n;
            params += sep + p;
            sets += sep + n + '=' + p;
            auto s = std::make_unique<Statement>();
            if (!s->prepare(db(), "UPDATE " + table + " SET " + n + "=?1 WHERE rowid=?2")) return false;
            updateField.push_back(std::move(s));
        }
        const QByteArray last = '?' + QByteArray::number(fieldCount() + 1);
        return insert.prepare(db(), "INSERT INTO " + table + '(' + names + ") VALUES(" + params + ')') &&
               updateRow.prepare(db(), "UPDATE " + table + " SET " + sets + " WHERE rowid=" + last) &&
               deleteRow.prepare(db(), "DELETE FROM " + table + " WHERE rowid=?1") &&
               deleteAll.prepare(db(), "DELETE FROM " + table) &&
               dataVersion.prepare(db(), "PRAGMA " + schema + ".data_version");
    }
    void finalizeStatements() {
        for (Statement *s : {&insert, &updateRow, &deleteRow, &deleteAll, &dataVersion}) s->finalize();
        updateField.clear();
    }

    // Every file keeps a rollback journal, synced in full: SQLite commits a transaction over
    // several files of one connection atomically (through its super-journal) only in a
    // rollback-journal mode, never in WAL mode. DELETE leaves no journal beside an idle file
    // (backups copy the folder as it is); TRUNCATE and PERSIST, which leave one, save only a
    // few tenths of a millisecond a commit. A file still in WAL mode from before is switched
    // here, after it has proved to be a record file.
    bool useRollbackJournal() {
        Statement mode;
        if (!mode.prepare(db(), "PRAGMA " + schema + ".journal_mode=DELETE") || sqlite3_step(mode.get()) != SQLITE_ROW)
            return false;
        const bool switched =
            qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(mode.get(), 0)), "delete") == 0;
        mode.finalize();
        return switched && Exec(db(), ("PRAGMA " + schema + ".synchronous=FULL").constData());
    }

    // Reads every record into memory, as the connection sees the file now (its own open
    // transaction included). The current record stays current when it is still there, and is
    // past the last one otherwise. Marks are dropped. False when the file is damaged.
    //
    // The records go straight into their places. Rowids are unique, so a range of them holds
    // at most as many records as it has rowids: a file whose rowids lie close together is read
    // in shares of its range, each share's records put from the place its first rowid would
    // have, by several threads when the file is large; the gaps that deleted records left are
    // closed afterwards. The threads read the file on connections of their own, which see it
    // as it was last committed: only a file that this connection has not written since.
    bool load() {
        try {
            return loadRecords();
        } catch (const std::bad_alloc &) {
            qWarning("record file %s: too large to hold in memory", qUtf8Printable(path));
            return false;
        }
    }
    bool loadRecords() {
        constexpr sqlite3_int64 kRecordsEach = 50000, kMostThreads = 8, kWidestRange = sqlite3_int64(1) << 24;
        sqlite3_int64 first = 1, last = 0;   // the range of the rowids; none when last < first
        {
            Statement range;
            if (!range.prepare(db(), "SELECT min(rowid), max(rowid) FROM " + table)) return false;
            if (sqlite3_step(range.get()) == SQLITE_ROW && sqlite3_column_type(range.get(), 0) != SQLITE_NULL) {
                first = sqlite3_column_int64(range.get(), 0);
                last = sqlite3_column_int64(range.get(), 1);
            }
        }
        // SQLite numbers the records it adds from 1 on: a rowid below that was not written by
        // this program (a damaged or foreign file) and is not held.
        if (first < 1) {
            qWarning("record file %s: a record numbered %lld cannot be held", qUtf8Printable(path), first);
            return false;
        }
        const uint64_t span = last < first ? 0 : uint64_t(last - first) + 1;
        std::vector<Share> shares(1);
        shares[0].from = first;
        shares[0].to = last;
        shares[0].room = size_t(span);
        if (span == 0 || span > uint64_t(kWidestRange)) {
            // Rowids far apart (or none): one share, with room for the records there are.
            Statement count;
            if (!count.prepare(db(), "SELECT count(*) FROM " + table) || sqlite3_step(count.get()) != SQLITE_ROW)
                return false;
            shares[0].room = size_t(sqlite3_column_int64(count.get(), 0));
        } else if (!(conn->inTransaction && written)) {
            const auto threads = std::min(
                {sqlite3_int64(span) / kRecordsEach, kMostThreads, sqlite3_int64(std::thread::hardware_concurrency())});
            shares.resize(size_t(std::max<sqlite3_int64>(threads, 1)));
            const sqlite3_int64 each = sqlite3_int64(span) / sqlite3_int64(shares.size());
            for (size_t k = 0; k < shares.size(); ++k) {
                Share &share = shares[k];
                share.from = first + each * sqlite3_int64(k);
                share.to = k + 1 == shares.size() ? last : share.from + each - 1;
                share.at = size_t(share.from - first);
                share.room = size_t(share.to - share.from + 1);
            }
        }
        size_t room = 0;
        for (const Share &share : shares) room = std::max(room, share.at + share.room);
        Columns newCells;
        newCells.setTypes(fields);
        newCells.resizeUnset(room);
        Numbers<sqlite3_int64> newRowids(room);
        if (!ReadShares(db(), table, path, fields, shares, newCells, newRowids.data()) && shares.size() > 1) {
            // A thread could not read its share: this connection reads the whole file.
            shares.assign(1, Share());
            shares[0].from = first;
            shares[0].to = last;
            shares[0].room = size_t(span);
            ReadShares(db(), table, path, fields, shares, newCells, newRowids.data());
        }
        if (!shares[0].read) {
            LogFailure("reading the records", path, db());
            return false;
        }
        // The shares' records close up, each share's texts after those of the shares before.
        size_t records = 0;
        std::vector<uint32_t> textBase(fields.size(), 0);
        for (Share &share : shares) {
            for (size_t i = 0; i < fields.size(); ++i)
                if (fields[i].type == FieldType::Text)
                    textBase[i] = newCells.appendTexts(i, std::move(share.tables[i]));
            newCells.moveRecords(share.at, records, share.count, textBase);
            if (share.at != records)
                std::memmove(&newRowids[records], &newRowids[share.at], share.count * sizeof(sqlite3_int64));
            records += share.count;
        }
        // More records than a record number can count are not held.
        if (records >= size_t(std::numeric_limits<int>::max() - 1)) {
            qWarning("record file %s: %zu records cannot be held", qUtf8Printable(path), records);
            return false;
        }
        newCells.truncate(records);
        newRowids.resize(records);
        FitCapacity(newRowids);
        const bool wasOnRecord = onRecord();
        const sqlite3_int64 current = wasOnRecord ? rowids[size_t(pos)] : 0;
        cells.swap(newCells);
        rowids = std::move(newRowids);
        noteVersion();
        marked.assign(rowids.size(), 0);
        // The rowids were read in ascending order.
        const auto at = std::lower_bound(rowids.begin(), rowids.end(), current);
        pos = wasOnRecord && at != rowids.end() && *at == current ? int(at - rowids.begin()) : -1;
        return true;
    }
};

struct RecordEngine::Impl {
    std::vector<std::unique_ptr<File>> files;   // in opening order
    std::vector<std::unique_ptr<Connection>> connections;
    File *current = nullptr;   // null: no file or an alias that is not open
    uint64_t openings = 0;     // files opened so far
    QString converted;         // ReadText of a field that is not a text field
    int writesBeforeFault = -1;
    WriteFault fault = WriteFault::Statement;
    OutsideWriteHandler outsideWrite;

    File *find(const QString &alias) const {
        for (const auto &f : files)
            if (f->alias == alias) return f.get();
        return nullptr;
    }
    // The open file of a handle; null when the handle is refused.
    File *fileOf(FieldHandle h) const {
        if (current && current->opening == h.file_) return current;
        for (const auto &f : files)
            if (f->opening == h.file_) return f.get();
        return nullptr;
    }
    // ReadText of every other case.
    [[gnu::noinline]] const QString &textOf(const RecordEngine &engine, FieldHandle h) {
        static const QString empty;
        const File *f = fileOf(h);
        if (!f) return empty;
        const auto col = size_t(h.column_);
        if (f->cells.type(col) == FieldType::Text) return f->onRecord() ? f->cells.text(size_t(f->pos), col) : empty;
        converted = engine.ReadField(h).toText();
        return converted;
    }
    std::vector<File *> filesOn(const Connection *c) const {
        std::vector<File *> on;
        for (const auto &f : files)
            if (f->conn == c) on.push_back(f.get());
        return on;
    }

    // Puts a file that is about to open on a connection: attached to the first one that takes
    // it, or as the main database of a new one. A connection refuses a file of another text
    // encoding than its main one, and more files than SQLite's limit.
    bool connect(File &f) {
        for (const auto &c : connections) {
            if (c->attached >= sqlite3_limit(c->db, SQLITE_LIMIT_ATTACHED, -1)) continue;
            // SQLite attaches only between transactions: the changes so far are committed.
            finish(*c);
            const QByteArray schema = 'r' + QByteArray::number(c->lastSchema + 1);
            if (!Attach(c->db, f.path, schema)) continue;
            ++c->lastSchema;
            ++c->attached;
            f.conn = c.get();
            f.setSchema(schema);
            return true;
        }
        sqlite3 *db = Connect(f.path);
        if (!db) return false;
        connections.push_back(std::make_unique<Connection>());
        connections.back()->db = db;
        f.conn = connections.back().get();
        f.setSchema(kMainSchema);
        return true;
    }

    // Takes a file off its connection (it need not be in `files`), after committing the
    // changes of every file on it. The main file of a connection cannot be detached: the
    // connection is then opened again on its next file, the others attached again. A file that
    // cannot be opened again this way is closed (its `conn` is null).
    void disconnect(File &f) {
        Connection *c = f.conn;
        if (!c) return;
        finish(*c);
        f.finalizeStatements();
        f.conn = nullptr;
        if (f.schema != kMainSchema) {
            Exec(c->db, ("DETACH DATABASE " + f.schema).constData());
            --c->attached;
            return;
        }
        const std::vector<File *> rest = filesOn(c);
        for (File *g : rest) g->finalizeStatements();
        sqlite3_close_v2(c->db);
        c->db = nullptr;
        c->attached = 0;
        for (File *g : rest) {
            const bool main = !c->db;
            if (main) {
                c->db = Connect(g->path);
                g->setSchema(kMainSchema);
            }
            bool ok = c->db && (main || Attach(c->db, g->path, g->schema));
            ok = ok && g->useRollbackJournal() && g->prepareStatements();
            if (ok) {
                g->noteVersion();   // a file opened anew starts its data version anew
                c->attached += !main;
                continue;
            }
            g->finalizeStatements();
            g->conn = nullptr;
            if (main) {
                sqlite3_close_v2(c->db);
                c->db = nullptr;
            } else if (c->db) {
                Exec(c->db, ("DETACH DATABASE " + g->schema).constData());
            }
        }
        if (!c->db) std::erase_if(connections, [c](const auto &owned) { return owned.get() == c; });
    }

    // Closes the file of that alias, and any file that could not stay open with it.
    void remove(const QString &alias) {
        File *f = find(alias);
        if (!f) return;
        disconnect(*f);
        RemoveOrphanSuperJournals(f->path);
        std::erase_if(files, [this](const std::unique_ptr<File> &g) {
            if (g->conn) return false;
            if (current == g.get()) current = nullptr;
            return true;
        });
    }

    bool begin(File &f) {
        Connection &c = *f.conn;
        if (c.inTransaction && sqlite3_get_autocommit(c.db)) rolledBack(c);
        if (!c.inTransaction) c.inTransaction = Exec(c.db, "BEGIN");
        if (!c.inTransaction) {
            LogFailure("beginning a transaction", f.path, c.db);
            return false;
        }
        // Before the file's first write of a transaction (whose read lock then keeps others out
        // until the commit): a change committed by another process since memory was read is
        // never overwritten. The write is refused, memory reads the file as it is now, and the
        // program is told.
        if (!f.written && f.changedOutside()) {
            qWarning("record file %s: changed by another program; the write is refused", qUtf8Printable(f.path));
            f.load();
            if (outsideWrite) outsideWrite(f.alias);
            return false;
        }
        f.written = true;
        return true;
    }

    // The connection's transaction is gone (rolled back by SQLite or here): every file that it
    // had written reads its records again.
    void rolledBack(Connection &c) {
        c.inTransaction = false;
        for (File *f : filesOn(&c)) {
            if (f->written) f->load();
            f->written = false;
        }
    }

    bool commit(Connection &c) {
        if (!c.inTransaction) return true;
        if (writesBeforeFault == 0 && fault == WriteFault::Commit) {
            Exec(c.db, "ROLLBACK");
            rolledBack(c);
            return false;
        }
        if (Exec(c.db, "COMMIT")) {
            c.inTransaction = false;
            for (File *f : filesOn(&c)) f->written = false;
            return true;
        }
        for (File *f : filesOn(&c))
            if (f->written) LogFailure("committing", f->path, c.db);
        // SQLite rolls back a commit that failed on a full disk or an I/O error, and keeps the
        // transaction of a busy one for the next try.
        if (sqlite3_get_autocommit(c.db)) rolledBack(c);
        return false;
    }

    // Commits, or rolls back what cannot be committed: no transaction is left open.
    bool finish(Connection &c) {
        if (commit(c)) return true;
        if (c.inTransaction) {
            Exec(c.db, "ROLLBACK");
            rolledBack(c);
        }
        return false;
    }

    // Runs one write statement of `f`; false, with memory put right, when it fails. When the
    // error made SQLite roll back the whole transaction (a full disk, an I/O error), every file
    // it had written reads its records again; otherwise only the statement was undone, and
    // `f` reads them again (a purge may have deleted some records before it failed).
    bool write(File &f, Statement &s) {
        bool ok;
        if (writesBeforeFault != 0 || fault == WriteFault::Commit) {
            writesBeforeFault -= writesBeforeFault > 0;
            ok = s.run();
        } else if (fault == WriteFault::Statement) {
            s.clear();
            ok = false;
        } else {
            // Interrupted as it runs, a write statement makes SQLite roll the whole transaction
            // back, as a full disk does.
            sqlite3_progress_handler(
                f.db(), 1, [](void *) { return 1; }, nullptr);
            ok = s.run();
            sqlite3_progress_handler(f.db(), 0, nullptr, nullptr);
        }
        if (ok) return true;
        LogFailure("writing", f.path, f.db());
        Connection &c = *f.conn;
        if (c.inTransaction && sqlite3_get_autocommit(c.db))
            rolledBack(c);
        else
            f.load();
        return false;
    }
};

namespace {

RecordEngine::UnknownFieldHandler &UnknownField() {
    static RecordEngine::UnknownFieldHandler handler;
    return handler;
}

}   // namespace

RecordEngine::RecordEngine() : d(std::make_unique<Impl>()) {}

RecordEngine::~RecordEngine() { CloseAllRecordFiles(); }

bool RecordEngine::CreateRecordFile(const QString &path, const std::vector<FieldDecl> &fields) {
    if (fields.empty()) return false;
    ConfigureSqlite();
    const QByteArray name = FileName(path);
    // The file is made here first so that it gets mode 0600 (SQLite gives its journals the
    // same mode); O_EXCL refuses an existing file.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    QByteArray columns;
    for (const FieldDecl &f : fields)
        columns += (columns.isEmpty() ? "" : ",") + QuotedName(f.name) + ' ' + DeclaredType(f.type);
    // UTF-16 keeps every QString exactly (and Chinese text in two bytes a character).
    ok = ok && Exec(db, "PRAGMA encoding='UTF-16le'") &&
         Exec(db, (QByteArray("CREATE TABLE ") + kTable + '(' + columns + ')').constData());
    sqlite3_close_v2(db);
    if (!ok) QFile::remove(path);
    return ok;
}

namespace {

// A record file holds its records table and that table's own indexes, nothing else: a trigger
// or a view (code that would run behind the engine's back), or any other table, makes it a file
// of another kind.
bool HoldsOnlyRecords(sqlite3 *db, const QByteArray &schema, const QString &path) {
    Statement objects;
    if (!objects.prepare(db, "SELECT type, name, tbl_name FROM " + schema + ".sqlite_master")) {
        LogFailure("reading the schema", path, db);
        return false;
    }
    const auto text = [&](int column) {
        return QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(objects.get(), column)));
    };
    bool table = false;
    int rc;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const QByteArray type = text(0), name = text(1), owner = text(2);
        if (type == "table" && name == kTable) {
            table = true;
        } else if (!(type == "index" && owner == kTable)) {
            qWarning("record file %s: holds a %s %s besides its records", qUtf8Printable(path), type.constData(),
                     name.constData());
            return false;
        }
    }
    if (rc != SQLITE_DONE) LogFailure("reading the schema", path, db);
    return rc == SQLITE_DONE && table;
}

}   // namespace

bool RecordEngine::OpenRecordFile(const QString &path, const QString &alias, const std::vector<FieldDecl> &expected,
                                  bool anyOrder) {
    d->remove(alias);
    const QFileInfo info(path);
    if (!info.isFile()) return false;   // never creates a file

    auto f = std::make_unique<File>();
    f->path = path;
    f->alias = alias;
    f->checksNames = !expected.empty();
    if (!d->connect(*f)) return false;

    // Nothing below writes to the file until it has proven to be a record file of the
    // expected fields: a damaged or foreign file is left exactly as it was.
    std::vector<bool> known;   // whether each field's declaration is one the engine knows
    bool ok = HoldsOnlyRecords(f->db(), f->schema, path);
    if (ok) {
        Statement columns;
        ok = columns.prepare(f->db(), "PRAGMA " + f->schema + ".table_info(" + kTable + ')');
        int rc;
        while (ok && (rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
            const QString name =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(columns.get(), 1)));
            const QString declared =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(columns.get(), 2)));
            FieldType type = FieldType::Text;   // a field the program does not know reads as text
            known.push_back(TypeFromDeclaration(declared, type));
            f->fields.push_back({name, type});
        }
        f->indexNames();
        ok = ok && rc == SQLITE_DONE && !f->fields.empty();
    }
    for (size_t i = 0; ok && i < expected.size(); ++i) {
        const int at = f->column(expected[i].name);
        if (at < 0 || (!anyOrder && size_t(at) != i)) {
            ok = false;
            break;
        }
        ok = known[size_t(at)] && f->fields[size_t(at)].type == expected[i].type;
    }
    ok = ok && f->prepareStatements() && f->load() && f->useRollbackJournal();
    if (!ok) {
        d->disconnect(*f);
        return false;
    }
    RemoveOrphanSuperJournals(path);
    f->pos = f->count() > 0 ? 0 : -1;
    f->opening = ++d->openings;
    d->files.push_back(std::move(f));
    return true;
}

void RecordEngine::SelectRecordFile(const QString &alias) { d->current = d->find(alias); }

void RecordEngine::GoFirstRecord() {
    if (File *f = d->current) f->pos = f->count() > 0 ? 0 : -1;
}

void RecordEngine::SkipRecords(int count) {
    File *f = d->current;
    if (!f || f->count() == 0) return;
    const long long from = f->onRecord() ? f->pos : f->count();
    const long long to = from + count;
    f->pos = to >= f->count() ? -1 : int(std::max(0LL, to));
}

bool RecordEngine::GoToRecord(int number) {
    File *f = d->current;
    if (!f) return false;
    if (number < 1 || number > f->count()) {
        f->pos = -1;
        return false;
    }
    f->pos = number - 1;
    return true;
}

bool RecordEngine::IsPastLastRecord() const {
    const File *f = d->current;
    return !f || !f->onRecord();
}

int RecordEngine::CurrentRecordNumber() const {
    const File *f = d->current;
    if (!f) return 0;
    return f->onRecord() ? f->pos + 1 : f->count() + 1;
}

int RecordEngine::RecordCount() const { return d->current ? d->current->count() : 0; }

Value RecordEngine::ReadField(const QString &field) const {
    File *f = d->current;
    if (!f) return Value();
    const int col = f->column(field);
    if (col < 0) {
        if (f->checksNames && UnknownField()) UnknownField()(f->alias, field);
        return Value();
    }
    return ReadField(FieldHandle(f->opening, col));
}

void RecordEngine::WriteField(const QString &field, const Value &value) {
    File *f = d->current;
    if (!f) return;
    const int col = f->column(field);
    if (col < 0) {
        if (f->checksNames && UnknownField()) UnknownField()(f->alias, field);
        return;
    }
    WriteField(FieldHandle(f->opening, col), value);
}

FieldHandle RecordEngine::FieldHandleOf(const QString &alias, const QString &field) const {
    const File *f = d->find(alias);
    if (!f) return {};
    const int col = f->column(field);
    if (col < 0) {
        if (f->checksNames && UnknownField()) UnknownField()(f->alias, field);
        return {};
    }
    return FieldHandle(f->opening, col);
}

Value RecordEngine::ReadField(FieldHandle field) const {
    const File *f = d->fileOf(field);
    if (!f) return Value();
    const auto col = size_t(field.column_);
    return f->onRecord() ? f->cells.get(size_t(f->pos), col) : Value::emptyOf(f->fields[col].type);
}

const QString &RecordEngine::ReadText(FieldHandle field) const {
    // A text field of the selected file, the way of every fill, goes straight to its text.
    const File *f = d->current;
    const auto col = size_t(field.column_);
    if (f && f->opening == field.file_ && f->onRecord() && f->cells.type(col) == FieldType::Text)
        return f->cells.text(size_t(f->pos), col);
    return d->textOf(*this, field);
}

double RecordEngine::ReadNumber(FieldHandle field) const {
    const File *f = d->fileOf(field);
    const auto col = size_t(field.column_);
    if (!f || f->cells.type(col) == FieldType::Text) return ReadField(field).toNumber();
    return f->onRecord() ? f->cells.number(size_t(f->pos), col) : Value::emptyOf(f->fields[col].type).number();
}

DateTime RecordEngine::ReadDateTime(FieldHandle field) const {
    const File *f = d->fileOf(field);
    const auto col = size_t(field.column_);
    if (!f || f->cells.type(col) == FieldType::Text) return ReadField(field).toDateTime();
    return f->onRecord() ? DateTime(f->cells.number(size_t(f->pos), col))
                         : Value::emptyOf(f->fields[col].type).toDateTime();
}

void RecordEngine::WriteField(FieldHandle field, const Value &value) {
    File *f = d->fileOf(field);
    if (!f || !f->onRecord()) return;
    const auto col = size_t(field.column_);
    const Value v = value.convertedTo(f->fields[col].type);
    if (!IsStorable(v) || !d->begin(*f)) return;
    Statement &s = *f->updateField[col];
    s.bind(1, &v);
    s.bindRowid(2, f->rowids[size_t(f->pos)]);
    if (d->write(*f, s)) f->cells.set(size_t(f->pos), col, v);
}

bool RecordEngine::FindRecord(const std::function<bool()> &condition) {
    File *f = d->current;
    if (!f) return false;
    for (int i = f->pos; i >= 0 && i < f->count(); ++i) {
        f->pos = i;
        if (condition()) return true;
    }
    f->pos = -1;
    return false;
}

bool RecordEngine::AddRecord(const FieldValues &values) {
    File *f = d->current;
    if (!f || values.size() > f->fields.size()) return false;
    std::vector<Value> row;
    row.reserve(f->fields.size());
    for (size_t i = 0; i < f->fields.size(); ++i) {
        const FieldType type = f->fields[i].type;
        row.push_back(i < values.size() && values[i] ? values[i]->convertedTo(type) : Value::emptyOf(type));
        if (!IsStorable(row.back())) return false;
    }
    if (!d->begin(*f)) return false;
    for (size_t i = 0; i < row.size(); ++i)
        f->insert.bind(int(i) + 1, i < values.size() && values[i] ? &row[i] : nullptr);
    if (!d->write(*f, f->insert)) return false;
    f->rowids.push_back(sqlite3_last_insert_rowid(f->db()));
    f->marked.push_back(0);
    for (size_t i = 0; i < row.size(); ++i) f->cells.append(i, row[i]);
    f->pos = f->count() - 1;
    return true;
}

void RecordEngine::AddBlankRecord() { AddRecord({}); }

bool RecordEngine::ModifyRecord(const FieldValues &values) {
    File *f = d->current;
    if (!f || !f->onRecord() || values.size() > f->fields.size()) return false;
    std::vector<Value> row = f->cells.row(size_t(f->pos));
    int given = 0, last = -1;
    for (size_t i = 0; i < values.size(); ++i) {
        if (!values[i]) continue;
        row[i] = values[i]->convertedTo(f->fields[i].type);
        if (!IsStorable(row[i])) return false;
        ++given;
        last = int(i);
    }
    if (given == 0) return true;
    if (!d->begin(*f)) return false;
    const sqlite3_int64 rowid = f->rowids[size_t(f->pos)];
    Statement *s = &f->updateRow;
    if (given == 1) {
        s = f->updateField[size_t(last)].get();
        s->bind(1, &row[size_t(last)]);
        s->bindRowid(2, rowid);
    } else {
        for (size_t i = 0; i < row.size(); ++i) s->bind(int(i) + 1, &row[i]);
        s->bindRowid(f->fieldCount() + 1, rowid);
    }
    if (!d->write(*f, *s)) return false;
    for (size_t i = 0; i < row.size(); ++i) f->cells.set(size_t(f->pos), i, row[i]);
    return true;
}

void RecordEngine::DeleteRecord() {
    File *f = d->current;
    if (f && f->onRecord()) f->marked[size_t(f->pos)] = 1;
}

void RecordEngine::PurgeDeletedRecords() {
    File *f = d->current;
    if (!f) return;
    f->pos = -1;
    bool any = false;
    for (char m : f->marked) any = any || m;
    if (!any) return;
    if (!d->begin(*f)) return;
    for (int r = 0; r < f->count(); ++r) {
        if (!f->marked[size_t(r)]) continue;
        f->deleteRow.bindRowid(1, f->rowids[size_t(r)]);
        if (!d->write(*f, f->deleteRow)) return;
    }
    f->cells.keep(f->marked);
    size_t kept = 0;
    for (size_t r = 0; r < f->rowids.size(); ++r)
        if (!f->marked[r]) f->rowids[kept++] = f->rowids[r];
    f->rowids.resize(kept);
    f->marked.assign(kept, 0);
}

void RecordEngine::EmptyRecordFile() {
    File *f = d->current;
    if (!f) return;
    f->pos = -1;
    if (!d->begin(*f) || !d->write(*f, f->deleteAll)) return;
    f->cells.clear();
    f->rowids.clear();
    f->marked.clear();
}

void RecordEngine::CloseAllRecordFiles() {
    if (!d) return;
    for (auto &c : d->connections) d->finish(*c);
    d->current = nullptr;
    std::vector<QString> paths;
    for (const auto &f : d->files) paths.push_back(f->path);
    d->files.clear();   // finalises the statements before their connections close
    d->connections.clear();
    for (const QString &path : paths) RemoveOrphanSuperJournals(path);
}

bool RecordEngine::CommitAll() {
    bool ok = true;
    for (auto &c : d->connections) ok = d->commit(*c) && ok;
    return ok;
}

void RecordEngine::DiscardChanges() {
    for (auto &c : d->connections) {
        if (!c->inTransaction) continue;
        if (!sqlite3_get_autocommit(c->db)) Exec(c->db, "ROLLBACK");
        d->rolledBack(*c);
    }
    for (auto &f : d->files) f->marked.assign(f->marked.size(), 0);
}

bool RecordEngine::IsOpen(const QString &alias) const { return d->find(alias) != nullptr; }

std::vector<FieldDecl> RecordEngine::Fields(const QString &alias) const {
    const File *f = d->find(alias);
    return f ? f->fields : std::vector<FieldDecl>{};
}

void RecordEngine::SetUnknownFieldHandler(UnknownFieldHandler handler) { UnknownField() = std::move(handler); }

void RecordEngine::SetOutsideWriteHandler(OutsideWriteHandler handler) { d->outsideWrite = std::move(handler); }

void RecordEngine::FailWritesAfterForTests(int writes, WriteFault fault) {
    d->writesBeforeFault = writes;
    d->fault = fault;
}

}   // namespace lhj
