// The window's state: the list with its marks, selection and edit mode.
#include "ConsumptionState.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vrx::consumption {
namespace {

// Drives ConsumptionState through what the window does with its list. It covers storing a
// calculated system (added, or written over the one being edited), marking and deleting the
// marked, selection, loading a list, renaming, and the type kept per kind. Systems carry only
// their air consumption. Summary renders each one as No:SystemName:AirConsumption, plus * when
// marked. The expected texts show that storing numbers each new system and names it TypeN after
// that number.
SystemRecord System(const char* air) {
    SystemRecord r;
    r.set(fld::AirConsumption, QString::fromLatin1(air));
    return r;
}

QStringList Summary(const ConsumptionState& s) {
    QStringList out;
    for (int i = 0; i < s.list().count(); ++i) {
        const SystemRecord& r = s.list().at(i);
        out << r[fld::No] + u':' + r[fld::SystemName] + u':' + r[fld::AirConsumption] +
                   (s.marked(r.no()) ? QStringLiteral("*") : QString());
    }
    return out;
}

ConsumptionState ThreeSystems() {
    ConsumptionState s;
    // Numbered 1 to 3, named Type1 to Type3, with the third selected, since each store selects the
    // system it adds.
    for (const char* air : {"1.000", "2.000", "3.000"})
        s.store(System(air), QString());
    return s;
}

TEST(ConsumptionState, StoringAddsAndSelectsTheNewSystem) {
    ConsumptionState s;
    EXPECT_EQ(s.selected(), 0);
    EXPECT_EQ(s.selectedSystem(), nullptr);
    // Adding returns the new number and ignores the name passed. The name is used only when a
    // store writes over an edited system.
    EXPECT_EQ(s.store(System("1.000"), "ignored"), 1);
    EXPECT_EQ(s.store(System("2.000"), QString()), 2);
    EXPECT_EQ(s.selected(), 2);
    EXPECT_EQ(Summary(s), (QStringList{"1:Type1:1.000", "2:Type2:2.000"}));
}

TEST(ConsumptionState, EditingOverwritesTheSystemKeepingItsNumberAndTheNameShown) {
    ConsumptionState s = ThreeSystems();
    s.select(2);
    // startEdit takes the selected system, number 2. The next store writes over it under the given
    // name and ends edit mode, so later stores add again.
    ASSERT_NE(s.startEdit(), nullptr);
    EXPECT_TRUE(s.editing());
    EXPECT_EQ(s.editNo(), 2);
    EXPECT_EQ(s.store(System("9.000"), "Press"), 2);
    EXPECT_FALSE(s.editing());
    EXPECT_EQ(Summary(s), (QStringList{"1:Type1:1.000", "2:Press:9.000", "3:Type3:3.000"}));
    // The next calculation adds again.
    EXPECT_EQ(s.store(System("4.000"), "x"), 4);
}

TEST(ConsumptionState, AnEditedSystemDeletedMeanwhileIsNotWrittenAndEditModeEnds) {
    ConsumptionState s = ThreeSystems();
    s.select(3);
    s.startEdit();
    s.toggleMark(3);
    s.removeMarked();
    // The edited system was deleted, so store returns 0 and writes nothing, and the list keeps its
    // 2 systems.
    EXPECT_EQ(s.store(System("9.000"), "x"), 0);
    EXPECT_FALSE(s.editing());
    EXPECT_EQ(s.list().count(), 2);
    // Nothing to edit in an empty list.
    ConsumptionState empty;
    EXPECT_EQ(empty.startEdit(), nullptr);
    EXPECT_FALSE(empty.editing());
}

TEST(ConsumptionState, DeletingTheMarkedRenumbersClearsTheMarksAndKeepsTheSelectionWhereItCan) {
    struct Case {
        std::vector<int> marks;
        int selectedBefore;
        QStringList after;
        int selectedAfter;
    };
    const Case cases[] = {
        {{1, 3}, 2, {"1:Type2:2.000"}, 1},
        {{2}, 3, {"1:Type1:1.000", "2:Type3:3.000"}, 1},  // row 3 is gone: the first
        {{3}, 2, {"1:Type1:1.000", "2:Type2:2.000"}, 2},
        {{}, 2, {"1:Type1:1.000", "2:Type2:2.000", "3:Type3:3.000"}, 2},
        {{1, 2, 3}, 1, {}, 0},
    };
    for (const Case& c : cases) {
        ConsumptionState s = ThreeSystems();
        for (int no : c.marks)
            s.toggleMark(no);
        s.select(c.selectedBefore);
        s.removeMarked();
        EXPECT_EQ(Summary(s), c.after);
        EXPECT_EQ(s.selected(), c.selectedAfter);
        EXPECT_FALSE(s.anyMarked());
    }
}

TEST(ConsumptionState, MarksBelongToSystemsThatExist) {
    ConsumptionState s = ThreeSystems();
    // 7 has no system, so marking it does nothing. Toggling 2 twice clears its mark again.
    s.toggleMark(7);
    EXPECT_FALSE(s.anyMarked());
    s.toggleMark(2);
    s.toggleMark(2);
    EXPECT_FALSE(s.marked(2));
    s.markAll(true);
    EXPECT_EQ(Summary(s), (QStringList{"1:Type1:1.000*", "2:Type2:2.000*", "3:Type3:3.000*"}));
    s.markAll(false);
    EXPECT_FALSE(s.anyMarked());
}

TEST(ConsumptionState, ALoadedListStartsUnmarkedOnItsFirstSystem) {
    ConsumptionState s = ThreeSystems();
    s.toggleMark(1);
    s.select(3);
    s.startEdit();
    SystemList loaded;
    loaded.add(System("5.000"));
    loaded.add(System("6.000"));
    // Loading clears marks and edit mode and selects system 1. The loaded systems show as numbers
    // 1 and 2, named Type1 and Type2, and the first is then renamed.
    s.replaceList(loaded);
    EXPECT_EQ(s.selected(), 1);
    EXPECT_FALSE(s.anyMarked());
    EXPECT_FALSE(s.editing());
    EXPECT_TRUE(s.renameSelected("Lift"));
    EXPECT_EQ(Summary(s), (QStringList{"1:Lift:5.000", "2:Type2:6.000"}));
}

TEST(ConsumptionState, TypesStayWithinTheirKindsLists) {
    ConsumptionState s;
    // Out-of-range types such as 7 and -1 are ignored and the previous value stays: 6 for the
    // cylinder and the initial 0 for the gripper.
    s.setType(Kind::Cylinder, 6);
    s.setType(Kind::Cylinder, 7);   // the cylinder has 7 types: 0..6
    s.setType(Kind::Gripper, -1);
    s.setType(Kind::AirBlow, 2);    // no type list
    EXPECT_EQ(s.type(Kind::Cylinder), 6);
    EXPECT_EQ(s.type(Kind::Gripper), 0);
    EXPECT_EQ(s.type(Kind::AirBlow), 0);
}

}  // namespace
}  // namespace vrx::consumption
