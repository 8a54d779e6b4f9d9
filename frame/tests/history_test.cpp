// History files: the scrambler, saving and opening through the dialogue,
// and files that are damaged, cut short or not ours.
#include "persist/FormInfo.h"
#include "FrameTestSupport.h"
#include "persist/HistoryFiles.h"
#include "persist/RunFiles.h"
#include "db/Database.h"
#include "os/IniFile.h"
#include "os/NumberText.h"
#include "testkit/FileFaults.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QDir>
#include <sys/stat.h>
#include <QFileInfo>
#include <QRegularExpression>

using namespace vrx::frame;
using namespace vrx::ui;

namespace {

// Builds deterministic test bytes: a fixed seed and the same multiply-and-add step on each call,
// keeping the top byte of each 32-bit state. Two calls with one size give equal arrays, so a
// file's bytes can be compared after a round trip.
QByteArray pattern(int size) {
    QByteArray b(size, '\0');
    uint32_t x = 12345;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = static_cast<char>(x >> 24);
    }
    return b;
}

// A calculator window with a few inputs.
struct Window {
    TForm form;
    TEdit* edtName = new TEdit(&form, "edtName");
    TCheckBox* chkDry = new TCheckBox(&form, "chkDry");
    TStringGrid* grd = new TStringGrid(&form, "grd");
    Window() {
        form.setObjectName("frmCase");
        grd->setColCount(2);
        grd->setRowCount(3);
    }
    void fill() {
        edtName->setText("line 7");
        chkDry->setChecked(true);
        grd->setCells(1, 2, "4.5");
    }
};

class HistoryTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    vrx::db::Connection connection;
    vrx::db::Query query{&connection};

    // Each test gets its own copy of the database and its ini in the program folder, and the query
    // the dialogs use runs against that copy. The decimal separator is fixed to '.' so saved texts
    // hold "4.5" and end in "DecimalSeparator=.".
    void SetUp() override {
        ProgramFolderTest::SetUp();
        vrx::os::SetDecimalSeparator(u'.');
        const QString app = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
        QDir().mkpath(path("data"));
        QFile::copy(app + "/data/Vrx.mdb", path("data/Vrx.mdb"));
        QFile::copy(app + "/data/Database.ini", path("data/Database.ini"));
        connection.setConnectionString(vrx::db::Connection::MakeConnectionString(path("data/Vrx.mdb"), path("data/Database.ini")));
        connection.open();
    }
    // Empty when the fake has shown no message, so a check on it fails by mismatch instead of
    // reading past an empty list.
    QString lastMessage() const {
        const auto m = fake.messages();
        return m.empty() ? QString() : m.back().text;
    }
    QString lastTitle() const {
        const auto m = fake.messages();
        return m.empty() ? QString() : m.back().caption;
    }
    // True when the program folder holds no History.ini and no .xml or .dat file. The pattern is
    // anchored, so a name such as "History.ini.old" does not count.
    bool workFilesGone() const {
        return QDir(path(".")).entryList(QDir::Files).filter(QRegularExpression("^(History.ini|.*\\.(xml|dat))$")).isEmpty();
    }
    // The fake file dialog answers with the queued name, and the dialog does all its work in its
    // constructor. The name comes back only when the dialog reports the file as saved, otherwise
    // an empty string.
    QString save(Window& w, int n, const QString& name, const HistoryExtras& extras = {}) {
        fake.fileAnswers.push_back(path(name));
        TSaveHistoryDlg dlg(n, w.form, query, extras);
        return dlg.saved() ? dlg.fileName() : QString();
    }
    // True when opened; `part` receives the file's part when it has one.
    // The case's text is held in `opened` (nothing is written to open it).
    bool open(Window& w, int n, const QString& file, QByteArray* part = nullptr) {
        // The file is queued the same way as in save. The last argument asks the dialog for the
        // part only when the caller wants it.
        fake.fileAnswers.push_back(file);
        TDispHistoryDlg dlg(n, w.form, query, true, part != nullptr);
        if (part)
            *part = dlg.part();
        opened = dlg.iniText();
        // `opened` is overwritten on every call, failed ones included, so restore always works on
        // the latest open.
        return dlg.opened();
    }
    // The window restored from the case just opened, as the calculator does.
    bool restore(Window& w) {
        // While `held` lives, LoadHistoryIni reads the case from `opened` and not from a file. It
        // ends when the function returns.
        const HistoryBeingRestored held(opened);
        return LoadHistoryIni(w.form);
    }
    QByteArray opened;
};

