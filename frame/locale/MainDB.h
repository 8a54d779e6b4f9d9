#pragma once
// The data module of a calculator: the connection to the program
// database and three scratch queries that the frame's routines borrow.
#include "FrameExport.h"
#include "db/Database.h"

#include <QString>
#include <memory>

namespace vrx::ui {
class TImage;
}

namespace vrx::frame {

// The connection string of the program database <dir>/data/<file> with the
// key file of the installation beside it.
VRX_FRAME_EXPORT QString GetConnectionString(const QString& dir, const QString& file);

class VRX_FRAME_EXPORT TVrxDataModule {
public:
    static constexpr const char* kDatabaseFile = "Vrx.mdb";

    // Opens data/<databaseFile> of the program folder (DataModuleCreate). A
    // database that cannot be opened, or that a statement later finds
    // damaged, is reported with an information box (once in the run); the
    // module then goes on without a connection and its queries return no
    // rows.
    explicit TVrxDataModule(const QString& databaseFile = QString::fromLatin1(kDatabaseFile));
    virtual ~TVrxDataModule();

    db::Connection VrxConnection;
    db::Query QryTemp, QryTemp2, QryMessage;

    void DataModuleCreate();
    // The connection is open and the frame's tables (messages, captions,
    // unit items) answer; a table found missing or damaged closes the
    // connection and is reported (once in the run).
    bool CanRead();
    // DefNum of the item in its calculation unit; 0 when there is no row.
    double GetDefaultValue(int category, int item);
    // "PICT_DATA_[<language>_]<id>.jpg" from Img/UsePictLib/ into the image,
    // or an empty image when the file is missing. Nothing when !show.
    static void LoadPicture(const QString& id, ui::TImage* image, bool show, bool perLanguage);

    // Program folder + data/<databaseFile> with the key file beside it.
    static QString ConnectionString(const QString& databaseFile = QString::fromLatin1(kDatabaseFile));
    static QString PicturePath(const QString& id, bool perLanguage);

    // The file this module opens, in folder data of the program folder.
    const QString& databaseFile() const { return databaseFile_; }

private:
    QString databaseFile_;
};

// What runs a calculator entry holds one of these for the entry's run (an
// entry may run inside another): a module made or set inside the scope
// belongs to it, and FreeDataModule inside it frees only what it holds,
// never an outer scope's module.
class DataModuleScope {
public:
    DataModuleScope();
    ~DataModuleScope();
    DataModuleScope(const DataModuleScope&) = delete;
    DataModuleScope& operator=(const DataModuleScope&) = delete;
};

// The data module of the calculator entry running (outside any entry, of
// the process): created by a window when there is none, freed by it on
// close; an entry inside another uses the outer one's.
VRX_FRAME_EXPORT TVrxDataModule* DataModule();
VRX_FRAME_EXPORT TVrxDataModule& CreateDataModuleIfNone();
// Makes `module` the data module of the entry running (one it had before
// is freed): for a window whose module chooses its database itself.
TVrxDataModule& SetDataModule(std::unique_ptr<TVrxDataModule> module);
VRX_FRAME_EXPORT void FreeDataModule();

}  // namespace vrx::frame
