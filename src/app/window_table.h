// Which package, layout and class make each window.
#pragma once

namespace quindle::WindowTable {

// Runs each package's binder and registers its windows with WindowManager. Later calls do nothing.
void RegisterWindows();

}  // namespace quindle::WindowTable
