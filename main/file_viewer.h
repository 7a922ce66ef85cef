// Two entries of the main menu: the viewer of the report, log and text files
// (with delete), and the statistics report of a chosen game results file.
#pragma once

namespace bb {

// "F": the report, log and text files of the write folder and the
// documentation files of the current folder, to view or delete.
void FileViewer();

// "A": a folder and a game results file (".STS") are picked, then the
// statistics report options and the report run on the files of that folder.
void StatisticsReportsEntry();

}  // namespace bb
