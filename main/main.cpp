/*
 * Hands the command line to ProgramMain and returns its result.
 */
#include "main/startup.h"

int main(int argc, char** argv) { return bb::ProgramMain(argc, argv); }
