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

// Room for any message of this program.
constexpr size_t MESSAGE_SIZE = 256;

// Reports on standard error, in one write, and ends the run with status 1.
[[noreturn]] __attribute__((format(printf, 1, 2))) void Fail(const char *format, ...) {
    char message[MESSAGE_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::fprintf(stderr, "%s: %s\n", PROGRAM, message);
    std::exit(EXIT_FAILURE);
}

// Where in the instance a value stands, for messages: "edge 3, length".
struct Place {
    const char *item;
    uint32_t number;    // 0 when the item has no number
    const char *field;  // nullptr when the item is the value itself
};

// Room for " " and a 32-bit number with its terminating null.
constexpr size_t NUMBER_SIZE = 12;

[[noreturn]] __attribute__((format(printf, 2, 3))) void Refuse(const Place &at, const char *format, ...) {
    char what[MESSAGE_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(what, sizeof what, format, args);
    va_end(args);
    char number[NUMBER_SIZE] = "";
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

// Digits of a value too large to read that a message shows.
constexpr size_t SHOWN_DIGITS = 20;

// Reads one unsigned 32-bit value: white space, an optional plus sign, a run
// of digits. Any other form refuses the instance, naming the place.
uint32_t ReadValue(const Place &at) {
    SkipSpace();
    const bool plus = Peek() == '+';
    if (plus) ++inPos;
    const int first = Peek();
    if (!IsDigit(first)) {
        if (plus) Refuse(at, "plus sign without digits");
        if (first == END_OF_INPUT) Refuse(at, "input ends early");
        if (first == '-') Refuse(at, "negative value");
        if (first > ' ' && first < 0x7f) Refuse(at, "unexpected character '%c'", first);
        Refuse(at, "unexpected byte 0x%02x", first);
    }
    uint64_t value = 0;
    char shown[SHOWN_DIGITS + 1];
    size_t digits = 0;
    for (int c = first; IsDigit(c); c = Peek()) {
        ++inPos;
        if (digits < SHOWN_DIGITS) shown[digits] = static_cast<char>(c);
        ++digits;
        // Past the largest value the rest of the run is only consumed.
        if (value <= UINT32_MAX) value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > UINT32_MAX) {
        shown[digits < SHOWN_DIGITS ? digits : SHOWN_DIGITS] = '\0';
        Refuse(at, "value %s%s exceeds %" PRIu32, shown, digits > SHOWN_DIGITS ? "..." : "", UINT32_MAX);
    }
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
// Digits of the largest 64-bit value.
constexpr size_t UINT64_DIGITS = 20;
// The longest line: a 10-digit hall number, a space, a 20-digit distance, "\n".
constexpr size_t MAX_LINE = 32;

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
    char digits[UINT64_DIGITS];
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

// Enters the half edge x -> y of length c at the front of x's list. The
// record comes from malloc, whose failure is a plain null: throwing
// std::bad_alloc needs memory of its own, and where the heap is exhausted
// from the start the throw itself terminates the program.
void AddRib(uint32_t x, uint32_t y, uint32_t c) {
    void *record = std::malloc(sizeof(graph));
    if (record == nullptr) Fail("memory exhausted");
    a[x] = new (record) graph{c, y, a[x]};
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

// The next node to settle is chosen by one minimum over `key`, which holds
// for every unsettled node its distance (UNREACHED for any distance at or
// above it) above its index, and SETTLED for a settled node. The smallest key
// is then the smallest distance and, among equal distances, the lowest index:
// exactly the node that a scan in index order picks. A plain minimum is a
// reduction that the compiler vectorizes.
constexpr unsigned INDEX_BITS = 17;
static_assert(CAPACITY <= uint32_t{1} << INDEX_BITS, "an index must fit below the distance");
constexpr uint64_t INDEX_MASK = (uint64_t{1} << INDEX_BITS) - 1;
constexpr uint64_t SETTLED = UINT64_MAX;
constexpr uint64_t NO_CANDIDATE = UNREACHED << INDEX_BITS;

uint64_t key[CAPACITY];

// Sets a node's distance and, with it, its key.
void SetDistance(uint32_t node, uint64_t distance) {
    d[node] = distance;
    key[node] = (distance < UNREACHED ? distance : UNREACHED) << INDEX_BITS | node;
}

void Settle(uint32_t node) {
    used[node] = true;
    key[node] = SETTLED;
}

// Keys reduced side by side: independent running minima keep successive
// vector minima from waiting for each other.
constexpr uint32_t LANES = 16;

// The unsettled node with the smallest distance below UNREACHED, the lowest
// index among equals, with its distance in dj; n + 1 when there is none.
__attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
uint64_t SelectNext(uint64_t &dj) {
    uint64_t lane[LANES];
    for (uint64_t &m : lane) m = SETTLED;
    uint32_t i = 0;
    for (; n - i >= LANES; i += LANES) {
        for (uint32_t t = 0; t < LANES; ++t) lane[t] = key[i + t] < lane[t] ? key[i + t] : lane[t];
    }
    uint64_t best = SETTLED;
    for (; i < n; ++i) best = key[i] < best ? key[i] : best;
    for (const uint64_t m : lane) best = m < best ? m : best;
    if (best >= NO_CANDIDATE) return uint64_t{n + 1};
    const uint32_t j = static_cast<uint32_t>(best & INDEX_MASK);
    dj = d[j];
    return j;
}

void Dijkstra(uint32_t s) {
    for (uint32_t i = 0; i < n; ++i) SetDistance(i, UNREACHED);
    // Plain assignment: of several edges to one neighbour the one read first,
    // which lies nearest the end of the list, stands.
    for (const graph *help = a[s]; help != nullptr; help = help->next) SetDistance(help->nasl, help->data);
    for (uint32_t i = 0; i < n; ++i) used[i] = false;
    Settle(s);

    const uint64_t none = uint64_t{n + 1};
    uint64_t dj = UNREACHED;
    for (uint64_t j = SelectNext(dj); j != none; j = SelectNext(dj)) {
        Settle(static_cast<uint32_t>(j));
        for (const graph *help = a[j]; help != nullptr; help = help->next) {
            if (used[help->nasl]) continue;
            const uint64_t sum = dj + help->data;
            if (d[help->nasl] > sum) SetDistance(help->nasl, sum);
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
    Input();
    Solve();
    FinishOutput();
    return 0;
}
