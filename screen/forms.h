// The one-line field editor behind every typed input, and the data-entry
// form that edits several fields laid out from a built-in table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "screen/numbered_list.h"

namespace bb {

// Field types: character 1 "N" numeric, anything else ("X") text.
// Character 2: "R" required, "E" Esc cancels outside forms, "?" Esc accepts
// outside forms.

// Edits one field at (row, col). Returns the text read back from the screen
// (the full width, trailing blanks included), or the single character 27
// when the field was cancelled. key receives the code of the key that ended
// the field; mouseX (column) and mouseY (row) the click position, or 0.
std::string EditField(bool formMode, int32_t cancelKey, int32_t exitKeyB, int32_t exitKeyC, int32_t& key, int32_t fg,
                      int32_t bg, int32_t row, int32_t col, int32_t width, std::string_view type, int32_t min,
                      int32_t max, std::string_view initial, int32_t& mouseX, int32_t& mouseY);

// The width characters shown at (row, col) and whether they pass the type's test ("Y" or "N").
void ReadScreenField(int32_t row, int32_t col, int32_t width, std::string& text, std::string_view type,
                     std::string& ok);

// One entry of a form's layout table. A label or field row or column of 0
// means it is not shown. Width > 0 editable, < 0 shown greyed and skipped,
// 0 not editable.
struct FormLayoutEntry {
    int32_t LabelRow = 0, LabelCol = 0;
    std::string_view Label;
    int32_t Row = 0, Col = 0;
    int32_t Width = 0;
    std::string_view Mask;
};

// A field of a running form: its place, type and label, and its value (in and out).
struct FormField {
    int32_t LabelRow = 0, LabelCol = 0;
    std::string Label;
    int32_t Row = 0, Col = 0;
    int32_t Width = 0;
    std::string Mask;
    std::string Value;
};
using FormFields = NumberedList<FormField>;

// Fields 1.. from a layout table, with rowOffset and colOffset added to every
// row and column that is not 0. Values start empty.
FormFields LoadFormLayout(std::span<const FormLayoutEntry> table, int32_t rowOffset, int32_t colOffset);

// Edits fields 1..nFields from firstField until one of the exit keys; key
// receives the exit key and each field's Value what was accepted there (a
// cancelled field holds the single character 27).
void DataEntryForm(int32_t& key, int32_t cancelKey, int32_t exitKeyB, int32_t exitKeyC, int32_t nFields,
                   int32_t firstField, FormFields& fields);

}  // namespace bb
