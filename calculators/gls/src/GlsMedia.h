#pragma once
// The media of the GLS gas and liquid pages, from the program database:
// their names in the current language for the lists and each one's
// specific gravity.
#include "GlsRules.h"

#include <optional>

class QComboBox;

namespace vrx::gls {

// A page's list filled with its media (the entry's data is the medium's
// id); a list whose media cannot be read stays as it was.
void FillMediumList(Page page, QComboBox& list);
// The specific gravity of a page's medium; none when the medium or its
// number is missing.
std::optional<double> MediumGravity(Page page, int id);

}  // namespace vrx::gls
