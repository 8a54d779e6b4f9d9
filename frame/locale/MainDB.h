#pragma once
// The data module of a calculator library: the connection to the program
// database and three scratch queries that the frame's routines borrow.
#include "db/Database.h"

#include <QString>
#include <memory>

namespace vrx::ui {
class TImage;
}

namespace vrx::frame {

class TVrxDataModule {
public:
    // Opens the database (DataModuleCreate). A database that cannot be
    // opened is reported once with an information box; the module then
    // goes on without a connection and its queries return no rows.
    TVrxDataModule();
    ~TVrxDataModule();

    db::Connection VrxConnection;
    db::Query QryTemp, QryTemp2, QryMessage;

    void DataModuleCreate();
    // DefNum of the item in its calculation unit; 0 when there is no row.
    double GetDefaultValue(int category, int item);
    // "PICT_DATA_[<language>_]<id>.jpg" from Img/UsePictLib/ into the image,
    // or an empty image when the file is missing. Nothing when !show.
    void LoadPicture(const QString& id, ui::TImage* image, bool show, bool perLanguage);

    // Program folder + data/Vrx.mdb with the key file beside it.
    static QString ConnectionString();
    static QString PicturePath(const QString& id, bool perLanguage);
};

// The library-wide data module: created by a window when there is none,
// freed by it on close.
TVrxDataModule* DataModule();
TVrxDataModule& CreateDataModuleIfNone();
void FreeDataModule();

}  // namespace vrx::frame
