/*
 * Keeps named parameters in one process-wide map and changes or reads them by name. Init creates a
 * parameter and remembers it as the last one; the '&' lines that follow are parsed by define and
 * applied to that object, so they must come right after its registration. The reading and writing
 * functions look the name up through Static, then leave conversion and checking to the typed
 * value. Standards uses the same public calls to register the framework's own set.
 */
#include <Interface_Static.hxx>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

IMPLEMENT_STANDARD_RTTI(Interface_Static, Interface_TypedValue)

namespace
{
// The registered parameters, and the last one registered (which the
// definition lines complete), for the whole process.
struct Registry
{
  std::unordered_map<std::string, Handle(Interface_Static)> myStatics;
  // Shares the object held in the map, so a definition line changes the registered parameter
  // itself. It is null after a refused registration.
  Handle(Interface_Static)                                  myLast;
};

Registry& registry()
{
  // Built on the first call, so a parameter can be registered while other static objects are still
  // being initialised.
  static Registry THE_REGISTRY;
  return THE_REGISTRY;
}

// Accepts a decimal integer followed by nothing but blanks or tabs: "12 " gives 12, while "12a"
// and "" are refused. theValue is written on success alone.
Standard_Boolean readInteger(const char* theText, Standard_Integer& theValue)
{
  char* anEnd = nullptr;
  // strtol sets errno on overflow but does not clear it, so an older ERANGE would otherwise refuse
  // a good number.
  errno       = 0;
  const long aValue = std::strtol(theText, &anEnd, 10);
  // An end pointer that has not moved means no digits were read. The INT bounds matter where long
  // is wider than int, since 3000000000 then passes strtol without ERANGE.
  if (anEnd == theText || errno == ERANGE || aValue < INT_MIN || aValue > INT_MAX)
    return Standard_False;
  while (*anEnd == ' ' || *anEnd == '\t')
    ++anEnd;
  if (*anEnd != '\0')
    return Standard_False;
  theValue = static_cast<Standard_Integer>(aValue);
  return Standard_True;
}

Standard_Boolean readReal(const char* theText, Standard_Real& theValue)
{
  char*        anEnd  = nullptr;
  const double aValue = std::strtod(theText, &anEnd);
  // Besides a text without a number, this refuses "inf", "nan" and values such as 1e999 that
  // overflow to infinity.
  if (anEnd == theText || !std::isfinite(aValue))
    return Standard_False;
  while (*anEnd == ' ' || *anEnd == '\t')
    ++anEnd;
  if (*anEnd != '\0')
    return Standard_False;
  theValue = aValue;
  return Standard_True;
}
} // namespace

Interface_Static::Interface_Static(const Standard_CString    theFamily,
                                   const Standard_CString    theName,
                                   const Interface_ParamType theType,
                                   const Standard_CString    theInit)
    : Interface_TypedValue(theName, theType, theInit),
      myFamily(theFamily)
{
  // The base class has already been offered theInit. A text it could not take yet, such as the
  // name of an enumeration case not defined so far, is kept for define to try again.
  if (theInit != nullptr && theInit[0] != '\0' && !IsSetValue())
    myPendingInit = theInit;
}

