/*
 * Runs the end of an object's life: its destructor marks the shared Lifetime block dead, and the
 * block itself goes with its last share, so handles can outlive their target. Objects handed to
 * FreeAtFrameEnd wait in one list until FreeDeadObjects empties it.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <stdexcept>
#include <vector>

namespace quindle {
namespace {

// Never destructed: statics that are torn down at exit may still hand objects in.
std::vector<std::unique_ptr<Object>>& DeadObjects() {
    static auto* dead = new std::vector<std::unique_ptr<Object>>;
    return *dead;
}

}  // namespace

void Lifetime::Release() {
    if (_block->shares.fetch_sub(1, std::memory_order_acq_rel) == 1) delete _block;
}

Object::~Object() {
    MarkDead();
}

void FreeAtFrameEnd(std::unique_ptr<Object> object) {
    DeadObjects().push_back(std::move(object));
}

void FreeDeadObjects() {
    // A destructor may hand in further objects.
    while (!DeadObjects().empty()) std::exchange(DeadObjects(), {}).clear();
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    // Searching back from the first '<' keeps template arguments whole: a::Pool<b::Bus> gives
    // Pool<b::Bus>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyRef(const char* function) {
    const std::string signature = function;
    const size_t type = signature.find('[');
    throw std::logic_error("an empty handle was used " + signature.substr(type == std::string::npos ? 0 : type));
}

}  // namespace quindle
