/*
 * Turns an item's running number into a cell and an offset, with the counts worked out afresh on
 * each call.
 */
#include "foundation/motion/virtual_matrix.h"

#include "engine/core/random.h"

namespace quindle {

REGISTER_COMPONENT(VirtualMatrix);

void VirtualMatrix::Validate() const {
    Require(std::min({_sizeMatirx.x, _sizeMatirx.y, _sizeMatirx.z}) >= 1, "_sizeMatirx must be at least 1 each way");
}

void VirtualMatrix::Init() {
    if (!std::exchange(_hasInit, true)) InitMatrix();
}

void VirtualMatrix::InitMatrix() {
    _sizeFlat = _sizeMatirx.x * _sizeMatirx.z;
    _cntMax = _sizeFlat * _sizeMatirx.y;
}

glm::ivec3 VirtualMatrix::IdxInMatrix(int i) {
    // A pile may be filled while it is still hidden, before its start step.
    InitMatrix();
    const int inLayer = i % _sizeFlat;
    // With sizes 2, 3, 4 a layer holds 8, so item 13 is number 5 in layer 1: x 1, y 1, z 1.
    return {inLayer / _sizeMatirx.z, i / _sizeFlat, inLayer % _sizeMatirx.z};
}

Vec3 VirtualMatrix::PosInMatrix(int i) {
    InitMatrix();
    if (i >= _cntMax) i = _cntMax - Random::Range(0, _sizeFlat);
    return _itemSize * Vec3(IdxInMatrix(i));
}

}  // namespace quindle
