/*
 * Opens and builds an SQLCipher-encrypted SQLite database and runs SQL over it through a
 * Connection that owns the sqlite3 handle and Query objects that borrow it. Connection::open reads
 * the file and key names from the connection string, keys the file, and counts its tables before
 * it keeps the handle. Query::run prepares each statement in the SQL text, binds named parameters
 * from params_, and copies every row of the last statement with columns into memory, so moving
 * through the rows never touches the database. When a prepare or step error counts as damage under
 * IsDamage, the connection closes itself and the query turns open and empty instead of throwing.
 */
#include "Database.h"

#include "os/IniFile.h"
#include "os/NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

namespace vrx::db {

namespace {

// Cipher settings of the program database, the same when it is built and
// when it is opened. The key lies beside the database in the installation,
// so key stretching buys nothing; a short derivation keeps opening the file
// within a millisecond or two. Page size and algorithms are fixed here so
// that a newer cipher library with other defaults still reads the file.
const char* const kCipherPragmas =
    "PRAGMA cipher_page_size = 4096;"
    "PRAGMA kdf_iter = 1000;"
    "PRAGMA cipher_hmac_algorithm = HMAC_SHA1;"
    "PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1;";

// Splits on ';' and takes the text after the first '=' of the first part whose name matches,
// ignoring case and spaces: ("Data Source=a.db; Key File=k.ini", "key file") gives "k.ini", and
// "Data Source=x=y" gives "x=y". Parts with no '=' or starting with '=' are skipped, and a missing
// name gives an empty string.
QString attribute(const QString& connectionString, const QString& name) {
    for (const QString& part : connectionString.split(u';')) {
        const int eq = part.indexOf(u'=');
        if (eq > 0 && part.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return part.mid(eq + 1).trimmed();
    }
    return {};
}

// The key is the [Database] Password value of the ini file, passed on as UTF-8 bytes; a missing
// file and an empty value both throw.
QByteArray readKey(const QString& keyFile) {
    if (keyFile.isEmpty() || !QFileInfo::exists(keyFile))
        throw DbError(QStringLiteral("The database key file %1 does not exist").arg(keyFile));
    const QString key = os::IniFile(keyFile).readString(QStringLiteral("Database"), QStringLiteral("Password"), QString());
    if (key.isEmpty())
        throw DbError(QStringLiteral("The database key file %1 holds no key").arg(keyFile));
    return key.toUtf8();
}

QString sqliteMessage(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// Opens the file, applies the key and the cipher settings.
sqlite3* openKeyed(const QString& file, const QByteArray& key, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr);
    // A failed open can still hand back a handle that must be closed; db is null only when the
    // handle itself could not be allocated.
    if (rc != SQLITE_OK) {
        const QString msg = db ? sqliteMessage(db) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw DbError(QStringLiteral("Cannot open the database %1: %2").arg(file, msg));
    }
    if (sqlite3_key(db, key.constData(), key.size()) != SQLITE_OK ||
        sqlite3_exec(db, kCipherPragmas, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw DbError(QStringLiteral("Cannot open the database %1: the cipher could not be set up").arg(file));
    }
    // A locked database is retried for up to 2000 ms before a statement fails with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);
    return db;
}

// Tables in the schema, or -1 when the schema cannot be read.
int tableCount(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr) != SQLITE_OK)
        return -1;
    // A wrong key or a non-database file usually shows up here, as a failed step on the first page
    // read, and gives -1.
    const int count = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return count;
}

// The last error says the file is not the database the program needs:
// damaged or cut short, unreadable, or without a table or column that
// the program's statements name (a file from elsewhere, or an old one).
// A change the disk refuses (full, read-only) is no damage: the database
// is as it was, and the statement's own error says so.
bool IsDamage(int code, const QString& msg) {
    // The low byte of an extended result code is its primary code, so extended codes such as
    // SQLITE_CORRUPT variants fall into the same case.
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
        return true;
    case SQLITE_IOERR:
        // Only failed reads count; SQLITE_IOERR_WRITE and the other I/O codes return false.
        return code == SQLITE_IOERR || code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ;
    case SQLITE_ERROR:
        // Matched on SQLite's message text, because SQLITE_ERROR also covers plain syntax errors,
        // which are not damage.
        return msg.startsWith(QLatin1String("no such table")) || msg.startsWith(QLatin1String("no such column"));
    default:
        return false;
    }
}

// The message sqlite3_exec allocates is preferred and freed with sqlite3_free; without it the
// handle's last error is used.
void exec(sqlite3* db, const QString& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : sqliteMessage(db);
        sqlite3_free(err);
        throw DbError(msg);
    }
}

}  // namespace

