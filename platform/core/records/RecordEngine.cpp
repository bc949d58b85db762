#include "records/RecordEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QStringView>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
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

struct RecordEngine::File {
    QString path;
    QString alias;
    sqlite3 *db = nullptr;
    std::vector<FieldDecl> fields;
    // Records in physical (rowid) order.
    Columns cells;
    std::vector<sqlite3_int64> rowids;
    std::vector<char> marked;
    int pos = -1;   // index of the current record; -1 is past the last record
    bool inTransaction = false;
    Statement insert, updateRow, deleteRow, deleteAll;
    std::vector<std::unique_ptr<Statement>> updateField;

    ~File() { close(); }

    int fieldCount() const { return int(fields.size()); }
    int count() const { return int(rowids.size()); }
    bool onRecord() const { return pos >= 0 && pos < count(); }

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
        QByteArray names, params, sets;
        for (int i = 0; i < fieldCount(); ++i) {
            const QByteArray sep = i ? "," : "";
            const QByteArray n = QuotedName(fields[size_t(i)].name), p = '?' + QByteArray::number(i + 1);
            names += sep + n;
            params += sep + p;
            sets += sep + n + '=' + p;
            auto s = std::make_unique<Statement>();
            if (!s->prepare(db, QByteArray("UPDATE ") + kTable + " SET " + n + "=?1 WHERE rowid=?2")) return false;
            updateField.push_back(std::move(s));
        }
        const QByteArray last = '?' + QByteArray::number(fieldCount() + 1);
        return insert.prepare(db, QByteArray("INSERT INTO ") + kTable + '(' + names + ") VALUES(" + params + ')') &&
               updateRow.prepare(db, QByteArray("UPDATE ") + kTable + " SET " + sets + " WHERE rowid=" + last) &&
               deleteRow.prepare(db, QByteArray("DELETE FROM ") + kTable + " WHERE rowid=?1") &&
               deleteAll.prepare(db, QByteArray("DELETE FROM ") + kTable);
    }

    // Reads every record into memory, as the connection sees the file now (its own open
    // transaction included). False when the file is damaged.
    bool load() {
        QByteArray sql = "SELECT rowid";
        for (const FieldDecl &f : fields) sql += ',' + QuotedName(f.name);
        sql += QByteArray(" FROM ") + kTable + " ORDER BY rowid";
        Statement select;
        if (!select.prepare(db, sql)) return false;
        Columns newCells;
        newCells.setTypes(fields);
        std::vector<sqlite3_int64> newRowids;
        {
            // The largest rowid bounds the number of records: reserve once instead of growing.
            Statement max;
            if (max.prepare(db, QByteArray("SELECT max(rowid) FROM ") + kTable) &&
                sqlite3_step(max.get()) == SQLITE_ROW) {
                const sqlite3_int64 n = std::min<sqlite3_int64>(sqlite3_column_int64(max.get(), 0), 10000000);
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
            newRowids.push_back(sqlite3_column_int64(s, 0));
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
        if (rc != SQLITE_DONE) return false;
        cells.swap(newCells);
        rowids = std::move(newRowids);
        marked.assign(rowids.size(), 0);
        if (pos >= count()) pos = -1;
        return true;
    }

    bool begin() {
        if (!inTransaction) inTransaction = Exec(db, "BEGIN IMMEDIATE");
        return inTransaction;
    }

    // After a failed write: memory follows what the file (with its open transaction) now holds.
    void recover() {
        if (inTransaction && sqlite3_get_autocommit(db)) inTransaction = false;
        load();
    }

    bool commit() {
        if (!inTransaction) return true;
        if (Exec(db, "COMMIT")) {
            inTransaction = false;
            return true;
        }
        // A commit that SQLite rolled back (disk full, I/O error) leaves the file as it was
        // before the action; a busy commit keeps its transaction for the next try.
        if (sqlite3_get_autocommit(db)) recover();
        return false;
    }

    void close() {
        if (!db) return;
        if (!commit() && inTransaction) Exec(db, "ROLLBACK");
        for (Statement *s : {&insert, &updateRow, &deleteRow, &deleteAll}) s->finalize();
        updateField.clear();
        sqlite3_close_v2(db);
        db = nullptr;
    }
};

struct RecordEngine::Impl {
    std::vector<std::unique_ptr<File>> files;   // in opening order
    File *current = nullptr;                    // null: no file or an alias that is not open

    File *find(const QString &alias) const {
        for (const auto &f : files)
            if (f->alias == alias) return f.get();
        return nullptr;
    }
    void remove(const QString &alias) {
        for (auto it = files.begin(); it != files.end(); ++it) {
            if ((*it)->alias != alias) continue;
            if (current == it->get()) current = nullptr;
            (*it)->close();
            files.erase(it);
            return;
        }
    }
};

RecordEngine::RecordEngine() : d(std::make_unique<Impl>()) {}

RecordEngine::~RecordEngine() { CloseAllRecordFiles(); }

bool RecordEngine::CreateRecordFile(const QString &path, const std::vector<FieldDecl> &fields) {
    if (fields.empty()) return false;
    const QByteArray name = FileName(path);
    // The file is made here first so that it gets mode 0600 (SQLite gives its side files the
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
    ok = ok && Exec(db, "PRAGMA encoding='UTF-16le'") && Exec(db, "PRAGMA journal_mode=WAL") &&
         Exec(db, (QByteArray("CREATE TABLE ") + kTable + '(' + columns + ')').constData());
    sqlite3_close_v2(db);
    if (!ok) QFile::remove(path);
    return ok;
}

bool RecordEngine::OpenRecordFile(const QString &path, const QString &alias, const std::vector<FieldDecl> &expected,
                                  bool anyOrder) {
    d->remove(alias);
    const QFileInfo info(path);
    if (!info.isFile()) return false;   // never creates a file

    auto f = std::make_unique<File>();
    f->path = path;
    f->alias = alias;
    // One thread uses a connection: no mutex on every call.
    if (sqlite3_open_v2(FileName(path).constData(), &f->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        f->close();
        return false;
    }
    sqlite3_extended_result_codes(f->db, 1);
    sqlite3_busy_timeout(f->db, 2000);

    // Nothing below writes to the file until it has proven to be a record file of the
    // expected fields: a damaged or foreign file is left exactly as it was.
    bool ok = false;
    std::vector<bool> known;   // whether each field's declaration is one the engine knows
    {
        Statement kind;
        if (kind.prepare(f->db, QByteArray("SELECT type FROM sqlite_master WHERE name='") + kTable + '\'') &&
            sqlite3_step(kind.get()) == SQLITE_ROW)
            ok = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(kind.get(), 0))) == "table";
    }
    if (ok) {
        Statement columns;
        ok = columns.prepare(f->db, QByteArray("PRAGMA table_info(") + kTable + ')');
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
    ok = ok && f->prepareStatements() && f->load();
    ok = ok && Exec(f->db, "PRAGMA journal_mode=WAL") && Exec(f->db, "PRAGMA synchronous=FULL");
    if (!ok) {
        f->close();
        return false;
    }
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
    if (col < 0) return Value();
    return f->onRecord() ? f->cells.get(size_t(f->pos), size_t(col)) : Value::emptyOf(f->fields[size_t(col)].type);
}

void RecordEngine::WriteField(const QString &field, const Value &value) {
    File *f = d->current;
    if (!f || !f->onRecord()) return;
    const int col = f->column(field);
    if (col < 0) return;
    const Value v = value.convertedTo(f->fields[size_t(col)].type);
    if (!IsStorable(v) || !f->begin()) return;
    Statement &s = *f->updateField[size_t(col)];
    s.bind(1, &v);
    s.bindRowid(2, f->rowids[size_t(f->pos)]);
    if (s.run())
        f->cells.set(size_t(f->pos), size_t(col), v);
    else
        f->recover();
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
    if (!f->begin()) return false;
    for (size_t i = 0; i < row.size(); ++i)
        f->insert.bind(int(i) + 1, i < values.size() && values[i] ? &row[i] : nullptr);
    if (!f->insert.run()) {
        f->recover();
        return false;
    }
    f->rowids.push_back(sqlite3_last_insert_rowid(f->db));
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
    if (!f->begin()) return false;
    const sqlite3_int64 rowid = f->rowids[size_t(f->pos)];
    bool ok;
    if (given == 1) {
        Statement &s = *f->updateField[size_t(last)];
        s.bind(1, &row[size_t(last)]);
        s.bindRowid(2, rowid);
        ok = s.run();
    } else {
        for (size_t i = 0; i < row.size(); ++i) f->updateRow.bind(int(i) + 1, &row[i]);
        f->updateRow.bindRowid(f->fieldCount() + 1, rowid);
        ok = f->updateRow.run();
    }
    if (!ok) {
        f->recover();
        return false;
    }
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
    if (!f->begin()) return;
    for (int r = 0; r < f->count(); ++r) {
        if (!f->marked[size_t(r)]) continue;
        f->deleteRow.bindRowid(1, f->rowids[size_t(r)]);
        if (!f->deleteRow.run()) {
            f->recover();
            return;
        }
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
    if (!f->begin()) return;
    if (!f->deleteAll.run()) {
        f->recover();
        return;
    }
    f->cells.clear();
    f->rowids.clear();
    f->marked.clear();
}

void RecordEngine::CloseAllRecordFiles() {
    if (!d) return;
    for (auto &f : d->files) f->close();
    d->files.clear();
    d->current = nullptr;
}

bool RecordEngine::CommitAll() {
    bool ok = true;
    for (auto &f : d->files) ok = f->commit() && ok;
    return ok;
}

bool RecordEngine::IsOpen(const QString &alias) const { return d->find(alias) != nullptr; }

std::vector<FieldDecl> RecordEngine::Fields(const QString &alias) const {
    const File *f = d->find(alias);
    return f ? f->fields : std::vector<FieldDecl>{};
}

}   // namespace lhj