// Splits the line at the first run of spaces into a keyword and its argument. The argument is the
// whole rest of the line, so "eval Two Words" defines one case with a space in it. An unknown
// keyword falls through with isDone false.
Standard_Boolean Interface_Static::define(const Standard_CString theLine)
{
  if (theLine == nullptr)
    return Standard_False;
  const char* aLine = theLine;
  while (*aLine == ' ')
    ++aLine;
  const char* aSpace = std::strchr(aLine, ' ');
  if (aSpace == nullptr)
    return Standard_False;
  const std::string aWord(aLine, static_cast<std::size_t>(aSpace - aLine));
  const char*       anArg = aSpace;
  while (*anArg == ' ')
    ++anArg;
  if (*anArg == '\0')
    return Standard_False;

  Standard_Integer anInt  = 0;
  Standard_Real    aReal  = 0.0;
  Standard_Boolean isDone = Standard_False;
  if (aWord == "ematch" || aWord == "enum")
  {
    if (ValueType() != MoniTool_ValueEnum || !readInteger(anArg, anInt))
      return Standard_False;
    // The second argument is true for "ematch", which asks for exact texts, and false for "enum".
    StartEnum(anInt, aWord == "ematch");
    isDone = Standard_True;
  }
  else if (aWord == "eval")
  {
    if (ValueType() != MoniTool_ValueEnum)
      return Standard_False;
    isDone = AddEnum(anArg);
  }
  else if (aWord == "imin" || aWord == "imax")
  {
    if (!readInteger(anArg, anInt))
      return Standard_False;
    SetIntegerLimit(aWord == "imax", anInt);
    isDone = Standard_True;
  }
  else if (aWord == "rmin" || aWord == "rmax")
  {
    if (!readReal(anArg, aReal))
      return Standard_False;
    SetRealLimit(aWord == "rmax", aReal);
    isDone = Standard_True;
  }
  else if (aWord == "tmax")
  {
    if (!readInteger(anArg, anInt))
      return Standard_False;
    SetMaxLength(anInt);
    isDone = Standard_True;
  }
  // Runs after each line that was applied, until a value is set. With the init text "User" and the
  // lines "ematch 0", "eval File", "eval User", the text is taken at the third line and then
  // cleared, so later lines do not set it again.
  if (isDone && !IsSetValue() && !myPendingInit.IsEmpty() && SetCStringValue(myPendingInit.ToCString()))
    myPendingInit.Clear();
  return isDone;
}

Standard_Boolean Interface_Static::Init(const Standard_CString   theFamily,
                                        const Standard_CString   theName,
                                        const Standard_Character theType,
                                        const Standard_CString   theInit)
{
  Registry& aReg = registry();
  // Family and name are not looked at for a definition line: the last registered parameter
  // decides, and theInit carries the line.
  if (theType == '&')
  {
    if (aReg.myLast.IsNull())
      return Standard_False;
    return aReg.myLast->define(theInit);
  }
  Interface_ParamType aType = Interface_ParamText;
  switch (theType)
  {
    case 'i': aType = Interface_ParamInteger; break;
    case 'r': aType = Interface_ParamReal; break;
    case 't': aType = Interface_ParamText; break;
    case 'e': aType = Interface_ParamEnum; break;
    default:
      // Forgetting the last parameter makes the definition lines meant for the refused one fail,
      // instead of altering the parameter registered before it.
      aReg.myLast.Nullify();
      return Standard_False;
  }
  // The null test must come first, because the lookup builds a std::string from the name.
  if (theName == nullptr || theName[0] == '\0' || aReg.myStatics.count(theName) != 0)
  {
    aReg.myLast.Nullify();
    return Standard_False;
  }
  Handle(Interface_Static) aStatic = new Interface_Static(theFamily != nullptr ? theFamily : "", theName, aType, theInit);
  aReg.myStatics.emplace(theName, aStatic);
  aReg.myLast = aStatic;
  return Standard_True;
}

Standard_Boolean Interface_Static::Init(const Standard_CString theFamily,
                                        const Standard_CString theName,
                                        const Standard_CString theType,
                                        const Standard_CString theInit)
{
  // Takes a type of exactly one character, "&" included. An empty or longer text is refused in the
  // same way as an unknown type letter, so the last parameter is forgotten here too.
  if (theType == nullptr || theType[0] == '\0' || theType[1] != '\0')
  {
    registry().myLast.Nullify();
    return Standard_False;
  }
  return Init(theFamily, theName, theType[0], theInit);
}

// Gives the registered object, not a copy: a change made through the handle is seen by later reads
// of that name.
Handle(Interface_Static) Interface_Static::Static(const Standard_CString theName)
{
  if (theName == nullptr)
    return Handle(Interface_Static)();
  const Registry& aReg   = registry();
  const auto      aFound = aReg.myStatics.find(theName);
  return aFound == aReg.myStatics.end() ? Handle(Interface_Static)() : aFound->second;
}

Standard_Boolean Interface_Static::IsPresent(const Standard_CString theName)
{
  return !Static(theName).IsNull();
}

Standard_CString Interface_Static::CVal(const Standard_CString theName)
{
  const Handle(Interface_Static) aStatic = Static(theName);
  // The map still holds the parameter once the local handle is gone, so the object that gave the
  // text outlives this call.
  return aStatic.IsNull() ? "" : aStatic->CStringValue();
}

Standard_Integer Interface_Static::IVal(const Standard_CString theName)
{
  const Handle(Interface_Static) aStatic = Static(theName);
  return aStatic.IsNull() ? 0 : aStatic->IntegerValue();
}

