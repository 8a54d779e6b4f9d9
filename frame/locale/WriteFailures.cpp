/*
 * Builds and shows the message for a file that could not be written. The message has a fixed first
 * line, then the file in native separators, then a reason line when the failure kind has a text.
 * Every text is looked up through SuiteMessageText with the query the caller gives.
 * TellWriteFailureOnce keys the one report per run on the absolute path, so two spellings of the
 * same file share it.
 */
#include "WriteFailures.h"

#include "DisplayFnc.h"
#include "FixedTexts.h"
#include "MainDB.h"
#include "RunReports.h"
#include "LocalizedMessageDlg.h"

#include <QDir>
#include <QFileInfo>

namespace vrx::frame {

namespace {

QString text(const QString& id, db::Query* query) { return SuiteMessageText(id, query); }

// Only disk full, no access and not-a-file have a reason text; any other failure kind gives
// nullptr, and the message then has no reason line.
const char* reasonId(os::WriteFailure f) {
    switch (f) {
    case os::WriteFailure::DiskFull: return "R_MSG0094";
    case os::WriteFailure::NoAccess: return "R_MSG0095";
    case os::WriteFailure::NotAFile: return "R_MSG0096";
    default: return nullptr;
    }
}

}  // namespace

QString WriteFailureReason(const os::WriteResult& result, db::Query* query) {
    const char* reason = reasonId(result.failure);
    return reason ? text(QLatin1String(reason), query) : QString();
}

QString WriteFailureDetail(const QString& path, const os::WriteResult& result, db::Query* query) {
    QString t = QDir::toNativeSeparators(path);
    // The reason line is appended only when there is a reason text, so an unknown kind leaves the
    // path as the last line.
    if (const QString reason = WriteFailureReason(result, query); !reason.isEmpty())
        t += u'\n' + reason;
    return t;
}

QString WriteFailureText(const QString& path, const os::WriteResult& result, db::Query* query) {
    return text(QStringLiteral("R_MSG0093"), query) + u'\n' + WriteFailureDetail(path, result, query);
}

void TellWriteFailure(const QString& path, const os::WriteResult& result, db::Query* query) {
    // A warning with one OK button; its caption and the button texts are message texts too.
    ShowLocalizedMessageDlg(WriteFailureText(path, result, query), text(QStringLiteral("R_MSG0009"), query),
                            ui::TMsgDlgType::mtWarning, ui::mbOK, text(QStringLiteral("R_MSG0021"), query));
}

void TellWriteFailureOnce(const QString& path, const os::WriteResult& result, db::Query* query) {
    // The "write:" prefix keeps these keys apart from the other reports FirstTimeInThisRun counts,
    // and the absolute path makes "./x.ini" and the full path one key.
    if (FirstTimeInThisRun(QStringLiteral("write:") + QFileInfo(path).absoluteFilePath()))
        TellWriteFailure(path, result, query);
}

}  // namespace vrx::frame
