/*
 * Keeps items and their points in two parallel lists and lets each point chase its resting place.
 * Whatever adds or removes an item must do the same to its point. DropDestroyed clears out null
 * references, so it has to run before items are used.
 */
#include "foundation/motion/virtual_stacker.h"

#include "foundation/base/list_extensions.h"

namespace quindle {

REGISTER_COMPONENT(VirtualStacker);

void VirtualStacker::Add(IStackItem* item) {
    // Fetched before the item goes in, while the last entries of both lists still describe the old
    // top.
    const Vec3 top = FetchTopPos();
    if (item && AddSole(_lstItems, item)) _lstVirtualPos.push_back(top);
}

void VirtualStacker::Remove(IStackItem* item) {
    if (const int index = RemoveSole(_lstItems, item); index >= 0) _lstVirtualPos.erase(_lstVirtualPos.begin() + index);
    ResetPos();
}

void VirtualStacker::Break(IStackItem* item, std::vector<IStackItem*>& victims) {
    DropDestroyed();
    const auto first = std::find(_lstItems.begin(), _lstItems.end(), item);
    // Copied before the erase, which makes `first` invalid.
    victims.assign(first, _lstItems.end());
    if (victims.empty()) return;
    _lstItems.erase(first, _lstItems.end());
    _lstVirtualPos.resize(_lstItems.size());
    ResetPos();
}

IStackItem* VirtualStacker::Pop() {
    DropDestroyed();
    if (_lstItems.empty()) return nullptr;
    IStackItem* top = _lstItems.back();
    _lstItems.pop_back();
    _lstVirtualPos.pop_back();
    return top;
}

void VirtualStacker::Align() {
    DropDestroyed();
    if (_arrVecolity.size() < _lstItems.size()) _arrVecolity.resize(_lstItems.size());
    // At least 1, so a single item does not divide by 0. With _designCnt2Lerp at 10, the top of
    // five items reads the curve at 4 / 10 = 0.4.
    const auto topIndex = static_cast<float>(std::max({count() - 1, 1, _designCnt2Lerp}));
    const Quat rotation = tlAlignTarget()->Rotation();
    const Vec3 up = tlAlignTarget()->Up();
    Vec3 rest = tlAlignTarget()->Position();
    for (int i = 0; i < count(); ++i) {
        const float smoothTime = _curveAlign.Evaluate(static_cast<float>(i) / topIndex);
        _lstVirtualPos[i] = SmoothDamp(_lstVirtualPos[i], rest, _arrVecolity[i], smoothTime, Time::Delta());
        // Adds up from the resting places and not from the lagging points, so lag does not pile
        // up: sizes 2 and 3 give rests at 0, 2 and 5.
        rest += up * _lstItems[i]->size();
        _lstItems[i]->SyncPos(_lstVirtualPos[i], rotation);
    }
}

void VirtualStacker::ResetPos() {
    DropDestroyed();
    Vec3 rest = tlAlignTarget()->Position();
    for (int i = 0; i < count(); ++i) {
        _lstVirtualPos[i] = rest;
        rest += tlAlignTarget()->Up() * _lstItems[i]->size();
    }
}

Vec3 VirtualStacker::FetchTopPos() {
    DropDestroyed();
    if (_lstItems.empty()) return tlAlignTarget()->Position();
    // Measured from the top item's swaying point, so a new item joins where the stack is now.
    return _lstVirtualPos.back() + tlAlignTarget()->Up() * _lstItems.back()->size();
}

void VirtualStacker::OnAfterMovement() {
    if (!_useHandleAlign) Align();
}

void VirtualStacker::DropDestroyed() {
    // Backwards, so an erase does not shift the indexes still to be visited.
    for (int i = count() - 1; i >= 0; --i) {
        if (_lstItems[i]) continue;
        _lstItems.erase(_lstItems.begin() + i);
        _lstVirtualPos.erase(_lstVirtualPos.begin() + i);
    }
}

// Marks an object in scene data as the place of a stack of figures. It does nothing itself.
class PuppetStack : public Component {};
REGISTER_COMPONENT(PuppetStack);

}  // namespace quindle
