// History files from anyone (a case saved elsewhere, a damaged or foreign
// file): unscrambling undoes scrambling exactly, a file that splits joins
// back to itself and its text is a history section, and handing a file
// over then restoring it into a window ends with the window's grids in
// bounds (a value that is no number may stop the restore with its message).
#include "FuzzForm.h"
#include "persist/HistoryFiles.h"
#include "os/NumberText.h"

#include <QFile>

namespace fz = vrx::fuzz;
namespace fr = vrx::frame;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::Window();
    return 0;
}

namespace {

void Restore(const QByteArray& bytes) {
    QByteArray ini, part;
    if (fr::SplitHistoryBytes(bytes, ini, part)) {
        READER_CHECK(fr::IsHistoryText(ini));
        READER_CHECK(fr::JoinHistoryBytes(ini, part) == bytes);
    }
    const bool handed = fr::WriteHistoryHandOver(bytes);
    READER_CHECK(handed == QFile::exists(fr::HistoryIniPath()));
    if (!handed)
        return;
    QFile f(fr::HistoryIniPath());
    READER_CHECK(f.open(QIODevice::ReadOnly));
    READER_CHECK(fr::IsHistoryText(f.readAll()));
    (void)fr::TakeHistoryPart();
    fz::FuzzForm& w = fz::Window();
    try {
        fr::LoadHistoryIni(w.form);
    } catch (const vrx::os::ConvertError&) {
        // The window shows the message and keeps what came before.
    }
    w.checkBounds();
    fr::RemoveHistoryHandOver();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fz::StartFrame();
    const QByteArray bytes = fz::Bytes(data, size);
    QByteArray plain = bytes;
    fr::UnscrambleBytes(plain);
    QByteArray again = plain;
    fr::ScrambleBytes(again);
    READER_CHECK(again == bytes);
    // Scrambled files, and the plain ones of the calculators that keep them plain.
    Restore(plain);
    Restore(bytes);
    return 0;
}
