#include "CalcEntry.h"

#include "EntryDepth.h"
#include "locale/ErrorBoxes.h"
#include "locale/MainDB.h"

#include "ui/Application.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

namespace vrx::frame {

void HideHostWindow() {
    const uintptr_t host = ui::Application::HostHandle();
    if (host == 0)
        return;
    if (QWidget* w = ui::Application::FindTopLevelByHandle(host))
        w->hide();
}

namespace {

int gEntryDepth = 0;

// One entry running: an entry inside another uses the outer one's data
// module, and gives the outer one its host handle back when it ends, so
// that the outer window, activated again, hides the main window and never
// itself.
class EntryScope {
public:
    EntryScope() : outerHost_(ui::Application::HostHandle()), nested_(gEntryDepth > 0) { ++gEntryDepth; }
    ~EntryScope() {
        --gEntryDepth;
        if (nested_)
            ui::Application::SetHostHandle(outerHost_);
    }
    EntryScope(const EntryScope&) = delete;
    EntryScope& operator=(const EntryScope&) = delete;

private:
    uintptr_t outerHost_;
    bool nested_;
    DataModuleScope dataModules_;
};

// The calculator's windows belong to the main program's window.
void makeTransientForHost(TfrmVrxMainformFrame& form, uintptr_t host) {
    QWidget* hostWindow = host ? ui::Application::FindTopLevelByHandle(host) : nullptr;
    if (!hostWindow || hostWindow == &form)
        return;
    form.winId();
    if (form.windowHandle() && hostWindow->windowHandle())
        form.windowHandle()->setTransientParent(hostWindow->windowHandle());
}

}  // namespace

int CalculatorEntryDepth() { return gEntryDepth; }

void RunCalculatorEntry(uintptr_t host, const std::function<TfrmVrxMainformFrame*()>& create,
                        const std::function<void(TfrmVrxMainformFrame&)>& setup,
                        const std::function<void(bool alive)>& release) noexcept {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;  // no window system in this process
    const EntryScope entry;
    bool made = false;
    QPointer<TfrmVrxMainformFrame> alive;
    InstallErrorBoxes();
    ui::Application::GuardedAction([&] {
        ui::Application::SetHostHandle(host);
        TfrmVrxMainformFrame* form = create();
        made = true;
        alive = form;
        if (!form->created())
            form->doCreate();
        makeTransientForHost(*form, host);
        setup(*form);
        ui::Application::SetHostHandle(host);
        if (!form->refusesToOpen())
            form->showModal();
    });
    if (!made)
        return;
    ui::Application::GuardedAction([&] { release(!alive.isNull()); });
}

}  // namespace vrx::frame