DbError::DbError(const QString& message) : std::runtime_error(message.toStdString()) {}
QString DbError::message() const { return QString::fromUtf8(what()); }

Connection::Connection() = default;
Connection::Connection(const QString& connectionString) : connectionString_(connectionString) {}
Connection::~Connection() { close(); }

// Changing the string closes any open handle, so the next open uses the new file and key.
void Connection::setConnectionString(const QString& text) {
    close();
    connectionString_ = text;
}

// ("v.db", "k.ini") gives "Data Source=v.db;Key File=k.ini", the form attribute() reads back; a
// ';' inside either path would split the string differently.
QString Connection::MakeConnectionString(const QString& databaseFile, const QString& keyFile) {
    return QStringLiteral("Data Source=%1;Key File=%2").arg(databaseFile, keyFile);
}

// The handle is kept in db_ only after every check passes; each failure closes the local handle,
// so a throw leaves the connection closed.
void Connection::open() {
    close();
    const QString file = attribute(connectionString_, QStringLiteral("Data Source"));
    if (file.isEmpty() || !QFileInfo(file).isFile())
        throw DbError(QStringLiteral("The database %1 does not exist").arg(file));
    const QByteArray key = readKey(attribute(connectionString_, QStringLiteral("Key File")));
    sqlite3* db = openKeyed(file, key, SQLITE_OPEN_READWRITE);
    // The key is only checked when the first page is read; an empty file
    // opens as a database without tables.
    const int tables = tableCount(db);
    // Zero tables also rejects an empty or freshly created file, which opens without error.
    if (tables <= 0) {
        const QString msg = tables < 0 ? sqliteMessage(db) : QStringLiteral("the file holds no tables");
        sqlite3_close(db);
        throw DbError(QStringLiteral("Cannot open the database %1: %2").arg(file, msg));
    }
    db_ = db;
    // damaged_ is reset only here, on a successful open.
    damaged_ = false;
}

// Returns false and leaves the connection open when it is not open or when IsDamage does not count
// the error; otherwise it closes and sets damaged_. The handler is not called here; Query::damaged
// does that.
bool Connection::closeIfDamaged(int code, const QString& reason) {
    // The extended code tells a failed read from a failed write.
    if (db_ && (code & 0xFF) == SQLITE_IOERR)
        code = sqlite3_extended_errcode(db_);
    if (!db_ || !IsDamage(code, reason))
        return false;
    close();
    damaged_ = true;
    return true;
}

// Always returns false, so open and execSql report the damage to their callers as "no result".
bool Query::damaged(const QString& reason) {
    close();
    active_ = true;  // open and empty, as on a connection that is not open
    // A copy: the handler may show a box whose loop frees the connection
    // and this query, so nothing here is touched after it.
    const auto tell = connection_->OnDamaged;
    if (tell)
        tell(reason);
    return false;
}

// sqlite3_close_v2 lets the handle go even if statements are still unfinalized; it is freed when
// they finish.
void Connection::close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// Unlike Query, an error here always throws, even one that IsDamage would count.
void Connection::execute(const QString& sql) {
    if (!db_)
        throw DbError(QStringLiteral("The database is not open"));
    exec(db_, sql);
}

void Connection::CreateDatabase(const QString& databaseFile, const QString& keyFile, const QString& sql) {
    const QByteArray key = readKey(keyFile);
    // Removing first ensures SQLITE_OPEN_CREATE starts an empty file rather than adding to an old
    // one.
    QFile::remove(databaseFile);
    sqlite3* db = openKeyed(databaseFile, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
        // One transaction around the whole script, so a failing statement leaves no half-built
        // schema behind.
        exec(db, QStringLiteral("BEGIN;") + sql + QStringLiteral(";COMMIT;"));
    } catch (...) {
        sqlite3_close(db);
        // The handle is closed before the file is removed, and the partial file is deleted before
        // the error is rethrown.
        QFile::remove(databaseFile);
        throw;
    }
    sqlite3_close(db);
}

