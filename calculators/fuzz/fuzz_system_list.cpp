// The air-consumption window's list of systems as it comes back from its
// work file or from the part of a history file someone else saved:
// whatever the bytes, reading ends; a list that is read is numbered 1..n
// and written and read again gives the same systems. The check of a
// history case's part refuses exactly the lists that cannot be read.
#include "HistoryCase.h"
#include "SystemList.h"
#include "testkit/FuzzSupport.h"

namespace fz = vrx::fuzz;
using vrx::consumption::SystemList;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fz::Bytes(data, size);
    SystemList list;
    const bool read = list.fromXml(bytes);
    READER_CHECK(vrx::consumption::HistoryCaseFault(bytes).isEmpty() == read);
    if (!read)
        return 0;
    for (int i = 0; i < list.count(); ++i)
        READER_CHECK(list.at(i).no() == i + 1);
    SystemList again;
    READER_CHECK(again.fromXml(list.toXml()));
    READER_CHECK(again.count() == list.count());
    for (int i = 0; i < list.count(); ++i)
        for (int f = 0; f < vrx::consumption::fld::Count; ++f) {
            READER_CHECK(again.at(i)[f] == list.at(i)[f]);
            READER_CHECK(again.at(i).unit(f) == list.at(i).unit(f));
        }
    return 0;
}
