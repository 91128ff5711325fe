/*
 * Stores one point per curve in two separate arrays, 3D and 2D, behind a single run of curve
 * numbers. The 3D count is the offset between a 2D curve number and its slot, and the 2D setter
 * and getter subtract it. A null array goes with a count of 0, so the range checks on the counts
 * also guard the handles. The transforms read and write through these checked accessors.
 */
#include <AppParCurves_MultiPoint.hxx>

#include <Standard_OutOfRange.hxx>

#include <ostream>

namespace
{
// Copies a table with any lower bound into a new array that starts at 1, as the accessors expect;
// bounds 5..7 become 1..3.
template <class HArray, class Array>
Standard_Handle<HArray> renumbered(const Array& theTab)
{
  Standard_Handle<HArray> aRes = new HArray(1, theTab.Length());
  for (Standard_Integer i = theTab.Lower(); i <= theTab.Upper(); ++i)
    aRes->SetValue(i - theTab.Lower() + 1, theTab(i));
  return aRes;
}
} // namespace

AppParCurves_MultiPoint::AppParCurves_MultiPoint(const Standard_Integer theNbPoints,
                                                 const Standard_Integer theNbPoints2d)
    : myNbPoints(theNbPoints), myNbPoints2d(theNbPoints2d)
{
  // A zero count leaves the handle null because an array 1..0 cannot be made; a negative count
  // still reaches the array constructor and raises there.
  if (theNbPoints != 0)
    myTabPoint = new TColgp_HArray1OfPnt(1, theNbPoints);
  if (theNbPoints2d != 0)
    myTabPoint2d = new TColgp_HArray1OfPnt2d(1, theNbPoints2d);
}

AppParCurves_MultiPoint::AppParCurves_MultiPoint(const TColgp_Array1OfPnt& theTabP)
    : myTabPoint(renumbered<TColgp_HArray1OfPnt>(theTabP)), myNbPoints(theTabP.Length()), myNbPoints2d(0)
{
}

// With no 3D points the offset is 0, so the 2D points are numbered from 1.
AppParCurves_MultiPoint::AppParCurves_MultiPoint(const TColgp_Array1OfPnt2d& theTabP2d)
    : myTabPoint2d(renumbered<TColgp_HArray1OfPnt2d>(theTabP2d)), myNbPoints(0), myNbPoints2d(theTabP2d.Length())
{
}

AppParCurves_MultiPoint::AppParCurves_MultiPoint(const TColgp_Array1OfPnt&   theTabP,
                                                 const TColgp_Array1OfPnt2d& theTabP2d)
    : myTabPoint(renumbered<TColgp_HArray1OfPnt>(theTabP)),
      myTabPoint2d(renumbered<TColgp_HArray1OfPnt2d>(theTabP2d)),
      myNbPoints(theTabP.Length()),
      myNbPoints2d(theTabP2d.Length())
{
}

AppParCurves_MultiPoint::~AppParCurves_MultiPoint() = default;

void AppParCurves_MultiPoint::SetPoint(const Standard_Integer theIndex, const gp_Pnt& theP)
{
  if (theIndex < 1 || theIndex > myNbPoints)
    Standard_OutOfRange::Raise();
  myTabPoint->SetValue(theIndex, theP);
}

const gp_Pnt& AppParCurves_MultiPoint::Point(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myNbPoints)
    Standard_OutOfRange::Raise();
  return myTabPoint->Value(theIndex);
}

void AppParCurves_MultiPoint::SetPoint2d(const Standard_Integer theIndex, const gp_Pnt2d& theP)
{
  // With two 3D and three 2D points, indices 3..5 pass and index 3 is written to slot 1. Without
  // 2D points no index passes.
  if (theIndex <= myNbPoints || theIndex > myNbPoints + myNbPoints2d)
    Standard_OutOfRange::Raise();
  myTabPoint2d->SetValue(theIndex - myNbPoints, theP);
}

const gp_Pnt2d& AppParCurves_MultiPoint::Point2d(const Standard_Integer theIndex) const
{
  if (theIndex <= myNbPoints || theIndex > myNbPoints + myNbPoints2d)
    Standard_OutOfRange::Raise();
  return myTabPoint2d->Value(theIndex - myNbPoints);
}

Standard_Integer AppParCurves_MultiPoint::Dimension(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myNbPoints + myNbPoints2d)
    Standard_OutOfRange::Raise();
  return theIndex <= myNbPoints ? 3 : 2;
}

void AppParCurves_MultiPoint::Transform(const Standard_Integer theCuIndex, const Standard_Real x,
                                        const Standard_Real dx, const Standard_Real y, const Standard_Real dy,
                                        const Standard_Real z, const Standard_Real dz)
{
  if (Dimension(theCuIndex) != 3)
    Standard_OutOfRange::Raise();
  // P refers to the stored point, but the new point is complete before SetPoint overwrites it, so
  // all three coordinates come from old values. With x = 1, dx = 2 and P.X() = 3 the new X is 7.
  const gp_Pnt& P = Point(theCuIndex);
  SetPoint(theCuIndex, gp_Pnt(x + dx * P.X(), y + dy * P.Y(), z + dz * P.Z()));
}

void AppParCurves_MultiPoint::Transform2d(const Standard_Integer theCuIndex, const Standard_Real x,
                                          const Standard_Real dx, const Standard_Real y, const Standard_Real dy)
{
  if (Dimension(theCuIndex) != 2)
    Standard_OutOfRange::Raise();
  const gp_Pnt2d& P = Point2d(theCuIndex);
  SetPoint2d(theCuIndex, gp_Pnt2d(x + dx * P.X(), y + dy * P.Y()));
}

void AppParCurves_MultiPoint::Dump(Standard_OStream& theO) const
{
  theO << "AppParCurves_MultiPoint dump:" << std::endl;
  theO << "It contains " << myNbPoints << " 3d points and " << myNbPoints2d << " 2d points." << std::endl;
  for (Standard_Integer i = 1; i <= myNbPoints; ++i)
  {
    const gp_Pnt& P = myTabPoint->Value(i);
    theO << "3D-Point #" << i << std::endl;
    theO << " Pole x = " << P.X() << std::endl;
    theO << " Pole y = " << P.Y() << std::endl;
    theO << " Pole z = " << P.Z() << std::endl;
  }
  // The numbers printed here are slots in the 2D array, not curve indices: after two 3D points,
  // 2D-Point #1 is curve 3.
  for (Standard_Integer i = 1; i <= myNbPoints2d; ++i)
  {
    const gp_Pnt2d& P = myTabPoint2d->Value(i);
    theO << "2D-Point #" << i << std::endl;
    theO << " Pole x = " << P.X() << std::endl;
    theO << " Pole y = " << P.Y() << std::endl;
  }
}
