// The Windows-side test programs compute as the savers do: in 53-bit precision from the start,
// not in the 64 bits that a C runtime's start-up leaves behind.
#include <gtest/gtest.h>

#include "double_precision.h"

int main(int argc, char** argv)
{
    UseDoublePrecision();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
