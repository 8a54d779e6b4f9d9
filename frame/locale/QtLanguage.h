#pragma once
// Qt's own dialogs (file, print, page set-up, preview) in the language of
// the suite: the language names of "System.ini" mapped to the locales of
// Qt's translations.
#include "FrameExport.h"
#include <QString>

namespace vrx::frame {

// The locale of Qt's translation for a language of the suite ("ja" for
// "Japanese", "pt_BR" for "Portuguese"); empty for English and for a name
// that is not one of the eleven.
QString QtLocaleOf(const QString& language);
// Qt's own texts in that language from now on (English where the system
// has no translation for it).
VRX_FRAME_EXPORT void UseQtLanguage(const QString& language);

}  // namespace vrx::frame
