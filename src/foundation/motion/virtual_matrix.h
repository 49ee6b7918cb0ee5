// The cells of a block of equal things, such as a pile of money. They fill along z, then along x, then upwards.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class VirtualMatrix : public Component {
public:
    // Works out the counts once; the start step calls it.
    virtual void Init();
    void InitMatrix();

    glm::ivec3 IdxInMatrix(int i);
    // The offset from the block's origin. What does not fit lands somewhere on top.
    virtual Vec3 PosInMatrix(int i);

    void Describe(Fields& fields) override { FIELDS(_itemSize, _sizeMatirx); }
    void Validate() const override;
    void OnStart() override { Init(); }

protected:
    Vec3 _itemSize{1};
    glm::ivec3 _sizeMatirx{1};
    // The cells in all and in one layer.
    int _cntMax = 0;
    int _sizeFlat = 0;
    bool _hasInit = false;
};

}  // namespace quindle
