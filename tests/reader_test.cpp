// The value syntax that both programs read: every case runs against each of
// them, since they read the same instances with readers of their own.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness.h"
#include "programs.h"

namespace {

struct Program {
    std::string name;
    std::string path;
    std::string noHall;  // the line of a node without a qualifying hall
};

// Names the program in test names and messages.
void PrintTo(const Program &program, std::ostream *os) { *os << program.name; }

const Program kListroute{"listroute", programs::listroute, "0 1999000000\n"};
const Program kTableroute{"tableroute", programs::tableroute, "0 999999\n"};

// 4 nodes in a chain 1-2-3-4 (lengths 5, 3, 1), halls 4 and 1; both programs
// answer it the same way.
const char *const kChainAnswer = "1 9\n1 4\n1 1\n2 9\n";

// Shows the bytes of an input in a failure message, control characters
// escaped, so a case can be told apart from its neighbours.
std::string Visible(const std::string &text) {
    std::string shown;
    for (unsigned char c : text) {
        if (c == '\\') {
            shown += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789abcdef";
            shown += "\\x";
            shown += hex[c >> 4];
            shown += hex[c & 15];
        }
    }
    return shown;
}

class Reader : public ::testing::TestWithParam<Program> {
protected:
    const Program &program() const { return GetParam(); }

    // A completed run: exactly `out` on standard output, nothing on standard
    // error, status 0.
    void ExpectAnswers(const std::string &input, const std::string &out) const {
        SCOPED_TRACE("input: \"" + Visible(input) + "\"");
        const harness::Result r = harness::Run(program().path, input);
        EXPECT_EQ(r.out, out);
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.status, 0);
    }

    // A failed run: one line "<program>: <message>" on standard error,
    // nothing on standard output, status 1.
    void ExpectFailure(const harness::Result &r, const std::string &message) const {
        EXPECT_EQ(r.err, program().name + ": " + message + "\n");
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.status, 1);
    }

    // A refused instance, the message naming where and what.
    void ExpectRefusal(const std::string &input, const std::string &message) const {
        SCOPED_TRACE("input: \"" + Visible(input) + "\"");
        ExpectFailure(harness::Run(program().path, input), message);
    }
};

TEST_P(Reader, AnyLayoutOfWhiteSpaceReadsTheSameInstance) {
    const std::vector<std::string> layouts = {
        "4 2\n1 2 5\n2 3 3\n3 4 1\n4 1\n",
        "4 2 1 2 5 2 3 3 3 4 1 4 1",
        "4\n2\n1\n2\n5\n2\n3\n3\n3\n4\n1\n4\n1\n",
        "4\t2\t1\t2\t5\t2\t3\t3\t3\t4\t1\t4\t1\t",
        "4\v2\v1\v2\v5\v2\v3\v3\v3\v4\v1\v4\v1",
        "4\f2\f1\f2\f5\f2\f3\f3\f3\f4\f1\f4\f1\f",
        "4 2\r\n1 2 5\r\n2 3 3\r\n3 4 1\r\n4 1\r\n",
        "4\r2\r1\r2\r5\r2\r3\r3\r3\r4\r1\r4\r1\r",
        // Every white-space character, in runs, before the first value too.
        " \t\n\v\f\r4 \t\n\v\f\r2\r\n\r\n1\t\t2\v\v5\f\f2  3\n\n3\r\r3 4 1\n\t4\f1 \t\n\v\f\r",
        // The last hall ends the input, with no line end after it.
        "4 2\n1 2 5\n2 3 3\n3 4 1\n4 1",
    };
    for (const std::string &input : layouts) ExpectAnswers(input, kChainAnswer);
}

TEST_P(Reader, NoValueAtAllIsNoInstance) {
    for (const std::string input : {"", " ", "\n", " \t\n\v\f\r", "\r\n\r\n\r\n"}) ExpectAnswers(input, "");
}

