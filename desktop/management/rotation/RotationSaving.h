#pragma once
// The rotation editor's saves without the window: the editor's values put
// into a rotation, and rotation files written from a copy of the rotation, so
// the caller's rotation changes only once its file was written.

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/inputs/RotationEditing.h"

class rotation;

struct RotationEditorValues {
    std::string description;
    std::string drainageName;  // empty: none chosen
    int colour = 0xffffff;     // first << 16 | second << 8 | third
};

namespace rotation_saving {

// Name, drainage (when the name is a drainage record's) and colour.
void applyValues(rotation& r, const RotationEditorValues& values);
// Whether Save changes more than the rows' dates: name, row count, drainage or colour.
bool isChanged(const rotation& r, const RotationEditorValues& values, int rowCount, int loadedRowCount);

enum class Outcome { Written, Invalid, WriteFailed };
struct Result {
    Outcome outcome = Outcome::WriteFailed;
    std::string message;  // the rows' check message when Invalid, the writer's reason when WriteFailed
};

// The rows checked into a copy of the rotation's header; none (and the check's
// message) when they do not pass.
std::unique_ptr<rotation> checkedCopy(const rotation& source, std::span<const manEditOperation> rows,
                                      std::string& message);
// Puts the editor's values (when given) into a checked copy and writes events
// first to last (all when none) to the path.
[[nodiscard]] Result writeChecked(rotation& copy, const std::optional<RotationEditorValues>& values,
                                  const std::string& path, std::optional<std::pair<int, int>> events = std::nullopt);
// The two steps above.
[[nodiscard]] Result writeCopy(const rotation& source, std::span<const manEditOperation> rows,
                               const std::optional<RotationEditorValues>& values, const std::string& path,
                               std::optional<std::pair<int, int>> events = std::nullopt);
// Takes the rows and values into the rotation itself (after its file was written).
bool commit(rotation& r, std::span<const manEditOperation> rows, const RotationEditorValues& values);
// The same from the checked copy of those rows that was written, which is
// left without events: the rows need no second check.
void commit(rotation& r, rotation& written, const RotationEditorValues& values);
// The event positions that rows first to last (row indexes, row 0 the initial
// conditions) become; rows of no operation make no event.
std::pair<int, int> eventRange(std::span<const manEditOperation> rows, int first, int last);

}  // namespace rotation_saving
