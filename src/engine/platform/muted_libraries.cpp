/*
 * Points standard error at /dev/null and keeps a duplicate of the real one for Unmute(), which the
 * destructor or, if the process exits first, SayLastWords() calls.
 */
#include "engine/platform/muted_libraries.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace quindle {
namespace {

int realStandardError = -1;
std::string wordsOnExit;

bool Unmute() {
    // Negative means that nothing is muted, so a normal exit prints no last words.
    if (realStandardError < 0) return false;
    dup2(realStandardError, STDERR_FILENO);
    close(std::exchange(realStandardError, -1));
    return true;
}

void SayLastWords() {
    if (!Unmute()) return;
    std::fprintf(stderr, "%s.\n", wordsOnExit.c_str());
    // Calling exit() again from an exit handler is undefined.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

MutedLibraries::MutedLibraries(std::string_view lastWords) {
    [[maybe_unused]] static const int registered = std::atexit(SayLastWords);
    wordsOnExit = lastWords;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    realStandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (realStandardError >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedLibraries::~MutedLibraries() {
    Unmute();
}

}  // namespace quindle
