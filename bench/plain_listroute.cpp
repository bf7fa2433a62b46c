// plain_listroute: the benchmark's baseline for listroute. The same answer,
// with adjacency lists, one Dijkstra search per node whose next node is chosen
// by the plain scalar scan, and a simple reader; it is built at -O2 with no
// target-specific flags, so that it shows what the straightforward program
// costs.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "plain_input.h"

namespace {

constexpr uint32_t CAPACITY = 100000;  // slot n is the "no hall" sentinel
constexpr uint64_t UNREACHED = 1999000000;

struct graph {
    uint64_t data;  // edge length
    uint32_t nasl;  // neighbour's node index
    graph *next;
};

uint32_t n;
uint32_t halls;
graph *a[CAPACITY];
uint64_t d[CAPACITY];
bool used[CAPACITY];
uint32_t isZala[CAPACITY];  // hall number of the node's last listing, 0 for none

using plain::Fail;
using plain::Read;
using plain::ReadNode;

void Dijkstra(uint32_t s) {
    for (uint32_t i = 0; i < n; ++i) d[i] = UNREACHED;
    for (const graph *help = a[s]; help != nullptr; help = help->next) d[help->nasl] = help->data;
    for (uint32_t i = 0; i < n; ++i) used[i] = false;
    used[s] = true;
    for (;;) {
        uint64_t j = uint64_t{n + 1};
        uint64_t dj = UNREACHED;
        for (uint32_t i = 0; i < n; ++i) {
            if (!used[i] && d[i] < dj) {
                j = i;
                dj = d[i];
            }
        }
        if (j == uint64_t{n + 1}) return;
        used[j] = true;
        for (const graph *help = a[j]; help != nullptr; help = help->next) {
            if (used[help->nasl]) continue;
            const uint64_t sum = dj + help->data;
            if (d[help->nasl] > sum) d[help->nasl] = sum;
        }
    }
}

}  // namespace

int main() {
    n = Read();
    halls = Read();
    if (n >= CAPACITY) Fail("instance too large");
    for (uint32_t e = 1; e < n; ++e) {
        const uint32_t x = ReadNode(n) - 1;
        const uint32_t y = ReadNode(n) - 1;
        const uint32_t c = Read();
        a[x] = new graph{c, y, a[x]};
        a[y] = new graph{c, x, a[y]};
    }
    for (uint32_t h = 1; h <= halls; ++h) isZala[ReadNode(n) - 1] = h;

    for (uint32_t i = 0; i < n; ++i) {
        Dijkstra(i);
        d[n] = UNREACHED;
        uint64_t tecMin = n;
        for (uint32_t j = 0; j < n; ++j) {
            if (j != i && isZala[j] != 0 && d[j] < d[tecMin]) tecMin = j;
        }
        std::printf("%" PRIu32 " %" PRIu64 "\n", isZala[tecMin], d[tecMin]);
    }
    return 0;
}
