// Saves that no writer would make, crafted byte by byte: a launch with one stays within a few hundred MB of a sound
// save's launch and keeps what the file's own cells say, and a journal shorter than its header beside a damaged save
// is read no further than its end.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "engine/assets/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs_database.h"
#include "engine/storage/salvage.h"
#include "support/crafted_saves.h"
#include "support/save_file.h"
#include "support/test_world.h"

namespace quindle {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kIsAddressSanitized = true;
#else
constexpr bool kIsAddressSanitized = false;
#endif

namespace fs = std::filesystem;

// How much more than this process has mapped a launch may map. A launch of a sound save needs a few MB; the
// salvage of a crafted save once needed gigabytes.
constexpr size_t kHeadroom = size_t{300} << 20;

// The bytes of address space that this process has mapped.
size_t MappedBytes() {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Runs `body` in a child whose address space may grow by kHeadroom, and answers its exit status, or 128 and the
// signal that ended it. The address sanitizer maps terabytes of shadow memory, so that under it no limit is set.
int WithinTheHeadroom(const std::function<void()>& body) {
    const size_t limit = MappedBytes() + kHeadroom;
    const pid_t child = fork();
    if (child == 0) {
        const rlimit bound{limit, limit};
        if (!kIsAddressSanitized && setrlimit(RLIMIT_AS, &bound) != 0) _exit(3);
        try {
            body();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "The launch failed: %s\n", error.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct CraftedCase {
    const char* name;
    CraftedSave (*make)();
};

const CraftedCase kCrafted[] = {
    {"SoundSave", &SoundCraftedSave},
    {"ManyPointersToOneCell", &ManyPointersToOneCell},
    {"ManyRowsOfOneRowid", &ManyRowsOfOneRowid},
    {"ManyRowsOfOneName", &ManyRowsOfOneName},
};

void PrintTo(const CraftedCase& crafted, std::ostream* out) {
    *out << crafted.name;
}

class CraftedSaveLaunch : public SaveFolderTest, public ::testing::WithParamInterface<CraftedCase> {};

TEST_P(CraftedSaveLaunch, StaysWithinAFewHundredMBAndKeepsWhatItsCellsSay) {
    const CraftedSave save = GetParam().make();
    WriteFile(File("prefs.db"), save.bytes);
    // A launch as the game makes one: SQLite finds the damage, the salvage reads the copy set aside, and the new
    // save is built and put in place.
    ASSERT_EQ(WithinTheHeadroom([&] {
                  DataFolder::Open(Folder());
                  DataFolder::Close();
              }),
              0);
    const PrefTable kept = NewSave();
    EXPECT_TRUE(kept == save.values) << kept.size() << " keys kept of " << save.values.size();

    const SalvagedPrefs salvaged = SalvageSave(save.bytes, "", {});
    EXPECT_TRUE(salvaged.values == save.values) << salvaged.values.size() << " keys kept of " << save.values.size();
    EXPECT_EQ(salvaged.lost, save.lost);
}

INSTANTIATE_TEST_SUITE_P(Salvage, CraftedSaveLaunch, ::testing::ValuesIn(kCrafted),
                         [](const auto& info) { return std::string(info.param.name); });

// The crafted sound save is one that SQLite reads as it was written, so that the others differ from a save only in
// what they were crafted to hold.
TEST(CraftedSaves, TheSoundOneIsReadBySQLite) {
    const ScratchFolder folder;
    const CraftedSave save = SoundCraftedSave();
    WriteFile(folder.path() / "prefs.db", save.bytes);
    EXPECT_EQ(PrefsDatabase(folder.path() / "prefs.db").ReadAll(), save.values);
}

class CraftedJournal : public SaveFolderTest {};

// The magic and version of a journal and nothing more, beside a save whose key index is zeroed.
TEST_F(CraftedJournal, OfEightBytesBesideADamagedSaveIsReadNoFurtherAndEveryKeyIsKept) {
    const TableSave save = MakeTableSave(File("prefs.db"));
    std::string bytes = Read(File("prefs.db"));
    for (const int page : LayoutOf(File("prefs.db")).indexLeaves) ZeroPage(bytes, page);
    WriteFile(File("prefs.db"), bytes);
    WriteFile(File("prefs.db-wal"), std::string("\x37\x7f\x06\x82\x00\x2d\xe2\x18", 8));

    DataFolder::Open(Folder());
    EXPECT_EQ(NewSave(), save.values);
}

}  // namespace
}  // namespace quindle