// The tests expect this text followed by a newline and the file's path, except where a blank name
// is refused.
const char* const kSaved = "The history file has been saved.";
const char* const kRefused = "The file name is empty or the file is not a history file of this calculation.";

TEST_F(HistoryTest, ScramblerKeysAsTheFormatFixesThem) {
    // Worked by hand from the format's rule and the suite's constants.
    QByteArray b("[History]");
    ASSERT_TRUE(ScrambleBuffer(reinterpret_cast<uint8_t*>(b.data()), 9, scrambler::kSeedEven, scrambler::kSeedOdd));
    EXPECT_EQ(b.toHex(), "fc74852872e381491a");
    ASSERT_TRUE(UnscrambleBuffer(reinterpret_cast<uint8_t*>(b.data()), 9, scrambler::kSeedEven, scrambler::kSeedOdd));
    EXPECT_EQ(b, "[History]");
    QByteArray one("A");
    // A count of zero transforms nothing and reports false, and the byte stays as it was.
    EXPECT_FALSE(ScrambleBuffer(reinterpret_cast<uint8_t*>(one.data()), 0, 1, 2));
    EXPECT_EQ(one, "A");
    // Scrambling a scrambled text does not restore it.
    QByteArray twice("[History]");
    // The scrambler is not its own inverse, so only UnscrambleBuffer or UnscrambleBytes gives back
    // the text.
    ScrambleBytes(twice);
    ScrambleBytes(twice);
    EXPECT_EQ(twice.toHex(), "5b4824df50def05d4c");
}

TEST_F(HistoryTest, ScrambledFilesRoundTripAndKeepBytesBeyondTheCount) {
    struct Case { int size; int transformed; };
    // Per this table, the number of bytes transformed is the size modulo 65536. For example, 70000
    // gives 70000 - 65536 = 4464, and 65536 gives 0.
    const Case cases[] = {{0, 0}, {1, 1}, {65535, 65535}, {65536, 0}, {70000, 4464}};
    for (const Case& c : cases) {
        const QByteArray original = pattern(c.size);
        write("case.bin", original);
        EXPECT_EQ(ScrambleCount(c.size), c.transformed);
        ASSERT_TRUE(ScrambleFile(path("case.bin"))) << c.size;
        const QByteArray scrambled = read("case.bin");
        ASSERT_EQ(scrambled.size(), c.size);
        // Bytes past the transformed count are written back unchanged.
        EXPECT_EQ(scrambled.mid(c.transformed), original.mid(c.transformed)) << c.size;
        if (c.transformed > 0) {
            // Only checked when something was transformed, since a count of zero leaves the file
            // identical.
            EXPECT_NE(scrambled.left(c.transformed), original.left(c.transformed)) << c.size;
        }
        ASSERT_TRUE(UnscrambleFile(path("case.bin"))) << c.size;
        EXPECT_EQ(read("case.bin"), original) << c.size;
    }
    // A file that cannot be opened reports failure.
    EXPECT_FALSE(ScrambleFile(path("missing.bin")));
}

TEST_F(HistoryTest, ExtensionsOfTheCalculators) {
    QStringList ext;
    for (int n : HistoryCalculatorNumbers())
        ext << HistoryExtension(n);
    // The order follows HistoryCalculatorNumbers, and each calculator's number gives ".H" plus
    // that number, for example 15 gives ".H15".
    EXPECT_EQ(ext.join(' '), ".H16 .H15 .H40 .H41 .H14 .H70 .H39 .H13 .H31");
}

