// listroute: for every node of a weighted graph, the nearest hall other than
// the node itself and its distance. The graph is kept in adjacency lists, and a
// Dijkstra search with a linear scan for the next node runs from every node.
//
// Input, on standard input: n, k, then n - 1 edges (node, node, length), then
// k hall node numbers; unsigned decimal values separated by white space.
// Output: one line per node, "<hall number> <distance>\n".

#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Tables have one slot more than the largest instance: slot n of `d` and of
// `isZala` is the sentinel that stands for "no hall" in the selection.
constexpr uint32_t CAPACITY = 100000;
constexpr uint32_t MAX_NODES = CAPACITY - 1;
// Hall positions run from 1 to k inclusive in 32 bits.
constexpr uint32_t MAX_HALLS = UINT32_MAX - 1;
// Start value of every distance and bound of the search: a node at this
// distance or more is not reached.
constexpr uint64_t UNREACHED = 1999000000;

constexpr const char *PROGRAM = "listroute";

// One directed half of an edge in the adjacency list of a node.
struct graph {
    uint64_t data;  // edge length
    uint32_t nasl;  // node index of the neighbour
    graph *next;
};

uint32_t n;                // number of nodes
uint32_t k;                // number of halls
graph *a[CAPACITY];        // list heads by node index
uint64_t d[CAPACITY];      // distances from the current source
bool used[CAPACITY];       // settled in the current search
uint32_t isZala[CAPACITY]; // hall number of the node's last listing, 0 for none

// ---------------------------------------------------------------- errors

[[noreturn]] __attribute__((format(printf, 1, 2))) void Fail(const char *format, ...) {
    std::fprintf(stderr, "%s: ", PROGRAM);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::exit(EXIT_FAILURE);
}

// Where in the instance a value stands, for messages: "edge 3, length".
struct Place {
    const char *item;
    uint32_t number;    // 0 when the item has no number
    const char *field;  // nullptr when the item is the value itself
};

[[noreturn]] __attribute__((format(printf, 2, 3))) void Refuse(const Place &at, const char *format, ...) {
    char what[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(what, sizeof what, format, args);
    va_end(args);
    char number[16] = "";
    if (at.number != 0) std::snprintf(number, sizeof number, " %" PRIu32, at.number);
    Fail("%s%s%s%s: %s", at.item, number, at.field ? ", " : "", at.field ? at.field : "", what);
}

// ---------------------------------------------------------------- input

// Standard input is read in chunks on demand, so nothing past the last value
// of the instance is waited for beyond the chunk that holds it.
constexpr size_t CHUNK = 1 << 16;
constexpr int END_OF_INPUT = -1;

unsigned char inBuf[CHUNK];
size_t inPos;
size_t inLen;
bool inEnded;

int Peek() {
    if (inPos == inLen) {
        if (inEnded) return END_OF_INPUT;
        ssize_t got;
        do {
            got = read(STDIN_FILENO, inBuf, CHUNK);
        } while (got < 0 && errno == EINTR);
        if (got < 0) Fail("read error: %s", std::strerror(errno));
        if (got == 0) {
            inEnded = true;
            return END_OF_INPUT;
        }
        inPos = 0;
        inLen = static_cast<size_t>(got);
    }
    return inBuf[inPos];
}

bool IsSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

void SkipSpace() {
    while (IsSpace(Peek())) ++inPos;
}

// Reads one unsigned 32-bit value: white space, an optional plus sign, a run
// of digits. Any other form refuses the instance, naming the place.
uint32_t ReadValue(const Place &at) {
    SkipSpace();
    if (Peek() == '+') ++inPos;
    const int first = Peek();
    if (first == END_OF_INPUT) Refuse(at, "input ends early");
    if (first == '-') Refuse(at, "negative value");
    if (!IsDigit(first)) {
        if (first > ' ' && first < 0x7f) Refuse(at, "unexpected character '%c'", first);
        Refuse(at, "unexpected byte 0x%02x", first);
    }
    uint64_t value = 0;
    bool tooLarge = false;
    for (int c = first; IsDigit(c); c = Peek()) {
        ++inPos;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > UINT32_MAX) {
            tooLarge = true;
            value = UINT32_MAX;  // keeps the sum bounded while the run is consumed
        }
    }
    if (tooLarge) Refuse(at, "value above %" PRIu32, UINT32_MAX);
    return static_cast<uint32_t>(value);
}

// Reads a node number and turns it into a node index.
uint32_t ReadNode(const Place &at) {
    const uint32_t node = ReadValue(at);
    if (node < 1 || node > n) {
        Refuse(at, "no node %" PRIu32 " in an instance of %" PRIu32 " nodes", node, n);
    }
    return node - 1;
}

// ---------------------------------------------------------------- output

// Answer lines are collected in a buffer and written when it is full and at
// the end. A failed write is remembered and reported when the output ends.
constexpr size_t MAX_LINE = 32;  // two decimal numbers of at most 20 digits fit

char outBuf[CHUNK];
size_t outLen;
int writeError;

void FlushOutput() {
    size_t done = 0;
    while (done < outLen && writeError == 0) {
        const ssize_t put = write(STDOUT_FILENO, outBuf + done, outLen - done);
        if (put >= 0) {
            done += static_cast<size_t>(put);
        } else if (errno != EINTR) {
            writeError = errno;
        }
    }
    outLen = 0;
}

void PutNumber(uint64_t value) {
    char digits[20];
    size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count != 0) outBuf[outLen++] = digits[--count];
}

