/*
 * Turns a signal that would end the program into a note that is acted on later, outside the signal
 * handler. SetEndingSignalAction arms this, DeferEndingSignal records the signal in gPending from
 * within a handler, and ActOnEndingSignal runs the action from ordinary code. gPending stays set
 * until the action returns, which is why a second signal is not deferred.
 */
#include "platform/ending_signals.h"

#include <signal.h>

#include <iterator>

namespace plat {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler state a signal handler reads; the rest is touched only outside handlers.
volatile sig_atomic_t gArmed = 0;
volatile sig_atomic_t gPending = 0;
volatile sig_atomic_t gActing = 0;
EndingSignalAction gAction = nullptr;
// Marks the signals whose handler was installed here, so that disarming resets those alone.
bool gOwnHandler[std::size(kEndingSignals)] = {};

// Used only where no terminal is in use, so nothing needs restoring.
void OnEndingSignal(int sig) {
    if (DeferEndingSignal(sig)) return;
    // With the default handling back in place, the raised signal ends the program instead of
    // entering this handler again.
    signal(sig, SIG_DFL);
    raise(sig);
}

}  // namespace

void SetEndingSignalAction(EndingSignalAction action) {
    gAction = action;
    gPending = 0;
    gActing = 0;
    gArmed = action != nullptr;
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
        const int sig = kEndingSignals[i];
        if (action && !gOwnHandler[i]) {
            struct sigaction current {};
            if (sigaction(sig, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
            struct sigaction sa {};
            sa.sa_handler = OnEndingSignal;
            sigemptyset(&sa.sa_mask);
            if (sigaction(sig, &sa, nullptr) == 0) gOwnHandler[i] = true;
        } else if (!action && gOwnHandler[i]) {
            signal(sig, SIG_DFL);
            gOwnHandler[i] = false;
        }
    }
}

bool DeferEndingSignal(int sig) {
    if (!gArmed || gPending != 0 || gActing) return false;
    gPending = sig;
    return true;
}

int PendingEndingSignal() { return gPending; }

bool EndingSignalActing() { return gActing != 0; }

void ActOnEndingSignal() {
    if (gPending == 0 || gActing || !gAction) return;
    gActing = 1;
    gAction(gPending);
    // Not reached when the action throws: gActing then stays 1, so later waits are still answered
    // with Esc, until SetEndingSignalAction clears both flags.
    gPending = 0;
    gActing = 0;
}

}  // namespace plat
