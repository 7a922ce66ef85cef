#include "main/field_photograph.h"

namespace bb {

// No picture window exists on this system, so there is nothing to show.
void ShowFieldPhotograph() {}

}  // namespace bb