TEST_F(HistoryTest, SavedCaseReopensToTheSameInputs) {
    Window w;
    w.fill();
    const QString file = save(w, 15, "case.H15");
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(lastMessage(), kSaved + ("\n" + path("case.H15")));  // named as it was saved
    EXPECT_EQ(lastTitle(), "Message");
    EXPECT_EQ(fake.messages().back().type, vrx::ui::TMsgDlgType::mtInformation);  // news, not a warning
    // The first thing shown is the file request, whose default extension and filter carry the
    // calculator's extension.
    const auto& request = fake.shown.front().file;
    EXPECT_EQ(request.defaultExt, "*.H15");
    EXPECT_EQ(request.filter, "H15[*.H15]|*.H15");
    // Scrambled on disk.
    EXPECT_FALSE(read("case.H15").startsWith("[History]"));

    Window fresh;
    ASSERT_TRUE(open(fresh, 15, file));
    // Lines end in CR LF, and the form's edit comes first after the section header.
    EXPECT_TRUE(opened.startsWith("[History]\r\nedtName.Text=line 7\r\n"));
    EXPECT_FALSE(QFile::exists(path("History.ini")));  // opening writes nothing
    ASSERT_TRUE(restore(fresh));
    EXPECT_EQ(fresh.edtName->getText(), "line 7");
    EXPECT_TRUE(fresh.chkDry->checked());
    EXPECT_EQ(fresh.grd->cells(1, 2), "4.5");
}

TEST_F(HistoryTest, TextWithLineBreaksStaysOnItsLine) {
    Window w;
    // The grid cell holds a line break, which would otherwise split its key across two ini lines.
    w.grd->setCells(1, 1, "two\nlines");
    const QString file = save(w, 15, "breaks.H15");
    ASSERT_FALSE(file.isEmpty());
    Window fresh;
    ASSERT_TRUE(open(fresh, 15, file));
    ASSERT_TRUE(restore(fresh));
    // On the way through, the break becomes a blank: "two\nlines" comes back as "two lines".
    EXPECT_EQ(fresh.grd->cells(1, 1), "two lines");
}

TEST_F(HistoryTest, FilesWithAPartCarryItAndTheLengthOfTheIniText) {
    Window w;
    w.fill();
    HistoryExtras extras;
    extras.keyLines = {"P[1]=0.5", "CDisp[1]=2"};
    extras.hasPart = true;
    extras.part = "<list><row a=\"1\"/></list>";
    const QString file = save(w, 16, "air.H16", extras);
    ASSERT_FALSE(file.isEmpty());
    QByteArray plain = read("air.H16");
    UnscrambleBytes(plain);
    // The expected text is rebuilt the way the saver builds it: the form's lines plus the extra
    // key lines, joined by CR LF, with one more CR LF at the end.
    const QByteArray ini = HistoryLines(w.form, extras.keyLines).join("\r\n").toUtf8() + "\r\n";
    // The extra key lines follow the form's own lines, and the decimal separator comes last.
    EXPECT_TRUE(ini.endsWith("P[1]=0.5\r\nCDisp[1]=2\r\nDecimalSeparator=.\r\n"));
    // The unscrambled file is the ini text, then the part, then a 4-byte length.
    ASSERT_EQ(plain.size(), ini.size() + extras.part.size() + 4);
    // The trailer is read least significant byte first, so the file holds the ini text's length as
    // a little-endian 32-bit number.
    const uint32_t length = static_cast<uint8_t>(plain[plain.size() - 4]) | static_cast<uint8_t>(plain[plain.size() - 3]) << 8 |
                            static_cast<uint8_t>(plain[plain.size() - 2]) << 16 | static_cast<uint8_t>(plain[plain.size() - 1]) << 24;
    EXPECT_EQ(length, static_cast<uint32_t>(ini.size()));
    EXPECT_EQ(plain.left(ini.size()), ini);
    EXPECT_EQ(plain.mid(ini.size(), extras.part.size()), extras.part);

    Window fresh;
    QByteArray part;
    ASSERT_TRUE(open(fresh, 16, file, &part));
    EXPECT_EQ(opened, ini);
    EXPECT_EQ(part, extras.part);
    // Opening a file with a part writes no work file into the program folder.
    EXPECT_EQ(QDir(path(".")).entryList({"*.xml", "*.dat", "*.ini"}, QDir::Files), QStringList());
    ASSERT_TRUE(restore(fresh));
    EXPECT_EQ(fresh.edtName->getText(), "line 7");
    // The case is held again so its section can be read without a file.
    const HistoryBeingRestored held(opened);
    EXPECT_TRUE(HistorySectionValues("History").contains("CDisp[1]=2"));
}

