/*
 * Tests the text helpers and the localized message dialogs. Covered are picking a token from a
 * delimited list, centering, padding, counting and replacing text, float text under a forced
 * decimal separator, and reading whole numbers with their messages. The conversion messages are
 * checked in each language from a copy of the shipped database. Dialog requests go to a fake
 * provider that records each one and answers it.
 */
#include "FrameTestSupport.h"
#include "locale/MainDB.h"
#include "locale/LocalizedMessageDlg.h"
#include "locale/TextHelpers.h"
#include "os/NumberText.h"

using namespace vrx::frame;
using namespace vrx::ui;

namespace {

TEST(StringHelpers, GetToken) {
    // Token numbers count from 1, and a number of 0, below 0 or past the last part gives an empty
    // string. The whole text is trimmed first, so " a;b " yields "a" and "b". A delimiter may be
    // longer than one character.
    const struct { const char* text; const char* delim; int n; const char* token; } cases[] = {
        {"Yes;No;OK;Cancel", ";", 4, "Cancel"}, {"Yes;No;OK;Cancel", ";", 5, ""},
        {"Yes;No;OK;Cancel", ";", 0, ""}, {"Yes;No;OK;Cancel", ";", -1, ""},
        {" a;b ", ";", 2, "b"}, {" a;b ", ";", 1, "a"}, {"a;;c", ";", 2, ""}, {"a;;c", ";", 3, "c"},
        {"a ; b", ";", 2, " b"},  // parts themselves are not trimmed
        {"0##3##1##", "##", 2, "3"}, {"0##3##1##", "##", 4, ""}, {"", ";", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetToken(c.text, c.delim, c.n), QString::fromUtf8(c.token)) << c.text << " " << c.n;
}

TEST(StringHelpers, CenterPadCountReplace) {
    // The text is trimmed, and the odd pad goes to the right: "ab" at width 5 gets one star on the
    // left and two on the right. A text longer than the width is cut to its start.
    EXPECT_EQ(CenterString("ab", 5, u'*'), "*ab**");
    EXPECT_EQ(CenterString("abc", 5, u'*'), "*abc*");
    EXPECT_EQ(CenterString("  abc ", 5, u'*'), "*abc*");
    EXPECT_EQ(CenterString("abcdef", 3, u'*'), "abc");
    EXPECT_EQ(CenterString("abc", 3, u'*'), "abc");
    EXPECT_EQ(CenterString("", 0, u'*'), "");
    // Trims like CenterString, then pads on the left. A longer text keeps its first characters.
    EXPECT_EQ(PadLeftString("7", 3, u'0'), "007");
    EXPECT_EQ(PadLeftString(" 12 ", 4, u' '), "  12");
    EXPECT_EQ(PadLeftString("12345", 3, u'0'), "123");
    // Matches do not overlap: "aaaa" holds "aa" twice and "aaa" only once. An empty pattern counts
    // 0.
    EXPECT_EQ(CountSubstrings(",", "1,2,,3"), 3);
    EXPECT_EQ(CountSubstrings("aa", "aaaa"), 2);
    EXPECT_EQ(CountSubstrings("aa", "aaa"), 1);
    EXPECT_EQ(CountSubstrings("", "abc"), 0);
    // The result is trimmed, and an empty search text replaces nothing.
    EXPECT_EQ(ReplaceString(" a-b-c ", "-", "+"), "a+b+c");
    EXPECT_EQ(ReplaceString("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceString(" x ", "", "y"), "x");
}

TEST(StringHelpers, NumbersWithAForcedSeparator) {
    // The decimal separator is process-wide state, so it is restored at the end for later tests.
    const QChar saved = vrx::os::DecimalSeparator();
    vrx::os::SetDecimalSeparator(u',');
    // FloatToStrSep writes the separator it is given whatever the global one is, while IsFloat
    // accepts only the global separator.
    EXPECT_EQ(FloatToStrSep(".", 1.5), "1.5");
    EXPECT_EQ(FloatToStrSep(",", 1.5), "1,5");
    EXPECT_TRUE(IsFloat("1,5"));
    EXPECT_FALSE(IsFloat("1.5"));
    vrx::os::SetDecimalSeparator(u'.');
    EXPECT_EQ(FloatToStrSep(",", 1.5), "1,5");
    EXPECT_EQ(FloatToStrSep(".", -0.25), "-0.25");
    EXPECT_EQ(FloatToStrSep(".", 1e20), "1E20");
    EXPECT_FALSE(IsFloat("inf"));
    EXPECT_FALSE(IsFloat(""));
    vrx::os::SetDecimalSeparator(saved);
}

TEST(StringHelpers, WholeNumbersOfCounts) {
    int32_t n = 0;
    QString message;
    // On failure n keeps its previous value and message explains why. 1e12 is refused because it
    // does not fit an int32.
    EXPECT_TRUE(ReadWholeNumber(3.0, n, message));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(ReadWholeNumber(2.5, n, message));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(message, "'2.5' is not a whole number.");
    EXPECT_FALSE(ReadWholeNumber(1e12, n, message));
}

// The conversion messages reach the user in the current language, from
// the shipped database.
class ConvertMessageTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    // The shipped database and its ini are copied into the test's program folder, so the messages
    // come from a copy.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        const QString built = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
        QDir().mkpath(path("data"));
        ASSERT_TRUE(QFile::copy(built + "/data/Vrx.mdb", path("data/Vrx.mdb")));
        ASSERT_TRUE(QFile::copy(built + "/data/Database.ini", path("data/Database.ini")));
    }
    void TearDown() override {
        // The data module is freed so the next test builds its own.
        FreeDataModule();
        ProgramFolderTest::TearDown();
    }
};

TEST_F(ConvertMessageTest, NoNumberAndNoWholeNumberAreToldInTheCurrentLanguage) {
    // English comes again last, to check that switching back after other languages gives English
    // texts again.
    const struct {
        const char* language;
        const char* whole;
        const char* number;
    } cases[] = {
        {"English", "'2.5' is not a whole number.", "'4a' is not a valid number."},
        {"Japanese", "'2.5'は整数ではありません。", "'4a'は有効な数値ではありません。"},
        {"German", "'2.5' ist keine ganze Zahl.", "'4a' ist keine gültige Zahl."},
        {"English", "'2.5' is not a whole number.", "'4a' is not a valid number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Each case rewrites System.ini and rereads the language before asking for either message.
        write("System.ini", QByteArray("[Version]\nLanguageName=") + c.language + "\n");
        ASSERT_TRUE(ReadLanguageSetting(false));
        CreateDataModuleIfNone();
        int32_t n = 0;
        QString message;
        EXPECT_FALSE(ReadWholeNumber(2.5, n, message));
        EXPECT_EQ(message, QString::fromUtf8(c.whole));
        try {
            vrx::os::StrToFloat(QStringLiteral("4a"));
            ADD_FAILURE() << "no error";
        } catch (const vrx::os::ConvertError& e) {
            EXPECT_EQ(ConvertErrorText(e), QString::fromUtf8(c.number));
        }
    }
}

class MessageDialogTest : public ::testing::Test {
protected:
    void SetUp() override { vrx::testing::EnsureApplication(); }
    FakeDialogProvider fake;
    // The scope routes dialogs to the fake for the test's lifetime. Members are destroyed in
    // reverse order, so the scope goes before the fake it refers to.
    DialogProviderScope scope{fake};
};

TEST_F(MessageDialogTest, ButtonCaptionsComeByButtonIdentity) {
    fake.messageAnswers = {mrNo};
    // Captions map to buttons by position in the order Yes;No;OK;Cancel. The fake answers No,
    // which is modal result 7.
    const int r = ShowLocalizedMessageDlg("Overwrite?", "Message", TMsgDlgType::mtInformation, mbYes | mbNo,
                                          "Ja;Nein;OK;Abbrechen");
    EXPECT_EQ(r, 7);
    ASSERT_EQ(fake.messages().size(), 1u);
    MessageRequest m = fake.messages()[0];
    EXPECT_EQ(m.text, "Overwrite?");
    EXPECT_EQ(m.caption, "Message");
    EXPECT_EQ(m.type, TMsgDlgType::mtInformation);
    EXPECT_EQ(m.buttons, unsigned(mbYes | mbNo));
    EXPECT_EQ(m.buttonCaptions, (std::map<TMsgDlgBtn, QString>{{mbYes, "Ja"}, {mbNo, "Nein"}}));
    EXPECT_FALSE(m.wideYesNo);

    // Only two captions: OK and Cancel get empty ones.
    ShowLocalizedMessageDlg("t", "c", TMsgDlgType::mtWarning, mbOK | mbCancel, "Yes;No");
    m = fake.messages()[1];
    EXPECT_EQ(m.buttonCaptions, (std::map<TMsgDlgBtn, QString>{{mbOK, ""}, {mbCancel, ""}}));
    // No caption list: the platform's own captions.
    ShowLocalizedMessageDlg("t", "c", TMsgDlgType::mtWarning, mbOK, "");
    EXPECT_TRUE(fake.messages()[2].buttonCaptions.empty());
    // Other buttons keep the platform's captions.
    ShowLocalizedMessageDlg("t", "c", TMsgDlgType::mtError, mbOK | mbRetry, "a;b;c;d");
    EXPECT_EQ(fake.messages()[3].buttonCaptions, (std::map<TMsgDlgBtn, QString>{{mbOK, "c"}}));

    // The wide variant marks the request with wideYesNo and maps captions the same way.
    ShowLocalizedMessageDlgWide("q", "c", TMsgDlgType::mtInformation, mbYes | mbNo, "是;否;确定;取消");
    EXPECT_TRUE(fake.messages()[4].wideYesNo);
    EXPECT_EQ(fake.messages()[4].buttonCaptions.at(mbNo), "否");
}

TEST_F(MessageDialogTest, ResultsAreThePlatformsModalResults) {
    // The numbers are the platform's modal results that the dialog calls return.
    EXPECT_EQ(ModalResultOf(mbYes), 6);
    EXPECT_EQ(ModalResultOf(mbNo), 7);
    EXPECT_EQ(ModalResultOf(mbOK), 1);
    EXPECT_EQ(ModalResultOf(mbCancel), 2);
    // The fake answers with the first button by default.
    EXPECT_EQ(ShowLocalizedMessageDlg("t", "c", TMsgDlgType::mtWarning, mbOK, ""), 1);
    EXPECT_EQ(ShowLocalizedMessageDlg("t", "c", TMsgDlgType::mtInformation, mbYes | mbNo, ""), 6);
}

}  // namespace
