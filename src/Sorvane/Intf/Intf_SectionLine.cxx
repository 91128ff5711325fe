/*
 * Answers the queries on a chain of points that need a scan or a look at its ends. Each comparison
 * goes through Intf_SectionPoint::IsEqual, so coordinates and parameters play no part, and none of
 * these methods changes the line.
 */
#include <Intf_SectionLine.hxx>

#include <algorithm>

#include <iostream>
#include <string>

Standard_Boolean Intf_SectionLine::IsClosed() const
{
  return !myPoints.IsEmpty() && myPoints.First().IsEqual(myPoints.Last());
}

Standard_Boolean Intf_SectionLine::Contains(const Intf_SectionPoint& theP) const
{
  return std::any_of(myPoints.begin(), myPoints.end(),
                     [&](const Intf_SectionPoint& aP) { return aP.IsEqual(theP); });
}

Standard_Integer Intf_SectionLine::IsEnd(const Intf_SectionPoint& theP) const
{
  if (myPoints.IsEmpty())
    return 0;
  // A closed line answers 1 for the point its ends share, because the first end is tested first.
  if (myPoints.First().IsEqual(theP))
    return 1;
  if (myPoints.Last().IsEqual(theP))
    return myPoints.Length();
  return 0;
}

Standard_Boolean Intf_SectionLine::IsEqual(const Intf_SectionLine& theOther) const
{
  // The lengths are compared first because std::equal reads as many points from theOther as this
  // line holds.
  return myPoints.Length() == theOther.myPoints.Length()
      && std::equal(myPoints.begin(), myPoints.end(), theOther.myPoints.begin(),
                    [](const Intf_SectionPoint& aP, const Intf_SectionPoint& aQ) { return aP.IsEqual(aQ); });
}

void Intf_SectionLine::Dump(const Standard_Integer theIndent) const
{
  std::cout << std::string(theIndent > 0 ? size_t(theIndent) : 0, ' ') << "LS "
            << (IsClosed() ? "Closed :" : "Open :") << std::endl;
  for (const Intf_SectionPoint& aP : myPoints)
    aP.Dump(theIndent + 2);
}
