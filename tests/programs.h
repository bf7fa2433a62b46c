// The programs under test, as built by this project.
#pragma once

#include <string>

namespace programs {

inline const std::string listroute = LISTROUTE_PATH;
inline const std::string tableroute = TABLEROUTE_PATH;
// Built with AddressSanitizer, which reserves more address space than any
// small limit allows.
constexpr bool sanitized = ROUTE_SANITIZED;

}  // namespace programs
