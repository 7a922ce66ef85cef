// Scripted input typed only once the program waits for it: nothing is ever
// pending, so a screen that drops type-ahead before each wait (the pickers,
// message boxes) still sees every scripted key. Waits past the end of the
// script are answered with Esc.
#pragma once

#include <memory>

#include "platform/console.h"
#include "platform/headless.h"

namespace bbtest {

class TypedOnWaitBackend : public plat::HeadlessBackend {
public:
    TypedOnWaitBackend() : plat::HeadlessBackend(true) {}
    bool Poll(plat::InputEvent&) override { return false; }
    bool NonInteractiveRun() const override { return false; }
    plat::InputEvent Wait() override {
        ++waits;
        return plat::HeadlessBackend::Wait();
    }
    int waits = 0;
};

inline TypedOnWaitBackend& UseTypedOnWait() {
    auto b = std::make_unique<TypedOnWaitBackend>();
    TypedOnWaitBackend& ref = *b;
    plat::SetBackend(std::move(b));
    return ref;
}

}  // namespace bbtest
