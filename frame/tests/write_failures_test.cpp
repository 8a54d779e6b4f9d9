// What the user is told when a file cannot be written or an action stops on
// an error: in the current language, read from the program database even
// where no window has a data module (the main program), never the
// system's own words.
#include "locale/ErrorBoxes.h"
#include "locale/SystemSettings.h"
#include "locale/WriteFailures.h"
#include "db/Database.h"
#include "os/IniFile.h"
#include "testhost/CalcHost.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "testkit/FakeDialogProvider.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

namespace vrx::frame {
namespace {

class WriteFailuresTest : public ::testing::Test {
protected:
    void SetUp() override {
        vrx::testing::EnsureApplication();
        folder = std::make_unique<vrx::testing::ProgramFolder>(QStringLiteral(VRX_APP_DIR_FOR_TESTS));
        os::IniFile(folder->path("System.ini")).writeString("Version", "LanguageName", "German");
        ASSERT_TRUE(ReadLanguageSetting(false));
    }
    void TearDown() override {
        ui::Application::SetExceptionHandler(nullptr);
        ResetSettings();
        folder.reset();
    }
    std::unique_ptr<vrx::testing::ProgramFolder> folder;
    ui::FakeDialogProvider fake;
    ui::DialogProviderScope scope{fake};
};

TEST_F(WriteFailuresTest, TheFileAndTheReasonInTheCurrentLanguage) {
    const QString file = folder->path("System.ini");
    EXPECT_EQ(WriteFailureText(file, {os::WriteFailure::DiskFull, 28}),
              "Die Datei konnte nicht geschrieben werden; sie behält ihren bisherigen Inhalt:\n" + file +
                  "\nDer Datenträger ist voll.");
    // A reason that is not known: the file alone.
    EXPECT_EQ(WriteFailureText(file, {os::WriteFailure::Other, 5}).split('\n').size(), 2);
    // Told once in the run for the same file.
    TellWriteFailureOnce(file, {os::WriteFailure::NoAccess, 13});
    TellWriteFailureOnce(file, {os::WriteFailure::NoAccess, 13});
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_TRUE(fake.messages()[0].text.endsWith("Der Ordner oder die Datei darf nicht geschrieben werden."));
}

TEST_F(WriteFailuresTest, AnActionStoppedByAnErrorSaysSoInTheCurrentLanguage) {
    InstallErrorBoxes();
    ui::TForm form;
    auto* button = new ui::TButton(&form);
    button->OnClick = [](ui::Component*) { throw db::DbError("attempt to write a readonly database"); };
    button->click();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].text,
              "Die Programmdatenbank konnte nicht gelesen oder geändert werden, daher wurde der Vorgang nicht "
              "ausgeführt. Es wurde nichts geändert.");
    EXPECT_EQ(fake.messages()[0].caption, "Fehler");
}

}  // namespace
}  // namespace vrx::frame
