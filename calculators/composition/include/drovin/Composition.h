/* The composition library's exports (Drovin, and Drovin2 with the Model and
 * Length columns and the conductance search), as the main program and the
 * calculators that take a composed conductance back call them. Plain C: a
 * caller in any language of the suite binds them by name.
 *
 * Both builds export the same names; each carries its own symbol version
 * (DROVIN_1, DROVIN2_1), so a caller reaches the build it was linked with
 * even when the other one is loaded in the same process. */
#ifndef DROVIN_COMPOSITION_H
#define DROVIN_COMPOSITION_H

#include <stdbool.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#ifdef __cplusplus
#define DROVIN_NOEXCEPT noexcept
extern "C" {
#else
#define DROVIN_NOEXCEPT
#endif

/* A list of UTF-8 texts that the caller creates and frees; the library
 * clears and refills it. Items are allocated with malloc. A list is empty
 * after VrxStringListInit; VrxStringListClear frees every item. */
typedef struct VrxStringList {
    char** items;
    int32_t count;
    int32_t capacity;
} VrxStringList;

static inline void VrxStringListInit(VrxStringList* list) {
    list->items = NULL;
    list->count = 0;
    list->capacity = 0;
}

static inline void VrxStringListClear(VrxStringList* list) {
    for (int32_t i = 0; i < list->count; ++i)
        free(list->items[i]);
    free(list->items);
    VrxStringListInit(list);
}

/* Appends a copy of `text` (NULL: an empty text); false when out of memory. */
static inline bool VrxStringListAdd(VrxStringList* list, const char* text) {
    if (list->count == list->capacity) {
        const int32_t capacity = list->capacity > 0 ? list->capacity * 2 : 8;
        char** items = (char**)realloc(list->items, (size_t)capacity * sizeof(char*));
        if (!items)
            return false;
        list->items = items;
        list->capacity = capacity;
    }
    const size_t n = text ? strlen(text) : 0;
    char* copy = (char*)malloc(n + 1);
    if (!copy)
        return false;
    if (n)
        memcpy(copy, text, n);
    copy[n] = '\0';
    list->items[list->count++] = copy;
    return true;
}

/* The composition window from the main menu (host: the main window's
 * handle). */
void ShowCompositionCaclForm(uintptr_t host) DROVIN_NOEXCEPT;

/* The composition window for another calculator. In: the models and lengths
 * of its parts (at most 10 are taken; lengths beyond the models are left
 * out); calcAtOnce: calculate as the window opens. On OK (true): the
 * composed C, S and b as shown, the unit numbers they are shown in, and one
 * model and one length per part. On Cancel (false) nothing is written.
 * Both lists must be given (false otherwise). */
bool ShowCompositionCaclForm_GetValue(uintptr_t host, double* c, double* s, double* b, int32_t* unitC,
                                      int32_t* unitS, int32_t* unitB, VrxStringList* models,
                                      VrxStringList* lengths, bool calcAtOnce) DROVIN_NOEXCEPT;

/* The composition window over the parts of "Tmp_R.ini" (program folder,
 * section RecordData), which the caller wrote; on OK (true) the file is
 * rewritten with the parts as confirmed, the unit numbers of the composed
 * C, S and b are set and `window` gets the window's handle (no longer
 * valid). noRecalcOnOK: OK does not calculate again. On Cancel (false)
 * the file and the out-values stay as they were. */
bool ShowCompositionCaclForm_GetValue_41(uintptr_t host, int32_t* unitC, int32_t* unitS, int32_t* unitB,
                                         uintptr_t* window, bool noRecalcOnOK) DROVIN_NOEXCEPT;

/* Closes the composition window when one is open (its unit choices are
 * kept); otherwise nothing. */
void CloseCompositionCaclForm(void) DROVIN_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
