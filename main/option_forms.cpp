/*
 * Tests typed answers by their form and hides the cursor for the option dialogs.
 */
#include "main/option_forms.h"

#include "platform/console.h"

namespace bb {

bool AnswerIn(std::string_view answer, std::string_view letters) {
    return answer.size() == 1 && letters.find(answer[0]) != std::string_view::npos;
}

// Form alone is tested, not the range of the year: "1998A" passes, while "1998a" fails on its
// small letter.
bool EraAnswerValid(std::string_view answer) {
    if (answer.empty()) return true;
    if (answer.size() == 1) return AnswerIn(answer, "HVB");
    if (answer.size() != 5) return false;
    for (size_t i = 0; i < 4; ++i)
        if (answer[i] < '0' || answer[i] > '9') return false;
    return answer[4] >= 'A' && answer[4] <= 'Z';
}

void HideFormCursor() {
    plat::Con().SetCursor(1, 1);
    plat::Con().SetCursorVisible(false);
}

}  // namespace bb
