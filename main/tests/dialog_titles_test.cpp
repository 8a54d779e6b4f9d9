// The main program's dialogs tell the window manager their localised
// caption (the one on their own title bar), never the program's name.
#include "history/HistoryBrowser.h"
#include "SettingsTestSupport.h"
#include "settings/ProxyDialog.h"
#include "update/UpdateWizard.h"
#include "settings/CurrencyDialog.h"
#include "settings/SettingsDialog.h"

namespace vrx::mainprog::testing {
namespace {

using DialogTitlesTest = SettingsTest;

// Each dialog shown in the language of the settings: its title.
template <class Dialog>
std::pair<QString, QString> TitleAndCaption() {
    Dialog d;
    d.show();
    QApplication::processEvents();
    std::pair<QString, QString> out(d.windowTitle(), d.lblTitle->caption().trimmed());
    d.hide();
    return out;
}

TEST_F(DialogTitlesTest, EveryDialogCarriesItsLocalisedCaption) {
    showMain();  // the program's database is opened with the main menu
    std::map<std::string, QString> english;
    for (const char* language : {"English", "Japanese", "German", "English"}) {
        SCOPED_TRACE(language);
        ini().writeString("Version", "LanguageName", QString::fromLatin1(language));
        ASSERT_TRUE(frame::ReadLanguageSetting(false));
        const std::pair<std::string, std::pair<QString, QString>> shown[] = {
            {"settings", TitleAndCaption<TfrmLanguage>()},   {"update", TitleAndCaption<TFrmUpdate>()},
            {"proxy", TitleAndCaption<TFrmSetProxy>()},      {"history", TitleAndCaption<TDispHistoryForm>()},
            {"currency", TitleAndCaption<TfrmCurrency>()},
        };
        for (const auto& [dialog, texts] : shown) {
            SCOPED_TRACE(dialog);
            const auto& [title, caption] = texts;
            EXPECT_FALSE(caption.isEmpty());
            EXPECT_EQ(title, caption);
            EXPECT_NE(title, QStringLiteral("vrx"));
            if (QLatin1String(language) == QLatin1String("English")) {
                if (english.count(dialog)) {
                    EXPECT_EQ(title, english[dialog]);
                }
                english[dialog] = title;
            } else if (QLatin1String(language) == QLatin1String("Japanese")) {
                EXPECT_NE(title, english[dialog]);
            }
        }
    }
    EXPECT_EQ(english["proxy"], QStringLiteral("Proxy Settings"));
}

}  // namespace
}  // namespace vrx::mainprog::testing
