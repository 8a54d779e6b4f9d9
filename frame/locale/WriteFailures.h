#pragma once
// What the user is told when a file cannot be written: the file keeps what
// it held (the checked writer sees to that), the message in the current
// language names the file and, where it is known, why.
#include "FrameExport.h"
#include "os/SafeFile.h"

#include <QString>

namespace vrx::db {
class Query;
}

namespace vrx::frame {

// The message's text: "R_MSG0093", the file, the reason. Texts come through
// `query`, else the frame's data module, else they are the English ones.
QString WriteFailureText(const QString& path, const os::WriteResult& result, db::Query* query = nullptr);

// The file and the reason, without the first line.
QString WriteFailureDetail(const QString& path, const os::WriteResult& result, db::Query* query = nullptr);
// The reason alone (empty where it is not known).
QString WriteFailureReason(const os::WriteResult& result, db::Query* query = nullptr);

// Shows that message (a warning with OK).
void TellWriteFailure(const QString& path, const os::WriteResult& result, db::Query* query = nullptr);
// The same at most once in a run for that file: for files the suite keeps
// by itself (remembered inputs, unit choices, settings), which are written
// again and again while the fault lasts.
VRX_FRAME_EXPORT
void TellWriteFailureOnce(const QString& path, const os::WriteResult& result, db::Query* query = nullptr);

}  // namespace vrx::frame
