// Font-size layouts: which file a window takes, and how each kind of
// control is laid out from it.
#include "locale/FontSet.h"
#include "FrameTestSupport.h"
#include "os/IniFile.h"
#include "os/IniText.h"
#include "os/NumberText.h"
#include "ui/Controls.h"
#include "ui/Form.h"

using namespace vrx::frame;
using namespace vrx::ui;

namespace {

// The form's name matches the section the layout files use, and the controls' names match their
// keys. The form's 500 width and the field's 50 width are the design values that the cases compare
// against.
struct Window {
    TForm form;
    TLabel* lblRight = new TLabel(&form, "lblRight");
    TLabel* lblAuto = new TLabel(&form, "lblAuto");
    TEdit* edtA = new TEdit(&form, "edtA");
    TStringGrid* grd = new TStringGrid(&form, "grd");
    TPanel* pnl = new TPanel(&form, "pnl");
    Window() {
        form.setObjectName("frmLayout");
        form.setGeometry(10, 10, 500, 400);
        lblRight->setAutoSize(false);
        lblRight->setAlignment(TAlignment::taRightJustify);
        lblRight->setBounds(0, 0, 80, 16);
        lblAuto->setCaption("Ambient temperature");
        edtA->setBounds(5, 5, 50, 20);
        grd->setColCount(3);
    }
};

// layouts writes both files. The small one sets only the form width and the field width, so a
// width of 550 or 70 shows that the small file was applied.
class FontSetTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    void layouts() {
        // Form keys set the window, name.property keys set a control, and the column keys set grid
        // columns by index. Column 1 has no key, so it stays untouched.
        write("FontSetL.ini",
              "[frmLayout]\r\nFontSize=11\r\nFormLeft=20\r\nFormTop=30\r\nFormHeight=450\r\nFormWidth=600\r\n"
              "lblRight.Left=300\r\nlblRight.Top=40\r\nlblRight.Width=80\r\n"
              "lblAuto.Font.Size=14\r\nlblAuto.Left=12\r\nlblAuto.Top=70\r\nlblAuto.Width=5\r\nlblAuto.Height=5\r\n"
              "edtA.Font.Size=12\r\nedtA.Top=100\r\nedtA.Left=110\r\nedtA.Height=24\r\nedtA.Width=90\r\n"
              "grd.DefaultRowHeight=18\r\ngrdColWidths[0]=40\r\ngrdColWidths[2]=77\r\n"
              "pnl.Font.Size=13\r\n");
        // Sets only the form width and edtA's width, the two values the cases use to tell this
        // file from the large one.
        write("FontSetS.ini", "[frmLayout]\r\nFormWidth=550\r\nedtA.Width=70\r\n");
    }
};

// No System.ini is written, so BigFont is absent. The large layout is taken, and LastBigFont
// reports 1.
TEST_F(FontSetTest, MissingBigFontTakesTheLargeLayout) {
    layouts();
    Window w;
    const QSize autoBefore = w.lblAuto->size();
    ApplyFontSet(w.form);
    EXPECT_TRUE(LastFontSetFile().endsWith("/FontSetL.ini"));
    EXPECT_EQ(LastBigFont(), 1);
    EXPECT_EQ(w.form.geometry(), QRect(20, 30, 600, 450));
    EXPECT_EQ(w.form.font().pointSize(), 11);
    // A right-aligned label is placed by its right edge: 300 - 80.
    EXPECT_EQ(w.lblRight->left(), 220);
    EXPECT_EQ(w.lblRight->top(), 40);
    // A label that sizes itself keeps its own size, takes the position.
    EXPECT_EQ(w.lblAuto->tfont().size, 14);
    EXPECT_EQ(w.lblAuto->left(), 12);
    EXPECT_EQ(w.lblAuto->top(), 70);
    EXPECT_NE(w.lblAuto->width(), 5);
    EXPECT_GT(w.lblAuto->width(), autoBefore.width());  // the larger font made it wider
    EXPECT_EQ(w.edtA->tfont().size, 12);
    EXPECT_EQ(QRect(w.edtA->left(), w.edtA->top(), w.edtA->width(), 24), QRect(110, 100, 90, 24));
    // The layout's height, or more where the field's font needs it.
    EXPECT_EQ(w.edtA->height(), std::max(24, QFontMetrics(w.edtA->font()).height() + 6));
    // The grid takes its row height and the widths of columns 0 and 2 from the file.
    EXPECT_EQ(w.grd->defaultRowHeight(), 18);
    EXPECT_EQ(w.grd->colWidths(0), 40);
    EXPECT_EQ(w.grd->colWidths(2), 77);
    EXPECT_EQ(w.pnl->tfont().size, 13);
}

// The text of a layout file, held in memory, lays a window out as the file does.
TEST_F(FontSetTest, TheTextOfALayoutLaysOutAsItsFile) {
    layouts();
    Window fromFile, fromText;
    ApplyFontSet(fromFile.form);
    ASSERT_TRUE(LastFontSetFile().endsWith("/FontSetL.ini"));
    // The same text is handed over in memory. Every component is then compared by its position in
    // the form's list, which matches because both windows are built alike.
    ApplyFontSet(fromText.form, vrx::os::IniText(read("FontSetL.ini")));
    EXPECT_EQ(fromText.form.geometry(), QRect(20, 30, 600, 450));
    EXPECT_EQ(fromText.form.font().pointSize(), 11);
    const std::vector<Component*> file = fromFile.form.components(), text = fromText.form.components();
    ASSERT_EQ(file.size(), text.size());
    for (size_t i = 0; i < file.size(); ++i) {
        const auto* f = qobject_cast<QWidget*>(file[i]->object());
        const auto* t = qobject_cast<QWidget*>(text[i]->object());
        EXPECT_EQ(t->geometry(), f->geometry()) << file[i]->name().toStdString();
        EXPECT_EQ(t->font().pointSize(), f->font().pointSize()) << file[i]->name().toStdString();
    }
    EXPECT_EQ(fromText.grd->colWidths(2), 77);
}

