#pragma once
// Qt's own dialogs (file, print, page set-up, print preview) and the
// standard buttons and context menus of the toolkit speak the program's
// language through Qt's translation of its base module (qtbase_<locale>.qm
// of the system's Qt translations). One translation serves the whole
// process, whichever library installed it last (the main program or a
// calculator's window), so a calculator hosted by the main program or by
// another program speaks the language its window was opened in.
#include "ui/UiExport.h"
#include <QString>

namespace vrx::ui {

// Installs Qt's translation for `qtLocale` ("ja", "zh_CN", "pt_BR" ...) in
// place of the one in use. An empty name, or one for which the system has
// no translation, leaves Qt in English, silently. True when a translation
// is in use afterwards. Without an application object it does nothing.
VRX_UI_EXPORT bool UseQtTranslation(const QString& qtLocale);
// The locale whose translation is in use; empty when Qt speaks English.
QString QtTranslationInUse();

}  // namespace vrx::ui
