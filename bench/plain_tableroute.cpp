// plain_tableroute: the benchmark's baseline for tableroute. The same answer,
// with the all-pairs relaxation written as the plain scalar triple loop and a
// simple reader; it is built at -O2 with no target-specific flags, so that it
// shows what the straightforward program costs.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "plain_input.h"

namespace {

constexpr uint32_t SIDE = 1000;
constexpr uint32_t MAX_HALLS = 1000;
constexpr uint32_t NO_PATH = 999999;

uint32_t A[SIDE][SIDE];  // node numbers index it directly
uint32_t B[MAX_HALLS];   // hall node numbers in list order
uint32_t n;
uint32_t halls;

using plain::Fail;
using plain::Read;
using plain::ReadNode;

void solve() {
    for (uint32_t j = 1; j <= n; ++j) {
        for (uint32_t i = 1; i <= n; ++i) {
            for (uint32_t k = 1; k <= n; ++k) {
                if (A[i][j] + A[j][k] < A[i][k]) A[i][k] = A[i][j] + A[j][k];
            }
        }
    }
}

}  // namespace

int main() {
    n = Read();
    halls = Read();
    if (n >= SIDE || halls > MAX_HALLS) Fail("instance too large");

    for (uint32_t i = 1; i <= n; ++i) {
        for (uint32_t j = 1; j <= n; ++j) A[i][j] = NO_PATH;
    }
    for (uint32_t e = 1; e < n; ++e) {
        const uint32_t a = ReadNode(n);
        const uint32_t b = ReadNode(n);
        const uint32_t c = Read();
        A[a][b] = c;
        A[b][a] = c;
    }
    solve();

    for (uint32_t h = 0; h < halls; ++h) B[h] = ReadNode(n);
    for (uint32_t i = 1; i <= n; ++i) {
        uint32_t min = NO_PATH;
        uint32_t hall = 0;
        for (uint32_t h = 0; h < halls; ++h) {
            if (B[h] != i && A[i][B[h]] < min) {
                min = A[i][B[h]];
                hall = h + 1;
            }
        }
        // Each line is flushed, as tableroute does.
        std::printf("%" PRIu32 " %" PRIu32 "\n", hall, min);
        std::fflush(stdout);
    }
    return 0;
}
