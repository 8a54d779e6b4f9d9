#pragma once
// What the composition calculator knows without a window: its unit items,
// pictures and grid columns, the record of a composition handed over in
// "Tmp_R.ini", and the lists other calculators hand in.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace vrx::composition {

constexpr int kCalculatorNumber = 14;
constexpr int kMaxParts = 10;

// Unit items of calculator 14 (control tag = item number).
namespace item {
constexpr int S = 1;        // effective area of the current row, mm2
constexpr int C = 2;        // sonic conductance of the current row, dm3/(s.bar)
constexpr int B = 3;        // critical pressure ratio of the current row
constexpr int Length = 4;   // length of the current row, m (filled by the search)
constexpr int ResC = 5;     // composed C
constexpr int ResS = 6;     // composed S
constexpr int ResB = 7;     // composed b
}  // namespace item

// Grid columns.
enum Column { ColNo = 0, ColC = 1, ColS = 2, ColB = 3, ColModel = 4, ColLength = 5, kColumns = 6 };

enum class Pattern { Series = 0, Parallel = 1 };

// The picture of a pattern with C or S given.
int PictureId(Pattern pattern, bool sonic);

// One composition as another calculator hands it over (the window's record
// of the same name): flags, row count, composed values and per part (index
// 0 = part 1) the given-C and given-S flags, C, S, b, the window's working
// b, model, length and the new-row flag. Values in the window's units.
struct TCurParm {
    bool IsDef = true;
    int32_t RowCount = 2;
    double ResC = 0, ResS = 0, ResB = 0;
    std::array<bool, kMaxParts> CDisp{}, SDisp{};
    std::array<double, kMaxParts> C{}, S{}, B{}, P{};
    std::array<QString, kMaxParts> Model;
    std::array<double, kMaxParts> Length{};
    std::array<bool, kMaxParts> IsNew{};
};

// "Tmp_R.ini" in the program folder.
QString HandOverFilePath();
// Section RecordData: missing keys take their defaults (IsDef 1, RowCount
// 2, composed values 0, CDisp 1, SDisp 0, C 1, S 5, B 0.3, no model,
// length 0, IsNew 1); RowCount is kept within 1..10.
TCurParm ReadHandOverFile(const QString& path);
// Deletes the file and writes every key anew: IsDef, RowCount, ResC, ResS,
// ResB, then part by part CDisp, SDisp, C, S, B, Model, Length, IsNew.
// False when it cannot be written.
bool WriteHandOverFile(const QString& path, const TCurParm& record);

// The models and lengths another calculator hands in, as the window takes
// them: at most 10 models, and no more lengths than models.
struct PartLists {
    QStringList models, lengths;
};
PartLists TakePartLists(QStringList models, QStringList lengths);

}  // namespace vrx::composition
