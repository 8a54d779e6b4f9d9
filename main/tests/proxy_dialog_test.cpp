// The proxy settings dialog: which inputs its two boxes enable, what OK
// stores (the password only protected), and that Cancel stores nothing.
#include "settings/ProxyDialog.h"
#include "UpdateTestSupport.h"
#include "UserHands.h"
#include "os/IniFile.h"
#include "testkit/FileFaults.h"
#include "testkit/Pixels.h"

namespace vrx::mainprog::testing {
namespace {

// Each test gets a fresh dialog on top of the update-window fixture. The base SetUp runs before
// the dialog is made, and the dialog is destroyed before the base TearDown, so it never outlives
// what the fixture provides (inst, fake).
class ProxyDialogTest : public UpdateWindowTest {
protected:
    std::unique_ptr<TFrmSetProxy> d;

    void SetUp() override {
        UpdateWindowTest::SetUp();
        d = std::make_unique<TFrmSetProxy>();
    }
    void TearDown() override {
        d.reset();
        UpdateWindowTest::TearDown();
    }
    // The settings are set before show, so the first showing already reflects them and the enabled
    // state of each input follows from them.
    void showWith(const TUrlInfo& info) {
        d->setUrlInfo(info);
        d->show();
    }
    // Raw bytes of System.ini. Tests compare them before and after an action to show that nothing
    // at all was written.
    QByteArray systemIni() const { return ReadAll(inst->path("System.ini")); }
};

TEST_F(ProxyDialogTest, TheBoxesEnableTheirInputs) {
    TUrlInfo info;
    info.UseProxy = true;
    info.UseLogin = false;
    info.ProxyAddress = "proxy.example";
    info.ProxyPort = "3128";
    showWith(info);
    EXPECT_EQ(d->lblTitle->caption(), "Proxy Settings");  // from the database
    EXPECT_EQ(d->edtProxyAddress->getText(), "proxy.example");
    EXPECT_EQ(d->edtUsePassword->echoMode(), QLineEdit::Password);
    // The enabled flags come in the same order as each step's expected vector.
    const auto state = [&] {
        return std::vector<bool>{d->cboxProxyLogin->enabled(), d->edtProxyAddress->enabled(), d->edtProxyPort->enabled(),
                                 d->edtUseName->enabled(), d->edtUsePassword->enabled()};
    };
    // The steps run in order and each starts from the state the previous one left. For example,
    // the fourth step expects user and password enabled again because the login box stayed ticked
    // while the proxy box was off.
    const struct {
        const char* step;
        ui::TCheckBox* box;
        std::vector<bool> expected;  // login box, address, port, user, password
    } steps[] = {
        {"shown: proxy without login", nullptr, {true, true, true, false, false}},
        {"login ticked", d->cboxProxyLogin, {true, true, true, true, true}},
        {"proxy unticked greys everything", d->cboxUseProxy, {false, false, false, false, false}},
        {"proxy ticked again: login as it was", d->cboxUseProxy, {true, true, true, true, true}},
        {"login unticked", d->cboxProxyLogin, {true, true, true, false, false}},
    };
    // What is switched off is drawn silver, what is on white.
    const auto colours = [&] {
        std::vector<bool> silver;
        for (QWidget* w : std::initializer_list<QWidget*>{d->edtProxyAddress, d->edtProxyPort, d->edtUseName,
                                                          d->edtUsePassword})
            silver.push_back(vrx::testing::DrawnColour(w) == QColor(0xC0, 0xC0, 0xC0));
        return silver;
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        if (s.box)
            s.box->click();
        EXPECT_EQ(state(), s.expected);
        // Drawing is pending until events are processed, so colours are read only after this.
        QApplication::processEvents();
        // Entries 1 to 4 of expected cover the four edits, and a disabled edit should be drawn
        // silver. For "login unticked", {true,true,true,false,false} gives off =
        // {false,false,true,true}.
        const std::vector<bool> off = {!s.expected[1], !s.expected[2], !s.expected[3], !s.expected[4]};
        EXPECT_EQ(colours(), off);
    }
}

// With the proxy unticked, the port is not checked: "not a port" is stored and handed back
// unchanged.
TEST_F(ProxyDialogTest, OkWithoutProxyStoresTheFieldsAsShown) {
    TUrlInfo info;
    info.ProxyAddress = "proxy.example";
    info.ProxyPort = "not a port";
    info.UserName = "ann";
    showWith(info);
    d->btnOk->click();
    EXPECT_TRUE(d->okResult());
    EXPECT_FALSE(d->isVisible());
    const os::IniFile ini(inst->path("System.ini"));
    EXPECT_EQ(ini.readString("HTTPURL", "UseProxy", ""), "0");
    EXPECT_EQ(ini.readString("HTTPURL", "ProxyAddress", ""), "proxy.example");
    EXPECT_EQ(ini.readString("HTTPURL", "ProxyPort", ""), "not a port");
    EXPECT_EQ(ini.readString("HTTPURL", "UserLogin", ""), "0");
    EXPECT_EQ(ini.readString("HTTPURL", "UserName", ""), "ann");
    // The default "x" makes this fail if the key is absent, so it passes only when an empty
    // password is actually written.
    EXPECT_EQ(ini.readString("HTTPURL", "UserPassword", "x"), "");
    EXPECT_EQ(d->urlInfo().ProxyPort, "not a port");
}

// The rejected ports are empty, zero, one past the top, and a trailing non-digit. Each keeps the
// dialog open with okResult false and adds one message, four in all.
TEST_F(ProxyDialogTest, AProxyNeedsAPortFrom1To65535) {
    TUrlInfo info;
    info.UseProxy = true;
    info.ProxyAddress = "proxy.example";
    showWith(info);
    const QByteArray before = systemIni();
    for (const char* port : {"", "0", "65536", "80x"}) {
        d->edtProxyPort->setText(port);
        d->btnOk->click();
        EXPECT_FALSE(d->okResult()) << port;
        EXPECT_TRUE(d->isVisible()) << port;
    }
    EXPECT_EQ(fake.messages().size(), 4u);
    EXPECT_EQ(fake.messages().back().text, GetMsgText("MSG0084"));
    // None of the rejected clicks touched the file.
    EXPECT_EQ(systemIni(), before);
    // The upper bound itself is accepted.
    d->edtProxyPort->setText("65535");
    d->btnOk->click();
    EXPECT_TRUE(d->okResult());
    EXPECT_EQ(os::IniFile(inst->path("System.ini")).readString("HTTPURL", "ProxyPort", ""), "65535");
}

// Texts pasted with line breaks reach the settings file each on its own
// line: no field starts a section or a key of its own there.
TEST_F(ProxyDialogTest, PastedLineBreaksStayOutOfTheSettingsFile) {
    TUrlInfo info;
    info.UseProxy = true;
    info.UseLogin = true;
    showWith(info);
    // UserType returns an empty string when the text went in, and otherwise a reason.
    const auto paste = [](QWidget* field, const QString& text) {
        const QString why = vrx::testing::UserType(field, text, vrx::testing::Keying::Paste);
        EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    };
    paste(d->edtProxyAddress, "proxy.example\r\n[X]");
    paste(d->edtProxyPort, "3128\n");
    paste(d->edtUseName, "ann\nUserLogin=0");
    // The CR LF pair became a single space, so "[X]" stays inside the address.
    EXPECT_EQ(d->edtProxyAddress->getText(), "proxy.example [X]");
    UserClicks(d->btnOk);
    EXPECT_TRUE(d->okResult());
    const os::IniFile ini(inst->path("System.ini"));
    EXPECT_EQ(ini.readString("HTTPURL", "ProxyAddress", ""), "proxy.example [X]");
    EXPECT_EQ(ini.readString("HTTPURL", "ProxyPort", ""), "3128");
    EXPECT_EQ(ini.readString("HTTPURL", "UserName", ""), "ann UserLogin=0");
    // The pasted "UserLogin=0" does not override the real key, which stays "1" because login was
    // ticked.
    EXPECT_EQ(ini.readString("HTTPURL", "UserLogin", ""), "1");
    EXPECT_FALSE(ini.readSections().contains("X"));
    // Reading back through ReadHttpUrl shows the stored text comes back unchanged.
    EXPECT_EQ(ReadHttpUrl(inst->path("System.ini")).info.ProxyAddress, "proxy.example [X]");
}

TEST_F(ProxyDialogTest, APlainPasswordOfTheFileIsStoredProtectedAtTheNextOk) {
    // A plain password is written straight into the file before the dialog ever sees it.
    os::IniFile(inst->path("System.ini")).writeString("HTTPURL", "UserPassword", "plain-secret");
    const TUrlInfo read = ReadHttpUrl(inst->path("System.ini")).info;
    showWith(read);
    EXPECT_EQ(d->edtUsePassword->getText(), "plain-secret");
    d->btnOk->click();
    // After OK the plain text appears nowhere in the file, yet ReadHttpUrl still decodes it to the
    // same password.
    EXPECT_FALSE(systemIni().contains("plain-secret"));
    EXPECT_EQ(ReadHttpUrl(inst->path("System.ini")).info.Password, "plain-secret");
}

// A settings file the disk refuses: said so, naming the file (not as a
// password that could not be protected); the settings hold for this run
// and go back to the wizard all the same.
TEST_F(ProxyDialogTest, SettingsTheDiskRefusesAreToldAndHoldForTheRun) {
    showWith(TUrlInfo());
    const QByteArray before = systemIni();
    UserClicks(d->cboxUseProxy);
    UserTypes(d->edtProxyAddress, "proxy.example");
    UserTypes(d->edtProxyPort, "3128");
    {
        // The limit holds only inside this block, so only the OK click's write fails.
        vrx::testing::FileSizeLimit full(0);
        UserClicks(d->btnOk);
    }
    EXPECT_TRUE(d->okResult());
    EXPECT_FALSE(d->isVisible());
    // There is exactly one message: two database texts with the file's native path between them,
    // joined by newlines.
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].text, GetMsgText("R_MSG0093") + '\n' +
                                           QDir::toNativeSeparators(inst->path("System.ini")) + '\n' +
                                           GetMsgText("R_MSG0094"));
    EXPECT_EQ(d->urlInfo().ProxyAddress, "proxy.example");
    // ReadHttpUrl returns the settings held for this run, even though the file's bytes stay as
    // they were.
    const TUrlInfo held = ReadHttpUrl(inst->path("System.ini")).info;
    EXPECT_TRUE(held.UseProxy);
    EXPECT_EQ(held.ProxyAddress, "proxy.example");
    EXPECT_EQ(held.ProxyPort, "3128");
    EXPECT_EQ(systemIni(), before);
}

TEST_F(ProxyDialogTest, CancelStoresNothing) {
    showWith(TUrlInfo());
    const QByteArray before = systemIni();
    // The changes are made directly, not by simulated typing, then dropped by Cancel.
    d->cboxUseProxy->click();
    d->edtProxyAddress->setText("proxy");
    d->edtProxyPort->setText("8080");
    d->btnCancel->click();
    EXPECT_FALSE(d->okResult());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(systemIni(), before);
}

}  // namespace
}  // namespace vrx::mainprog::testing
