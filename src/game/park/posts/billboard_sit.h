// Posts that keep a window open while the avatar stands on them.
#pragma once

#include "engine/scene/component.h"
#include "windows/window_id.h"

namespace quindle {

// Opens at the touch of the avatar's conductor.
class BillboardSit : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_window4Open); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual void EnterSit();
    void CloseWindow();

    WindowId _window4Open = WindowId::NONE;
};

// The conductor only lights up the widget below this object; the avatar's own collider opens the window.
class DelayBillboardSit : public BillboardSit {
public:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void ShowReady(bool ready);
};

}  // namespace quindle
