/*
 * Turns a line of text into a call of a registered command and its result into JSON, and moves the
 * game on frame by frame. Other files fill one shared table with commands, state parts and set-up
 * functions. Execute looks the first word up there, hands the remaining text to the command and
 * turns exceptions into error answers. StepUntil and FreeTheFinger advance through Step, so a
 * frame wrapper sees their frames as well.
 */
#include "drive/driver.h"

#include <charconv>

#include "app/application.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace quindle::drive {
namespace {

// The carriage return is here so that a line ending in one parses the same. A newline is not a
// blank.
constexpr std::string_view kBlanks = " \t\r";

// When empty, Step runs FrameLoop::Step directly. A wrapper must call that too and not Step, which
// would call the wrapper again.
std::function<void()> frameWrapper;

struct Topics {
    std::map<std::string, Command> commands;
    std::vector<void (*)(Json&)> stateParts;
    std::vector<void (*)()> setUps;
};

// Built on first use, because registrations at startup may run before the other globals of this
// file exist.
Topics& AllTopics() {
    static Topics topics;
    return topics;
}

template <class T>
T ParseWord(const std::string& word, const char* wanted) {
    T value{};
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" fails. Reading *end relies on the terminating zero
    // of std::string, so a string_view would not do here.
    if (failure != std::errc() || *end != '\0') throw CommandError("expected {}, found \"{}\"", wanted, word);
    return value;
}

}  // namespace

bool Arguments::empty() {
    // With only blanks left the search gives npos, which min cuts to the size, as remove_prefix
    // must not go past the end. Asking thus also skips the blanks before the next word.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks), _rest.size()));
    return _rest.empty();
}

std::string Arguments::Word() {
    Require(!empty(), "an argument is missing");
    const std::string word(_rest.substr(0, _rest.find_first_of(kBlanks)));
    _rest.remove_prefix(word.size());
    return word;
}

float Arguments::Number() {
    const auto number = ParseWord<float>(Word(), "a number");
    // from_chars accepts "inf" and "nan", which are refused here.
    Require(std::isfinite(number), "expected a finite number");
    return number;
}

int Arguments::Count() {
    const int count = ParseWord<int>(Word(), "a whole number");
    Require(count >= 0, "expected 0 or more");
    return count;
}

std::string Arguments::Rest() {
    Require(!empty(), "an argument is missing");
    const std::string_view rest = std::exchange(_rest, {});
    // Blanks inside the text stay: "  a b  " gives "a b".
    return std::string(rest.substr(0, rest.find_last_not_of(kBlanks) + 1));
}

void Arguments::End() {
    Require(empty(), "too many arguments");
}

void AddCommand(std::string name, Command command) {
    // A name that is registered twice keeps the later command.
    AllTopics().commands[std::move(name)] = command;
}
void AddStatePart(void (*part)(Json&)) {
    AllTopics().stateParts.push_back(part);
}
void AddSetUp(void (*setUp)()) {
    AllTopics().setUps.push_back(setUp);
}

void SetUp() {
    for (const auto setUp : AllTopics().setUps) setUp();
}

Json Execute(std::string_view line) {
    // An empty line ends up here as well, since Word throws when there is no name.
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = AllTopics().commands.find(name);
        if (command == AllTopics().commands.end()) throw CommandError("unknown command \"{}\"", name);
        return command->second(arguments);
    } catch (const std::exception& failure) {
        return Json::Record({{"error", failure.what()}});
    }
}

bool HasBooted() {
    return !Scene::Name().empty();
}

void Step(int frames) {
    // Step(0) neither boots nor runs anything.
    if (frames > 0 && !HasBooted()) Application::Boot();
    for (int i = 0; i < frames; ++i) frameWrapper ? frameWrapper() : FrameLoop::Step();
}

void WrapFrames(std::function<void()> runFrame) {
    frameWrapper = std::move(runFrame);
}

bool StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame. With a delta of 0.02, 2 seconds would allow 100 frames and 101 tests.
    for (int frames = 0; !condition(); ++frames) {
        if (frames * Time::kDefaultDelta >= seconds) return false;
        Step();
    }
    return true;
}

void FreeTheFinger() {
    if (!Input::isTouching()) return;
    Input::Release();
    Step();
}

Json State() {
    // These defaults let callers read members such as "windows" even when no part has set them.
    // Parts run in the order of registration, so a later one can overwrite an earlier one.
    Json state = Json::Record({{"frame", Time::FrameCount()},
                               {"mode", "BOOT"},
                               {"level", 0},
                               {"money", "0"},
                               {"gems", 0},
                               {"stars", 0},
                               {"camera", nullptr},
                               {"windows", Json::Array()},
                               {"objects", Scene::Objects().size()},
                               {"errors", Log::ErrorCount()}});
    for (const auto part : AllTopics().stateParts) part(state);
    return state;
}

}  // namespace quindle::drive
