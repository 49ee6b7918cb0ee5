// Commands that need nothing of the game: time, the finger, preferences and the scene.
#include "app/application.h"
#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"

namespace quindle::drive {
namespace {

Json SetPreference(Arguments& arguments) {
    const std::string key = arguments.Word();
    // The value is JSON and takes the rest of the line, so a text needs its quotes and may contain
    // blanks.
    const Json value = Json::Parse(arguments.Rest());
    Require(!HasBooted(), "set comes before the first step");
    Require(value.IsNumber() || value.IsString(), "a preference is an integer, a real or a text");
    // Integers are tested first because they are numbers too: 3 is kept as an integer, 3.5 as a
    // real and "3" as a text.
    Prefs::Set(key, value.IsInteger()  ? PrefValue(value.AsInt64())
                    : value.IsNumber() ? PrefValue(value.AsDouble())
                                       : PrefValue(value.AsString()));
    return Json::Record();
}
DRIVER_COMMAND("set", SetPreference);

Json ReadPreference(Arguments& arguments) {
    const std::optional<PrefValue> value = Prefs::Find(arguments.Word());
    arguments.End();
    // A key that is not found answers null and is not an error.
    return Json::Record({{"value", value ? std::visit([](auto& held) { return Json(held); }, *value) : Json()}});
}
DRIVER_COMMAND("pref", ReadPreference);

// A count of 0 runs no frame and just reports the state.
Json StepFrames(Arguments& arguments) {
    const int frames = arguments.Count();
    arguments.End();
    Step(frames);
    return State();
}
DRIVER_COMMAND("step", StepFrames);

template <void (*Feed)(Vec2)>
Json Finger(Arguments& arguments) {
    // The braces matter: they fix the evaluation from left to right, so x is read before y.
    // Parentheses would leave that order open.
    const Vec2 position{arguments.Number(), arguments.Number()};
    arguments.End();
    // No frame runs here, so a "step" has to follow before the game's frames can react to the
    // finger.
    Feed(position);
    return Json::Record();
}
DRIVER_COMMAND("down", Finger<Input::Press>);
DRIVER_COMMAND("move", Finger<Input::MoveTo>);

Json LiftFinger(Arguments& arguments) {
    arguments.End();
    Input::Release();
    return Json::Record();
}
DRIVER_COMMAND("up", LiftFinger);

Json Focus(Arguments& arguments) {
    const int focused = arguments.Count();
    arguments.End();
    // Count has already refused negative numbers, and this refuses the rest before the focus
    // changes.
    Require(focused <= 1, "expected 0 or 1");
    Application::SetFocus(focused == 1);
    return State();
}
DRIVER_COMMAND("focus", Focus);

Json FindComponents(Arguments& arguments) {
    const std::string name = arguments.Word();
    arguments.End();
    const ComponentType* type = ComponentType::Find(name);
    if (!type) throw CommandError("unknown class \"{}\"", name);

    Json objects = Json::Array();
    for (const auto& object : Scene::Objects()) {
        const auto& components = object->components();
        // Only the first matching component of an object is reported, so an object appears at most
        // once, however many it has.
        const auto found = std::ranges::find_if(components, [type](auto& each) { return type->includes(*each); });
        if (found == components.end()) continue;
        Json entry = DescribeReference(object.get());
        // The fields join the object's own description in one entry, written out as they are at
        // this moment.
        entry.Set("fields", Fields::Of(**found).Write());
        objects.Push(std::move(entry));
    }
    return Json::Record({{"objects", objects}});
}
DRIVER_COMMAND("find", FindComponents);

// Plays another scene in place of the game.
Json LoadScene(Arguments& arguments) {
    const std::string name = arguments.Word();
    // Checked before loading, so a line with surplus words leaves the current scene in place.
    arguments.End();
    Scene::Load(name);
    return State();
}
DRIVER_COMMAND("scene", LoadScene);

}  // namespace
}  // namespace quindle::drive