QString Field::asString() const {
    if (value_.isNull())
        return {};
    if (value_.typeId() == QMetaType::Double)
        return os::FloatToStr(value_.toDouble());
    return value_.toString();
}

// Integers and doubles are cast to int, so 2.9 gives 2 and -2.9 gives -2; only text goes through
// StrToInt.
int Field::asInteger() const {
    if (value_.isNull())
        return 0;
    if (value_.typeId() == QMetaType::LongLong)
        return static_cast<int>(value_.toLongLong());
    if (value_.typeId() == QMetaType::Double)
        return static_cast<int>(value_.toDouble());
    return os::StrToInt(value_.toString());
}

double Field::asFloat() const {
    if (value_.isNull())
        return 0;
    if (value_.typeId() == QMetaType::LongLong || value_.typeId() == QMetaType::Double)
        return value_.toDouble();
    return os::StrToFloat(value_.toString());
}

Query::Query(Connection* connection) : connection_(connection) {}
Query::~Query() = default;

void Query::setConnection(Connection* connection) {
    close();
    connection_ = connection;
}

void Query::setSql(const QString& sql) {
    close();
    sql_ = sql;
    params_.clear();
}

// Names are kept unique ignoring case, so setting "Id" after "ID" replaces the value instead of
// adding a second entry.
void Query::setParam(const QString& name, const QVariant& value) {
    for (auto& p : params_)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) {
            p.second = value;
            return;
        }
    params_.emplace_back(name, value);
}

void Query::close() {
    active_ = false;
    names_.clear();
    rows_.clear();
    row_ = 0;
}

bool Query::open() {
    close();
    if (!connection_ || !connection_->connected()) {
        // An unconnected query still counts as active, with no fields and eof() true, so callers
        // iterating it see no rows.
        active_ = true;  // open and empty: the caller sees no rows
        return false;
    }
    QString damage;
    if (!run(true, damage))
        return damaged(damage);
    return true;
}

bool Query::execSql() {
    close();
    if (!connection_ || !connection_->connected())
        return false;
    QString damage;
    if (!run(false, damage))
        return damaged(damage);
    // Closing again drops the active flag; rows from statements with columns are never kept when
    // wantRows is false.
    close();
    return true;
}

