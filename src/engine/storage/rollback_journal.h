// A save's rollback journal, read by the layout that SQLite publishes and never through SQLite: whether SQLite,
// opening the save, would undo in full the transaction that the journal was made for. Every bound is checked. Private
// to the storage folder.
#pragma once

#include <cstdint>
#include <span>

namespace quindle {

// Whether opening `file` beside this journal would leave part of a transaction that was cut short in the file: SQLite
// would play back only part of the journal, or none of it, and a page record that it would skip holds a page as it was
// before the transaction, which the file no longer holds. False for a journal that SQLite would play back in full, or
// that holds nothing to undo.
bool IsUndoneOnlyInPart(std::span<const uint8_t> journal, std::span<const uint8_t> file);

}  // namespace quindle
