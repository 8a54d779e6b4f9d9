/*
 * Keeps one validity flag and makes Print and Save follow it, calling back only on a switch to
 * invalid.
 */
#include "ResultValid.h"

namespace vrx::support {

TResultValid::TResultValid(frame::TSkinButton* print, frame::TSkinButton* save, std::function<void()> invalidated)
    : print_(print), save_(save), invalidated_(std::move(invalidated)) {}

bool TResultValid::SetResultValid(bool valid) {
    // Repeated settings are ignored, so the callback never runs twice in a row.
    if (valid == valid_)
        return false;
    for (frame::TSkinButton* b : {print_.data(), save_.data()})
        if (b)
            b->setEnabled(valid);
    if (!valid && invalidated_)
        invalidated_();
    valid_ = valid;
    return true;
}

}  // namespace vrx::support
