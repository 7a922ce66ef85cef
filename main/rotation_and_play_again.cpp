/*
 * Puts up two small forms and holds each one until its answers pass or F3 cancels it. Both load a
 * fixed layout, fill in default answers and run the same entry loop, in which Esc hands the
 * answers over for checking. The rotation form leaves its result in RunOptions, where an empty
 * RotationMethod means cancelled. The play-again form returns the closing key and leaves the
 * answer in the caller's fields.
 */
#include "main/rotation_and_play_again.h"

#include "screen/graphics_window.h"

#include <array>

#include "main/option_forms.h"
#include "screen/boxes.h"
#include "shared/constants.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr std::array<FormLayoutEntry, 3> kRotationLayout{{
    {8, 25, "Number In Rotation  [2-5]:       ", 8, 58, 1, "X "},
    {10, 25, "[S]equential or [R]andom Order?: ", 10, 58, 1, "X "},
    {12, 25, "Use Spot Starters?:              ", 12, 58, 1, "X "},
}};

constexpr std::array<FormLayoutEntry, 1> kPlayAgainLayout{{
    {20, 24, "Play again with same teams? [y/N] ", 20, 58, 1, "X "},
}};

constexpr FieldKeys kEscOrF3{.cancel = KeyF3, .exitB = KeyEsc, .exitC = KeyEsc};

// The rotation field the form must go back to, or 0 when the answers pass.
int32_t RotationRefusedField(const FormFields& f) {
    // The number returned is also the field where entry starts again, so it must match the field's
    // place in the layout, counted from 1.
    if (!AnswerIn(f[1].Value, "12345")) return 1;
    // A digit is accepted beside R and S: it names a pitcher, as the header says, in place of an
    // order.
    if (!AnswerIn(f[2].Value, "RS12345")) return 2;
    if (!AnswerIn(f[3].Value, "YN")) return 3;
    return 0;
}

constexpr int32_t kPromptHole = 31;

}  // namespace

void RotationMethodDialog(FormFields& f) {
    const ScreenLayoutRecord& L = ScreenLayout;
    DrawBox({L.OriginRow + 6, L.OriginCol + 16, L.OriginRow + 15, L.OriginCol + 64}, ColorSet.NormalAttr,
            {.title = "Default Pitching Rotation Method", .caption = "ESC:Continue  F3:Abort"});
    f = LoadFormLayout(kRotationLayout, L.OriginRow, L.OriginCol);
    f[1].Value = "5";
    f[2].Value = "S";
    f[3].Value = "Y";
    int32_t start = 1;
    for (;;) {
        int32_t key = 0;
        DataEntryForm(key, kEscOrF3, f.Size(), start, f);
        if (key == KeyF3) {
            // SpotStarters is assigned after the loop, so F3 leaves it as it was.
            RunOptions.RotationMethod.clear();
            return;
        }
        start = RotationRefusedField(f);
        if (start == 0) break;
        Beep();
    }
    RunOptions.SpotStarters = f[3].Value;
    // The order comes first, then the number of starters: "S" and "5" give "S5", while "3" and "5"
    // give "35".
    RunOptions.RotationMethod = f[2].Value + f[1].Value;
}

int32_t PlayAgainPrompt(FormFields& f) {
    const ScreenLayoutRecord& L = ScreenLayout;
    // Over the photograph the question shows through a hole of its own.
    if (L.GraphicsWindow)
        OpenTextHole(kPromptHole, L.OriginRow + 18, L.OriginCol + 22, L.OriginRow + 22, L.OriginCol + 61);
    DrawBox({L.OriginRow + 18, L.OriginCol + 22, L.OriginRow + 22, L.OriginCol + 61}, ColorSet.NormalAttr,
            {.caption = "ESC:Continue  F3:Cancel"});
    f = LoadFormLayout(kPlayAgainLayout, L.OriginRow, L.OriginCol);
    f[1].Value = "N";
    int32_t key = 0;
    do {
        // The question stands dimmed while it is asked.
        const int32_t normal = ColorSet.NormalAttr;
        // The colour is changed in the shared ColorSet, so it must be put back right after the
        // form, before either way out of the loop.
        ColorSet.NormalAttr = ColorSet.DimAttr;
        DataEntryForm(key, kEscOrF3, f.Size(), 1, f);
        ColorSet.NormalAttr = normal;
        // F3 leaves before the answer is checked, so after a cancel field 1 need not hold Y or N.
        if (key == KeyF3) break;
    } while (!AnswerIn(f[1].Value, "YN"));
    if (L.GraphicsWindow) CloseTextHole(kPromptHole);
    if (key == KeyF3) return key;
    HideFormCursor();
    return key;
}

}  // namespace bb
