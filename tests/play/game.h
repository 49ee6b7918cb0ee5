// The real game under the driver, in a process and a data folder of its own.
#pragma once

#include <sys/types.h>

#include <cstdio>

#include "support/test_world.h"

namespace quindle {

class Game {
public:
    // The driver starts with the first command, so settings can be written before.
    explicit Game(std::vector<std::string> options = {}) : _options(std::move(options)) {}
    ~Game() { Kill(); }

    const std::filesystem::path& folder() const { return _folder.path(); }
    void WriteSettings(std::string_view json) const;

    // The command's answer. Throws, which fails the test, when that is an error.
    template <class... Args>
    Json Do(fmt::format_string<Args...> command, Args&&... args) {
        return Checked(fmt::format(command, std::forward<Args>(args)...));
    }
    // The answer, error or not.
    Json Try(const std::string& command);
    // Does not wait for the answer, so only Kill may follow.
    void Start(const std::string& command);
    // For the next launch.
    void SetOptions(std::vector<std::string> options) { _options = std::move(options); }
    // For the next launch: the driver logs to this file, from its start, rather than to the test's own output.
    void SetLog(std::filesystem::path file) { _log = std::move(file); }

    Json State() { return Do("step 0"); }
    Json Wait(float seconds);
    // Steps until the state satisfies the condition; throws if it does not in time.
    Json WaitUntil(const std::function<bool(const Json& state)>& condition, float seconds = 20);
    Json WaitForWindow(std::string_view window, float seconds = 20);
    // Steps through the boot until the bus run waits for the first touch.
    Json Boot();
    bool IsOpen(std::string_view window) { return Lists(State(), window); }
    static bool Lists(const Json& state, std::string_view window);

    void Set(std::string_view key, const Json& value) { Do("set {} {}", key, value.Dump()); }
    Json Pref(std::string_view key) { return Do("pref {}", key)["value"]; }
    Json::Items Find(std::string_view componentClass) { return Do("find {}", componentClass)["objects"].items(); }
    // The topmost visible UI node whose path ends so, or null.
    Json Node(std::string_view pathEnd);

    // After either, the next command launches the game again on the same folder.
    void Quit();
    void Kill();

private:
    void Launch();
    Json Checked(const std::string& command);

    ScratchFolder _folder;
    std::vector<std::string> _options;
    std::filesystem::path _log;
    pid_t _process = 0;
    std::FILE* _commands = nullptr;
    std::FILE* _answers = nullptr;
};

}  // namespace quindle
