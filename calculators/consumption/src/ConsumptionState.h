#pragma once
// What the air-consumption window holds besides the texts of its fields:
// the kind and the types chosen, the pickers remembered across switches,
// and the list of systems with its marks, its selection and the system
// being edited. The window shows this state; it never reads it back from
// its controls.
#include "ConsumptionRules.h"
#include "SystemList.h"

#include <array>
#include <set>
#include <vector>

namespace vrx::consumption {

// Picker positions of the two tubes, remembered while a switch disables them.
struct RememberedPickers {
    int leftSeries = -1, leftModel = -1;
    int rightSeries = -1, rightModel = -1;
};

class ConsumptionState {
public:
    Kind kind = Kind::Cylinder;
    RememberedPickers pickers;
    // Item 19 in its calculation unit: the cost the systems are priced with.
    double cost = 0;
    // The table rows of the cylinder model list's entries, in list order.
    std::vector<qint64> cylinderModelIds;

    // Type index of the kind's type list (the air blow has none: 0).
    int type(Kind k) const;
    int type() const { return type(kind); }
    void setType(Kind k, int index);

    const SystemList& list() const { return list_; }
    // The system with that number, or null.
    const SystemRecord* system(int no) const;

    // The selected system's number: 0 only when the list is empty.
    int selected() const { return list_.empty() ? 0 : selected_; }
    // Selects a system; a number outside the list selects the first.
    void select(int no);
    const SystemRecord* selectedSystem() const { return system(selected()); }

    bool marked(int no) const { return marks_.count(no) > 0; }
    void toggleMark(int no);
    void markAll(bool on);
    bool anyMarked() const { return !marks_.empty(); }

    bool editing() const { return editing_; }
    int editNo() const { return editNo_; }
    // Edit mode on for the selected system; null (and no edit mode) when
    // the list is empty.
    const SystemRecord* startEdit();

    // A calculation's record into the list: in edit mode it overwrites the
    // system being edited, keeping `nameShown` as its name (when that system
    // is gone nothing is written), else it is added and selected. Edit mode
    // ends. Returns the number of the system written, or 0.
    int store(SystemRecord record, const QString& nameShown);
    // Removes the marked systems and every mark; the selection stays where it
    // still exists, else goes to the first. Returns how many were removed.
    int removeMarked();
    // Names the selected system. False when the list is empty.
    bool renameSelected(const QString& name);
    // Prices every system with the cost (per m3, calculation unit).
    void applyCost(double costPerM3);
    // Replaces the list (a loaded file): no marks, the first system selected.
    void replaceList(const SystemList& list);
    void clearList() { replaceList(SystemList()); }

private:
    std::array<int, 3> types_{0, 0, 0};
    SystemList list_;
    std::set<int> marks_;
    int selected_ = 1;
    bool editing_ = false;
    int editNo_ = 0;
};

}  // namespace vrx::consumption
