#pragma once
// Building blocks of the skinned windows: picture pieces and plain panels.
#include "SkinArt.h"
#include "ui/Controls.h"

namespace vrx::frame::skin {

inline ui::TImage* Image(QWidget* parent, const QString& name, const QString& picture, bool stretch) {
    auto* img = new ui::TImage(parent, name);
    img->setStretch(stretch);
    img->setPicture(SkinPicture(picture));
    return img;
}

inline ui::TPanel* Panel(QWidget* parent, const QString& name, ui::TColor color,
                         ui::TBevelCut bevel = ui::TBevelCut::bvNone) {
    auto* p = new ui::TPanel(parent, name);
    p->setBevelOuter(bevel);
    p->setColor(color);
    return p;
}

}  // namespace vrx::frame::skin
