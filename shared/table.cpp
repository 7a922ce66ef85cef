/*
 * Throws the shared error for failed index checks in the table templates.
 */
#include "shared/table.h"

namespace bb {

void ThrowSubscript(int index, int lo, int hi) {
    // Indexing an undimensioned StatTable reports the range as 0..-1.
    throw RunTimeError(kErrSubscript, "subscript out of range: " + std::to_string(index) + " not in " +
                                          std::to_string(lo) + ".." + std::to_string(hi));
}

}  // namespace bb
