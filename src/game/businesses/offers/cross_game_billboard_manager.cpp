/*
 * Turns the pages of the billboards in step. Init takes the page count from the first picture and
 * starts a timer; OnTick asks GameAfter for the next page, and ChangeGame moves the pictures to
 * it. _curGameIdx is the page they share.
 */
#include "game/businesses/offers/cross_game_billboard_manager.h"

#include "bindings/ParkScene/UICrossGameBillboardCom.h"
#include "foundation/time/time_manager.h"
#include "game/park/mode/gaming_center.h"
#include "windows/window_manager.h"

namespace quindle {

REGISTER_COMPONENT(CrossGameBillboardManager);

void CrossGameBillboardManager::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_lstBillboards, _lstIgnore, CHANGE_INTERVAL);
}

void CrossGameBillboardManager::Init() {
    const std::vector<Picture*> pictures = Pictures();
    _crossGameCnt = pictures.empty() ? 0 : pictures.front()->ctrlBg->pageCount();
    // Starting from -1 makes page 0 the first candidate.
    _curGameIdx = GameAfter(-1);
    for (Picture* picture : pictures) {
        picture->ctrlFg->SetPage(_curGameIdx);
        picture->ctrlBg->SetPage(_curGameIdx);
    }
    TimeManager::Add(CHANGE_INTERVAL, {this, &CrossGameBillboardManager::OnTick}, true);
}

void CrossGameBillboardManager::OnTick() {
    if (GamingCenter::isIdleMode() && !WindowManager::IsOpened(WindowId::BILLBOARD)) ChangeGame(GameAfter(_curGameIdx));
}

void CrossGameBillboardManager::ChangeGame(int target) {
    if (target == _curGameIdx) return;
    for (Picture* picture : Pictures()) {
        // The front keeps the old page while the back takes the new one. When the transition ends
        // the front follows, so both agree again.
        picture->ctrlFg->SetPage(_curGameIdx);
        picture->ctrlBg->SetPage(target);
        picture->tlFadeIn->Play({picture, [picture, target] { picture->ctrlFg->SetPage(target); }});
    }
    _curGameIdx = target;
}

// With 4 games and 0 and 2 ignored, 3 leads to 1: page 0 is skipped. The last step comes back to
// index itself. A count of 0 skips the loop, and so the division.
int CrossGameBillboardManager::GameAfter(int index) const {
    for (int step = 1; step <= _crossGameCnt; ++step) {
        const int game = (index + step) % _crossGameCnt;
        if (std::ranges::find(_lstIgnore, game) == _lstIgnore.end()) return game;
    }
    return 0;
}

std::vector<CrossGameBillboardManager::Picture*> CrossGameBillboardManager::Pictures() const {
    std::vector<Picture*> pictures;
    for (ZenkWorldUIProbe* probe : _lstBillboards) {
        auto* billboard = probe ? probe->uiAs<UI::ParkScene::UICrossGameBillboardCom>() : nullptr;
        if (billboard) pictures.push_back(billboard->comPicture);
    }
    return pictures;
}

}  // namespace quindle
