/*
 * Plays pooled bursts, wrapped templates and an effect over a window, and checks what is left of
 * them afterwards. Refs taken while an effect is alive serve as witnesses: they turn false once
 * its object is gone.
 */
#include "engine/render/particle_system.h"
#include "foundation/base/core.h"
#include "game/screens/effects/settle_effect.h"
#include "game/screens/effects/template_effect_wrapper.h"
#include "support/test_world.h"
#include "toolkit/stage.h"

namespace quindle {
namespace {

struct UiEffects : ::testing::Test {
    void SetUp() override {
        SceneObject::Create("Core")->Add<Core>();
        ASSERT_TRUE(ui::Package::Add("UI/Gears"));
    }
};

TEST_F(UiEffects, BurstsGoBackToThePoolAndAreReused) {
    // Both are fetched before either is played, so the pool has to hand out two different ones.
    const std::set first{UIZenkSettleEffect::FetchInst(), UIZenkSettleEffect::FetchInst()};
    ASSERT_EQ(first.size(), 2u);
    for (UIZenkSettleEffect* burst : first) burst->Play({100, 500}, nullptr);
    const Ref<ParticleSystem> particles = (*first.begin())->wrpPfbEft->GetComponentFromNative<ParticleSystem>();
    RunSeconds(1);
    EXPECT_FALSE(particles->particles().empty());
    EXPECT_NEAR((*first.begin())->globalCenter().x, 100, 0.01);

    RunSeconds(2.1f);
    EXPECT_FALSE(particles);
    EXPECT_EQ(ui::Stage::inst()->childCount(), 0);
    // Compared as sets, since the order in which the pool returns them does not matter.
    EXPECT_EQ((std::set{UIZenkSettleEffect::FetchInst(), UIZenkSettleEffect::FetchInst()}), first);
}

TEST_F(UiEffects, PlayingAgainForgetsTheEarlierTemplateAndItsEnd) {
    auto* wrapper = ui::CreateAs<UITemplateEffectWrapper>("Gears", "PrefabEffectWrapper");
    wrapper->SetSize({200, 100});
    // The end callback must not run: the second Play replaces this effect before its time of 1 is
    // up, and the 2 seconds run below would reveal a leftover end.
    wrapper->Play(
        Assets::Load<Template>("templates/effects/confetti"), [] { ADD_FAILURE(); }, 1, {4, 1}, true);
    const Ref<SceneObject> confetti = wrapper->FetchNativeObject();
    // 200 / 4 = 50 and 100 / 1 = 100, each times 100; the depth takes the factor of the width.
    EXPECT_TRUE(Near(confetti->LocalScale(), {5000, 10000, 5000}));

    wrapper->Play("templates/effects/sparkle", nullptr, 0, {}, true);
    RunSeconds(2);
    EXPECT_FALSE(confetti);
    const Ref<SceneObject> sparkle = wrapper->FetchNativeObject();
    EXPECT_EQ(sparkle->name, "Sparkle");
    wrapper->Dispose();
    EXPECT_FALSE(sparkle);
}

TEST_F(UiEffects, AnEffectOverAWindowIsTintedAndDisposesItself) {
    auto* window = ui::New<ui::Window>();
    window->Show();
    const Color red = Color::Hex(0xff0000);
    WinTopTemplateEffectWrapper::Play(window, {}, Assets::Load<Template>("templates/effects/sparkle"), 1, red);
    // The wrapper was added last, so it lies above the window's other children.
    const Ref<UITemplateEffectWrapper> wrapper = window->children().back()->As<UITemplateEffectWrapper>();
    EXPECT_EQ(wrapper->GetComponentFromNative<ParticleSystem>()->startColor, red);
    RunSeconds(1.1f);
    EXPECT_FALSE(wrapper);
}

}  // namespace
}  // namespace quindle
