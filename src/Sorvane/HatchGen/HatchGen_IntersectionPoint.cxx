/*
 * Supplies the text shared by the dumps of both kinds of point: a title line with an optional
 * rank, and fixed labels for positions and states.
 */
#include <HatchGen_IntersectionPoint.hxx>

#include <iomanip>
#include <ostream>

void HatchGen_IntersectionPoint::dumpHeader(std::ostream& theStream, const char* theTitle,
                                            const Standard_Integer theIndex, const char* theTail)
{
  theStream << theTitle;
  // Zero and negative numbers print dashes, so the default Index of Dump gives a header without a
  // rank.
  if (theIndex > 0)
    theStream << "# " << std::setw(3) << theIndex << " ";
  else
    theStream << "------";
  theStream << theTail << "\n";
}

const char* HatchGen_IntersectionPoint::positionLabel(const TopAbs_Orientation thePosition) noexcept
{
  switch (thePosition)
  {
    case TopAbs_FORWARD:
      return "FORWARD  (i.e. BEGIN  )";
    case TopAbs_REVERSED:
      return "REVERSED (i.e. END    )";
    case TopAbs_INTERNAL:
      return "INTERNAL (i.e. MIDDLE )";
    case TopAbs_EXTERNAL:
      return "EXTERNAL (i.e. UNKNOWN)";
  }
  // Reached for a value outside the enumerators; the empty text keeps the result printable.
  return "";
}

const char* HatchGen_IntersectionPoint::stateLabel(const TopAbs_State theState) noexcept
{
  switch (theState)
  {
    case TopAbs_IN:
      return "IN";
    case TopAbs_OUT:
      return "OUT";
    case TopAbs_ON:
      return "ON";
    case TopAbs_UNKNOWN:
      return "UNKNOWN";
  }
  return "";
}
