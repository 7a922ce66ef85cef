// The engine tests' invariant checker, built into this test program too: the
// game loop's games are checked by the same rules after every event.
#include "engine/invariants.cpp"
