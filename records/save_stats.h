// Writing the in-memory statistics tables back to their files.
#pragma once

namespace bb {

// Writes the batting, pitching and fielding tables (header, records, sentinel:
// elements 0 to the record count, nothing more) to their files in WritePath,
// the batting header carrying the games played. The save is one checkpoint of
// the run (SaveRunState between games, records/restart_data.h): in a schedule
// run the restart data goes with it, and a failed or interrupted save leaves
// every old file. A success shows "Saving stats to disk..." for a second
// unless StatFiles.StatsSaved is set; a failure is reported in a message box
// and the tables stay as they are. Nothing is written when the tables were
// not loaded for this run. Callers test that RunOptions.StatFile is set. True
// when the files were written.
bool SaveStatFiles();

}  // namespace bb
