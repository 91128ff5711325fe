#include <Standard_Real.hxx>

#include <cstdlib>
#include <cstring>

Standard_Real ASin(const Standard_Real theValue)
{
  if (theValue >= 1.0)
    return M_PI / 2.0;
  if (theValue <= -1.0)
    return -M_PI / 2.0;
  return std::asin(theValue);
}

Standard_Real ACos(const Standard_Real theValue)
{
  if (theValue >= 1.0)
    return 0.0;
  if (theValue <= -1.0)
    return M_PI;
  return std::acos(theValue);
}

Standard_Real ACosApprox(const Standard_Real theValue)
{
  return ACos(std::fabs(theValue));
}

Standard_Real Strtod(const Standard_CString theText, char** theEnd)
{
  if (theText == nullptr)
  {
    if (theEnd != nullptr)
      *theEnd = nullptr;
    return 0.0;
  }
  return std::strtod(theText, theEnd);
}

Standard_Real Atof(const Standard_CString theText)
{
  if (theText == nullptr)
    return 0.0;
  // Fortran-style "1.5D3" is read like "1.5E3".
  const char* aD = std::strpbrk(theText, "dD");
  if (aD == nullptr)
    return std::strtod(theText, nullptr);
  std::size_t aLen = std::strlen(theText);
  char        aLocal[128];
  char*       aCopy = aLen < sizeof(aLocal) ? aLocal : static_cast<char*>(std::malloc(aLen + 1));
  if (aCopy == nullptr)
    return 0.0;
  std::memcpy(aCopy, theText, aLen + 1);
  for (char* aChar = aCopy; *aChar != '\0'; ++aChar)
    if (*aChar == 'd' || *aChar == 'D')
      *aChar = 'E';
  const Standard_Real aValue = std::strtod(aCopy, nullptr);
  if (aCopy != aLocal)
    std::free(aCopy);
  return aValue;
}

Standard_Integer HashCode(const Standard_Real theValue, const Standard_Integer theUpper)
{
  if (theUpper < 1)
    return 1;
  std::uint64_t aBits = 0;
  std::memcpy(&aBits, &theValue, sizeof(aBits));
  const std::uint64_t aMixed = aBits ^ (aBits >> 32);
  return static_cast<Standard_Integer>(aMixed % static_cast<std::uint64_t>(theUpper)) + 1;
}
