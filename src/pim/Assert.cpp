/*
 * Throws platform::Error for a broken condition, with a stock text when the message is empty.
 */
#include "pim/Assert.h"

#include "platform/Error.h"

namespace pim {

void Assert::isTrue(bool condition, const std::string& message)
{
    if (!condition)
        noRun(message);
}

void Assert::noRun(const std::string& message)
{
    throw platform::Error(message.empty() ? "[Assertion failed] - this expression must be true" : message);
}

} // namespace pim
