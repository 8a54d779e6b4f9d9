#pragma once
// The program database: an encrypted SQLite file opened through the
// SQLCipher C API, with an ADO-like connection and query.
//
// The connection string names the database file and the installation
// setting file that holds its key: "Data Source=<file>;Key File=<ini file>"
// (section [Database], key Password). The key is read when the connection
// opens and is never kept in the connection string, in messages or in logs.
//
// Queries fetch their whole result when opened (the tables are small) and
// then move through it: first/next/eof, prefix Locate, fields by name
// without regard to case. Parameters are named (":name") and always bound,
// so no outside text becomes part of a statement.
#include "db/DbExport.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace vrx::db {

class VRX_DB_EXPORT DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message);
    QString message() const;
};

class VRX_DB_EXPORT Connection {
public:
    Connection();
    explicit Connection(const QString& connectionString);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void setConnectionString(const QString& text);
    const QString& connectionString() const { return connectionString_; }
    // Builds the connection string of a database file and its key file.
    static QString MakeConnectionString(const QString& databaseFile, const QString& keyFile);

    // Throws DbError when the file is missing, the key file has no key,
    // the key does not open the file or the file holds no table.
    void open();
    void close();
    bool connected() const { return db_ != nullptr; }

    // A statement that finds the file damaged (cut short, overwritten) or
    // without a table or column it names closes the connection: the query
    // comes back empty, as every later one on a connection that is not
    // open, and OnDamaged (when set) is told the reason once. Other SQL
    // errors still raise DbError.
    std::function<void(const QString& reason)> OnDamaged;
    // The last open found the file damaged; cleared by the next open.
    bool damaged() const { return damaged_; }

    // Runs statements without a result set; throws DbError.
    void execute(const QString& sql);

    // Writes a new encrypted database from SQL text (build step). An
    // existing file is replaced. Throws DbError.
    static void CreateDatabase(const QString& databaseFile, const QString& keyFile, const QString& sql);

    sqlite3* handle() const { return db_; }

private:
    QString connectionString_;
    sqlite3* db_ = nullptr;
    bool damaged_ = false;

    friend class Query;
    // Closes the connection and tells OnDamaged; true when the error is damage.
    bool closeIfDamaged(int code, const QString& reason);
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // the field's text begins with the value
};

class Query;

// One field of the current row, read the way the platform's fields read.
class VRX_DB_EXPORT Field {
public:
    Field(const QString& name, QVariant value) : name_(name), value_(std::move(value)) {}
    bool isNull() const { return value_.isNull(); }
    QString asString() const;   // numbers as general text, null as ""
    int asInteger() const;      // throws vrx::os::ConvertError on text that is no integer
    double asFloat() const;     // throws vrx::os::ConvertError on text that is no number
    const QVariant& value() const { return value_; }
    const QString& name() const { return name_; }

private:
    QString name_;
    QVariant value_;
};

class VRX_DB_EXPORT Query {
public:
    explicit Query(Connection* connection = nullptr);
    ~Query();

    void setConnection(Connection* connection);
    Connection* connection() const { return connection_; }

    // Replacing the statement closes the query and forgets the parameters.
    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }
    // Name without the leading ':'; matched without regard to case.
    void setParam(const QString& name, const QVariant& value);

    // Runs the statement and fetches every row. On a connection that is not
    // open the query opens empty (no fields, eof) and the result is false.
    // SQL errors throw DbError.
    bool open();
    // Runs a statement without a result set. False when not connected.
    bool execSql();
    void close();
    bool active() const { return active_; }

    bool eof() const;
    bool bof() const { return row_ <= 0; }
    bool isEmpty() const { return rows_.empty(); }
    int recordCount() const { return static_cast<int>(rows_.size()); }
    int recNo() const { return row_; }
    void first();
    void next();
    void prior();
    void last();

    // Moves to the first row (from the start) whose field matches; stays put
    // and returns false when none does.
    bool locate(const QString& field, const QString& value, LocateOptions options = {});

    QStringList fieldNames() const { return names_; }
    // -1 when the result has no such field.
    int fieldIndex(const QString& name) const;
    // Throws DbError when the field does not exist or there is no current row.
    Field field(const QString& name) const;
    Field field(int index) const;
    QVariant value(int row, int column) const { return rows_.at(row).at(column); }

private:
    Connection* connection_ = nullptr;
    QString sql_;
    std::vector<std::pair<QString, QVariant>> params_;
    QStringList names_;
    std::vector<std::vector<QVariant>> rows_;
    int row_ = 0;
    bool active_ = false;
    // False (nothing kept, the reason in `damage`) when the statement found
    // the database damaged.
    bool run(bool wantRows, QString& damage);
    // Leaves the query open and empty, tells the connection's handler; false.
    bool damaged(const QString& reason);
};

}  // namespace vrx::db
