// An ordered chain of section points, built segment by segment by the
// interference (Intf_Interference::Insert of two points).
//
// The closed flag set by Close is stored and copied only: IsClosed compares
// the first point with the last (Intf_SectionPoint::IsEqual).
#ifndef Intf_SectionLine_HeaderFile
#define Intf_SectionLine_HeaderFile

#include <Intf_SeqOfSectionPoint.hxx>

class Intf_SectionLine
{
public:
  DEFINE_STANDARD_ALLOC

  // No points, open.
  Intf_SectionLine() noexcept : myClosed(Standard_False) {}

  Standard_Integer NumberOfPoints() const noexcept { return myPoints.Length(); }

  // Point theIndex, 1 <= theIndex <= NumberOfPoints (else
  // Standard_OutOfRange).
  const Intf_SectionPoint& GetPoint(const Standard_Integer theIndex) const { return myPoints.Value(theIndex); }

  // True when the first and the last point are equal; false without points.
  Standard_EXPORT Standard_Boolean IsClosed() const;

  // Whether some point equals theP.
  Standard_EXPORT Standard_Boolean Contains(const Intf_SectionPoint& theP) const;

  // 1 when theP equals the first point, else NumberOfPoints when it equals
  // the last one, else 0.
  Standard_EXPORT Standard_Integer IsEnd(const Intf_SectionPoint& theP) const;

  // Same number of points, pointwise equal.
  Standard_EXPORT Standard_Boolean IsEqual(const Intf_SectionLine& theOther) const;
  Standard_Boolean operator==(const Intf_SectionLine& theOther) const { return IsEqual(theOther); }

  void Append(const Intf_SectionPoint& theP) { myPoints.Append(theP); }
  void Prepend(const Intf_SectionPoint& theP) { myPoints.Prepend(theP); }

  // Move every point of theLine to the end or to the front of this line;
  // theLine is left empty.
  void Append(Intf_SectionLine& theLine) { myPoints.Append(theLine.myPoints); }
  void Prepend(Intf_SectionLine& theLine) { myPoints.Prepend(theLine.myPoints); }

  void Reverse() { myPoints.Reverse(); }
  void Close() noexcept { myClosed = Standard_True; }

  // theIndent blanks, "LS ", "Closed :" or "Open :", then each point.
  Standard_EXPORT void Dump(const Standard_Integer theIndent) const;

private:
  Intf_SeqOfSectionPoint myPoints;
  Standard_Boolean       myClosed;
};

#endif
