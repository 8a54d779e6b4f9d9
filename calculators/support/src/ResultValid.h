#pragma once
// The result-valid switch of the air-blow nozzle and cost windows: their
// Print and Save buttons are enabled only while the results shown belong to
// the inputs shown.
#include "skin/ComponentUnit.h"

#include <QPointer>
#include <functional>

namespace vrx::support {

class TResultValid {
public:
    // `invalidated` runs whenever the results stop being valid (the air-blow
    // window empties its result grids there).
    TResultValid(frame::TSkinButton* print, frame::TSkinButton* save, std::function<void()> invalidated = {});

    // True at start; the first showing of the window sets it false.
    bool valid() const { return valid_; }
    // Nothing when `valid` is the flag already; otherwise Print and Save are
    // enabled or disabled to match (and repainted), `invalidated` runs when
    // it turns false, and the flag takes the value. True when it changed.
    bool SetResultValid(bool valid);

private:
    QPointer<frame::TSkinButton> print_, save_;
    std::function<void()> invalidated_;
    bool valid_ = true;
};

}  // namespace vrx::support
