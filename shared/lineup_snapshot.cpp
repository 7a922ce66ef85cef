// The one instance of each line-up table.
#include "shared/lineup_snapshot.h"

namespace bb {

SlotTable<SnapshotEntry> StartingLineup;
SlotTable<SnapshotEntry> LineupSnapshot;

}  // namespace bb
