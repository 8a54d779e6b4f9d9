/*
 * Holds the window's kind, types and list of systems together with the marks, selection and edit
 * number that refer to systems by number. Every method that changes the list therefore re-checks
 * or clears those numbers.
 */
#include "ConsumptionState.h"

namespace vrx::consumption {

int ConsumptionState::type(Kind k) const {
    const int i = static_cast<int>(k);
    // Kinds past the three typed ones return 0 without indexing types_.
    return i < 3 ? types_[static_cast<size_t>(i)] : 0;
}

void ConsumptionState::setType(Kind k, int index) {
    const int i = static_cast<int>(k);
    // An index outside the kind's type list is ignored, so the previous type stays.
    if (i < 3 && index >= 0 && index < TypeCount(k))
        types_[static_cast<size_t>(i)] = index;
}

const SystemRecord* ConsumptionState::system(int no) const {
    const int i = list_.indexOfNo(no);
    return i < 0 ? nullptr : &list_.at(i);
}

// Valid numbers run from 1 to count; 0 or a number past the end selects 1.
void ConsumptionState::select(int no) { selected_ = no >= 1 && no <= list_.count() ? no : 1; }

void ConsumptionState::toggleMark(int no) {
    if (!system(no))
        return;
    // erase returns how many it removed, so a missing mark is inserted and an existing one
    // removed.
    if (!marks_.erase(no))
        marks_.insert(no);
}

void ConsumptionState::markAll(bool on) {
    marks_.clear();
    if (on)
        for (int no = 1; no <= list_.count(); ++no)
            marks_.insert(no);
}

const SystemRecord* ConsumptionState::startEdit() {
    const SystemRecord* s = selectedSystem();
    editing_ = s != nullptr;
    editNo_ = s ? s->no() : 0;
    return s;
}

int ConsumptionState::store(SystemRecord record, const QString& nameShown) {
    int written = 0;
    if (editing_) {
        if (list_.overwrite(editNo_, std::move(record), nameShown))
            written = editNo_;
    } else {
        // add returns the list index, so +1 turns it into the system number. The new system also
        // becomes the selection.
        written = list_.add(std::move(record)) + 1;
        selected_ = written;
    }
    // Edit mode ends even when the overwrite found no system and 0 is returned.
    editing_ = false;
    editNo_ = 0;
    return written;
}

int ConsumptionState::removeMarked() {
    const int removed = list_.remove(marks_);
    marks_.clear();
    // Re-selecting clamps a selection that now lies past the shortened list back to 1.
    select(selected_);
    return removed;
}

bool ConsumptionState::renameSelected(const QString& name) { return list_.rename(selected(), name); }

void ConsumptionState::applyCost(double costPerM3) {
    cost = costPerM3;
    list_.applyCost(costPerM3);
}

void ConsumptionState::replaceList(const SystemList& list) {
    list_ = list;
    marks_.clear();
    selected_ = 1;
    editing_ = false;
    editNo_ = 0;
}

}  // namespace vrx::consumption
