/*
 * Serves input from two queues, typed-ahead events before scripted ones, each in the order it was
 * pushed. A flush empties only the typed-ahead queue. Nothing here blocks, so a wait that finds
 * both queues empty has to end in a made-up Esc or an exception.
 */
#include "platform/headless.h"

namespace plat {

bool HeadlessBackend::Poll(InputEvent& ev) {
    if (!typedAhead_.empty()) {
        ev = typedAhead_.front();
        typedAhead_.pop_front();
        return true;
    }
    if (script_.empty()) return false;
    ev = script_.front();
    script_.pop_front();
    return true;
}

InputEvent HeadlessBackend::Wait() {
    if (!typedAhead_.empty()) {
        InputEvent ev = typedAhead_.front();
        typedAhead_.pop_front();
        return ev;
    }
    if (script_.empty()) {
        if (answerEsc_) return KeyEvent(27);
        throw InputScriptExhausted();
    }
    InputEvent ev = script_.front();
    script_.pop_front();
    return ev;
}

void HeadlessBackend::Flush() { typedAhead_.clear(); }

void HeadlessBackend::PushTypedAhead(std::string_view keys) {
    for (char c : keys) typedAhead_.push_back(KeyEvent(static_cast<uint8_t>(c)));
}

void HeadlessBackend::PushKeys(std::string_view keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        // The bytes 0, 72 become one extended key with scan 72. A 0 that ends the string has no
        // scan byte after it and is pushed as a plain key 0.
        if (keys[i] == '\0' && i + 1 < keys.size()) {
            PushExtended(static_cast<uint8_t>(keys[i + 1]));
            ++i;
        } else {
            script_.push_back(KeyEvent(static_cast<uint8_t>(keys[i])));
        }
    }
}

void HeadlessBackend::PushExtended(uint8_t scan, bool shift) { script_.push_back(ExtendedKeyEvent(scan, shift)); }

void HeadlessBackend::PushClick(int row, int col, int kind) { script_.push_back(MouseEvent(row, col, 1, kind)); }

HeadlessBackend& UseHeadless(bool answerEsc) {
    auto b = std::make_unique<HeadlessBackend>(answerEsc);
    // Taken before the move, because b is empty afterwards.
    HeadlessBackend& ref = *b;
    SetBackend(std::move(b));
    return ref;
}

}  // namespace plat
