/*
 * Clamp lowers excess multiplicities and records the poles lost with them; Remaining turns that
 * record into the kept indices, relying on its ascending order.
 */
#include <IGESToBRep_SplineKnots.hxx>

#include <limits>

Standard_Real IGESToBRep_SplineKnots::Spacing(const Standard_Real theX)
{
  constexpr Standard_Real anInf = std::numeric_limits<Standard_Real>::infinity();
  // Gives 2^-52 at 1.0 and the smallest subnormal at 0.0.
  return theX >= 0.0 ? std::nextafter(theX, anInf) - theX : theX - std::nextafter(theX, -anInf);
}

Standard_Integer IGESToBRep_SplineKnots::Clamp(const Standard_Integer         theDegree,
                                               std::vector<Standard_Integer>& theMults,
                                               Standard_Integer&              theNbPoles,
                                               std::vector<Standard_Integer>& theDeletions)
{
  Standard_Integer    aNbClamped = 0, aSum = 0;
  const std::size_t aNb        = theMults.size();
  for (std::size_t j = 0; j < aNb; ++j)
  {
    const Standard_Integer aMax      = (j == 0 || j + 1 == aNb) ? theDegree + 1 : theDegree;
    const Standard_Integer anUnclamped = theMults[j];
    if (anUnclamped > aMax)
    {
      ++aNbClamped;
      for (Standard_Integer r = 1; r <= anUnclamped - aMax; ++r)
      {
        --theNbPoles;
        // Degree 3, multiplicities 5, 4, 4 and 9 poles: poles 1 and 6 go, leaving 4, 3, 4 and 7
        // poles.
        theDeletions.push_back(aSum + r);
      }
      theMults[j] = aMax;
    }
    // Adds the count before lowering, so later indices stay in the unclamped numbering.
    aSum += anUnclamped;
  }
  return aNbClamped;
}

std::vector<Standard_Integer> IGESToBRep_SplineKnots::Remaining(const Standard_Integer               theNbPoles,
                                                                const std::vector<Standard_Integer>& theDeletions)
{
  std::vector<Standard_Integer> aList;
  // A negative count cast to size_t would ask for a huge reserve and throw.
  aList.reserve(static_cast<std::size_t>(std::max(theNbPoles, 0)));
  for (Standard_Integer i = 1; i <= theNbPoles; ++i)
    aList.push_back(i);
  Standard_Integer aDone = 0;
  for (const Standard_Integer anIndex : theDeletions)
  {
    // Each erasure shifts later entries down by one: after pole 1 goes, pole 6 sits at position 5.
    const Standard_Integer aPos = anIndex - aDone;
    if (aPos >= 1 && aPos <= static_cast<Standard_Integer>(aList.size()))
    {
      aList.erase(aList.begin() + (aPos - 1));
      ++aDone;
    }
  }
  return aList;
}