// BigFont 1 takes the large file. Any other value takes the small file, except 0, which keeps the
// design unless the caller forces the small layout.
TEST_F(FontSetTest, WhichFileAndWhenByBigFont) {
    layouts();
    struct Case { const char* bigFont; bool force; int width; int edit; };
    const Case cases[] = {
        {"0", false, 500, 50},  // design layout; the small file is not read
        {"2", false, 550, 70},  // any value but 1: small layout
        {"0", true, 550, 70},   // the main program forces the small layout
        {"1", false, 600, 90},
    };
    for (const Case& c : cases) {
        // System.ini is rewritten before each window is built, so every case reads only its own
        // value.
        write("System.ini", QByteArray("[Version]\r\nBigFont=") + c.bigFont + "\r\n");
        Window w;
        ApplyFontSet(w.form, c.force);
        EXPECT_EQ(w.form.width(), c.width) << c.bigFont << c.force;
        EXPECT_EQ(w.edtA->width(), c.edit) << c.bigFont << c.force;
    }
}

// Keys are applied in file order. Top comes before the non-integer Left, so 100 sticks. Width
// comes after it, so the design's 50 remains once ConvertError is thrown.
TEST_F(FontSetTest, ANonIntegerStopsTheLayoutKeepingWhatCameBefore) {
    write("FontSetL.ini", "[frmLayout]\r\nedtA.Top=100\r\nedtA.Left=1.5\r\nedtA.Width=90\r\n");
    Window w;
    EXPECT_THROW(ApplyFontSet(w.form), vrx::os::ConvertError);
    EXPECT_EQ(w.edtA->top(), 100);
    EXPECT_EQ(w.edtA->width(), 50);
}

// Without a file the design geometry stands. A file whose only section names another form changes
// nothing either.
TEST_F(FontSetTest, MissingFileOrSectionChangesNothing) {
    Window w;
    ApplyFontSet(w.form);
    EXPECT_EQ(w.form.geometry(), QRect(10, 10, 500, 400));
    write("FontSetL.ini", "[frmOther]\r\nFormWidth=700\r\n");
    ApplyFontSet(w.form);
    EXPECT_EQ(w.form.width(), 500);
}

// Every value in the shipped files must parse as an integer, because one that does not would stop
// a window's layout partway, as shown above.
TEST_F(FontSetTest, ShippedLayoutsAreIntegersOnly) {
    for (const char* name : {"FontSetL.ini", "FontSetS.ini"}) {
        const QString file = QStringLiteral(VRX_APP_DIR_FOR_TESTS) + "/" + name;
        vrx::os::IniFile ini(file);
        ASSERT_TRUE(ini.exists()) << name;
        for (const QString& section : ini.readSections())
            for (const QString& kv : ini.readSectionValues(section)) {
                int v = 0;
                // The value is the trimmed text after the first equals sign.
                EXPECT_TRUE(vrx::os::TryStrToInt(kv.mid(kv.indexOf('=') + 1).trimmed(), v))
                    << name << " " << kv.toStdString();
            }
    }
}

}  // namespace

namespace {

// Fitting sets a field's height from its font (font height plus 6 for an edit, line spacing plus 8
// for a rich edit). It then moves a label to the vertical centre of the field on its row. The
// hidden combo on that row does not set the centre.
TEST_F(FontSetTest, InputsFitTheirFontAndLabelsSitOnTheirRows) {
    using namespace vrx::ui;
    TForm form;
    form.setObjectName("frmFit");
    auto* label = new TLabel(&form, "lblBore");
    label->setCaption("シリンダ内径 gjpq");
    label->setBounds(10, 13, label->width(), label->height());
    auto* hidden = new TComboBox(&form, "cmbHidden");  // a picker never shown, on the same row
    hidden->setBounds(120, 0, 120, 22);
    hidden->setVisible(false);
    auto* edit = new TEdit(&form, "edtName");
    edit->setBounds(120, 10, 120, 16);  // a height that cuts descenders
    auto* rich = new TRichEdit(&form, "reBore");
    rich->setBounds(120, 40, 120, 16);
    auto* far = new TLabel(&form, "lblFar");
    far->setCaption("elsewhere");
    far->setBounds(10, 100, far->width(), far->height());
    TFont big = label->tfont();
    big.size = 14;  // a language's font with more height
    // Only the row's label and its two fields get the taller font; the far label keeps its own.
    for (Control* c : std::initializer_list<Control*>{label, edit, rich})
        c->setTFont(big);
    FitControlsToFonts(form);
    const QFontMetrics fm(edit->font());
    EXPECT_EQ(edit->height(), fm.height() + 6);
    EXPECT_EQ(rich->height(), QFontMetrics(rich->font()).lineSpacing() + 8);
    // Centres are compared within a pixel, since halving an odd height leaves a half.
    EXPECT_NEAR(label->top() + label->height() / 2.0, edit->top() + edit->height() / 2.0, 1.0);
    EXPECT_EQ(far->top(), 100);  // no field on its row
}

}  // namespace
