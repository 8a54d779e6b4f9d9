// Qt's own dialogs speak the suite's language: every language of the suite
// finds its Qt translation, a switch replaces it, English and an unknown
// name leave Qt in English.
#include "FrameTestSupport.h"
#include "locale/QtLanguage.h"
#include "ui/QtTranslation.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>

using namespace vrx::frame;
using vrx::frame::testing::ProgramFolderTest;

namespace {

// The text of a standard button as Qt writes it now.
QString CancelText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
}

class QtLanguageTest : public ProgramFolderTest {
protected:
    void TearDown() override {
        vrx::ui::UseQtTranslation(QString());
        ProgramFolderTest::TearDown();
    }
    void useLanguage(const char* name) {
        write("System.ini", QByteArray("[Version]\nLanguageName=") + name + "\n");
        ASSERT_TRUE(ReadLanguageSetting(false));
    }
};

TEST_F(QtLanguageTest, EveryLanguageOfTheSuiteHasItsQtTranslationInstalled) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& language : LanguageNames()) {
        const QString locale = QtLocaleOf(language);
        if (language == QLatin1String("English")) {
            EXPECT_TRUE(locale.isEmpty());
            continue;
        }
        ASSERT_FALSE(locale.isEmpty()) << qPrintable(language);
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/qtbase_") + locale + QStringLiteral(".qm")))
            << qPrintable(language);
        EXPECT_TRUE(vrx::ui::UseQtTranslation(locale)) << qPrintable(language);
        EXPECT_NE(CancelText(), QStringLiteral("Cancel")) << qPrintable(language);
    }
    EXPECT_EQ(QtLocaleOf(QStringLiteral("chinesetraditional")), QStringLiteral("zh_TW"));
    EXPECT_EQ(QtLocaleOf(QStringLiteral("Portuguese")), QStringLiteral("pt_BR"));
    EXPECT_EQ(QtLocaleOf(QStringLiteral("Klingon")), QString());
}

// The language read from the settings, switched there and back, and a
// language Qt has no file for.
TEST_F(QtLanguageTest, QtsTextsFollowEverySwitchOfTheLanguage) {
    const struct {
        const char* language;
        const char* cancel;
    } steps[] = {
        {"German", "Abbrechen"}, {"Japanese", "キャンセル"}, {"English", "Cancel"},
        {"French", "Annuler"},   {"German", "Abbrechen"},  {"Klingon", "Cancel"},
    };
    for (const auto& s : steps) {
        useLanguage(s.language);
        EXPECT_EQ(CancelText(), QString::fromUtf8(s.cancel)) << s.language;
    }
    // A locale with no file: English, silently.
    EXPECT_FALSE(vrx::ui::UseQtTranslation(QStringLiteral("xx")));
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
    EXPECT_EQ(vrx::ui::QtTranslationInUse(), QString());
}

}  // namespace