// A value with a plus sign or leading zeros, in the one place where it shows:
// the length of the edge from node 1 to the only hall, node 2.
TEST_P(Reader, PlusSignsAndLeadingZerosReadAsTheirValue) {
    struct Case {
        const char *length;
        const char *line;  // node 1's answer
    };
    const Case cases[] = {
        {"+7", "1 7\n"},   {"007", "1 7\n"},           {"+007", "1 7\n"},
        {"0", "1 0\n"},    {"000", "1 0\n"},           {"+0", "1 0\n"},
        {"10", "1 10\n"},  {"0000000000000000042", "1 42\n"},
        {"999998", "1 999998\n"},
    };
    for (const Case &c : cases) {
        ExpectAnswers(std::string("2 1\n1 2 ") + c.length + "\n2\n", c.line + program().noHall);
    }
    // Node numbers and counts take the same forms.
    ExpectAnswers("+2 +1\n+1 +2 +7\n+2\n", "1 7\n" + program().noHall);
    ExpectAnswers("002 0001\n01 002 07\n0002\n", "1 7\n" + program().noHall);
}

// A sign is where a value starts: 1+2 is the two values 1 and 2.
TEST_P(Reader, PlusSignStartsTheNextValue) {
    // Edges 1-2 (5) and 2-3 (1), hall 3.
    const std::string answer = "1 6\n1 1\n" + program().noHall;
    ExpectAnswers("3 1\n1+2+5\n2+3+1\n3\n", answer);
    ExpectAnswers("3+1+1+2+5+2+3+1+3", answer);
    ExpectAnswers("3 1 1 +2+5 2 3 1+3", answer);
}

