/*
 * Keeps a list of section points together with the parameter range they cover on each object.
 * Points enter through Append, InsertBefore or InsertAfter, which store the point and then call
 * widen, so the ranges follow the list without a rescan. The range queries read the four bounds
 * only, while Contains and IsEqual read the points.
 */
#include <Intf_TangentZone.hxx>

#include <algorithm>

#include <limits>

namespace
{
// theParam split into its integer part (truncated toward zero) and the rest.
void split(Standard_Real& theParam, Standard_Integer& theIndex)
{
  // 3.25 gives index 3 and rest 0.25; -0.25 gives index 0 and rest -0.25. The value must fit a
  // Standard_Integer, so the zone has to hold a point first.
  theIndex = Standard_Integer(theParam);
  theParam -= Standard_Real(theIndex);
}

// Whether [theA1, theA2] and [theB1, theB2] share a value.
Standard_Boolean meet(const Standard_Real theA1, const Standard_Real theA2, const Standard_Real theB1,
                      const Standard_Real theB2)
{
  // The third test catches a second range lying inside the first: for [1, 5] and [2, 3] neither 1
  // nor 5 is in [2, 3], but 2 is in [1, 5]. Touching ends count as shared, and the inverted range
  // of an empty zone meets nothing.
  return (theA1 >= theB1 && theA1 <= theB2) || (theA2 >= theB1 && theA2 <= theB2)
      || (theB1 >= theA1 && theB1 <= theA2);
}
} // namespace

Intf_TangentZone::Intf_TangentZone()
    : myFirstMin(std::numeric_limits<Standard_Real>::max()),
      myFirstMax(-std::numeric_limits<Standard_Real>::max()),
      mySecondMin(std::numeric_limits<Standard_Real>::max()),
      mySecondMax(-std::numeric_limits<Standard_Real>::max())
{
}

void Intf_TangentZone::InfoFirst(Standard_Integer& theIndex1, Standard_Real& theParam1,
                                 Standard_Integer& theIndex2, Standard_Real& theParam2) const
{
  theParam1 = myFirstMin;
  theParam2 = myFirstMax;
  split(theParam1, theIndex1);
  split(theParam2, theIndex2);
}

void Intf_TangentZone::InfoSecond(Standard_Integer& theIndex1, Standard_Real& theParam1,
                                  Standard_Integer& theIndex2, Standard_Real& theParam2) const
{
  theParam1 = mySecondMin;
  theParam2 = mySecondMax;
  split(theParam1, theIndex1);
  split(theParam2, theIndex2);
}

Standard_Boolean Intf_TangentZone::RangeContains(const Intf_SectionPoint& theP) const
{
  const Standard_Real aP1 = theP.ParamOnFirst();
  const Standard_Real aP2 = theP.ParamOnSecond();
  // Both ends are included. A zone without points contains nothing, since its minimum exceeds its
  // maximum.
  return myFirstMin <= aP1 && aP1 <= myFirstMax && mySecondMin <= aP2 && aP2 <= mySecondMax;
}

Standard_Boolean Intf_TangentZone::HasCommonRange(const Intf_TangentZone& theOther) const
{
  return meet(myFirstMin, myFirstMax, theOther.myFirstMin, theOther.myFirstMax)
      && meet(mySecondMin, mySecondMax, theOther.mySecondMin, theOther.mySecondMax);
}

Standard_Boolean Intf_TangentZone::Contains(const Intf_SectionPoint& theP) const
{
  return std::any_of(myPoints.begin(), myPoints.end(),
                     [&](const Intf_SectionPoint& aP) { return aP.IsEqual(theP); });
}

Standard_Boolean Intf_TangentZone::IsEqual(const Intf_TangentZone& theOther) const
{
  return myPoints.Length() == theOther.myPoints.Length()
      && std::equal(myPoints.begin(), myPoints.end(), theOther.myPoints.begin(),
                    [](const Intf_SectionPoint& aP, const Intf_SectionPoint& aQ) { return aP.IsEqual(aQ); });
}

void Intf_TangentZone::widen(const Intf_SectionPoint& theP) noexcept
{
  const Standard_Real aP1 = theP.ParamOnFirst();
  const Standard_Real aP2 = theP.ParamOnSecond();
  myFirstMin              = Min(myFirstMin, aP1);
  myFirstMax              = Max(myFirstMax, aP1);
  mySecondMin             = Min(mySecondMin, aP2);
  mySecondMax             = Max(mySecondMax, aP2);
}

void Intf_TangentZone::Append(const Intf_SectionPoint& theP)
{
  myPoints.Append(theP);
  widen(theP);
}

void Intf_TangentZone::Append(const Intf_TangentZone& theZone)
{
  for (const Intf_SectionPoint& aP : theZone.myPoints)
    PolygonInsert(aP);
}

void Intf_TangentZone::PolygonInsert(const Intf_SectionPoint& theP)
{
  if (myPoints.IsEmpty())
  {
    Append(theP);
    return;
  }
  const Standard_Real aP = theP.ParamOnFirst();
  // With a first range of [0.5, 3.2], a parameter of 2.0 goes to the front, while 3.2 and 0.1 go
  // to the end. The list is therefore not sorted by parameter. A range of zero width, as after one
  // point, sends the next point to the end.
  if (aP < myFirstMax && aP >= myFirstMin)
    InsertBefore(1, theP);
  else
    Append(theP);
}

void Intf_TangentZone::InsertBefore(const Standard_Integer theIndex, const Intf_SectionPoint& theP)
{
  myPoints.InsertBefore(theIndex, theP);
  widen(theP);
}

void Intf_TangentZone::InsertAfter(const Standard_Integer theIndex, const Intf_SectionPoint& theP)
{
  myPoints.InsertAfter(theIndex, theP);
  widen(theP);
}

Standard_Boolean Intf_TangentZone::Insert(const Intf_SectionPoint&)
{
  return Standard_False;
}

void Intf_TangentZone::Dump(const Standard_Integer) const {}
