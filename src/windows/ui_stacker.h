// What concerns the windows on the stage together: of the full-screen ones only the topmost is told to stay visible,
// they make room for the banner, and the top of the interface has a name.
#pragma once

#include "foundation/base/delegate_def.h"
#include "windows/window_extend.h"

namespace quindle {

class IOcclusionFullWin {
public:
    virtual void OnOcclusUpdate(bool show) = 0;
    virtual bool IsOnClosing() const = 0;

protected:
    ~IOcclusionFullWin() = default;
};

class IAdaptFullWin {
public:
    virtual void ValidateSize() = 0;

protected:
    ~IAdaptFullWin() = default;
};

// The base of a window that covers the whole screen.
class OcclusionFullWinExtend : public WindowExtend, public IOcclusionFullWin, public IAdaptFullWin {
public:
    // The height that the banner takes at the bottom of the screen; its slot writes it.
    static inline float FixBottomHeight = 0;

    OcclusionFullWinExtend() { modalAlpha = 0; }

    void Close() override;
    void OnOcclusUpdate(bool show) override { OnUpdateOcclus(show); }
    bool IsOnClosing() const override { return _isClosing; }
    void ValidateSize() override;

protected:
    void OnInit() override;
    virtual void OnUpdateOcclus(bool /*show*/) {}

    // Keeps the size of the layout in place of stopping above the banner.
    bool _ignoreAdapt = true;

private:
    bool _isClosing = false;
};

class UIStacker {
public:
    static void OcclusionFullWinUpdate(bool hiddenAll);
    // For the banner's slot, after it has changed FixBottomHeight.
    static void AdaptWinValidateSize();

    static void OnWindowOpen() { UpdateActiveState(); }
    static void OnWindowClose() { UpdateActiveState(); }
    static void UpdateUIState(std::string state);
    static const std::string& CurStateName() { return _curState; }

    // Hears "WIN_" and the top window's id, or with no window "STATE_" and the state, whenever that changes.
    static inline calleeStr2Void OnActiveChange;

private:
    static void UpdateActiveState();

    static inline std::string _curState = "NONE";
    static inline std::string _curActiveState;
};

}  // namespace quindle
