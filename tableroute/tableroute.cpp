// tableroute: for every node of a weighted graph, the nearest hall other than
// the node itself and its distance. All pairwise distances are kept in one
// table and relaxed through every node in turn; each node's line comes from a
// scan of the hall list.
//
// Input, on standard input: n, k, then n - 1 edges (node, node, length), then
// k hall node numbers; unsigned decimal values separated by white space.
// Output: one line per node, "<hall number> <distance>\n", each written out
// as soon as it is complete.

#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Node numbers index the table directly: row 0 and column 0 stay unused.
constexpr uint32_t SIDE = 1000;
constexpr uint32_t MAX_NODES = SIDE - 1;
constexpr uint32_t MAX_HALLS = 1000;

constexpr const char *PROGRAM = "tableroute";

// The no-path value: an entry of this or more reads as no path.
const uint32_t INFINITY = 999999;

uint32_t A[SIDE][SIDE];  // A[x][y]: shortest distance known from x to y
uint32_t B[MAX_HALLS];   // hall node numbers in list order
uint32_t n;              // number of nodes
uint32_t k;              // number of halls
uint32_t a;              // first node of the edge being read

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

// Reads a node number, which indexes the table as it stands.
uint32_t ReadNode(const Place &at) {
    const uint32_t node = ReadValue(at);
    if (node < 1 || node > n) {
        Refuse(at, "no node %" PRIu32 " in an instance of %" PRIu32 " nodes", node, n);
    }
    return node;
}

// ---------------------------------------------------------------- output

// The longest line, "4294967295 4294967295\n", with its terminating null.
constexpr size_t LINE_SIZE = 23;

// Writes one answer line at once, so that a reader sees it before the next
// node is answered.
void PutLine(uint32_t hall, uint32_t distance) {
    char line[LINE_SIZE];
    const int length = std::snprintf(line, sizeof line, "%" PRIu32 " %" PRIu32 "\n", hall, distance);
    size_t done = 0;
    while (done < static_cast<size_t>(length)) {
        const ssize_t put = write(STDOUT_FILENO, line + done, static_cast<size_t>(length) - done);
        if (put >= 0) {
            done += static_cast<size_t>(put);
        } else if (errno != EINTR) {
            Fail("write error: %s", std::strerror(errno));
        }
    }
}

// ---------------------------------------------------------------- table

void init() {
    for (uint32_t i = 1; i <= n; ++i) {
        for (uint32_t j = 1; j <= n; ++j) A[i][j] = INFINITY;
    }
}

// A sum that does not fit in 32 bits is no shorter than anything in the table.
uint32_t SaturatingAdd(uint32_t x, uint32_t y) {
    const uint32_t sum = x + y;
    return sum < x ? UINT32_MAX : sum;
}

// Relaxes every entry through every intermediate node j in turn, j outermost.
// Since sums saturate, A[j][j] + A[j][k] is never below A[j][k], nor
// A[i][j] + A[j][j] below A[i][j]: pass j changes neither row j nor column j.
// So A[i][j] is read once per row, row j is skipped, and each row update is a
// plain elementwise minimum that the compiler vectorizes, with the same
// result as testing the entries one at a time.
__attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
void solve() {
    for (uint32_t j = 1; j <= n; ++j) {
        const uint32_t *rowJ = A[j];
        for (uint32_t i = 1; i <= n; ++i) {
            if (i == j) continue;
            uint32_t *rowI = A[i];
            const uint32_t viaJ = rowI[j];
            for (uint32_t k = 1; k <= n; ++k) {
                const uint32_t sum = SaturatingAdd(viaJ, rowJ[k]);
                rowI[k] = sum < rowI[k] ? sum : rowI[k];
            }
        }
    }
}

// ---------------------------------------------------------------- driver

constexpr uint32_t NO_POSITION = UINT32_MAX;

void vhod() {
    SkipSpace();
    if (Peek() == END_OF_INPUT) return;  // no instance: no answer line

    n = ReadValue({"number of nodes", 0, nullptr});
    if (n > MAX_NODES) Fail("%" PRIu32 " nodes, above the limit of %" PRIu32, n, MAX_NODES);
    k = ReadValue({"number of halls", 0, nullptr});
    if (k > MAX_HALLS) Fail("%" PRIu32 " halls, above the limit of %" PRIu32, k, MAX_HALLS);

    init();
    for (uint32_t i = 1; i < n; ++i) {
        a = ReadNode({"edge", i, "first node"});
        const uint32_t b = ReadNode({"edge", i, "second node"});
        const uint32_t c = ReadValue({"edge", i, "length"});
        A[a][b] = c;
        A[b][a] = c;
    }
    solve();

    for (uint32_t i = 0; i < k; ++i) B[i] = ReadNode({"hall", i + 1, nullptr});

    for (uint32_t i = 1; i <= n; ++i) {
        uint32_t min = INFINITY;
        uint32_t pos = NO_POSITION;
        for (uint32_t j = 0; j < k; ++j) {
            if (B[j] != i && A[i][B[j]] < min) {
                min = A[i][B[j]];
                pos = j;
            }
        }
        PutLine(pos == NO_POSITION ? 0 : pos + 1, min);
    }
}

}  // namespace

int main() {
    vhod();
    return 0;
}
