#include "HistoryCase.h"

#include "SystemList.h"

namespace vrx::consumption {

QString HistoryCaseFault(const QByteArray& part) {
    SystemList list;
    return list.fromXml(part) ? QString() : QStringLiteral("the list of systems");
}

}  // namespace vrx::consumption
