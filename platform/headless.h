// The headless backend: the console model with no output. Input comes from a
// script; beeps, titles and presents are recorded for tests.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/console.h"

namespace plat {

class HeadlessBackend : public Backend {
public:
    // answerEsc: when the script has run out, a wait is answered with Esc
    // (a non-interactive run) instead of throwing (a test).
    explicit HeadlessBackend(bool answerEsc = false) : answerEsc_(answerEsc) {}

    void Present() override { ++presents_; }
    bool Poll(InputEvent& ev) override;
    InputEvent Wait() override;
    // A scripted event stands for a key typed after the screen appeared, so
    // a flush keeps it; only events pushed with PushTypedAhead are discarded.
    void Flush() override;
    void Beep() override { ++beeps_; }
    void SetTitle(const std::string& t) override { titles_.push_back(t); }
    bool Interactive() const override { return false; }
    bool NonInteractiveRun() const override { return answerEsc_; }
    // Tests may pretend a terminal of a given size (0 x 0: none).
    bool TerminalSize(int& rows, int& cols) const override {
        if (termRows_ <= 0) return false;
        rows = termRows_;
        cols = termCols_;
        return true;
    }
    // Pictures are drawn only for a test that asks for them.
    int PictureColours() const override { return pictureColours_; }
    void SetPictureColours(int colours) { pictureColours_ = colours; }
    void SetTerminalSize(int rows, int cols) {
        termRows_ = rows;
        termCols_ = cols;
    }

    // Script: keys are bytes; "\x00" followed by a scan byte is an extended key.
    void PushKeys(std::string_view keys);
    void PushExtended(uint8_t scan, bool shift = false);
    void PushClick(int row, int col, int kind = kMousePress);
    void PushEvent(const InputEvent& ev) { script_.push_back(ev); }
    // Keys already pending when the program next flushes its input.
    void PushTypedAhead(std::string_view keys);
    size_t Pending() const { return script_.size(); }

    int beeps() const { return beeps_; }
    int presents() const { return presents_; }
    const std::vector<std::string>& titles() const { return titles_; }

private:
    bool answerEsc_;
    int termRows_ = 0, termCols_ = 0;
    int pictureColours_ = 0;
    std::deque<InputEvent> script_;
    std::deque<InputEvent> typedAhead_;
    int beeps_ = 0, presents_ = 0;
    std::vector<std::string> titles_;
};

// Installs a fresh headless backend (for tests) and returns it.
HeadlessBackend& UseHeadless(bool answerEsc = false);

}  // namespace plat
