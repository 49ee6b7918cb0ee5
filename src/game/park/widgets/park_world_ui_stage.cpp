// The park's stage for world widgets. It only has to say which classes the items of its package are built as.
#include "bindings/ParkScene/ParkSceneBinder.h"
#include "game/businesses/island/ui_region_unlocker.h"
#include "game/screens/park/ui_unlocker_com.h"
#include "toolkit/package.h"
#include "windows/world_ui_stage.h"

namespace quindle {
namespace {

// The pads of the rides, the stores and the toilet.
constexpr std::string_view kUnlockerUrls[] = {
    "ui://xkfnqr0ydwlmk",     "ui://xkfnqr0ydwlmh",     "ui://xkfnqr0ydwlmm",     "ui://xkfnqr0ydwlmq",
    "ui://xkfnqr0ydwlmu",     "ui://xkfnqr0ydwlmx",     "ui://xkfnqr0ydwlmy",     "ui://xkfnqr0yoxp213",
    "ui://xkfnqr0yoxp215",    "ui://xkfnqr0yoxp217",    "ui://xkfnqr0yj2xkt2wpl", "ui://xkfnqr0yoon7t2wpv",
    "ui://xkfnqr0yoon7t2wpx", "ui://xkfnqr0yl3syt2wqb", "ui://xkfnqr0yl3syt2wqc", "ui://xkfnqr0yl3syt2wqa",
    "ui://xkfnqr0ypq7n1a"};
constexpr std::string_view kRegionUnlockerUrl = "ui://xkfnqr0ysaewvt2wxt";

}  // namespace

class ParkWorldUIStage : public ZenkWorldUIStageBase {
protected:
    void ValidateBinder() override {
        UI::ParkScene::ParkSceneBinder::BindAll();
        for (const std::string_view url : kUnlockerUrls) ui::ClassFactory::Register<UIUnlockerCom>(url);
        ui::ClassFactory::Register<UIRegionUnlocker>(kRegionUnlockerUrl);
    }
};

REGISTER_COMPONENT(ParkWorldUIStage);

}  // namespace quindle
