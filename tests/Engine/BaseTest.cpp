/*
 * Checks the engine's basic helpers one at a time: event dispatch, number formatting, saturating
 * arithmetic, random bits and the settings text. The tests share no fixture or state, so each
 * builds what it needs and can run alone. The event tests change or destroy the event from inside
 * its own handlers, while the others compare results with fixed values.
 */
#include "Engine/Base/Event.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Random.h"
#include "Support/EngineTest.h"

namespace Keepstone
{
namespace
{

TEST(EventTest, HandlersMayUnsubscribeAndSubscribeDuringADispatch)
{
    Event<> event;
    std::string calls;
    Subscription self;
    Subscription later;
    // The handler ends its own subscription and still uses its captures afterwards, so the event
    // must keep a running handler alive. The first raise writes only "self ", as later is already
    // gone and the new listener has to wait. The second raise writes "new ".
    self = event.Subscribe([&] {
        self.Reset();
        later.Reset();
        event.Listen([&] { calls += "new "; });
        calls += "self ";
    });
    later = event.Subscribe([&] { calls += "later "; });

    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "self new ");
}

TEST(EventTest, PublisherMayDieInItsOwnDispatchAndBeforeItsSubscriptions)
{
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    // The event is destroyed while its Raise is still on the stack, and the handler goes on to add
    // 3. Both subscriptions outlive the publisher, so their destructors must cope with its
    // absence.
    const Subscription first = event->Subscribe([&](int value) {
        event.reset();
        sum += value;
    });
    const Subscription second = event->Subscribe([&](int) { ADD_FAILURE() << "called after the publisher died"; });
    event->Raise(3);
    EXPECT_EQ(sum, 3);
    EXPECT_FALSE(first);
}

TEST(FormatTest, RoundsHalvesAwayFromZeroInDecimal)
{
    // As a float 2.675 is stored slightly below that value, yet "2.68" is expected: rounding goes
    // by the decimal digits, not the binary value. A result that rounds to zero loses its minus
    // sign, and 99.96 carries into a new digit.
    const std::pair<std::string, const char*> cases[] = {
        {Format::Fixed(2.5f, 0), "3"},
        {Format::Fixed(-2.5, 0), "-3"},
        {Format::Fixed(2.675f, 2), "2.68"},
        {Format::Fixed(99.96, 1), "100.0"},
        {Format::Fixed(-0.004f, 2), "0.00"},
        {Format::Trimmed(100.0f, 2), "100"},
        {Format::Trimmed(0.125f, 2), "0.13"},
        {Format::Trimmed(1.204, 2), "1.2"},
        {Format::Percent(0.435f), "44%"},
        {Format::Percent(0.0f), "0%"},
        {Format::Shortest(0.1f), "0.1"},
        {Format::Shortest(-0.0), "0"},
        {Format::Padded(-3, 2), "-03"},
        {Format::Fixed(std::nanf(""), 1), "NaN"},
        {Format::Position({1, -2.5f, 0}), "(1.00, -2.50, 0.00)"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(MathTest, ConversionsAndSumsSaturate)
{
    constexpr int Max = std::numeric_limits<int>::max();
    EXPECT_EQ(SaturateToInt(3e9), Max);
    EXPECT_EQ(SaturateToInt(std::nan("")), 0);
    EXPECT_EQ(SaturatingAdd(Max - 1, 5), Max);
    // The smallest int lies one further from zero than Max, hence -Max - 1.
    EXPECT_EQ(SaturatingAdd(-Max, -5), -Max - 1);
    EXPECT_EQ(Clamp(5, 8, 2), 8) << "below min wins over above max";
}

TEST(RandomTest, MatchesThePublishedSequence)
{
    Random random(1234567);
    EXPECT_EQ(random.NextBits(), 6457827717110365317u);
    EXPECT_EQ(random.NextBits(), 3203168211198807973u);
}

TEST(SettingsTest, KeepsGoodLinesOfADamagedFileAndSurvivesARoundTrip)
{
    MemorySettingsStore store;
    // One good line stands among invalid bytes, a value that is no number, a number too large for
    // an int and a line with an empty key. The unreadable value counts as absent, while the huge
    // one is held at the int limit.
    store.text = "volume=0.25\n\xFF\xFE\nbroken=abc\nhuge=1e300\n=";
    {
        Settings settings(&store);
        EXPECT_FALSE(settings.Has("broken"));
        EXPECT_EQ(settings.GetInt("huge", 0), std::numeric_limits<int>::max());
        settings.SetFloat("music", 0.1f);
        settings.Save();
    }
    // The first Settings is gone by now, so these values can only come from the text that Save
    // wrote. The fallback of 1 differs from both, and the exact comparison needs 0.1f written with
    // enough digits.
    const Settings reread(&store);
    EXPECT_EQ(reread.GetFloat("volume", 1), 0.25f);
    EXPECT_EQ(reread.GetFloat("music", 1), 0.1f);
}

} // namespace
} // namespace Keepstone
