#include <Standard_Real.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace
{
std::uint64_t bitsOf(const double theValue)
{
  std::uint64_t aBits = 0;
  std::memcpy(&aBits, &theValue, sizeof(aBits));
  return aBits;
}

// The C library's reading of theText with every d or D read as E: the
// correctly rounded value that Atof must give, bit for bit.
double reference(std::string theText)
{
  for (char& aChar : theText)
    if (aChar == 'd' || aChar == 'D')
      aChar = 'E';
  return std::strtod(theText.c_str(), nullptr);
}
} // namespace

TEST(StandardAtof, ReadsEveryFormAsTheCorrectlyRoundedValue)
{
  // Short decimals, signs, exponents of every letter, zeros of both signs,
  // and texts beyond an exact single rounding (many digits, large powers,
  // subnormals): each gives the C library's value bit for bit.
  const char* const aTexts[] = {
    "0", "0.", ".5", "-.5", "+1.25", "-3.5", "10.75", "4.125", "0.1", "0.3", "-0.", "-0", "+0.0e5",
    "1.5D3", "1.5d-3", "2.5E+2", "7e0", "1e22", "1e-22", "9007199254740992", "9007199254740993",
    "123456789012345678", "1234567890123456789", "12345678901234567890", "0.000000000000000000001",
    "1e23", "1e-23", "4.9406564584124654e-324", "1.7976931348623157e308", "1e309", "1e-400",
    "0e99999", "-0e-99999", "1.00000000000000011102230246251565404236316680908203125",
    "00012.5000", "3.14159265358979323846", "2.2250738585072014e-308", "123.456D+07",
    "123456789012345", "1234567890123456", "99999999999999.9", "9999999999999.99", "0.000000000000001",
    "0.0000000000000001", "000000000000001.5", "+.5", "-5.", "-0.000", "18446744073709551617.5",
    // Leading zeros around the bounds of one exact quotient: 15 or 16
    // significant digits, 22 or 23 after the point.
    "0.00592885375494063", "-0.0000000123456789012345", "0.00000001234567890123456", "0000.000123456789012345",
    "0.1234567890123456", "-00.000000000000000000000001", "000000000000000000123.5"};
  for (const char* aText : aTexts)
    EXPECT_EQ(bitsOf(Atof(aText)), bitsOf(reference(aText))) << aText;
}

TEST(StandardAtof, StopsWhereTheNumberEndsAsBefore)
{
  // Texts that are not a whole plain decimal are read from their head, as
  // the C library reads them.
  const struct
  {
    const char* myText;
    double      myValue;
  } aCases[] = {{"", 0.0},       {"+", 0.0},    {".", 0.0},        {"1.5e", 1.5},  {"1.5e+", 1.5},
                {"2.5x", 2.5},   {" 4.25", 4.25}, {"1d5d", 1e5},    {"-1.5 2", -1.5},
                {"12,5", 12.0}};
  for (const auto& aCase : aCases)
    EXPECT_EQ(Atof(aCase.myText), aCase.myValue) << aCase.myText;
  EXPECT_EQ(Atof(nullptr), 0.0);
  EXPECT_TRUE(std::signbit(Atof("-0.0")));
  EXPECT_TRUE(std::isinf(Atof("inf")));
}

TEST(StandardAtof, RandomDecimalsMatchTheCorrectlyRoundedValue)
{
  // Significands of 1 to 20 digits with the point anywhere and powers from
  // -30 to 30: both the exact single-rounding reading and the general one.
  std::mt19937_64 aRandom(20261216);
  const char      aLetters[] = {'e', 'E', 'd', 'D'};
  for (int aCase = 0; aCase < 200000; ++aCase)
  {
    const int   aNbDigits = 1 + static_cast<int>(aRandom() % 20);
    std::string aText     = (aRandom() % 3 == 0) ? "-" : "";
    const int   aPoint    = static_cast<int>(aRandom() % static_cast<std::uint64_t>(aNbDigits + 1));
    for (int i = 0; i < aNbDigits; ++i)
    {
      if (i == aPoint)
        aText += '.';
      aText += static_cast<char>('0' + aRandom() % 10);
    }
    if (aRandom() % 2 == 0)
      aText += aLetters[aRandom() % 4] + std::to_string(static_cast<int>(aRandom() % 61) - 30);
    ASSERT_EQ(bitsOf(Atof(aText.c_str())), bitsOf(reference(aText))) << aText;
  }
}

TEST(StandardAtof, SmallFractionsWithLeadingZerosMatchTheCorrectlyRoundedValue)
{
  // 0.000ddd with 0 to 12 zeros and 1 to 17 digits, as files write small
  // coordinates and weights.
  std::mt19937_64 aRandom(20261217);
  for (int aCase = 0; aCase < 100000; ++aCase)
  {
    std::string aText = (aRandom() % 2 == 0) ? "-0." : "0.";
    aText += std::string(aRandom() % 13, '0');
    const int aNbDigits = 1 + static_cast<int>(aRandom() % 17);
    for (int i = 0; i < aNbDigits; ++i)
      aText += static_cast<char>('0' + aRandom() % 10);
    ASSERT_EQ(bitsOf(Atof(aText.c_str())), bitsOf(reference(aText))) << aText;
  }
}
