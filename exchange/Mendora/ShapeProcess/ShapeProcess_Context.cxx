/*
 * Parses resource text into a key-to-value map and answers lookups from it. The file loader
 * empties the map and passes the file's content to the text loader, which only adds or replaces
 * keys, so text loaded after a file overrides single entries. RealVal reads through StringVal and
 * so treats an absent key and an empty value alike, while IsKey tells them apart.
 */
#include <ShapeProcess_Context.hxx>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

IMPLEMENT_STANDARD_RTTI(ShapeProcess_Context, MMgt_TShared)

namespace
{
// The part of [theFirst, theLast) without its leading and trailing blanks.
std::string_view trimmed(const char* theFirst, const char* theLast)
{
  // '\r' counts as blank because the file is read in binary mode and lines are cut at '\n' alone.
  const auto isBlank = [](const char theC) { return theC == ' ' || theC == '\t' || theC == '\r' || theC == '\n'; };
  while (theFirst != theLast && isBlank(*theFirst))
    ++theFirst;
  while (theLast != theFirst && isBlank(*(theLast - 1)))
    --theLast;
  // The view points into the caller's buffer and is valid only as long as that text.
  return std::string_view(theFirst, static_cast<size_t>(theLast - theFirst));
}
} // namespace

Standard_Boolean ShapeProcess_Context::LoadResourceFile(const std::string& thePath)
{
  myResource.clear();
  std::ifstream aFile(thePath, std::ios::binary);
  if (!aFile)
    return Standard_False;
  const std::string aText((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
  LoadResourceText(aText);
  return Standard_True;
}

void ShapeProcess_Context::LoadResourceText(const std::string& theText)
{
  // Read line by line in place: most lines of a resource file are
  // comments, which cost nothing but the scan.
  const char* const anEnd = theText.data() + theText.size();
  for (const char* aLine = theText.data(); aLine < anEnd;)
  {
    const char* aLineEnd = static_cast<const char*>(std::memchr(aLine, '\n', static_cast<size_t>(anEnd - aLine)));
    if (aLineEnd == nullptr)
      aLineEnd = anEnd;
    const std::string_view aBody = trimmed(aLine, aLineEnd);
    // Advanced before the checks below, whose continue would otherwise repeat the same line
    // forever.
    aLine                        = aLineEnd + 1;
    if (aBody.empty() || aBody[0] == '!' || aBody[0] == '#')
      continue;
    // The first colon splits the line: "a : b:c" gives key "a" and value "b:c".
    const std::string_view::size_type aColon = aBody.find(':');
    if (aColon == std::string_view::npos)
      continue;
    const std::string_view aKey = trimmed(aBody.data(), aBody.data() + aColon);
    if (!aKey.empty())
    {
      const std::string_view aValue = trimmed(aBody.data() + aColon + 1, aBody.data() + aBody.size());
      myResource[std::string(aKey)] = std::string(aValue);
    }
  }
}

Standard_Boolean ShapeProcess_Context::IsKey(const std::string& theKey) const
{
  return myResource.count(theKey) != 0;
}

std::string ShapeProcess_Context::StringVal(const std::string& theKey) const
{
  const auto anIt = myResource.find(theKey);
  return anIt == myResource.end() ? std::string() : anIt->second;
}

Standard_Real ShapeProcess_Context::RealVal(const std::string& theKey, const Standard_Real theDefault) const
{
  const std::string aValue = StringVal(theKey);
  if (aValue == "Precision")
    return myPrecision;
  if (aValue == "MaxTolerance")
    return myMaxTol;
  if (aValue.empty())
    return theDefault;
  char*               anEnd = nullptr;
  const Standard_Real aReal = std::strtod(aValue.c_str(), &anEnd);
  // The whole value must be one finite number: "0.01 mm" stops at the blank, and "inf" or an
  // overflowing "1e999" is not finite, so each gives the default.
  if (anEnd == aValue.c_str() || *anEnd != '\0' || !std::isfinite(aReal))
    return theDefault;
  return aReal;
}
