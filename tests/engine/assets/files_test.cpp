/*
 * Checks when ReadFileAsync delivers: not inside the call, but in a later frame's Input phase, and
 * not to a reader that has been destroyed.
 */
#include "engine/assets/files.h"
#include "support/test_world.h"

namespace quindle {
namespace {

struct Reader : Object {
    void Read(std::optional<std::string> bytes) { answers.push_back(std::move(bytes)); }
    std::vector<std::optional<std::string>> answers;
};

TEST(Files, AReadInTheBackgroundAnswersInTheNextFrameAndOnlyWhileItsReaderLives) {
    const ScratchFolder folder;
    const auto file = folder.path() / "saved" / "a.txt";
    ASSERT_TRUE(WriteFile(file, "bytes"));
    Reader reader;
    auto leaver = std::make_unique<Reader>();
    // Counted outside the leaver, so that it can be checked after the leaver is gone.
    int leaverAnswers = 0;
    ReadFileAsync(file, {&reader, &Reader::Read});
    ReadFileAsync(folder.path() / "missing", {&reader, &Reader::Read});
    ReadFileAsync(file, {leaver.get(), [&](auto) { ++leaverAnswers; }});
    leaver.reset();
    // Begun before the phase that answers, in the frame itself: however fast the disk, it waits a frame.
    const Action readEarly(&reader, [&] { ReadFileAsync(file, {&reader, &Reader::Read}); });
    FrameLoop::On(Phase::Input).Add(readEarly);
    EXPECT_TRUE(reader.answers.empty());

    RunFrames();
    FrameLoop::On(Phase::Input).Remove(readEarly);
    EXPECT_EQ(leaverAnswers, 0);
    // Two and not three: the read that readEarly began within this frame has to wait for the next,
    // even though the file is small.
    ASSERT_EQ(reader.answers.size(), 2u);
    EXPECT_EQ(reader.answers[0], "bytes");
    // A missing file still answers, with nullopt.
    EXPECT_EQ(reader.answers[1], std::nullopt);
    RunFrames();
    EXPECT_EQ(reader.answers.size(), 3u);
}

}  // namespace
}  // namespace quindle
