// The one-line field editor behind every typed input, and the data-entry
// form that edits several fields laid out from a built-in table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "screen/cell_rect.h"
#include "screen/numbered_list.h"

namespace bb {

// Field types: character 1 "N" numeric, anything else ("X") text.
// Character 2: "R" required, "E" Esc cancels outside forms, "?" Esc accepts
// outside forms.

// The keys that end a field of a form besides Tab, Shift-Tab, Up, Down and a
// click: cancel cancels the field, exitB and exitC accept it.
struct FieldKeys {
    int32_t cancel = 0, exitB = 0, exitC = 0;
};

struct EditFieldOptions {
    bool formMode = false;  // inside a data-entry form: the form's keys end the field
    FieldKeys keys;
    int32_t fg = 0, bg = 0;
    FieldSpot at;           // width 0: no cells are drawn, only the keys are read
    std::string_view type;  // see the field types above
    int32_t min = 0, max = 0;
    std::string_view initial;
};

struct EditFieldResult {
    // The text read back from the screen (the full width, trailing blanks
    // included), or the single character 27 when the field was cancelled.
    std::string text;
    int32_t key = 0;                 // the key that ended the field
    int32_t mouseX = 0, mouseY = 0;  // column and row of the click that ended it, or 0
    bool Cancelled() const { return text.size() == 1 && text[0] == 27; }
    bool Clicked() const { return mouseX > 0 && mouseY > 0; }
};

// Edits one field.
EditFieldResult EditField(const EditFieldOptions& field);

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
void DataEntryForm(int32_t& key, const FieldKeys& keys, int32_t nFields, int32_t firstField, FormFields& fields);

}  // namespace bb