TEST_F(HistoryTest, AnEmptyPartIsWrittenSoTheFileReopens) {
    Window w;
    w.fill();
    HistoryExtras extras;
    extras.hasPart = true;
    const QString file = save(w, 16, "empty.H16", extras);
    ASSERT_FALSE(file.isEmpty());
    Window fresh;
    // The part is filled in advance to show that a successful open overwrites it with the empty
    // part.
    QByteArray part = "stale";
    ASSERT_TRUE(open(fresh, 16, file, &part));
    EXPECT_TRUE(part.isEmpty());
    EXPECT_TRUE(restore(fresh));
}

TEST_F(HistoryTest, SizeAMultipleOf65536IsSavedAndReopens) {
    Window w;
    w.fill();
    // The size of the filled form's ini text, including the final CR LF; there is no part.
    const int base = HistoryLines(w.form).join("\r\n").toUtf8().size() + 2;
    // Replacing the 3 characters of "4.5" with 65536 - base + 3 single-byte characters makes the
    // file exactly 65536 bytes.
    const QString text(65536 - base + 3 /* "4.5" */, u'x');
    w.grd->setCells(1, 2, text);
    const QString file = save(w, 15, "big.H15");
    ASSERT_FALSE(file.isEmpty());
    ASSERT_EQ(QFileInfo(file).size(), 65536);
    EXPECT_EQ(lastMessage(), kSaved + ("\n" + file));
    EXPECT_TRUE(read("big.H15").startsWith("[History]"));  // nothing to transform
    Window fresh;
    ASSERT_TRUE(open(fresh, 15, file));
    ASSERT_TRUE(restore(fresh));
    EXPECT_EQ(fresh.grd->cells(1, 2), text);
}

// A name with double quotes is saved exactly under that name, and the
// message names the file saved.
TEST_F(HistoryTest, ANameWithQuotesIsSavedUnderThatVeryName) {
    Window w;
    w.fill();
    const QString file = save(w, 15, "my \"case\".H15");
    EXPECT_EQ(file, path("my \"case\".H15"));
    EXPECT_EQ(lastMessage(), kSaved + ("\n" + path("my \"case\".H15")));
    // Exactly one .H15 file exists, under the name as given, quotes included.
    EXPECT_EQ(QDir(path(".")).entryList({"*.H15"}, QDir::Files), QStringList{"my \"case\".H15"});
    Window fresh;
    ASSERT_TRUE(open(fresh, 15, file));
    ASSERT_TRUE(restore(fresh));
    EXPECT_EQ(fresh.edtName->getText(), "line 7");
}

TEST_F(HistoryTest, OverwriteOnlyWhenTheUserSaysYes) {
    Window w;
    write("old.H15", "previous");
    // Answering No to the overwrite question leaves the old file as it was and reports nothing
    // saved.
    fake.messageAnswers = {mrNo};
    EXPECT_TRUE(save(w, 15, "old.H15").isEmpty());
    EXPECT_EQ(read("old.H15"), "previous");
    EXPECT_EQ(lastMessage(), "The file already exists. Overwrite it?");
    fake.messageAnswers = {mrYes};
    EXPECT_FALSE(save(w, 15, "old.H15").isEmpty());
    EXPECT_NE(read("old.H15"), "previous");
}

TEST_F(HistoryTest, SaveRefusalsAndFailures) {
    Window w;
    // A name of blanks only is refused with the bare refusal text, which names no file.
    fake.fileAnswers.push_back(QString("   "));
    TSaveHistoryDlg empty(15, w.form, query);
    EXPECT_FALSE(empty.saved());
    EXPECT_EQ(lastMessage(), kRefused);
    // Cancelled: nothing shown.
    const size_t before = fake.shown.size();
    TSaveHistoryDlg cancelled(15, w.form, query);
    EXPECT_FALSE(cancelled.saved());
    // Only one more thing is shown, the file request, and no message follows it.
    EXPECT_EQ(fake.shown.size(), before + 1);
    // A folder that does not exist: the write fails, and the message names the file.
    EXPECT_TRUE(save(w, 15, "no/such/folder/case.H15").isEmpty());
    EXPECT_EQ(lastMessage(), "The history file could not be written.\n" + path("no/such/folder/case.H15"));
    // A full disk: the file saved before stays whole, and the message says why.
    w.fill();
    ASSERT_FALSE(save(w, 15, "kept.H15").isEmpty());
    const QByteArray kept = read("kept.H15");
    w.grd->setCells(1, 1, QString(5000, u'x'));
    // The overwrite question is answered Yes, so the write itself is attempted and fails.
    fake.messageAnswers = {mrYes};
    {
        // While `full` lives, files may not grow past the old file's size plus 10 bytes, and the
        // 5000-character cell pushes the new text past that.
        vrx::testing::FileSizeLimit full(kept.size() + 10);
        EXPECT_TRUE(save(w, 15, "kept.H15").isEmpty());
    }
    EXPECT_EQ(read("kept.H15"), kept);
    EXPECT_EQ(lastMessage(),
              "The history file could not be written.\n" + path("kept.H15") + "\nThe disk is full.");
    // The pattern and the Hidden flag would also catch any leftover file named after kept.H15, so
    // only the old file may remain.
    EXPECT_EQ(QDir(path(".")).entryList({"*.H15*"}, QDir::Files | QDir::Hidden), QStringList{"kept.H15"});
}

