// Saves written byte by byte by the file format that SQLite publishes, to hold what no writer of a save would: many
// cell pointers to one cell, many rows of one rowid, many rows of one name. Each comes with what its own cells say it
// holds, so that a salvage of it can be judged without reading it through its own rules.
#pragma once

#include <string>

#include "engine/storage/prefs_database.h"

namespace quindle {

struct CraftedSave {
    std::string bytes;
    // What the file's own cells hold: the rows that read whole, under their own names.
    PrefTable values;
    // The names that the file holds and that are not among `values`.
    int lost = 0;
};

// A sound save of a few hundred rows in the game's schema, written by the same hand as the others: SQLite reads it.
CraftedSave SoundCraftedSave();
// 16 leaves of 64 KiB, each with 16,384 cell pointers to its one cell, of a name of 32,000 bytes.
CraftedSave ManyPointersToOneCell();
// 160,000 rows of one rowid, and 20,000 entries of the key index that name that rowid with names that no row holds.
CraftedSave ManyRowsOfOneRowid();
// 80,000 rows of one name, and 80,000 entries of that name: all but the newest row are the index's.
CraftedSave ManyRowsOfOneName();

}  // namespace quindle
