/*
 * Process entry: hands the arguments to RunProgram and returns its exit code.
 */
#include "Program.h"

int main(int argc, char** argv) { return vrx::mainprog::RunProgram(argc, argv); }