TEST_P(Reader, LargestValueIsReadWhole) {
    // Node 2 reaches hall 3 over the short edge; the edge to node 1 is so long
    // that both programs count it as no path.
    ExpectAnswers("3 2\n1 2 4294967295\n2 3 3\n1 3\n", program().noHall + "2 3\n" + program().noHall);
    // Two edges of the largest length out of node 1: no sum through them may
    // come back small, neither by wrapping nor through a missing pair.
    ExpectAnswers("3 1\n1 2 4294967295\n1 3 4294967295\n3\n",
                  program().noHall + program().noHall + program().noHall);
    // The largest value as a count of halls is read as such (and is above
    // either program's limit).
    const harness::Result r = harness::Run(program().path, "2 4294967295\n1 2 1\n1 2\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind(program().name + ": 4294967295 halls", 0), 0u) << r.err;
}

// Nothing after the last hall is read, so nothing there can refuse or change
// the instance.
TEST_P(Reader, NothingAfterTheLastHallIsRead) {
    const std::string chain = "4 2\n1 2 5\n2 3 3\n3 4 1\n4 1";
    for (const std::string tail : {"abc", "\nabc", "-5", " -5", " 4294967296 99999999999999999999", "x10",
                                   ".5", ",000", "+", " +-1", " 4 2\n1 2 1\n2 3 1\n3 4 1\n1 2\n"}) {
        ExpectAnswers(chain + tail, kChainAnswer);
    }
    ExpectAnswers(chain + std::string("\0\0\xff", 3), kChainAnswer);

    // "12abc" as the last hall is hall node 12: a chain of 12 nodes, unit
    // lengths, one hall at its end.
    std::string input = "12 1\n";
    std::string answer;
    for (int i = 1; i < 12; ++i) {
        input += std::to_string(i) + " " + std::to_string(i + 1) + " 1\n";
        answer += "1 " + std::to_string(12 - i) + "\n";
    }
    ExpectAnswers(input + "12abc", answer + program().noHall);
}

// Every read that fails before the instance is complete refuses it, naming
// the value that could not be read.
TEST_P(Reader, MalformedValueRefusesTheInstance) {
    struct Case {
        std::string input;
        const char *message;  // after "<program>: "
    };
    const Case cases[] = {
        // Out of range: one above the largest value, and a long digit run.
        {"2 1\n1 2 4294967296\n2\n", "edge 1, length: value 4294967296 exceeds 4294967295"},
        {"2 1\n1 2 99999999999999999999999999999999\n2\n", "edge 1, length: value 99999999999999999999... exceeds 4294967295"},
        {"2 1\n1 2 42949672950\n2\n", "edge 1, length: value 42949672950 exceeds 4294967295"},
        {"4294967296 1\n", "number of nodes: value 4294967296 exceeds 4294967295"},
        {"2 18446744073709551617\n", "number of halls: value 18446744073709551617 exceeds 4294967295"},
        {"2 1\n1 4294967296 1\n2\n", "edge 1, second node: value 4294967296 exceeds 4294967295"},
        {"2 1\n1 2 1\n4294967297\n", "hall 1: value 4294967297 exceeds 4294967295"},
        // No sign but plus.
        {"2 1\n1 2 -3\n2\n", "edge 1, length: negative value"},
        {"-2 1\n1 2 3\n2\n", "number of nodes: negative value"},
        {"2 1\n1 2 3\n-2\n", "hall 1: negative value"},
        {"2 1\n1 2 -0\n2\n", "edge 1, length: negative value"},
        {"2 1\n1 2 +-1\n2\n", "edge 1, length: plus sign without digits"},
        {"2 1\n1 2 ++1\n2\n", "edge 1, length: plus sign without digits"},
        // A plus sign with no digits after it.
        {"2 1\n1 2 +\n2\n", "edge 1, length: plus sign without digits"},
        {"2 1\n1 2 + 7\n2\n", "edge 1, length: plus sign without digits"},
        {"2 1\n1 2 7\n+", "hall 1: plus sign without digits"},
        // No digits at all.
        {"2 1\n1 2 abc\n2\n", "edge 1, length: unexpected character 'a'"},
        {"two 1\n", "number of nodes: unexpected character 't'"},
        // A value ends at its first non-digit, which the next read fails on.
        {"2 1\n1 2 0x10\n2\n", "hall 1: unexpected character 'x'"},
        {"2 1\n1 2 1.5\n2\n", "hall 1: unexpected character '.'"},
        {"2 1\n1 2 1,000\n2\n", "hall 1: unexpected character ','"},
        {"2 1\n1 2 1e3\n2\n", "hall 1: unexpected character 'e'"},
        {"2 1\n1 2 12abc\n2\n", "hall 1: unexpected character 'a'"},
        {"2 1\n1.2 7\n2\n", "edge 1, second node: unexpected character '.'"},
        {"2 1\n1 2 7-2\n", "hall 1: negative value"},
        // Bytes that are not white space.
        {std::string("2 1\n1 2 \0 7\n2\n", 14), "edge 1, length: unexpected byte 0x00"},
        {std::string("2 1\n1 2 7\0\n2\n", 13), "hall 1: unexpected byte 0x00"},
        {"2 1\n1\xa0" "2 7\n2\n", "edge 1, second node: unexpected byte 0xa0"},
        {"2 1\n1\x1c" "2 7\n2\n", "edge 1, second node: unexpected byte 0x1c"},
        {"2 1\n1\b2 7\n2\n", "edge 1, second node: unexpected byte 0x08"},
        {"\xef\xbb\xbf" "2 1\n1 2 7\n2\n", "number of nodes: unexpected byte 0xef"},
        // The input ends before the instance does.
        {"2", "number of halls: input ends early"},
        {"2 1\n1 2", "edge 1, length: input ends early"},
        {"2 1\n1 2 7\n", "hall 1: input ends early"},
        {"3 2\n1 2 7\n2 3 1\n3 \t\r\n", "hall 2: input ends early"},
    };
    for (const Case &c : cases) ExpectRefusal(c.input, c.message);
}

// A read that fails is not the end of the input: taken for it, a failure at
// the very start would pass for "no instance", with status 0.
TEST_P(Reader, ReadErrorEndsTheRun) {
    harness::Options options;
    options.stdinPath = "/";  // reading a directory fails with EISDIR
    ExpectFailure(harness::Run(program().path, "", options), "read error: Is a directory");
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Reader, ::testing::Values(kListroute, kTableroute),
                         [](const ::testing::TestParamInfo<Program> &info) { return info.param.name; });

}  // namespace
