/*
 * Takes the process from opening its content to ending it, each function being one stage that the
 * caller runs in turn. Open comes first, because Boot loads a scene from the assets that Open has
 * made readable. A refusal leaves ParseSize or Open as an exception, while Quit reports a failed
 * save through its result.
 */
#include "app/application.h"

#include "app/embed_ab_init.h"
#include "engine/assets/files.h"
#include "engine/audio/sound_device.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "foundation/saved/prefs_def.h"
#include "toolkit/text/font.h"

namespace quindle::Application {
namespace {

constexpr const char* kBootScene = "Preload";
constexpr int kSmallestSide = 90;
constexpr int kLargestSide = 8192;

// A null value is passed over in silence and one of another type is logged; in both cases apply is
// not called.
void ApplyTextSetting(std::string_view key, void (*apply)(std::string_view)) {
    const Json& value = DataFolder::settings()[key];
    if (value.IsString()) {
        apply(value.AsString());
    } else if (!value.IsNull()) {
        Log::Warning("settings.json: \"{}\" is not a text, so the default is used", key);
    }
}

}  // namespace

Vec2i ParseSize(std::string_view text) {
    Vec2i size;
    char extra = 0;
    // Five characters a side keep the numbers within an int, and the last conversion catches
    // trailing text: "540x960p" fills three fields, not two, and is refused. A side out of range
    // is changed by the clamp, so 8193 differs from its clamped 8192 and is refused too.
    if (std::sscanf(std::string(text).c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        glm::clamp(size, kSmallestSide, kLargestSide) != size) {
        throw ContentError("The size must be like 540x960, with sides from {} to {}.", kSmallestSide, kLargestSide);
    }
    return size;
}

void Open(const std::filesystem::path& assets, const std::filesystem::path& dataFolder) {
    try {
        Assets::Open(assets.empty() ? ProgramFolder() / "assets" : assets);
        EmbedABInit::RequireBusAndCourse(kBootScene);
    } catch (const ContentError& error) {
        throw ContentError("The game's content cannot be read ({}); run ./play.sh to build it.", error.what());
    }
    // Without it every caption would be blank, so it is said at once rather than at every frame.
    ui::Font::RequireInstalled();
    DataFolder::Open(dataFolder, PrefsDef::kAllKeys);
    // The settings are read from the data folder, so these lines must follow its opening.
    ApplyTextSetting("language", Device::OverrideLanguage);
    ApplyTextSetting("country", Device::OverrideCountry);
}

void Boot() {
    Scene::Load(kBootScene);
}

void SetFocus(bool focused) {
    if (!focused) Input::Release();
    Scene::SendFocus(focused);
    Scene::SendPause(!focused);
    SoundDevice::SetPaused(!focused);
    // Saved last, to take in whatever the scene's objects write to the preferences on hearing of
    // the pause.
    if (!focused) Prefs::Save();
}

bool Quit() {
    Scene::SendQuit();
    return DataFolder::Close();
}

void Exit(bool success) {
    // _Exit runs no static destructors and need not flush the C streams, so buffered output is
    // written out first.
    std::fflush(nullptr);
    std::_Exit(success ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace quindle::Application
