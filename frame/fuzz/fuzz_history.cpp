// History files from anyone (a case saved elsewhere, a damaged or foreign
// file): unscrambling undoes scrambling exactly, a file that splits joins
// back to itself and its text is a history section, and handing a file
// over then restoring it into a window, whole or not at all and never
// stopped half-way, ends with the window's grids in bounds.
// A case restored gives its results their saved unit and values: a unit
// of the quantity's category, and values that the texts shown read as.
#include "FuzzForm.h"
#include "persist/HistoryFiles.h"
#include "os/NumberText.h"

#include <QFile>
#include <cmath>

namespace fz = vrx::fuzz;
namespace fr = vrx::frame;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::Window();
    return 0;
}

namespace {

// Half a unit in the last place the text shows (its decimal places and
// exponent): how far the value a number text was written from may lie.
double HalfLastPlace(const QString& text) {
    const QString t = text.trimmed();
    const qsizetype e = t.indexOf(u'E', 0, Qt::CaseInsensitive);
    const int exponent = e < 0 ? 0 : t.sliced(e + 1).toInt();
    const QStringView mantissa = QStringView(t).first(e < 0 ? t.size() : e);
    const qsizetype point = mantissa.indexOf(vrx::os::DecimalSeparator());
    const int places = point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return 0.5 * std::pow(10.0, exponent - places);
}

// The restored case's results, taken as the windows take them: the unit
// is one of the category's, named in the unit cell, and each value is
// the number its cell showed (to the text's last place), none where the
// cell showed no number.
void TakeResults(fz::FuzzForm& w) {
    static fz::FuzzResults results(w);
    results.reset();
    std::vector<QString> texts;
    for (const fr::ResultGrid::Cell& c : results.cells)
        texts.push_back(c.grid->cells(c.col, c.row));
    results.grid.takeSaved(fr::SavedSection(fr::HistorySectionValues(QStringLiteral("History"))), true);
    const fr::ResultQuantity& q = results.grid.values().at(0);
    READER_CHECK(q.category == fz::FuzzResults::kCategory);
    READER_CHECK(!results.units->UnitName(q.category, q.unit, false).isEmpty());
    READER_CHECK(q.unitName == results.units->UnitName(q.category, q.unit, false));
    // A case may size the grid without the unit's cell: nothing shows it then.
    const fr::ResultGrid::Cell& u = results.unitCell;
    if (u.col < w.grid->colCount() && u.row < w.grid->rowCount())
        READER_CHECK(w.grid->cells(u.col, u.row) == q.unitName);
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::optional<double> shown = results.grid.values().shown(0, i);
        double number = 0;
        if (!vrx::os::TryStrToFloat(texts[i].trimmed(), number) || !std::isfinite(number)) {
            READER_CHECK(!shown);
            continue;
        }
        if (shown)
            READER_CHECK(std::fabs(*shown - number) <= HalfLastPlace(texts[i]) * (1 + 1e-9) + 1e-9 * std::fabs(number));
    }
}

void Restore(const QByteArray& bytes) {
    QByteArray ini, part;
    if (fr::SplitHistoryBytes(bytes, ini, part)) {
        READER_CHECK(fr::IsHistoryText(ini));
        READER_CHECK(fr::JoinHistoryBytes(ini, part) == bytes);
    }
    const bool handed = fr::WriteHistoryHandOver(bytes);
    READER_CHECK(handed == QFile::exists(fr::HistoryIniPath()));
    if (!handed)
        return;
    QFile f(fr::HistoryIniPath());
    READER_CHECK(f.open(QIODevice::ReadOnly));
    READER_CHECK(fr::IsHistoryText(f.readAll()));
    (void)fr::TakeHistoryPart();
    fz::FuzzForm& w = fz::Window();
    bool restored = false;
    try {
        restored = fr::LoadHistoryIni(w.form);
    } catch (const vrx::os::ConvertError&) {
        fz::Broken("a checked restore stopped half-way", __FILE__, __LINE__);
    }
    w.checkBounds();
    if (restored)
        TakeResults(w);
    w.settle();
    fr::RemoveHistoryHandOver();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fz::StartFrame();
    const QByteArray bytes = fz::Bytes(data, size);
    QByteArray plain = bytes;
    fr::UnscrambleBytes(plain);
    QByteArray again = plain;
    fr::ScrambleBytes(again);
    READER_CHECK(again == bytes);
    // Scrambled files, and the plain ones of the calculators that keep them plain.
    Restore(plain);
    Restore(bytes);
    return 0;
}
