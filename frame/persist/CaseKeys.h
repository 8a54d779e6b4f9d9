#pragma once
// What a saved case holds beyond what the frame reads by control class: a
// calculator declares once which of its keys and grid columns a case (a
// history section, its window's section of "FormInfo.ini") carries, of
// which kind and within which bounds. The frame checks a case whole by the
// declaration before anything of it is applied, and the calculator reads
// its own keys by the same declaration.
#include "FrameExport.h"
#include <QString>
#include <functional>
#include <vector>

namespace vrx::frame {

class SavedSection;

// Far beyond any text a window writes into a grid cell or a key of its own.
constexpr int kMaxCaseText = 255;
// Far beyond any number a window shows in a grid: a larger one is damage.
constexpr double kMaxCaseNumber = 1e15;

// One value of a case: its kind and bounds.
struct VRX_FRAME_EXPORT CaseValue {
    enum class Kind { Number, Whole, Flag, Text };
    Kind kind = Kind::Text;
    double min = 0, max = 0;    // Number, Whole: inclusive bounds
    int item = 0;               // Number: within this unit item's limits instead, in the unit the case names
    int maxChars = kMaxCaseText;
    bool emptyAllowed = false;  // an empty text is no fault (a cell the window leaves empty)

    // A number within bounds; an item's value; a whole number; 0 or 1; a text.
    static CaseValue Number(double min, double max, bool emptyAllowed = false);
    static CaseValue ItemNumber(int item, bool emptyAllowed = false);
    static CaseValue Whole(int min, int max, bool emptyAllowed = false);
    static CaseValue Flag();
    static CaseValue Text(int maxChars = kMaxCaseText);
};

// A key of the calculator's own, or with "%1" in its name the keys of an
// array, %1 from 1 to `count`. A key not `required` may be missing.
struct CaseKey {
    QString name;
    CaseValue value;
    int count = 0;
    bool required = false;
    // The names the key stands for.
    std::vector<QString> names() const;
};

// A grid whose columns the window reads: exactly these columns, at most
// `maxRows` rows (the fixed row included).
struct CaseGrid {
    QString name;
    std::vector<CaseValue> columns;
    int maxRows = 0;
};

struct CaseKeys {
    std::vector<CaseKey> keys;
    std::vector<CaseGrid> grids;
    const CaseGrid* grid(const QString& name) const;
};

// Whether `value`, in the unit the case names for the item, is one it takes.
using ItemCheck = std::function<bool(int item, double value)>;
// Why a text is not a value of that kind (empty: it is); `text` has the
// case's decimal separator converted.
QString CaseValueFault(const CaseValue& v, const QString& text, const ItemCheck& takes);
// Why the section's own keys are not as declared (empty: they are).
VRX_FRAME_EXPORT QString CaseKeysFault(const SavedSection& s, const CaseKeys& keys, const ItemCheck& takes);

}  // namespace vrx::frame