TEST_F(HistoryTest, OpenTakesOnlyTheExactExtension) {
    Window w;
    w.fill();
    QDir().mkpath(path("My.Cases"));
    const QString good = save(w, 15, "My.Cases/case.H15");
    ASSERT_FALSE(good.isEmpty());
    QFile::copy(good, path("My.Cases/case.h15"));
    QFile::copy(good, path("My.Cases/case.H16"));
    // A lower-case extension, another calculator's extension and no extension at all are each
    // refused.
    for (const char* bad : {"My.Cases/case.h15", "My.Cases/case.H16", "My.Cases/case"}) {
        Window fresh;
        EXPECT_FALSE(open(fresh, 15, path(bad))) << bad;
        EXPECT_EQ(lastMessage(), kRefused + ("\n" + path(bad))) << bad;  // the file is named
        EXPECT_EQ(lastTitle(), "Error") << bad;
        EXPECT_TRUE(workFilesGone()) << bad;
    }
    Window fresh;
    // Only the file's own extension counts, so the dot in "My.Cases" does not make a path fail.
    EXPECT_TRUE(open(fresh, 15, good));  // the point in the folder name does not count
}

TEST_F(HistoryTest, DamagedOrForeignFilesAreRefusedLeavingNoWorkFile) {
    Window w;
    w.fill();
    HistoryExtras extras;
    extras.hasPart = true;
    extras.part = "<list/>";
    const QString file = save(w, 16, "air.H16", extras);
    const QByteArray saved = read("air.H16");
    QByteArray plain = saved;
    UnscrambleBytes(plain);
    auto scrambled = [](QByteArray b) {
        ScrambleBytes(b);
        return b;
    };
    QByteArray flipped = saved;
    // One byte of the scrambled file is changed by XOR with 0x5A.
    flipped[12] = static_cast<char>(flipped[12] ^ 0x5A);
    QByteArray longLength = plain;
    // The length's most significant byte becomes 0x7F, so the stored length is at least
    // 0x7F000000.
    longLength[longLength.size() - 1] = 0x7F;  // far beyond the file
    QByteArray exact = plain;  // length = size - 4 - 1: still inside, but not a history text
    const std::pair<const char*, QByteArray> cases[] = {
        {"flipped byte", flipped},
        {"cut short", saved.left(saved.size() - 10)},
        {"three bytes", saved.left(3)},
        {"empty", QByteArray()},
        {"length beyond the file", scrambled(longLength)},
        {"not a history text", scrambled(QByteArray("garbage\x01\x02 text") + QByteArray("\x05\x00\x00\x00", 4))},
        {"grid too large", scrambled(QByteArray("[History]\r\ngrd.RowCount=99999999\r\n"))},
    };
    for (const auto& [what, bytes] : cases) {
        write("bad.H16", bytes);
        Window fresh;
        QByteArray part;
        EXPECT_FALSE(open(fresh, 16, path("bad.H16"), &part)) << what;
        // A refused file hands back no part.
        EXPECT_TRUE(part.isEmpty()) << what;
        EXPECT_EQ(lastMessage(), kRefused + ("\n" + path("bad.H16"))) << what;
        EXPECT_TRUE(workFilesGone()) << what;
        // After a refused open, restoring from what it left also fails.
        EXPECT_FALSE(restore(fresh)) << what;
    }
    // The same for the other calculators' files.
    write("bad.H15", saved.left(40));
    Window fresh;
    EXPECT_FALSE(open(fresh, 15, path("bad.H15")));
    EXPECT_TRUE(workFilesGone());
    // A negative column count is refused as well.
    write("grid.H15", scrambled(QByteArray("[History]\r\ngrd.ColCount=-1\r\n")));
    EXPECT_FALSE(open(fresh, 15, path("grid.H15")));
    EXPECT_TRUE(workFilesGone());
    // A named pipe is refused at once (reading it would never end), and so
    // is a file far larger than any history file, before it is read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.H15")).constData(), 0600), 0);
    EXPECT_FALSE(open(fresh, 15, path("pipe.H15")));
    EXPECT_EQ(lastMessage(), kRefused + ("\n" + path("pipe.H15")));
    {
        QFile huge(path("huge.H15"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // One byte past the largest history file allowed.
        ASSERT_TRUE(huge.resize(kMaxHistoryFileBytes + 1));  // sparse: no time spent writing it
    }
    EXPECT_FALSE(open(fresh, 15, path("huge.H15")));
    EXPECT_EQ(lastMessage(), kRefused + ("\n" + path("huge.H15")));
}

}  // namespace

namespace {

TEST_F(HistoryTest, ACaseHandedOverSplitsItsPartOff) {
    Window w;
    w.fill();
    const QByteArray ini = HistoryLines(w.form).join("\r\n").toUtf8() + "\r\n";
    // The joined bytes are split: the ini text goes to History.ini and the part to its own file.
    ASSERT_TRUE(WriteHistoryHandOver(JoinHistoryBytes(ini, "<list/>")));
    EXPECT_EQ(read("History.ini"), ini);
    // Taking the part returns it and removes its file, so a second take gives nothing.
    EXPECT_EQ(TakeHistoryPart(), "<list/>");
    EXPECT_FALSE(QFile::exists(HistoryPartPath()));
    EXPECT_TRUE(TakeHistoryPart().isEmpty());
    // A file without a part is taken whole; a damaged one leaves nothing.
    ASSERT_TRUE(WriteHistoryHandOver(ini));
    EXPECT_EQ(read("History.ini"), ini);
    EXPECT_FALSE(QFile::exists(HistoryPartPath()));
    // Bytes that are no history case are refused, and no History.ini is left.
    EXPECT_FALSE(WriteHistoryHandOver("garbage"));
    EXPECT_FALSE(QFile::exists(HistoryIniPath()));
    ASSERT_TRUE(WriteHistoryHandOver(JoinHistoryBytes(ini, "x")));
    // Clears both files of the hand-over, ini and part.
    RemoveHistoryHandOver();
    EXPECT_TRUE(workFilesGone());
}

TEST_F(HistoryTest, RunFilesAreRemovedByName) {
    // Clears whatever register earlier code left in this program folder.
    RemoveRunFiles();
    write("FormInfo.ini", "x");
    write("tmpdata.xml", "x");
    write("Index.ini", "x");
    RegisterRunFile("FormInfo.ini");
    RegisterRunFile("tmpdata.xml");
    // A second registration of the same name adds nothing.
    RegisterRunFile("tmpdata.xml");
    // Names holding a folder separator are not registered.
    RegisterRunFile("../outside.txt");  // only plain names
    RegisterRunFile("sub/inner.txt");
    EXPECT_EQ(RegisteredRunFiles(), (QStringList{"FormInfo.ini", "tmpdata.xml"}));
    RemoveRunFiles();
    EXPECT_FALSE(QFile::exists(path("FormInfo.ini")));
    EXPECT_FALSE(QFile::exists(path("tmpdata.xml")));
    // A file that was never registered is left alone.
    EXPECT_TRUE(QFile::exists(path("Index.ini")));
    EXPECT_TRUE(RegisteredRunFiles().isEmpty());
}

TEST_F(HistoryTest, EachProgramFolderHasARegisterOfItsOwn) {
    RegisterRunFile("FormInfo.ini");
    QTemporaryDir other;
    vrx::os::SetProgramDir(other.path());
    EXPECT_TRUE(RegisteredRunFiles().isEmpty());
    RegisterRunFile("tmpdata.xml");
    EXPECT_EQ(RegisteredRunFiles(), QStringList{"tmpdata.xml"});
    // Going back to the fixture's folder brings back that folder's register as it was.
    vrx::os::SetProgramDir(dir.path());
    EXPECT_EQ(RegisteredRunFiles(), QStringList{"FormInfo.ini"});
}

}  // namespace
