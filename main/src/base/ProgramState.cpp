/*
 * Holds the one ProgramState every caller shares, built on first use.
 */
#include "ProgramState.h"

namespace vrx::mainprog {

ProgramState& State() {
    static ProgramState s;
    return s;
}

}  // namespace vrx::mainprog
