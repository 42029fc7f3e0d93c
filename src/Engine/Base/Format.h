// Numbers as the player and the log see them. Halves round away from zero, judged by the number's shortest decimal
// form, there is never a "-0", and the locale plays no part.
#pragma once

#include "Engine/Base/Math.h"

#include <string>
#include <string_view>

namespace Keepstone::Format
{

/// Exactly so many decimals: 2.5 with 2 is "2.50".
std::string Fixed(float value, int decimals);
std::string Fixed(double value, int decimals);

/// At most so many decimals: 2.5 with 2 is "2.5", and 3 is "3".
std::string Trimmed(float value, int maxDecimals);
std::string Trimmed(double value, int maxDecimals);

/// A fraction as a whole percentage: 0.44 is "44%".
std::string Percent(float fraction);
std::string Percent(double fraction);

/// The shortest text that reads back as the same number.
std::string Shortest(float value);
std::string Shortest(double value);

/// At least so many digits, after the sign: -3 with 2 is "-03".
std::string Padded(int64_t value, int digits);

/// "True" or "False".
std::string_view Bool(bool value);

/// "(1.00, 2.50, 0.00)".
std::string Position(const Vec3& position);

} // namespace Keepstone::Format
