#pragma once
// A unit-item store for tests: items by tag with their values in the
// current unit, as the unit controller keeps them.
#include "persist/FormInfo.h"

#include <map>

namespace vrx::frame::testing {

class TestItemStore : public FormItemStore {
public:
    struct Item {
        InputValues values;
        int unit = 0;
        QString unitName;
        bool active = true;
    };
    std::map<int, Item> items;

    bool hasItem(int tag) const override { return items.count(tag) > 0; }
    InputValues inputValues(int tag) const override { return items.at(tag).values; }
    void setInputValues(int tag, const InputValues& v) override { items[tag].values = v; }
    int currentUnit(int tag) const override { return items.at(tag).unit; }
    void setCurrentUnit(int tag, int unit, const QString& name) override {
        items[tag].unit = unit;
        items[tag].unitName = name;
    }
    void switchInput(int tag, bool on) override { items[tag].active = on; }
    // Any unit: the values are taken as in the item's own.
    bool takesValue(int tag, int, double value) const override {
        const InputValues& v = items.at(tag).values;
        return v.min <= value && value <= v.max;
    }
};

// The store that a test's windows bind when they are made (null: none).
inline FormItemStore*& StoreOfNewWindows() {
    static FormItemStore* store = nullptr;
    return store;
}

// Windows made during the scope bind the store.
struct FormItemsScope {
    explicit FormItemsScope(FormItemStore* s) : previous(StoreOfNewWindows()) { StoreOfNewWindows() = s; }
    ~FormItemsScope() { StoreOfNewWindows() = previous; }
    FormItemStore* previous;
};

}  // namespace vrx::frame::testing