// Rows and names are cleared only when a kept statement starts, so with "INSERT ...; SELECT a;
// SELECT b" only b's column and rows remain.
bool Query::run(bool wantRows, QString& damage) {
    sqlite3* db = connection_->handle();
    const QByteArray text = sql_.toUtf8();
    const char* tail = text.constData();
    const char* end = text.constData() + text.size();
    // Several statements may be given; the rows of the last one that has
    // columns are kept.
    while (tail < end) {
        sqlite3_stmt* st = nullptr;
        // Prepare advances tail past the statement it compiled, and the loop stops once tail
        // reaches end.
        if (const int rc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &st, &tail); rc != SQLITE_OK) {
            const QString msg = sqliteMessage(db);
            if (connection_->closeIfDamaged(rc, msg)) {
                damage = msg;
                return false;
            }
            throw DbError(msg);
        }
        // Prepare succeeds with a null statement for text that is only whitespace or comments.
        if (!st)
            continue;  // blank or comment
        const int paramCount = sqlite3_bind_parameter_count(st);
        for (int i = 1; i <= paramCount; ++i) {
            const char* raw = sqlite3_bind_parameter_name(st, i);
            // raw + 1 drops the prefix character (':', '@' or '$'); an unnamed '?' has no name and
            // matches only a parameter set with an empty name.
            const QString pname = raw ? QString::fromUtf8(raw + 1) : QString();
            const QVariant* v = nullptr;
            for (const auto& p : params_)
                if (p.first.compare(pname, Qt::CaseInsensitive) == 0)
                    v = &p.second;
            if (!v) {
                sqlite3_finalize(st);
                throw DbError(QStringLiteral("Parameter %1 has no value").arg(pname));
            }
            int rc;
            // A null QVariant binds NULL, bools bind as 0 or 1, and any other type is bound as its
            // string form.
            switch (v->typeId()) {
            case QMetaType::UnknownType:
                rc = sqlite3_bind_null(st, i);
                break;
            case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
            case QMetaType::ULongLong: case QMetaType::Bool:
                rc = sqlite3_bind_int64(st, i, v->toLongLong());
                break;
            case QMetaType::Double: case QMetaType::Float:
                rc = sqlite3_bind_double(st, i, v->toDouble());
                break;
            default: {
                const QByteArray s = v->toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the text, since s is destroyed when this
                // block ends.
                rc = sqlite3_bind_text(st, i, s.constData(), s.size(), SQLITE_TRANSIENT);
            }
            }
            if (rc != SQLITE_OK) {
                sqlite3_finalize(st);
                throw DbError(sqliteMessage(db));
            }
        }
        const int cols = sqlite3_column_count(st);
        const bool keep = wantRows && cols > 0;
        if (keep) {
            names_.clear();
            rows_.clear();
            for (int c = 0; c < cols; ++c)
                names_ << QString::fromUtf8(sqlite3_column_name(st, c));
        }
        int rc;
        // Statements without kept rows are still stepped to SQLITE_DONE so that their changes take
        // effect.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (!keep)
                continue;
            std::vector<QVariant> row(cols);
            for (int c = 0; c < cols; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: row[c] = QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, c))); break;
                case SQLITE_FLOAT: row[c] = QVariant(sqlite3_column_double(st, c)); break;
                case SQLITE_NULL: break;
                // Text and blob columns both arrive here and are read as UTF-8 text of
                // sqlite3_column_bytes length.
                default:
                    row[c] = QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                        sqlite3_column_bytes(st, c)));
                }
            }
            rows_.push_back(std::move(row));
        }
        // The message is taken before finalizing, while the handle's last error still describes
        // the failed step.
        const QString msg = rc == SQLITE_DONE ? QString() : sqliteMessage(db);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) {
            if (connection_->closeIfDamaged(rc, msg)) {
                damage = msg;
                return false;
            }
            throw DbError(msg);
        }
    }
    row_ = 0;
    active_ = true;
    return true;
}

// row_ equal to the row count means past the last row; on an empty result row_ 0 is already eof.
bool Query::eof() const { return row_ >= static_cast<int>(rows_.size()); }
void Query::first() { row_ = 0; }
void Query::next() {
    if (!eof())
        ++row_;
}
void Query::prior() {
    if (row_ > 0)
        --row_;
}
// On an empty result row_ stays 0, which is eof, so field() then throws "No current record".
void Query::last() { row_ = rows_.empty() ? 0 : static_cast<int>(rows_.size()) - 1; }

bool Query::locate(const QString& fieldName, const QString& value, LocateOptions options) {
    const int col = fieldIndex(fieldName);
    if (col < 0)
        throw DbError(QStringLiteral("Field '%1' not found").arg(fieldName));
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (size_t r = 0; r < rows_.size(); ++r) {
        // Values are compared as asString renders them, so a double is matched against its
        // FloatToStr text and a null against "".
        const QString text = Field(fieldName, rows_[r][col]).asString();
        const bool match = options.partialKey ? text.startsWith(value, cs) : text.compare(value, cs) == 0;
        if (match) {
            row_ = static_cast<int>(r);
            return true;
        }
    }
    return false;
}

// Linear search ignoring case; with duplicate column names the first one wins.
int Query::fieldIndex(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Field Query::field(const QString& name) const {
    const int col = fieldIndex(name);
    if (col < 0)
        throw DbError(QStringLiteral("Field '%1' not found").arg(name));
    return field(col);
}

Field Query::field(int index) const {
    if (index < 0 || index >= names_.size())
        throw DbError(QStringLiteral("Field index %1 out of range").arg(index));
    // Range is checked before the current row, so an out-of-range index throws even when eof() is
    // true.
    if (eof())
        throw DbError(QStringLiteral("No current record"));
    return Field(names_[index], rows_[row_][index]);
}

}  // namespace vrx::db
