#pragma once
// Font-size layouts: instead of scaling, a window is laid out again from a
// layout file that lists, per window and per control, the font size and
// the geometry: "FontSetL.ini" for the large fonts, "FontSetS.ini" for the
// small ones (program folder). Windows apply it when shown, after their
// localisation.
#include "FrameExport.h"
#include <QString>

namespace vrx::os {
class IniReader;
}
namespace vrx::ui {
class TForm;
}

namespace vrx::frame {

// Applies the window's layout from the file of the current font size, then
// fits the controls to their fonts (FitControlsToFonts). Section = the
// window's name. BigFont (section Version of "System.ini", default 1): 1
// applies "FontSetL.ini", any other value "FontSetS.ini"; 0 changes nothing
// unless the small layout is forced: only the main program forces it, for
// its own windows, after its settings dialog changed the font size (a
// calculator window never does). Throws os::ConvertError on a value that
// is not an integer (the settings before it stay).
VRX_FRAME_EXPORT void ApplyFontSet(ui::TForm& form, bool forceSmallLayout = false);
// The same with the text of a layout file (os/IniText.h) or any other ini.
VRX_FRAME_EXPORT void ApplyFontSet(ui::TForm& form, const os::IniReader& layout);
// One-line inputs at least as high as their fonts need (so no language's
// descenders are cut) and the labels on their rows centred on them.
void FitControlsToFonts(ui::TForm& form);

// The layout file and BigFont value of the last application.
VRX_FRAME_EXPORT QString LastFontSetFile();
VRX_FRAME_EXPORT int LastBigFont();

// A chart control takes the font sizes of its title and axis titles
// through this interface (the layout keys ".Title.Font.Size",
// ".LeftAxis.Title.Font.Size", ".RightAxis..." and ".BottomAxis...").
class ChartFontSizes {
public:
    enum class Part { Title, LeftAxis, RightAxis, BottomAxis };
    virtual ~ChartFontSizes() = default;
    virtual void setTitleFontSize(Part part, int points) = 0;
};

}  // namespace vrx::frame
