// The plain baselines' reader: values by scanf, and a stop at the first one
// that is missing or names no node.
#pragma once

#include <errno.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace plain {

[[noreturn]] inline void Fail(const char *what) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
    std::exit(EXIT_FAILURE);
}

inline uint32_t Read() {
    unsigned value = 0;
    if (std::scanf("%u", &value) != 1) Fail("bad instance");
    return value;
}

// A node number from 1 to n.
inline uint32_t ReadNode(uint32_t n) {
    const uint32_t node = Read();
    if (node < 1 || node > n) Fail("node out of range");
    return node;
}

}  // namespace plain
