// The update server's version list ("VRX_VERSION.ini", kept as
// "TmpVersion.ini") and its signature: only a list signed with the release
// key is read, but its reader must hold even then. Whatever the bytes, the
// check of the signature and the reading end; a list that is read names
// only paths inside the program folder, digests of 32 bytes, and its
// comparison with the installed files examines no more than it lists.
// The list is read from its text, as the file's reader reads it; only the
// comparison looks at files (the installed ones). Nothing here reaches the
// network.
#include "update/UpdateKey.h"
#include "update/UpdateList.h"
#include "os/IniText.h"
#include "testkit/FuzzSupport.h"

namespace fz = vrx::fuzz;
namespace mp = vrx::mainprog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fz::Bytes(data, size);
    // The signature text is the first line, the list the rest.
    const qsizetype eol = bytes.indexOf('\n');
    const QByteArray signature = eol < 0 ? QByteArray() : bytes.left(eol);
    const QByteArray list = eol < 0 ? bytes : bytes.mid(eol + 1);
    (void)mp::VerifyVersionList(list, signature, mp::ReleasePublicKey());

    QString error;
    auto read = mp::ReadVersionList(vrx::os::IniText(list), &error);
    if (!read) {
        READER_CHECK(!error.isEmpty());
        return 0;
    }
    for (const mp::TFileInfo& f : read->files) {
        if (f.Name.isEmpty())
            continue;
        READER_CHECK(mp::IsSafeRelativePath(f.relativePath()));
        READER_CHECK(f.Sha256.isEmpty() || f.Sha256.size() == 32);
        READER_CHECK(f.Size >= -1);
        (void)mp::ParseFileTime(f.Stamp);
        (void)mp::ParseFileTime(f.FileTime);
    }
    const mp::CompareResult r = mp::CompareWithInstalled(read->files, fz::Folder(), QStringLiteral("1.0"),
                                                         QStringLiteral("1.0"));
    READER_CHECK(r.examined <= r.listed && r.outOfDate <= r.examined);
    return 0;
}
