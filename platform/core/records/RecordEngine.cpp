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
#include <unistd.h>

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

// The records of a file held column by column (a text column holds strings, the others
// doubles): half the memory of a table of Values, and a walk touches less of it.
class Columns {
public:
    void setTypes(const std::vector<FieldDecl> &fields) {
        columns_.clear();
        for (const FieldDecl &f : fields) columns_.push_back({f.type, {}, {}});
    }
    void reserve(size_t records) {
        for (Column &c : columns_) c.type == FieldType::Text ? c.texts.reserve(records) : c.numbers.reserve(records);
    }
    void clear() {
        for (Column &c : columns_) c.texts.clear(), c.numbers.clear();
    }
    Value get(size_t record, size_t column) const {
        const Column &c = columns_[column];
        switch (c.type) {
        case FieldType::Number:
            return Value(c.numbers[record]);
        case FieldType::DateTime:
            return Value(DateTime(c.numbers[record]));
        case FieldType::Text:
            break;
        }
        return Value(c.texts[record]);
    }
    // `v` is of the column's type.
    void set(size_t record, size_t column, const Value &v) {
        Column &c = columns_[column];
        if (c.type == FieldType::Text)
            c.texts[record] = v.text();
        else
            c.numbers[record] = v.number();
    }
    void appendText(size_t column, const QString &text) { columns_[column].texts.push_back(text); }
    void appendNumber(size_t column, double number) { columns_[column].numbers.push_back(number); }
    void append(size_t column, const Value &v) {
        Column &c = columns_[column];
        c.type == FieldType::Text ? c.texts.push_back(v.text()) : c.numbers.push_back(v.number());
    }
    std::vector<Value> row(size_t record) const {
        std::vector<Value> values;
        for (size_t c = 0; c < columns_.size(); ++c) values.push_back(get(record, c));
        return values;
    }
    // Keeps the records whose mark is 0, in order.
    void keep(const std::vector<char> &marked) {
        for (Column &c : columns_) {
            c.type == FieldType::Text ? Compact(c.texts, marked) : Compact(c.numbers, marked);
        }
    }
    void swap(Columns &other) { columns_.swap(other.columns_); }

private:
    struct Column {
        FieldType type;
        std::vector<QString> texts;
        std::vector<double> numbers;
    };
    template <typename T>
    static void Compact(std::vector<T> &v, const std::vector<char> &marked) {
        size_t kept = 0;
        for (size_t r = 0; r < v.size(); ++r)
            if (!marked[r]) v[kept++] = std::move(v[r]);
        v.resize(kept);
    }
    std::vector<Column> columns_;
};

bool SameUnits(QStringView a, QStringView b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0;
}

