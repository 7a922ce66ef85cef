// The one instance of the run's highlights.
#include "shared/highlights.h"

namespace bb {

HighlightsRecord Highlights;

void ClearHighlights() { Highlights = HighlightsRecord{}; }

void ClearGameHighlights() {
    Highlights.GameHighlights.Clear();
    Highlights.GameHighlightCount = 0;
}

}  // namespace bb
