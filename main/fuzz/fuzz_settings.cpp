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
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The protected proxy password's key lives in the user's folder: ours.
    qputenv("HOME", fz::Folder().toLocal8Bit());
    Boxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes = fz::Bytes(data, size);
    if (bytes.startsWith("\xFE\xFE"))
        bytes += QByteArray(vrx::os::IniFile::kMaxFileSize, ';');
    const QString path = fz::WriteFile(QStringLiteral("System.ini"), bytes);
    fz::WriteFile(QStringLiteral("font.ini"), bytes);
    fz::WriteFile(QStringLiteral("VrxLanguage.txt"), bytes);
    Boxes().shown.clear();
    fr::ForgetRunReports();
    fr::ResetSettings();

    const bool usable = fr::CheckSettingsFile();
    READER_CHECK(usable == (bytes.size() <= vrx::os::IniFile::kMaxFileSize));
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
    QString fontName;
    int charset = 0;
    for (const QString& language : fr::LanguageNames())
        fr::ReadFontInfo(fz::Folder(), language, fontName, charset);

    const vrx::os::IniFile ini(path);
    for (const QString& language : fr::LanguageNames())
        (void)mp::LanguageOffered(ini, language);
    if (const auto line = mp::ReadFirstRunLine()) {
        const QString language = mp::FirstRunLanguage(*line, ini);
        READER_CHECK(language.isEmpty() || fr::LanguageNames().contains(language));
    }
    const mp::HttpUrlSettings http = mp::ReadHttpUrl(path);
    if (const auto port = mp::ProxyPortNumber(http.info.ProxyPort))
        READER_CHECK(*port >= 1 && *port <= 65535);
    (void)mp::ProxyOf(http.info);
    return 0;
}
