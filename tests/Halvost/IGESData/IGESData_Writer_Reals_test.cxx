// The texts of the real parameters: the writer's one-pass shortest form
// against the former search (print, read back, print again), kept here as
// the reference, on a table of values of every kind and on random doubles
// of all magnitudes.
#include <IGESData_IGESWriter.hxx>
#include <Interface_FloatWriter.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
// ---- the former routine, printf and strtod, as it stood

void refSuppressZeros(std::string& theText)
{
  const std::size_t aDot = theText.find('.');
  if (aDot == std::string::npos)
    return;
  std::size_t anEnd = aDot + 1;
  while (anEnd < theText.size() && theText[anEnd] >= '0' && theText[anEnd] <= '9')
    ++anEnd;
  std::size_t aKeep = anEnd;
  while (aKeep > aDot + 1 && theText[aKeep - 1] == '0')
    --aKeep;
  theText.erase(aKeep, anEnd - aKeep);
}

void refEnsurePoint(std::string& theText)
{
  if (theText.find('.') != std::string::npos)
    return;
  std::size_t aPos = 0;
  while (aPos < theText.size() && !(theText[aPos] >= '0' && theText[aPos] <= '9'))
    ++aPos;
  if (aPos == theText.size())
    return;
  while (aPos < theText.size() && theText[aPos] >= '0' && theText[aPos] <= '9')
    ++aPos;
  theText.insert(aPos, 1, '.');
}

std::string refShortest(const double theValue)
{
  const int theDigits = 17;
  char      aBuffer[64];
  if (!std::isfinite(theValue))
  {
    std::snprintf(aBuffer, sizeof(aBuffer), "%G", theValue);
    return aBuffer;
  }
  if (theValue == 0.0)
    return std::signbit(theValue) ? "-0." : "0.";
  std::snprintf(aBuffer, sizeof(aBuffer), "%.*E", theDigits - 1, theValue);
  const double aTarget = std::strtod(aBuffer, nullptr);
  int          aDigits = theDigits;
  for (int p = 1; p < theDigits; ++p)
  {
    std::snprintf(aBuffer, sizeof(aBuffer), "%.*E", p - 1, theValue);
    if (std::strtod(aBuffer, nullptr) == aTarget)
    {
      aDigits = p;
      break;
    }
  }
  std::snprintf(aBuffer, sizeof(aBuffer), "%.*E", aDigits - 1, theValue);
  std::string       anExp(aBuffer);
  const std::size_t aLetter  = anExp.find('E');
  const int         anExpVal = std::atoi(anExp.c_str() + aLetter + 1);
  refSuppressZeros(anExp);
  refEnsurePoint(anExp);
  const int aDecimals = std::max(0, aDigits - 1 - anExpVal);
  if (anExpVal < aDigits + 4 && aDecimals <= 20)
  {
    std::snprintf(aBuffer, sizeof(aBuffer), "%.*f", aDecimals, theValue);
    std::string aFixed(aBuffer);
    refSuppressZeros(aFixed);
    refEnsurePoint(aFixed);
    if (aFixed.size() <= anExp.size() && std::strtod(aFixed.c_str(), nullptr) == aTarget)
      return aFixed;
  }
  return anExp;
}

// ---- the values

double fromBits(const std::uint64_t theBits)
{
  double aValue;
  std::memcpy(&aValue, &theBits, sizeof(aValue));
  return aValue;
}

