// "System.ini" (and the installer's "VrxLanguage.txt") as a user, an
// installer or another program may leave them: every reader of the
// settings, the frame's and the main program's, ends whatever the bytes,
// and what they give is within what the program can use (a language of
// the eleven, an area of the five or none, a port of 1 to 65535).
#include "base/LocaleTable.h"
#include "locale/RunReports.h"
#include "settings/UrlInfo.h"
#include "locale/SystemSettings.h"
#include "os/IniFile.h"
#include "os/IniText.h"
#include "testkit/FuzzSupport.h"
#include "testkit/FakeDialogProvider.h"

namespace fz = vrx::fuzz;
namespace fr = vrx::frame;
namespace mp = vrx::mainprog;

namespace {
vrx::ui::FakeDialogProvider& Boxes() {
    static vrx::ui::FakeDialogProvider fake;
    static vrx::ui::DialogProviderScope scope(fake);
    return fake;
}
// What the readers keep for the run (the settings, the reports told, the
// files' texts) goes with the input that made it: the next starts as a new
// run, and an input frees all it allocated (else libFuzzer runs it again
// to look for a leak).
void Forget() {
    Boxes().shown.clear();
    fr::ForgetRunReports();
    fr::ResetSettings();
    vrx::os::IniFile::ForgetCache();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The protected proxy password's key lives in the user's folder: ours.
    qputenv("HOME", fz::Folder().toLocal8Bit());
    Boxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fz::Bytes(data, size);
    // Now and then files beyond the limit.
    const bool oversized = bytes.startsWith("\xFE\xFE");
    const qint64 length = oversized ? vrx::os::IniFile::kMaxFileSize + 1 : 0;
    const QString path = fz::WriteLongFile(QStringLiteral("System.ini"), bytes, length);
    fz::WriteLongFile(QStringLiteral("VrxLanguage.txt"), bytes, length);

    const bool usable = fr::CheckSettingsFile();
    READER_CHECK(usable == !oversized);
    READER_CHECK(Boxes().shown.size() == (usable ? 0u : 1u));
    for (const bool byDefault : {false, true}) {
        fr::ReadLanguageSetting(byDefault);
        READER_CHECK(fr::LanguageNames().contains(fr::Settings().languageName));
        READER_CHECK(fr::LanguageNames().contains(fr::Settings().defaultLanguageName));
    }
    fr::ReadUseArea();
    READER_CHECK(fr::Settings().areaName.isEmpty() || fr::AreaNameOf(fr::Settings().areaNumber) == fr::Settings().areaName);
    fr::TCurrencyInfo currency;
    fr::ReadCurrencyInfo(currency);
    (void)fr::ReadBigFont();

    // Per language, from the text as the files' readers read it (a file
    // refused as too large reads as empty): "font.ini" as well.
    const vrx::os::IniText text(usable ? bytes : QByteArray());
    QString fontName;
    int charset = 0;
    for (const QString& language : fr::LanguageNames()) {
        fr::ReadFontInfo(text, language, fontName, charset);
        (void)mp::LanguageOffered(text, language);
    }
    if (const auto line = mp::ReadFirstRunLine()) {
        const QString language = mp::FirstRunLanguage(*line, text);
        READER_CHECK(language.isEmpty() || fr::LanguageNames().contains(language));
    }
    const mp::HttpUrlSettings http = mp::ReadHttpUrl(path);
    if (const auto port = mp::ProxyPortNumber(http.info.ProxyPort))
        READER_CHECK(*port >= 1 && *port <= 65535);
    (void)mp::ProxyOf(http.info);
    Forget();
    return 0;
}
