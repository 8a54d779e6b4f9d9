#pragma once
// A notebook (pages without tabs, one shown at a time, chosen by code) and
// a progress bar, as the wizard-style dialogs use them.
#include "ui/UiExport.h"
#include "Component.h"

#include <QProgressBar>
#include <QStackedWidget>

namespace vrx::ui {

class TPage;

class VRX_UI_EXPORT TNotebook : public QStackedWidget, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TNotebook(QWidget* parent, const QString& name = {});
    int pageCount() const { return count(); }
    TPage* page(int i) const;
    int pageIndex() const { return currentIndex(); }
    // Showing a page by code fires no event.
    void setPageIndex(int i) { setCurrentIndex(i); }
    // The name of the page shown ("Welcome", ...).
    QString activePage() const;
    void setActivePage(const QString& name);
};

// A page of a notebook; its name is its design name ("SelectPath").
class VRX_UI_EXPORT TPage : public QWidget, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    TPage(TNotebook* notebook, const QString& name);
};

class VRX_UI_EXPORT TProgressBar : public QProgressBar, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TProgressBar(QWidget* parent, const QString& name = {});
    int min() const { return minimum(); }
    int max() const { return maximum(); }
    int position() const { return value(); }
    void setMin(int v) { setMinimum(v); }
    void setMax(int v) { setMaximum(v); }
    void setPosition(int v) { setValue(v); }
};

}  // namespace vrx::ui
