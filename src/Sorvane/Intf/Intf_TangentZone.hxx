// A set of section points bounding a region where two discretised objects
// are tangent or overlap within tolerance, with the ranges that region
// covers on each object in the combined parameters ParamOnFirst and
// ParamOnSecond of its points.
//
// A new zone has empty ranges (minimums at the largest finite double,
// maximums at its negation); Append, InsertBefore, InsertAfter and
// PolygonInsert widen them with each point added.
#ifndef Intf_TangentZone_HeaderFile
#define Intf_TangentZone_HeaderFile

#include <Intf_SeqOfSectionPoint.hxx>

class Intf_TangentZone
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Intf_TangentZone();

  Standard_Integer NumberOfPoints() const noexcept { return myPoints.Length(); }

  // Point theIndex, 1 <= theIndex <= NumberOfPoints (else
  // Standard_OutOfRange).
  const Intf_SectionPoint& GetPoint(const Standard_Integer theIndex) const { return myPoints.Value(theIndex); }

  // The range covered on each object.
  void ParamOnFirst(Standard_Real& theMin, Standard_Real& theMax) const noexcept
  {
    theMin = myFirstMin;
    theMax = myFirstMax;
  }
  void ParamOnSecond(Standard_Real& theMin, Standard_Real& theMax) const noexcept
  {
    theMin = mySecondMin;
    theMax = mySecondMax;
  }

  // The range on one object, each bound split into its integer part
  // (truncated toward zero) and the remaining fraction.
  Standard_EXPORT void InfoFirst(Standard_Integer& theIndex1, Standard_Real& theParam1,
                                 Standard_Integer& theIndex2, Standard_Real& theParam2) const;
  Standard_EXPORT void InfoSecond(Standard_Integer& theIndex1, Standard_Real& theParam1,
                                  Standard_Integer& theIndex2, Standard_Real& theParam2) const;

  // Whether the combined parameters of theP lie in both ranges.
  Standard_EXPORT Standard_Boolean RangeContains(const Intf_SectionPoint& theP) const;

  // Whether the ranges of the two zones share a value on each object.
  Standard_EXPORT Standard_Boolean HasCommonRange(const Intf_TangentZone& theOther) const;

  // Whether some point equals theP.
  Standard_EXPORT Standard_Boolean Contains(const Intf_SectionPoint& theP) const;

  // Same number of points, pointwise equal.
  Standard_EXPORT Standard_Boolean IsEqual(const Intf_TangentZone& theOther) const;
  Standard_Boolean operator==(const Intf_TangentZone& theOther) const { return IsEqual(theOther); }

  Standard_EXPORT void Append(const Intf_SectionPoint& theP);

  // PolygonInsert of the points of theZone in order.
  Standard_EXPORT void Append(const Intf_TangentZone& theZone);

  // Places theP by its first parameter: at the end when the zone is empty,
  // when the parameter is at or above the first range or below it; first
  // when it lies within the range.
  Standard_EXPORT void PolygonInsert(const Intf_SectionPoint& theP);

  // theP becomes point theIndex (1 .. NumberOfPoints + 1).
  Standard_EXPORT void InsertBefore(const Standard_Integer theIndex, const Intf_SectionPoint& theP);

  // theP goes after point theIndex (0 .. NumberOfPoints).
  Standard_EXPORT void InsertAfter(const Standard_Integer theIndex, const Intf_SectionPoint& theP);

  // Leaves the zone unchanged and answers false: a point is never placed.
  Standard_EXPORT Standard_Boolean Insert(const Intf_SectionPoint& theP);

  // Writes nothing.
  Standard_EXPORT void Dump(const Standard_Integer theIndent) const;

private:
  void widen(const Intf_SectionPoint& theP) noexcept;

  Intf_SeqOfSectionPoint myPoints;
  Standard_Real          myFirstMin;
  Standard_Real          myFirstMax;
  Standard_Real          mySecondMin;
  Standard_Real          mySecondMax;
};

#endif
