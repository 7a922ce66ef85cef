// The schedule editors: a paged list of the dates of a file of fixed-length
// lines, and a form that edits one line (its date and its game slots, one
// row per game). Both are driven by a field table; the system uses them for
// schedule files only, through ScheduleEditor.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "screen/cell_rect.h"
#include "screen/numbered_list.h"

namespace bb {

// One field of a line: its label and where it stands (absolute console
// positions; a row or column of 0 means not shown), its field type (as
// ReadScreenField checks it), width and 1-based byte position in the line. An
// entry whose field row or column is 0 is a label only.
struct RecordField {
    std::string_view Label;
    int32_t LabelRow = 0, LabelCol = 0;
    int32_t Row = 0, Col = 0;
    std::string_view Type;
    int32_t Width = 0;
    int32_t Byte = 0;
};

// The 62 fields of a schedule line of 15 games; a 210-byte line uses the
// first 30 (7 games).
std::span<const RecordField> ScheduleFieldTable();

// The file manager's action on a schedule file: key "E" edits entry index of
// the list (key becomes -99, so that the list is shown again), "N" asks for
// the name of a new schedule and edits it. Other keys do nothing.
void ScheduleFileCommand(const ListLines& entries, int32_t index, int32_t& key);

// Edits a schedule file (trailing blanks are cut from the name): an empty
// file is made anew, a size that is a multiple of 430 gives 15 games a line,
// any other size 7.
void ScheduleEditor(std::string& fileName);

// The paged list of the dates of fileName (its key field: the first field
// that is shown); Enter opens a date in the form, Ins adds a line, Del marks
// one deleted, F2 sorts the file by date; returns on Esc. A missing file is
// created with its header line.
void EditRecordFile(const CellRect& listBox, const CellRect& formBox, const std::string& fileName, int32_t lineLength,
                    std::span<const RecordField> fields);

// Edits line lineNo of fileName in the form; lineNo 0 appends a blank line
// and receives its number. The line is written when the form is left with Esc.
void EditRecordForm(const std::string& fileName, int32_t& lineNo, int32_t lineLength,
                    std::span<const RecordField> fields);

// Sorts the lines of fileName by their date bytes (3-10), stably, in memory,
// and replaces the file whole (written beside it, then renamed). A partial
// line at the end stays last. False, after telling the user, when the file
// could not be read or written.
bool SortScheduleLines(const std::string& fileName, int32_t lineLength);

}  // namespace bb
