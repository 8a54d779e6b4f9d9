#include "CalcEntry.h"

#include "ErrorBoxes.h"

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

void RunCalculatorEntry(uintptr_t host, const std::function<TfrmVrxMainformFrame*()>& create,
                        const std::function<void(TfrmVrxMainformFrame&)>& setup,
                        const std::function<void(bool alive)>& release) noexcept {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;  // no window system in this process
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
