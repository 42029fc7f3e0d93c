/*
 * Keeps one log alive around all the tests and has a listener check it as each test ends, so no
 * test must ask.
 */
#include "Support/TestLog.h"

#include <gmock/gmock.h>

namespace
{

class LogVerifier final : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override { Keepstone::TestLog::Current().VerifyAndClear(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    Keepstone::TestLog log;
    testing::UnitTest::GetInstance()->listeners().Append(new LogVerifier);
    return RUN_ALL_TESTS();
}
