#pragma once
// Creating a control of a dialog at its design-time place.
#include "skin/ComponentUnit.h"

#include <QString>
#include <QWidget>

namespace vrx::frame {

// A new control named `name` on `parent` with the given bounds and, when
// not 0, tag (the text key of its caption).
template <class T>
T* PlaceControl(QWidget* parent, const char* name, int tag, int left, int top, int width, int height) {
    auto* c = new T(parent, QString::fromLatin1(name));
    c->setBounds(left, top, width, height);
    if (tag)
        c->setTag(tag);
    return c;
}

// A skinned text button (style sbsBtn, 30 pixels high) with its caption.
inline TSkinButton* PlaceSkinButton(QWidget* parent, const char* name, int tag, int left, int top, int width,
                                    const char* caption) {
    auto* b = PlaceControl<TSkinButton>(parent, name, tag, left, top, width, 30);
    b->setSkinButtonStyle(TSkinButtonStyle::sbsBtn);
    b->setCaption(QString::fromLatin1(caption));
    return b;
}

// An input on a coloured panel: white, as inputs are, not the panel's colour.
template <class T>
T* PlaceInput(QWidget* parent, const char* name, int left, int top, int width, int height) {
    T* c = PlaceControl<T>(parent, name, 0, left, top, width, height);
    c->setColor(ui::clWindow);
    return c;
}

}  // namespace vrx::frame
