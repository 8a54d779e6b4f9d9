#pragma once
// Pictures of the settings dialog, drawn at run time: the image list of
// the language list (a small badge with each language's code).
#include <QPixmap>
#include <vector>

namespace vrx::mainprog {

// In image-list order: Korean, German, Japanese, Chinese, English,
// Spanish, French, Italian, Portuguese, Russian, Traditional Chinese.
std::vector<QPixmap> LanguageFlags();

}  // namespace vrx::mainprog