std::vector<double> tableOfValues()
{
  std::vector<double> aValues = {0.0,
                                 -0.0,
                                 1.0,
                                 -1.0,
                                 0.1,
                                 1.0 / 3.0,
                                 2.0 / 3.0,
                                 123456789.0,
                                 100.0,
                                 1.5e5,   // fixed and exponent forms of one length
                                 1.5e6,   // the exponent form is shorter
                                 1e-4,    // "0.0001" against "1.E-04"
                                 1e-5,    // "1.E-05"
                                 1.2345e-16,
                                 0.30000000000000004,
                                 1e300,
                                 -1e-300,
                                 1e23,
                                 9007199254740992.0,  // 2^53
                                 9007199254740994.0,
                                 1152921504606846976.0, // 2^60: the double's own digits
                                 -1.8446744073709552e19,
                                 123456789012345678.0,
                                 4.35e20,
                                 DBL_MAX,
                                 -DBL_MAX,
                                 DBL_MIN,
                                 std::numeric_limits<double>::denorm_min(),
                                 -std::numeric_limits<double>::denorm_min(),
                                 fromBits(0x000fffffffffffffULL), // largest subnormal
                                 DBL_EPSILON,
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
  // Powers of ten and two and their neighbours, both signs.
  for (int k = -325; k <= 309; ++k)
  {
    const double aPower = std::pow(10.0, k);
    for (const double aBase : {aPower, std::ldexp(1.0, k * 3 + 20)})
    {
      if (!std::isfinite(aBase) || aBase == 0.0)
        continue;
      for (const double aValue : {aBase, std::nextafter(aBase, 0.0), std::nextafter(aBase, HUGE_VAL), 1.5 * aBase,
                                  9.5 * aBase, 0.999999999 * aBase})
      {
        aValues.push_back(aValue);
        aValues.push_back(-aValue);
      }
    }
  }
  // Every power of two: where the doubles that read back lie half as far
  // below the value as above it.
  for (int e = -1074; e <= 1023; ++e)
  {
    aValues.push_back(std::ldexp(1.0, e));
    aValues.push_back(-std::ldexp(1.0, e));
  }
  // Integers, and values with a few digits: what most models hold.
  for (int i = -2000; i <= 2000; ++i)
  {
    aValues.push_back(i);
    aValues.push_back(i / 8.0);
    aValues.push_back(i * 0.01);
    aValues.push_back(i * 1.0e17);
  }
  return aValues;
}

std::vector<double> randomValues()
{
  std::mt19937_64     aGen(20261216);
  std::vector<double> aValues;
  // Bit patterns: every exponent, subnormals included.
  for (int i = 0; i < 60000; ++i)
  {
    const double aValue = fromBits(aGen());
    if (std::isfinite(aValue))
      aValues.push_back(aValue);
  }
  // Coordinates of everyday magnitudes, and the same rounded to a few digits.
  std::uniform_real_distribution<double> aCoord(-1.0e4, 1.0e4);
  for (int i = 0; i < 20000; ++i)
  {
    const double aValue = aCoord(aGen);
    aValues.push_back(aValue);
    aValues.push_back(std::round(aValue * 1000.0) / 1000.0);
  }
  return aValues;
}

void expectSameTexts(const std::vector<double>& theValues)
{
  const Interface_FloatWriter aWriter;
  int                         aNbDiffer = 0;
  for (const double aValue : theValues)
  {
    const std::string aRef = refShortest(aValue);
    char              aText[64];
    const int         aLength = aWriter.Write(aValue, aText, sizeof(aText));
    const std::string aShort  = aWriter.Write(aValue).ToCString();
    if (aRef != std::string(aText, static_cast<std::size_t>(aLength)) || aRef != aShort)
    {
      if (++aNbDiffer <= 10)
        ADD_FAILURE() << "value " << std::hexfloat << aValue << ": reference \"" << aRef << "\", buffer \""
                      << std::string(aText, static_cast<std::size_t>(aLength)) << "\", string \"" << aShort << "\"";
    }
    else if (std::isfinite(aValue))
    {
      // Every text reads back to the same double (both written the same, so
      // one check serves both).
      const double aBack = std::strtod(aText, nullptr);
      if (!(aBack == aValue && std::signbit(aBack) == std::signbit(aValue)) && ++aNbDiffer <= 10)
        ADD_FAILURE() << "\"" << aText << "\" does not read back";
    }
  }
  EXPECT_EQ(aNbDiffer, 0);
}
} // namespace

TEST(IGESData_Writer_Reals, TableOfValuesWrittenAsBefore)
{
  expectSameTexts(tableOfValues());
  // A few texts spelled out, to pin the forms themselves.
  const Interface_FloatWriter aWriter;
  const struct
  {
    double      myValue;
    const char* myText;
  } aCases[] = {{0.1, "0.1"},          {100.0, "100."},        {1e300, "1.E+300"},
                {1e-5, "1.E-05"},      {1e-4, "0.0001"},       {-0.0, "-0."},
                {1.5e5, "150000."},    {1.5e6, "1.5E+06"},     {1152921504606846976.0, "1152921504606846976."},
                {-2.5, "-2.5"},        {4.9406564584124654e-324, "5.E-324"},
                // 2^-808: 16 digits read back ("5.858190679279809E-244"), but
                // not the value rounded to 16 digits, so 17 are written.
                {std::ldexp(1.0, -808), "5.8581906792798084E-244"}};
  for (const auto& aCase : aCases)
    EXPECT_STREQ(aWriter.Write(aCase.myValue).ToCString(), aCase.myText) << aCase.myValue;
}

TEST(IGESData_Writer_Reals, RandomDoublesWrittenAsBefore)
{
  expectSameTexts(randomValues());
}

TEST(IGESData_Writer_Reals, ParameterLinesHoldTheSameTexts)
{
  // The writer puts each real after its delimiter as the reference writes it.
  const std::vector<double> aValues = {0.1, -1e-300, 1152921504606846976.0, 1.0 / 3.0, 1.5e5, -0.0, 42.0};
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  IGESData_IGESWriter        aWriter(aModel);
  aWriter.SectionS();
  aWriter.SectionG(aModel->GlobalSection());
  aWriter.SectionsDP();
  for (const double aValue : aValues)
    aWriter.Send(aValue);
  aWriter.EndEntity();
  std::string                                   aLines;
  const Handle(TColStd_HSequenceOfHAsciiString) aParams = aWriter.SectionStrings(3);
  for (Standard_Integer i = 1; i <= aParams->Length(); ++i)
    aLines += aParams->Value(i)->ToCString();
  std::string anExpected;
  for (const double aValue : aValues)
    anExpected += "," + refShortest(aValue);
  anExpected += ";";
  EXPECT_EQ(aLines, anExpected);
}
