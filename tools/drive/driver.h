// The driver's table of commands and what they share. A topic's commands live in a file of their own:
//
//   Json Walk(Arguments& arguments) { const float x = arguments.Number(); ... return State(); }
//   DRIVER_COMMAND("walk", Walk);
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/frame_loop.h"
#include "engine/core/json.h"

namespace quindle::drive {

// Whatever a command throws is its answer: {"error": "..."}.
using CommandError = ContentError;

// The words after a command's name. Read all of them, and call End, before changing anything.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(text) {}

    bool empty();
    std::string Word();
    float Number();
    // A whole number of 0 or more.
    int Count();
    // All that is left of the line.
    std::string Rest();
    void End();

private:
    std::string_view _rest;
};

using Command = Json (*)(Arguments&);
void AddCommand(std::string name, Command command);
// Lets a topic set its members of the state.
void AddStatePart(void (*part)(Json& state));
// Runs once the data folder is open, before the first command.
void AddSetUp(void (*setUp)());

void SetUp();
Json Execute(std::string_view line);

// Boots the game if this is the first frame.
void Step(int frames = 1);
// Each frame is handed to this function, which must run it; an empty one ends that.
void WrapFrames(std::function<void()> runFrame);
// Steps until the condition holds. False if it still does not after that much time.
bool StepUntil(const std::function<bool()>& condition, float seconds);
// Takes a frame to lift the finger if it is down, so that the next press is a new touch.
void FreeTheFinger();
bool HasBooted();
Json State();

#define DRIVER_COMMAND(name, ...) AT_STARTUP(::quindle::drive::AddCommand(name, __VA_ARGS__))
#define DRIVER_STATE(...) AT_STARTUP(::quindle::drive::AddStatePart(__VA_ARGS__))
#define DRIVER_SET_UP(...) AT_STARTUP(::quindle::drive::AddSetUp(__VA_ARGS__))

}  // namespace quindle::drive