void PutLine(uint32_t hall, uint64_t distance) {
    if (CHUNK - outLen < MAX_LINE) FlushOutput();
    PutNumber(hall);
    outBuf[outLen++] = ' ';
    PutNumber(distance);
    outBuf[outLen++] = '\n';
}

void FinishOutput() {
    FlushOutput();
    if (writeError != 0) Fail("write error: %s", std::strerror(writeError));
}

// ---------------------------------------------------------------- lists

// Enters the half edge x -> y of length c at the front of x's list.
void AddRib(uint32_t x, uint32_t y, uint32_t c) {
    a[x] = new graph{c, y, a[x]};
}

void Input() {
    SkipSpace();
    if (Peek() == END_OF_INPUT) return;  // no instance: n stays 0

    n = ReadValue({"number of nodes", 0, nullptr});
    if (n > MAX_NODES) Fail("%" PRIu32 " nodes, above the limit of %" PRIu32, n, MAX_NODES);
    k = ReadValue({"number of halls", 0, nullptr});
    if (k > MAX_HALLS) Fail("%" PRIu32 " halls, above the limit of %" PRIu32, k, MAX_HALLS);

    for (uint32_t i = 0; i < n; ++i) a[i] = nullptr;
    for (uint32_t edge = 1; edge < n; ++edge) {
        const uint32_t x = ReadNode({"edge", edge, "first node"});
        const uint32_t y = ReadNode({"edge", edge, "second node"});
        const uint32_t c = ReadValue({"edge", edge, "length"});
        AddRib(x, y, c);
        AddRib(y, x, c);
    }

    for (uint32_t i = 0; i < n; ++i) isZala[i] = 0;
    for (uint32_t i = 1; i <= k; ++i) {
        const uint32_t x = ReadNode({"hall", i, nullptr});
        isZala[x] = i;
    }
}

// ---------------------------------------------------------------- search

// Slots scanned together when the next node to settle is chosen.
constexpr uint32_t BLOCK = 32;
// A settled slot gets this bit added for the block minimum. Distances stay
// below UNREACHED + 2^32 < 2^33, so the bit puts every settled slot above
// every unsettled one, and the values stay within signed 64-bit, whose
// minimum the vector units take natively.
constexpr unsigned SETTLED_SHIFT = 62;

// The smallest distance in the whole block at `start`, settled slots counted
// as at least 2^62; branch-free, so that the compiler vectorizes it.
int64_t BlockMin(uint32_t start) {
    // The flags are read as bytes: a vector of bools is no vector type.
    const unsigned char *settled = reinterpret_cast<const unsigned char *>(used) + start;
    const uint64_t *distance = d + start;
    int64_t blockMin = INT64_MAX;
    for (uint32_t t = 0; t < BLOCK; ++t) {
        const int64_t v = static_cast<int64_t>(distance[t] | uint64_t{settled[t]} << SETTLED_SHIFT);
        blockMin = v < blockMin ? v : blockMin;
    }
    return blockMin;
}

// Chooses the unsettled node with the smallest distance below UNREACHED, the
// lowest index among equals, exactly as a plain scan in index order does; it
// returns n + 1 when there is none. Whole blocks are reduced to their minimum
// first, and the index is looked for only in the first block that holds the
// overall minimum; the slots after the last whole block are scanned plainly.
__attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
uint64_t SelectNext(uint64_t &dj) {
    uint64_t best = UNREACHED;
    uint32_t bestBlock = n;
    uint32_t start = 0;
    for (; n - start >= BLOCK; start += BLOCK) {
        const uint64_t blockMin = static_cast<uint64_t>(BlockMin(start));
        if (blockMin < best) {
            best = blockMin;
            bestBlock = start;
        }
    }
    uint32_t j = n;
    if (bestBlock != n) {
        j = bestBlock;
        while (used[j] || d[j] != best) ++j;
    }
    for (uint32_t i = start; i < n; ++i) {
        if (!used[i] && d[i] < best) {
            best = d[i];
            j = i;
        }
    }
    if (j == n) return uint64_t{n + 1};
    dj = best;
    return j;
}

void Dijkstra(uint32_t s) {
    for (uint32_t i = 0; i < n; ++i) d[i] = UNREACHED;
    // Plain assignment: of several edges to one neighbour the one read first,
    // which lies nearest the end of the list, stands.
    for (const graph *help = a[s]; help != nullptr; help = help->next) d[help->nasl] = help->data;
    for (uint32_t i = 0; i < n; ++i) used[i] = false;
    used[s] = true;

    const uint64_t none = uint64_t{n + 1};
    uint64_t dj = UNREACHED;
    for (uint64_t j = SelectNext(dj); j != none; j = SelectNext(dj)) {
        used[j] = true;
        for (const graph *help = a[j]; help != nullptr; help = help->next) {
            if (used[help->nasl]) continue;
            const uint64_t sum = dj + help->data;
            if (d[help->nasl] > sum) d[help->nasl] = sum;
        }
    }
}

void Solve() {
    for (uint32_t i = 0; i < n; ++i) {
        Dijkstra(i);
        d[n] = UNREACHED;
        uint64_t tecMin = n;
        for (uint32_t j = 0; j < n; ++j) {
            if (j != i && isZala[j] != 0 && d[j] < d[tecMin]) tecMin = j;
        }
        PutLine(isZala[tecMin], d[tecMin]);
    }
}

}  // namespace

int main() {
    try {
        Input();
    } catch (const std::bad_alloc &) {
        Fail("memory exhausted");
    }
    Solve();
    FinishOutput();
    return 0;
}
