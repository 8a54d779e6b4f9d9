#pragma once
// The entry of a calculator library: its Show...Form export runs the
// calculator window modally over the main program's window and frees it
// afterwards, also when something fails, and never lets an exception out
// of the library.
//
//   extern "C" void ShowFlowCaclForm(uintptr_t host) {
//       vrx::frame::RunCalculatorForm<TFlowCaclForm>(host,
//           [](TFlowCaclForm& f) { /* the calculator's start-up options */ });
//   }
#include "FrameExport.h"
#include "skin/MainformFrame.h"

#include <cstdint>
#include <functional>

namespace vrx::frame {

// Hides the main program's window: the top-level window of the host handle
// the entry received (its "vrxHandle" property, or the window system's id). The handle stays stored, so every activation hides it again.
VRX_FRAME_EXPORT void HideHostWindow();

// The core of RunCalculatorForm: `create` makes the window (stored in the
// library's global by the caller), `setup` sets the start-up options,
// `release` frees the window (unless it freed itself: `alive` false) and
// clears the global.
VRX_FRAME_EXPORT void RunCalculatorEntry(uintptr_t host, const std::function<TfrmVrxMainformFrame*()>& create,
                        const std::function<void(TfrmVrxMainformFrame&)>& setup,
                        const std::function<void(bool alive)>& release) noexcept;

// 1. the host handle becomes the process's application window handle (an
// entry inside another gives the outer one its handle back at the end);
// 2. the window is created and kept in `global`; 3. `setup` runs;
// 4. the handle is stored for HideHostWindow; 5. the window runs modally,
// unless it refuses to open (it has said why);
// 6. the window is freed and `global` cleared, also on an exception.
template <class Form>
void RunCalculatorForm(uintptr_t host, Form*& global, const std::function<void(Form&)>& setup = {}) noexcept {
    RunCalculatorEntry(
        host,
        [&global]() -> TfrmVrxMainformFrame* {
            global = new Form();
            return global;
        },
        [&setup](TfrmVrxMainformFrame& f) {
            if (setup)
                setup(static_cast<Form&>(f));
        },
        [&global](bool alive) {
            if (alive)
                delete global;
            global = nullptr;
        });
}

// The same, the window kept by the frame for as long as it runs: for a
// library whose other code never reads its window through a global.
template <class Form>
void RunCalculatorForm(uintptr_t host, const std::function<void(Form&)>& setup = {}) noexcept {
    Form* open = nullptr;
    RunCalculatorForm<Form>(host, open, setup);
}

}  // namespace vrx::frame
