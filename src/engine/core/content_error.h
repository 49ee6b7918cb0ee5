// The failure of reading authored or stored data. Each reader on the way up adds its place to the message.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace quindle {

class ContentError : public std::runtime_error {
public:
    template <class... Args>
    explicit ContentError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

// Runs a reader and puts the place in front of any ContentError that it throws.
template <class Reader>
decltype(auto) At(std::string_view place, Reader&& read) {
    try {
        return read();
    } catch (const ContentError& error) {
        throw ContentError("{}: {}", place, error.what());
    }
}

inline void Require(bool condition, std::string_view complaint) {
    if (!condition) throw ContentError("{}", complaint);
}

}  // namespace quindle
