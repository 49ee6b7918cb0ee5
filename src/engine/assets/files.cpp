/*
 * Reads and writes whole files, and hands background reads to their callbacks from the frame loop.
 * ReadFileAsync queues a future with its frame number, and AnswerReads later splits the queue by
 * that number.
 */
#include "engine/assets/files.h"

#include <fstream>
#include <future>

#include "engine/core/frame_loop.h"

namespace quindle {
namespace {

struct PendingRead {
    std::future<std::optional<std::string>> bytes;
    Callback<void(std::optional<std::string>)> onRead;
    int frame = 0;
};

std::vector<PendingRead> pendingReads;

// A read begun in this frame, before this phase or in one of these answers, waits for the next.
void AnswerReads() {
    std::vector<PendingRead> due, waiting;
    for (PendingRead& read : std::exchange(pendingReads, {})) {
        (read.frame == Time::FrameCount() ? waiting : due).push_back(std::move(read));
    }
    // Put back before the callbacks run, because a callback may begin another read, which is added
    // to this same list.
    pendingReads = std::move(waiting);
    for (PendingRead& read : due) {
        // Waits here if the thread has not finished, which keeps the answer in its frame.
        Guarded("A file's reader", [&read] { read.onRead(read.bytes.get()); });
    }
}
FRAME_STEP(Phase::Loading, AnswerReads);

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    if (failure) return std::nullopt;
    std::string bytes(size, '\0');
    // An empty file gives an empty string, not none. One that has shrunk since its size was taken
    // gives none.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code failure;
    std::filesystem::create_directories(path.parent_path(), failure);
    const std::filesystem::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the draft
    // replaces the old file.
    file.close();
    if (file) std::filesystem::rename(draft, path, failure);
    const bool written = file && !failure;
    if (!written) std::filesystem::remove(draft, failure);
    return written;
}

void ReadFileAsync(std::filesystem::path path, Callback<void(std::optional<std::string>)> onRead) {
    pendingReads.push_back(
        {std::async(std::launch::async, ReadFile, std::move(path)), std::move(onRead), Time::FrameCount()});
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace quindle
