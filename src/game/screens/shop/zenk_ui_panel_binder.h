// Binds the items of the "Game" package whose widgets do not derive from their generated classes.
#pragma once

#include <string_view>

#include "toolkit/panel.h"

namespace quindle {

class ZenkUIPanelBinder {
public:
    // After the package's generated binder, since the last registration wins. Later calls do nothing.
    static void BindAll();
    static ui::Panel* CreateObject(std::string_view packageName, std::string_view componentName);

private:
    static inline bool _hasBinded = false;
};

}  // namespace quindle
