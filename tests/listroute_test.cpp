#include <gtest/gtest.h>

#include "harness.h"
#include "programs.h"

TEST(Listroute, AnswersTheExample) {
    const harness::Result r = harness::Run(programs::listroute, "4 2\n1 2 5\n2 3 3\n3 4 1\n4 1");
    EXPECT_EQ(r.out, "1 9\n1 4\n1 1\n2 9\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}
