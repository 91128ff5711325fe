#include <ShapeProcess_Context.hxx>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

IMPLEMENT_STANDARD_RTTI(ShapeProcess_Context, MMgt_TShared)

namespace
{
std::string trimmed(const std::string& theText)
{
  const std::string::size_type aFirst = theText.find_first_not_of(" \t\r\n");
  if (aFirst == std::string::npos)
    return std::string();
  const std::string::size_type aLast = theText.find_last_not_of(" \t\r\n");
  return theText.substr(aFirst, aLast - aFirst + 1);
}
} // namespace

Standard_Boolean ShapeProcess_Context::LoadResourceFile(const std::string& thePath)
{
  myResource.clear();
  std::ifstream aFile(thePath);
  if (!aFile)
    return Standard_False;
  std::ostringstream aText;
  aText << aFile.rdbuf();
  LoadResourceText(aText.str());
  return Standard_True;
}

void ShapeProcess_Context::LoadResourceText(const std::string& theText)
{
  std::istringstream aLines(theText);
  std::string        aLine;
  while (std::getline(aLines, aLine))
  {
    const std::string aBody = trimmed(aLine);
    if (aBody.empty() || aBody[0] == '!' || aBody[0] == '#')
      continue;
    const std::string::size_type aColon = aBody.find(':');
    if (aColon == std::string::npos)
      continue;
    const std::string aKey = trimmed(aBody.substr(0, aColon));
    if (!aKey.empty())
      myResource[aKey] = trimmed(aBody.substr(aColon + 1));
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
  if (anEnd == aValue.c_str() || *anEnd != '\0' || !std::isfinite(aReal))
    return theDefault;
  return aReal;
}
