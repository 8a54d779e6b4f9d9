/*
 * Four noexcept entries run the composition window modally over a host window and pass results
 * back to the caller. Run creates the window into the global pointer, attaches the hand-over
 * request before the window shows, and deletes the window afterwards unless it is already gone.
 * The values entry validates two string lists and builds a Values request. After a confirmed run
 * it writes C, S, b, their units and the lists back through the non-null pointers. The record
 * entry reads the hand-over file instead. Exceptions end as false, or as nothing for the void
 * entries.
 */
#include "CompositionEntry.h"

#include "calc/CalcEntry.h"
#include "CompositionCaclForm.h"

namespace vrx::composition {

namespace {

// Runs the window; `request` null: from the main menu.
void Run(uintptr_t host, bool modelColumns, HandOverRequest* request) {
    // The three callbacks create the window, attach the request after creation, and clean up with
    // an alive flag.
    frame::RunCalculatorEntry(
        host,
        [modelColumns]() -> frame::TfrmVrxMainformFrame* {
            CompositionCaclForm = new TCompositionCaclForm(modelColumns);
            return CompositionCaclForm;
        },
        [request](frame::TfrmVrxMainformFrame&) {
            if (request)
                CompositionCaclForm->setHandOver(request);
        },
        [](bool alive) {
            // When alive is false, the window no longer exists, so only the pointer is cleared.
            if (alive)
                delete CompositionCaclForm;
            CompositionCaclForm = nullptr;
        });
}

// A list another calculator handed in: null, or a count that does not fit
// its items, is refused.
bool ReadList(const VrxStringList* list, QStringList& out) {
    // A count of 0 with null items is accepted as an empty list. Items past kMaxParts are dropped,
    // and a null item reads as an empty string.
    if (!list || list->count < 0 || (list->count > 0 && !list->items))
        return false;
    for (int32_t i = 0; i < list->count && i < kMaxParts; ++i)
        out << QString::fromUtf8(list->items[i] ? list->items[i] : "");
    return true;
}

bool WriteList(VrxStringList* list, const QStringList& texts) {
    // The list is cleared first. A failed add stops the loop and returns false, leaving the list
    // partly written.
    VrxStringListClear(list);
    for (const QString& t : texts)
        if (!VrxStringListAdd(list, t.toUtf8().constData()))
            return false;
    return true;
}

template <class T>
void Set(T* out, T value) {
    // Null output pointers are skipped, so a caller can pass null for any result it does not want.
    if (out)
        *out = value;
}

}  // namespace

void RunMenuEntry(uintptr_t host, bool modelColumns) noexcept {
    try {
        Run(host, modelColumns, nullptr);
    } catch (...) {
        // The entry has freed the window; nothing is left to do.
    }
}

bool RunValuesEntry(uintptr_t host, bool modelColumns, double* c, double* s, double* b, int32_t* unitC,
                    int32_t* unitS, int32_t* unitB, VrxStringList* models, VrxStringList* lengths,
                    bool calcAtOnce) noexcept {
    try {
        QStringList m, l;
        if (!ReadList(models, m) || !ReadList(lengths, l))
            return false;
        // The request lives on this stack frame and outlives the window, because Run returns only
        // after the window has been freed.
        HandOverRequest request;
        request.kind = HandOverRequest::Kind::Values;
        request.lists = TakePartLists(m, l);
        request.calcAtOnce = calcAtOnce;
        Run(host, modelColumns, &request);
        if (!request.confirmed)
            return false;
        Set(c, request.c), Set(s, request.s), Set(b, request.b);
        Set(unitC, request.unitC), Set(unitS, request.unitS), Set(unitB, request.unitB);
        return WriteList(models, request.models) && WriteList(lengths, request.lengths);
    } catch (...) {
        return false;
    }
}

bool RunRecordEntry(uintptr_t host, bool modelColumns, int32_t* unitC, int32_t* unitS, int32_t* unitB,
                    uintptr_t* window, bool noRecalcOnOK) noexcept {
    try {
        HandOverRequest request;
        request.kind = HandOverRequest::Kind::Record;
        // The record is read before the window runs, and applyHandOver uses it during the full
        // reset.
        request.record = ReadHandOverFile(HandOverFilePath());
        request.noRecalcOnOK = noRecalcOnOK;
        Run(host, modelColumns, &request);
        if (!request.confirmed)
            return false;  // the window wrote the file only when confirmed
        Set(unitC, request.unitC), Set(unitS, request.unitS), Set(unitB, request.unitB);
        Set(window, request.window);
        return true;
    } catch (...) {
        return false;
    }
}

void CloseEntry() noexcept {
    try {
        // Does nothing when no window is running.
        if (CompositionCaclForm)
            CompositionCaclForm->close();
    } catch (...) {
        // Closing never fails for the caller.
    }
}

}  // namespace vrx::composition