Standard_Real Interface_Static::RVal(const Standard_CString theName)
{
  const Handle(Interface_Static) aStatic = Static(theName);
  return aStatic.IsNull() ? 0.0 : aStatic->RealValue();
}

Standard_Boolean Interface_Static::SetCVal(const Standard_CString theName, const Standard_CString theValue)
{
  const Handle(Interface_Static) aStatic = Static(theName);
  return !aStatic.IsNull() && aStatic->SetCStringValue(theValue);
}

Standard_Boolean Interface_Static::SetIVal(const Standard_CString theName, const Standard_Integer theValue)
{
  const Handle(Interface_Static) aStatic = Static(theName);
  return !aStatic.IsNull() && aStatic->SetIntegerValue(theValue);
}

Standard_Boolean Interface_Static::SetRVal(const Standard_CString theName, const Standard_Real theValue)
{
  const Handle(Interface_Static) aStatic = Static(theName);
  return !aStatic.IsNull() && aStatic->SetRealValue(theValue);
}

void Interface_Static::Standards()
{
  // The first name stands for the whole set. A second call stops here and leaves values that
  // callers have changed since.
  if (IsPresent("read.precision.mode"))
    return;
  Init("XSTEP", "read.precision.mode", 'e', "");
  Init("XSTEP", "read.precision.mode", '&', "ematch 0");
  Init("XSTEP", "read.precision.mode", '&', "eval File");
  Init("XSTEP", "read.precision.mode", '&', "eval User");
  // An enumeration is registered with an empty text and set by number once its cases exist; before
  // the "eval" lines there would be no case 0 to select.
  SetIVal("read.precision.mode", 0);

  Init("XSTEP", "read.precision.val", 'r', "0.0001");
  Init("XSTEP", "read.precision.val", '&', "rmin 0");

  Init("XSTEP", "read.maxprecision.mode", 'e', "");
  Init("XSTEP", "read.maxprecision.mode", '&', "ematch 0");
  Init("XSTEP", "read.maxprecision.mode", '&', "eval Preferred");
  Init("XSTEP", "read.maxprecision.mode", '&', "eval Forced");
  SetIVal("read.maxprecision.mode", 0);

  Init("XSTEP", "read.maxprecision.val", 'r', "1.");
  Init("XSTEP", "read.maxprecision.val", '&', "rmin 0");

  Init("XSTEP", "read.surfacecurve.mode", 'i', "0");
  Init("XSTEP", "read.surfacecurve.mode", '&', "imin -3");
  Init("XSTEP", "read.surfacecurve.mode", '&', "imax 3");

  Init("XSTEP", "read.encoderegularity.angle", 'r', "0.01");
  Init("XSTEP", "read.encoderegularity.angle", '&', "rmin 0");

  Init("XSTEP", "read.stdsameparameter.mode", 'e', "");
  Init("XSTEP", "read.stdsameparameter.mode", '&', "ematch 0");
  Init("XSTEP", "read.stdsameparameter.mode", '&', "eval Off");
  Init("XSTEP", "read.stdsameparameter.mode", '&', "eval On");
  SetIVal("read.stdsameparameter.mode", 0);

  Init("XSTEP", "write.precision.mode", 'e', "");
  // Numbering starts at -1, so the four cases get -1, 0, 1 and 2, and the 0 set below is the
  // second case, Average.
  Init("XSTEP", "write.precision.mode", '&', "ematch -1");
  Init("XSTEP", "write.precision.mode", '&', "eval Least");
  Init("XSTEP", "write.precision.mode", '&', "eval Average");
  Init("XSTEP", "write.precision.mode", '&', "eval Greatest");
  Init("XSTEP", "write.precision.mode", '&', "eval Session");
  SetIVal("write.precision.mode", 0);

  Init("XSTEP", "write.precision.val", 'r', "0.0001");
  Init("XSTEP", "write.precision.val", '&', "rmin 0");

  Init("XSTEP", "write.surfacecurve.mode", 'e', "");
  Init("XSTEP", "write.surfacecurve.mode", '&', "ematch 0");
  Init("XSTEP", "write.surfacecurve.mode", '&', "eval Off");
  Init("XSTEP", "write.surfacecurve.mode", '&', "eval On");
  SetIVal("write.surfacecurve.mode", 1);
}
