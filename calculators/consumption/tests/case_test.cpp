// What a history case's part must hold to be applied, and the inputs a
// system of the list keeps for its calculation.
#include "ConsumptionRules.h"
#include "HistoryCase.h"
#include "SystemList.h"
#include "os/NumberText.h"

#include <gtest/gtest.h>

#include <set>

namespace vrx::consumption {
namespace {

TEST(HistoryCaseFault, OnlyAListThatCannotBeReadRefusesTheCase) {
    os::SetDecimalSeparator(u'.');
    SystemList two;
    for (const char* air : {"9.078", "1.834"}) {
        SystemRecord r;
        r.set(fld::Type_Index, QStringLiteral("0"));
        r.setAir(QString::fromLatin1(air).toDouble());
        two.add(r);
    }
    const QString refused = QStringLiteral("the list of systems");
    struct Case {
        const char* what;
        QByteArray part;
        QString fault;
    };
    const Case cases[] = {
        {"a written list", two.toXml(), {}},
        {"an empty list", SystemList().toXml(), {}},
        {"no part", QByteArray(), {}},
        {"the frame's empty packet", "<DATAPACKET Version=\"2.0\"><ROWDATA></ROWDATA></DATAPACKET>", {}},
        {"a packet with rows", "<DATAPACKET><ROWDATA><ROW No=\"1\"/></ROWDATA></DATAPACKET>", refused},
        {"a cut list", two.toXml().left(two.toXml().size() / 2), refused},
        {"another root", "<Other/>", refused},
        {"no XML", "9.078;1.834", refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HistoryCaseFault(c.part), c.fault) << c.what;
}

// Editing a system brings back every value its calculation used: each
// item a kind and type use is kept in a field of the list, on that kind.
TEST(StoredInputs, KeepEveryItemAKindAndTypeUse) {
    for (int k = 0; k < kKindCount; ++k) {
        const Kind kind = static_cast<Kind>(k);
        for (int type = 0; type < std::max(1, TypeCount(kind)); ++type) {
            std::set<int> kept;
            for (const StoredInput& in : StoredInputs())
                if (in.kind == k || (in.kind == -1 && !(in.tube && kind == Kind::AirBlow)))
                    kept.insert(in.item);
            for (int used : UsedItems(kind, type))
                EXPECT_TRUE(used == item::Cost || kept.count(used)) << k << "/" << type << " item " << used;
        }
    }
}

TEST(StoredInputs, OneFieldPerItemAndOneItemPerField) {
    std::set<int> fields, items;
    for (const StoredInput& in : StoredInputs()) {
        EXPECT_TRUE(fields.insert(in.field).second) << in.field;
        EXPECT_TRUE(items.insert(in.item).second) << in.item;
        EXPECT_TRUE(FieldDefOf(in.field).numeric) << FieldDefOf(in.field).name;
    }
    EXPECT_EQ(fields.size(), 20u);
}

}  // namespace
}  // namespace vrx::consumption
