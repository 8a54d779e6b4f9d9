#pragma once
// What the newer calculator libraries share (the air-blow nozzle, the
// compressed-air cost and the unit converter), on top of the frame:
//
//   TDM                 the data module of the library: "Vrx.mdb", or the
//                       English-only "Vrx_English.mdb" when the program
//                       folder has no System.ini (the language is English
//                       then). Created by the window's FormCreate, freed at
//                       its close (the converter: owned by the window).
//   GetConnectionString the frame's routine: <dir>/data/<file> with the
//                       installation's key file beside it (the key itself
//                       is never in the string, shown or logged).
//   LoadLibraryPicture  "PICT_DATA_<language>_<id>.jpg" of Img/UsePictLib
//                       into a loading buffer and, when given, an image.
//   LookupMessageText   a message in the current language; "" without a row.
//   GetFixParam         one column of the fixed-parameter row (UniID 0) of
//                       VenderFixParmVrx, e.g. "AIRBLOW_B", "AIRBLOW_T".
//   TResultValid        (ResultValid.h) Print and Save follow the validity
//                       of the shown results.
//
// The entry point of each library is the frame's RunCalculatorForm
// (CalcEntry.h). Every statement binds its values.
#include "locale/MainDB.h"
#include "db/Database.h"

#include <QString>
#include <QVariant>

namespace vrx::ui {
class TImage;
}

namespace vrx::support {

using frame::GetConnectionString;

// Reads the language setting (ReadLanguageSetting): "Vrx.mdb" when System.ini
// names a language; otherwise "Vrx_English.mdb", and the language is English.
QString ChooseDatabaseFile();

class TDM : public frame::TVrxDataModule {
public:
    // The start-up's database steps: the file of ChooseDatabaseFile, opened.
    // A database that cannot be opened is reported with the frame's message;
    // the module goes on without a connection (its queries find no rows).
    TDM();
    explicit TDM(const QString& databaseFile);

    db::Connection& ADOC = VrxConnection;
    // The scratch query of every statement of the library (ADOQTemp1 of the
    // air-blow and cost libraries, ADOQTemp of the converter: one query).
    db::Query& ADOQTemp1 = QryTemp;
    db::Query& ADOQTemp = QryTemp;
};

// The picture into `dbImage` (cleared when the file is missing), then into
// `image` when one is given.
void LoadLibraryPicture(ui::TImage* image, ui::TImage& dbImage, const QString& pictureId);
// The converter's form: nothing at all unless `enabled`; the caller copies
// the picture into the visible image itself.
void LoadLibraryPicture(const QString& pictureId, ui::TImage& dbImage, bool enabled);

// The text of the message in the current language, "" when there is no row
// (or no connection); the query is closed afterwards.
QString LookupMessageText(const QString& messageId, db::Query& query);

// The named column of the fixed-parameter row, 0 when there is no row. The
// query is closed in every case; a column that does not exist throws
// db::DbError to the caller.
QVariant GetFixParam(db::Query& query, const QString& fieldName);

}  // namespace vrx::support
