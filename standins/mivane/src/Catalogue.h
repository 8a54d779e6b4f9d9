#pragma once
// The conductance search's catalogue: generic valves, fittings and tubes
// with their sonic conductance C, critical pressure ratio b, effective area
// S, flow coefficient Av and length, read from the program database; the
// choice of parts a search shows; and the model name handed back in the
// caller's buffer.
#include "db/Database.h"

#include <QString>
#include <cstddef>
#include <vector>

namespace vrx::mivane {

enum class PartKind { Any = 0, Valve = 1, Fitting = 2, Tube = 3 };

struct Part {
    PartKind kind = PartKind::Valve;
    QString series;  // in the current language
    QString model;
    double C = 0;       // dm3/(s.bar)
    double b = 0;
    double S = 0;       // mm2
    double Av = 0;      // 1e-6 m2; 0: none
    double length = 0;  // m; 0: none
};

// Unit numbers of what a pick hands back (libMurvell.so's numbering).
constexpr int kUnitAreaMm2 = 2;          // category 1007
constexpr int kUnitConductance = 0;      // category 1025, dm3/(s.bar)
constexpr int kUnitLengthMetre = 0;      // category 1003

// Every part, series names in `language` (one of the eleven names).
std::vector<Part> LoadCatalogue(db::Query& query, const QString& language);

// The parts a search offers, in catalogue order: of the kind (Any: all),
// whose model contains `text` (case-insensitive; empty: any) and, for a
// flow-coefficient search, that have an Av.
std::vector<Part> Choose(const std::vector<Part>& all, PartKind kind, const QString& text, bool avSearch);

// The model name as UTF-8 into the caller's buffer of `size` bytes: at
// most size - 1 bytes, cut before a character that would not fit whole,
// then a terminating zero. Nothing happens for a null buffer or size 0.
void CopyModelName(const QString& model, char* buffer, std::size_t size);

}  // namespace vrx::mivane
