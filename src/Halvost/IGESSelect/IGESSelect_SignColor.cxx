/*
 * Turns the colour of an IGES entity into a short text by which entities can be sorted or matched.
 * The mode fixed at construction gives the signature its title and decides the path through Value.
 * There the sign of the colour rank leads: zero is no colour, a positive rank is looked up in a
 * constant table, and a negative one leads to the colour entity itself. Computed texts are built
 * in one string per thread, so the caller must copy a text before asking for the next.
 */
#include <IGESSelect_SignColor.hxx>

#include <IGESData_IGESEntity.hxx>
#include <IGESGraph_Color.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SignColor, IFSelect_Signature)

namespace
{
Standard_CString nameOf(const Standard_Integer theMode)
{
  switch (theMode)
  {
    case 2: return "IGES Color Name";
    case 3: return "IGES Color R,G,B";
    case 4: return "IGES Color RED Value";
    case 5: return "IGES Color GREEN Value";
    case 6: return "IGES Color BLUE Value";
    default: return "IGES Color Number";
  }
}

// The standard colours 1 to 8: name and red, green, blue in percent.
struct StandardColor
{
  Standard_CString myName;
  Standard_Integer myRGB[3];
};
const StandardColor THE_COLORS[8] = {{"BLACK", {0, 0, 0}},       {"RED", {100, 0, 0}},
                                     {"GREEN", {0, 100, 0}},     {"BLUE", {0, 0, 100}},
                                     {"YELLOW", {100, 100, 0}},  {"MAGENTA", {100, 0, 100}},
                                     {"CYAN", {0, 100, 100}},    {"WHITE", {100, 100, 100}}};

// A component as a text: its integer part, "" when negative.
std::string component(const Standard_Real theValue)
{
  // The cast drops the fraction, so 49.9 gives "49". Copying into a string at once keeps the three
  // components of mode 3 apart, whatever storage IntValue uses for its result.
  return theValue < 0.0 ? std::string() : std::string(IFSelect_Signature::IntValue(static_cast<Standard_Integer>(theValue)));
}
} // namespace

IGESSelect_SignColor::IGESSelect_SignColor(const Standard_Integer theMode)
    : IFSelect_Signature(nameOf(theMode)),
      myMode(theMode)
{
  // Only these modes answer with one integer; mode 3 gives a list such as "100,100,0".
  if (theMode >= 4 && theMode <= 6)
    SetIntCase(Standard_True, 0, Standard_True, 0);
}

Standard_CString IGESSelect_SignColor::Value(const Handle(Standard_Transient)&       theEnt,
                                             const Handle(Interface_InterfaceModel)& theModel) const
{
  const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anIGES.IsNull())
    return "";
  const Standard_Integer aRank = anIGES->RankColor();
  const Standard_Integer aMode = myMode >= 1 && myMode <= 6 ? myMode : 1;
  // Once rank 0 is gone, a rank that is not positive means a colour definition entity in the tests
  // below.
  if (aRank == 0)
    return aMode <= 2 ? "(none)" : "";
  const Handle(IGESGraph_Color) aDef = Handle(IGESGraph_Color)::DownCast(anIGES->Color());

  static thread_local std::string THE_TEXT;
  THE_TEXT.clear();
  if (aMode <= 2)
  {
    if (aMode == 2 && aRank > 8)
      return "Unknown Number";
    if (aMode == 2 && aRank > 0)
      return THE_COLORS[aRank - 1].myName;
    if (aMode == 2 && !aDef.IsNull() && aDef->HasColorName())
      return aDef->ColorName()->ToCString();
    // A directory entry takes two lines, so entity number 5 of the model has number 2 * 5 - 1 and
    // gives "D9".
    if (aRank > 0)
      THE_TEXT = "S" + std::to_string(aRank);
    else
      THE_TEXT = "D" + std::to_string(theModel.IsNull() ? 0 : 2 * theModel->Number(anIGES->Color()) - 1);
    return THE_TEXT.c_str();
  }

  // Modes 3 to 6: the components, negative when unknown.
  if (aRank > 8)
    return "";
  // These values remain when the definition is not an IGESGraph_Color; mode 3 then gives ",," and
  // modes 4 to 6 give "".
  Standard_Real aRGB[3] = {-1.0, -1.0, -1.0};
  if (aRank > 0)
  {
    for (int i = 0; i < 3; ++i)
      aRGB[i] = THE_COLORS[aRank - 1].myRGB[i];
  }
  else if (!aDef.IsNull())
    aDef->RGBIntensity(aRGB[0], aRGB[1], aRGB[2]);
  if (aMode == 3)
    THE_TEXT = component(aRGB[0]) + "," + component(aRGB[1]) + "," + component(aRGB[2]);
  else
    THE_TEXT = component(aRGB[aMode - 4]);
  return THE_TEXT.c_str();
}
