// The data module opens the database file it is given: the calculators of
// the newer kind open another file of the same folder.
#include "FrameTestSupport.h"
#include "locale/MainDB.h"

using namespace vrx::frame;
using vrx::db::Connection;

namespace {

// Fixture on the program-folder base that puts a key file and a second database, Other.mdb, into
// the data folder but no Vrx.mdb, so one test can open a file that is there and one that is not.
class DataModuleFileTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The key file is written first because CreateDatabase is handed its path along with the
        // new file's.
        write("data/Database.ini", "[Database]\nPassword=frame-test-key\n");
        // The one message row, whose English text is "Other", lets a test confirm from the data
        // that Other.mdb itself was opened.
        Connection::CreateDatabase(path("data/Other.mdb"), path("data/Database.ini"),
                                   "CREATE TABLE VenderMsgMaster (MSG_ID TEXT, MSG_STR_English TEXT);"
                                   "INSERT INTO VenderMsgMaster VALUES ('R_MSG0020', 'Other');");
    }
};

// GetConnectionString joins a folder's data subfolder with the file name and with that folder's
// Database.ini. ConnectionString with no argument names Vrx.mdb in the test folder.
TEST_F(DataModuleFileTest, ConnectionStringNamesTheFileAndTheKeyFileOfTheDataFolder) {
    EXPECT_EQ(GetConnectionString(path("x"), "A.mdb"),
              Connection::MakeConnectionString(path("x/data/A.mdb"), path("x/data/Database.ini")));
    EXPECT_EQ(TVrxDataModule::ConnectionString(), GetConnectionString(dir.path(), "Vrx.mdb"));
    EXPECT_EQ(TVrxDataModule::ConnectionString("Other.mdb"), GetConnectionString(dir.path(), "Other.mdb"));
}

// A missing file throws nothing: the module keeps its file name, stays unconnected and reports
// exactly one message.
TEST_F(DataModuleFileTest, OpensTheGivenFileAndReportsOneThatIsMissing) {
    TVrxDataModule other("Other.mdb");
    EXPECT_TRUE(other.VrxConnection.connected());
    EXPECT_EQ(other.databaseFile(), "Other.mdb");
    other.QryTemp.setSql("SELECT MSG_STR_English FROM VenderMsgMaster");
    other.QryTemp.open();
    EXPECT_EQ(other.QryTemp.field("MSG_STR_English").asString(), "Other");
    EXPECT_TRUE(fake.messages().empty());

    TVrxDataModule standard;  // Vrx.mdb is not in this folder
    EXPECT_EQ(standard.databaseFile(), "Vrx.mdb");
    EXPECT_FALSE(standard.VrxConnection.connected());
    EXPECT_EQ(fake.messages().size(), 1u);
}

}  // namespace
