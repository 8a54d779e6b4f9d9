// The support units of the newer calculator libraries, in a program folder
// of their own with the built databases.
#include "NewCalcSupport.h"
#include "ResultValid.h"
#include "locale/SystemSettings.h"
#include "tests/FrameTestSupport.h"
#include "ui/Controls.h"

#include <QImage>

using namespace vrx::support;
using vrx::frame::Settings;

namespace {

// The folder of the built databases; SetUp copies both .mdb files and Database.ini from it into
// each test's fresh program folder.
const QString kBuilt = QStringLiteral(VRX_APP_DIR_FOR_TESTS);

class SupportTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        QDir().mkpath(path("data"));
        // A failed copy stops SetUp with a fatal failure, so no test body runs against a partial
        // data folder.
        for (const char* f : {"data/Vrx.mdb", "data/Vrx_English.mdb", "data/Database.ini"})
            ASSERT_TRUE(QFile::copy(kBuilt + u'/' + QLatin1String(f), path(QLatin1String(f))));
    }
};

TEST_F(SupportTest, WithoutSystemIniTheEnglishDatabaseInEnglish) {
    // A stale language proves the English choice overwrites the setting rather than keeping it.
    Settings().languageName = "Japanese";  // left from an earlier opening
    TDM dm;
    EXPECT_EQ(dm.databaseFile(), "Vrx_English.mdb");
    EXPECT_EQ(Settings().languageName, "English");
    EXPECT_TRUE(dm.ADOC.connected());
    EXPECT_EQ(LookupMessageText("R_MSG0021", dm.ADOQTemp), "Yes;No;OK;Cancel");
    // No frame message: the English database opened without a report.
    EXPECT_TRUE(fake.messages().empty());
}

TEST_F(SupportTest, WithSystemIniTheProgramDatabaseInItsLanguage) {
    // Each case writes its own System.ini. Both open the program database; the language comes from
    // the file, and it is English when the key is absent.
    const struct { const char* ini; const char* language; const char* buttons; } cases[] = {
        {"[Version]\nLanguageName=German\n", "German", "Ja;Nein;OK;Abbrechen"},
        {"[Version]\nVersion=1.0\n", "English", "Yes;No;OK;Cancel"},  // no LanguageName: English
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        // Reset between cases so the first case's language cannot leak into the second.
        vrx::frame::ResetSettings();
        write("System.ini", c.ini);
        TDM dm;
        EXPECT_EQ(dm.databaseFile(), "Vrx.mdb");
        EXPECT_EQ(Settings().languageName, c.language);
        EXPECT_EQ(LookupMessageText("R_MSG0021", dm.ADOQTemp1), c.buttons);
        // LookupMessageText must leave the scratch query closed.
        EXPECT_FALSE(dm.ADOQTemp1.active());
    }
    // An empty language is no language: the English database.
    write("System.ini", "[Version]\nLanguageName=\n");
    // Only the file choice is checked here, without building a module.
    EXPECT_EQ(ChooseDatabaseFile(), "Vrx_English.mdb");
}

TEST_F(SupportTest, AMessageWithoutARowIsEmptyAndAMissingDatabaseIsReportedOnce) {
    {
        // The inner scope frees the first module before the file is removed, so the next module is
        // a fresh opening.
        TDM dm;
        EXPECT_EQ(LookupMessageText("R_NONE_1", dm.ADOQTemp), "");
    }
    EXPECT_TRUE(fake.messages().empty());
    // Without the English database the next module cannot connect; exactly one message shows it is
    // reported once.
    QFile::remove(path("data/Vrx_English.mdb"));
    TDM dm;
    EXPECT_FALSE(dm.ADOC.connected());
    EXPECT_EQ(fake.messages().size(), 1u);
    // What cannot be read from the database is the frame's English text.
    EXPECT_EQ(LookupMessageText("R_MSG0021", dm.ADOQTemp), "Yes;No;OK;Cancel");
    // With no connection the parameter falls back to the initial 0.
    EXPECT_EQ(GetFixParam(dm.ADOQTemp, "AIRBLOW_B").toDouble(), 0.0);
}

TEST_F(SupportTest, FixedParametersByColumnName) {
    TDM dm;
    // The values come from the built database's row with UniID 0.
    EXPECT_DOUBLE_EQ(GetFixParam(dm.ADOQTemp1, "AIRBLOW_B").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(GetFixParam(dm.ADOQTemp1, "AIRBLOW_T").toDouble(), 20.0);
    EXPECT_FALSE(dm.ADOQTemp1.active());
    // An unknown column throws, yet the query is still closed afterwards.
    EXPECT_THROW(GetFixParam(dm.ADOQTemp1, "AIRBLOW_X"), vrx::db::DbError);
    EXPECT_FALSE(dm.ADOQTemp1.active());
}

TEST_F(SupportTest, PicturesOfTheLanguageIntoTheBufferAndTheImage) {
    // The language sets the file name the loader looks for, here PICT_DATA_German_380001.jpg.
    Settings().languageName = "German";
    QDir().mkpath(path("Img/UsePictLib"));
    // A 6 by 4 size tells a loaded picture apart from an empty one.
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(path("Img/UsePictLib/PICT_DATA_German_380001.jpg"), "JPG"));
    vrx::ui::TImage buffer(nullptr), image(nullptr);

    LoadLibraryPicture(&image, buffer, "380001");
    EXPECT_EQ(buffer.picture().size(), QSize(6, 4));
    EXPECT_EQ(image.picture().size(), QSize(6, 4));
    LoadLibraryPicture(&image, buffer, "380002");  // missing: both cleared
    EXPECT_FALSE(buffer.hasPicture());
    EXPECT_FALSE(image.hasPicture());

    LoadLibraryPicture("380001", buffer, false);  // not enabled: nothing at all
    EXPECT_FALSE(buffer.hasPicture());
    LoadLibraryPicture("380001", buffer, true);
    EXPECT_EQ(buffer.picture().size(), QSize(6, 4));
    EXPECT_FALSE(image.hasPicture());  // the caller copies it
}

TEST_F(SupportTest, PrintAndSaveFollowTheValidityOfTheResults) {
    QWidget window;
    vrx::frame::TSkinButton print(&window, "skbtnPrint"), save(&window, "skbtnSave");
    int cleared = 0;
    // The callback counts invalidations; it must fire only on a change to false.
    TResultValid results(&print, &save, [&] { ++cleared; });
    EXPECT_TRUE(results.valid());

    EXPECT_TRUE(results.SetResultValid(false));  // the first showing
    EXPECT_FALSE(print.isEnabled());
    EXPECT_FALSE(save.isEnabled());
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(results.SetResultValid(false));  // again: nothing
    EXPECT_EQ(cleared, 1);

    // Returning to valid enables both buttons without calling the callback.
    EXPECT_TRUE(results.SetResultValid(true));
    EXPECT_TRUE(print.isEnabled());
    EXPECT_TRUE(save.isEnabled());
    EXPECT_FALSE(results.SetResultValid(true));
    EXPECT_EQ(cleared, 1);
}

}  // namespace
