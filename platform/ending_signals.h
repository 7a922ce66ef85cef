// The signals that end the program (SIGINT, SIGTERM, SIGHUP) while the
// program has something to save. Once an action is installed, the first such
// signal only sets a flag, and the action runs at the next safe point: before
// input is polled or waited for. A second signal, or one that arrives while
// the action runs, ends the program at once as before (the terminal is
// restored first).
#pragma once

namespace plat {

using EndingSignalAction = void (*)(int sig);

// Installs the action; null gives the signals their immediate effect back.
// Where no handler of this layer is in place (a run without the terminal
// backend) one is installed; a signal set to be ignored stays ignored.
void SetEndingSignalAction(EndingSignalAction action);

// For the signal handlers of this layer: true when the signal has been taken
// for the action (the handler then returns at once). Async-signal-safe.
bool DeferEndingSignal(int sig);

// The signal waiting for its action, 0 when none.
int PendingEndingSignal();

// Runs the action once for a waiting signal. The action normally ends the
// program (by throwing); if it returns, the signal counts as handled.
void ActOnEndingSignal();

// The action is running. Nobody may be waiting at the terminal any more (a
// hang-up has taken it away), so the console answers every wait with Esc.
bool EndingSignalActing();

}  // namespace plat
