#pragma once
// Whether the part a history case carries for this window can be applied:
// the list of systems saved with the inputs. Checked before anything of
// the case is applied, so that a refused case leaves the window as it was.
#include "persist/CaseKeys.h"

#include <QByteArray>
#include <QString>

namespace vrx::consumption {

// Empty when the case's list can be read; else what cannot ("the list of
// systems"): its inputs alone would stand beside the list that was shown.
QString HistoryCaseFault(const QByteArray& part);
// The keys of a case besides what the frame reads by class: each kind's
// type, one of its list.
frame::CaseKeys ConsumptionCaseKeys();

}  // namespace vrx::consumption
