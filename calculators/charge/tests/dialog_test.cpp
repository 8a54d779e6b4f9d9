// The view-point dialog on its own: numbers typed in the decimal separator
// of the setting, and a text that is not a number.
#include "ParamInput.h"
#include "os/NumberText.h"
#include "testkit/VrxTestApp.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace vrx::charge {
namespace {

class ViewDialog : public ::testing::Test {
protected:
    void SetUp() override { vrx::testing::EnsureApplication(); }
    void TearDown() override { os::SetDecimalSeparator(u'.'); }
    // The dialog run with `text` typed and OK pressed.
    bool Ask(TParamInputForm1_6& d, const QString& text, double& value, QString* told = nullptr) {
        QTimer::singleShot(0, [&d, text] {
            d.EdtParamValue->setText(text);
            d.BtnOk->click();
        });
        return d.ask(value, QStringLiteral(" is not a valid number."), [told](const QString& t) {
            if (told)
                *told = t;
        });
    }
};

TEST_F(ViewDialog, TheDecimalSeparatorOfTheSettingIsTypedAndRead) {
    os::SetDecimalSeparator(u',');
    TParamInputForm1_6 d;
    const struct {
        const char* text;
        QChar key;
        bool kept;
    } keys[] = {{"", u',', true}, {"", u'.', false}, {"2,5", u',', false}, {"2", u'7', true},
                {"", u'-', true}, {"", u'a', false}, {"12", QChar(8), true}};
    for (const auto& k : keys) {
        d.EdtParamValue->setText(QString::fromLatin1(k.text));
        QChar key = k.key;
        d.EdtParamValueKeyPress(key);
        EXPECT_EQ(!key.isNull(), k.kept) << k.text << ' ' << k.key.toLatin1();
    }
    double value = 0;
    EXPECT_TRUE(Ask(d, QStringLiteral(" 2,5 "), value));
    EXPECT_EQ(value, 2.5);
}

TEST_F(ViewDialog, ATextThatIsNotANumberIsToldAndGivesNoValue) {
    TParamInputForm1_6 d;
    double value = 7;
    QString told;
    EXPECT_FALSE(Ask(d, QStringLiteral("abc"), value, &told));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(told, "'abc' is not a valid number.");
}

}  // namespace
}  // namespace vrx::charge
