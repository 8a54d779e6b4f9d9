/*
 * Thin wrappers over Qt widgets: a notebook of stacked pages addressed by index or by object name,
 * pages that join their notebook when built, and a progress bar that starts empty on 0 to 100
 * without text.
 */
#include "Notebook.h"

namespace vrx::ui {

TNotebook::TNotebook(QWidget* parent, const QString& name) : QStackedWidget(parent), Control(this) {
    if (!name.isEmpty())
        setObjectName(name);
}

TPage* TNotebook::page(int i) const { return dynamic_cast<TPage*>(widget(i)); }

QString TNotebook::activePage() const { return currentWidget() ? currentWidget()->objectName() : QString(); }

// Every page is checked, so with two pages of one name the later one wins; an unknown name leaves
// the shown page as it is.
void TNotebook::setActivePage(const QString& name) {
    for (int i = 0; i < count(); ++i)
        if (widget(i)->objectName() == name)
            setCurrentIndex(i);
}

TPage::TPage(TNotebook* notebook, const QString& name) : QWidget(notebook), Control(this) {
    setObjectName(name);
    notebook->addWidget(this);
}

TProgressBar::TProgressBar(QWidget* parent, const QString& name) : QProgressBar(parent), Control(this) {
    if (!name.isEmpty())
        setObjectName(name);
    setTextVisible(false);
    setRange(0, 100);
    setValue(0);
}

}  // namespace vrx::ui
