#pragma once
// Creating a control of a dialog at its design-time place.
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

}  // namespace vrx::frame