// Shared copies of the short texts of one column while a file loads: a small table indexed by a
// hash of the text keeps the texts met last (a text that is not there takes its place), so a
// text repeated down the column is held once.
class TextPool {
public:
    // The text as a QString; the reference is good until the next call.
    const QString &text(QStringView t) {
        if (t.isEmpty()) return empty_;
        if (SameUnits(t, *last_)) return *last_;
        if (t.size() > kLongest) {
            long_ = t.toString();
            return *(last_ = &long_);
        }
        uint32_t hash = 2166136261u;   // FNV-1a over the UTF-16 units
        for (QChar c : t) hash = (hash ^ c.unicode()) * 16777619u;
        QString &slot = slots_[hash & (kSlots - 1)];
        if (!SameUnits(t, slot)) slot = t.toString();
        return *(last_ = &slot);
    }

private:
    static constexpr qsizetype kLongest = 32;
    static constexpr uint32_t kSlots = 1024;
    std::vector<QString> slots_ = std::vector<QString>(kSlots);
    QString empty_;
    QString long_;
    const QString *last_ = &empty_;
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

sqlite3 *Connect(const QString &path) {
    sqlite3 *db = nullptr;
    // One thread uses a connection: no mutex on every call. Without SQLITE_OPEN_CREATE neither
    // opening nor attaching ever creates a file.
    if (sqlite3_open_v2(FileName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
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

}   // namespace

struct RecordEngine::File {
    QString path;
    QString alias;
    Connection *conn = nullptr;
    QByteArray schema;   // the file's name on its connection
    QByteArray table;    // its table, qualified by the schema
    std::vector<FieldDecl> fields;
    bool checksNames = false;   // opened with expected fields: a name it lacks is a caller's mistake
    // Records in physical (rowid) order.
    Columns cells;
    std::vector<sqlite3_int64> rowids;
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
    bool load() {
        try {
            return loadRecords();
        } catch (const std::bad_alloc &) {
            qWarning("record file %s: too large to hold in memory", qUtf8Printable(path));
            return false;
        }
    }
    bool loadRecords() {
        QByteArray sql = "SELECT rowid";
        for (const FieldDecl &f : fields) sql += ',' + QuotedName(f.name);
        sql += " FROM " + table + " ORDER BY rowid";
        Statement select;
        if (!select.prepare(db(), sql)) return false;
        Columns newCells;
        newCells.setTypes(fields);
        std::vector<sqlite3_int64> newRowids;
        {
            // The largest rowid bounds the number of records: reserve once instead of growing.
            Statement max;
            if (max.prepare(db(), "SELECT max(rowid) FROM " + table) && sqlite3_step(max.get()) == SQLITE_ROW) {
                const sqlite3_int64 n = std::clamp<sqlite3_int64>(sqlite3_column_int64(max.get(), 0), 0, 10000000);
                newRowids.reserve(size_t(n));
                newCells.reserve(size_t(n));
            }
        }
        // Texts repeat a lot down a column (categories, items, natures, states): a short text
        // seen before in the column shares that string instead of holding its own copy.
        std::vector<TextPool> pools(fields.size());
        std::vector<double> emptyNumbers;   // what an empty number or date-time field reads as
        for (const FieldDecl &f : fields)
            emptyNumbers.push_back(f.type == FieldType::Text ? 0.0 : Value::emptyOf(f.type).number());
        sqlite3_stmt *s = select.get();
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            // SQLite numbers the records it adds from 1 on: a rowid below that, or more records
            // than a record number can count, was not written by this program (a damaged or
            // foreign file) and is not held.
            const sqlite3_int64 rowid = sqlite3_column_int64(s, 0);
            if (rowid < 1 || newRowids.size() >= size_t(std::numeric_limits<int>::max() - 1)) {
                qWarning("record file %s: a record numbered %lld cannot be held", qUtf8Printable(path), rowid);
                return false;
            }
            newRowids.push_back(rowid);
            for (int i = 0; i < fieldCount(); ++i) {
                const FieldType type = fields[size_t(i)].type;
                const int col = i + 1;
                if (type == FieldType::Text) {
                    // NULL gives no pointer, which reads as the empty text.
                    const auto *p = static_cast<const QChar *>(sqlite3_column_text16(s, col));
                    newCells.appendText(size_t(i),
                                        pools[size_t(i)].text(QStringView(p, sqlite3_column_bytes16(s, col) / 2)));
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
                newCells.appendNumber(size_t(i), x);
            }
        }
        if (rc != SQLITE_DONE) {
            LogFailure("reading the records", path, db());
            return false;
        }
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
    int writesBeforeFault = -1;
    WriteFault fault = WriteFault::Statement;
    OutsideWriteHandler outsideWrite;

    File *find(const QString &alias) const {
        for (const auto &f : files)
            if (f->alias == alias) return f.get();
        return nullptr;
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
    return f->onRecord() ? f->cells.get(size_t(f->pos), size_t(col)) : Value::emptyOf(f->fields[size_t(col)].type);
}

void RecordEngine::WriteField(const QString &field, const Value &value) {
    File *f = d->current;
    if (!f) return;
    const int col = f->column(field);
    if (col < 0) {
        if (f->checksNames && UnknownField()) UnknownField()(f->alias, field);
        return;
    }
    if (!f->onRecord()) return;
    const Value v = value.convertedTo(f->fields[size_t(col)].type);
    if (!IsStorable(v) || !d->begin(*f)) return;
    Statement &s = *f->updateField[size_t(col)];
    s.bind(1, &v);
    s.bindRowid(2, f->rowids[size_t(f->pos)]);
    if (d->write(*f, s)) f->cells.set(size_t(f->pos), size_t(col), v);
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
