/*
 * Tests a case's list by parsing it into a throwaway SystemList, and lists one type key for each
 * of the three typed kinds.
 */
#include "HistoryCase.h"

#include "ConsumptionRules.h"
#include "SystemList.h"

namespace vrx::consumption {

QString HistoryCaseFault(const QByteArray& part) {
    SystemList list;
    return list.fromXml(part) ? QString() : QStringLiteral("the list of systems");
}

frame::CaseKeys ConsumptionCaseKeys() {
    frame::CaseKeys keys;
    for (int k = 0; k < kTypedKinds; ++k) {
        const Kind kind = static_cast<Kind>(k);
        keys.keys.push_back({TypeListName(kind) + QStringLiteral(".ItemIndex"),
                             frame::CaseValue::Whole(0, TypeCount(kind) - 1), 0, true});
    }
    return keys;
}

}  // namespace vrx::consumption
