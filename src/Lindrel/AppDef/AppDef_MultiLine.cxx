/*
 * Holds a run of multi-points in one handle-managed array numbered from 1; the constructors size
 * and fill it, and the accessors check an index against its length before touching it.
 */
#include <AppDef_MultiLine.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include <ostream>

AppDef_MultiLine::AppDef_MultiLine(const Standard_Integer theNbMult)
{
  if (theNbMult < 0)
    Standard_ConstructionError::Raise("");
  myMultiPoints = new AppDef_HArray1OfMultiPointConstraint(1, theNbMult);
}

AppDef_MultiLine::AppDef_MultiLine(const AppDef_Array1OfMultiPointConstraint& theMultiPoints)
    : myMultiPoints(new AppDef_HArray1OfMultiPointConstraint(1, theMultiPoints.Length()))
{
  // The source array may start at any index: with bounds 5..7, element 5 goes to slot 1 and
  // element 7 to slot 3.
  for (Standard_Integer i = theMultiPoints.Lower(); i <= theMultiPoints.Upper(); ++i)
    myMultiPoints->SetValue(i - theMultiPoints.Lower() + 1, theMultiPoints(i));
}

AppDef_MultiLine::AppDef_MultiLine(const TColgp_Array1OfPnt& theTabP3d)
    : myMultiPoints(new AppDef_HArray1OfMultiPointConstraint(1, theTabP3d.Length()))
{
  for (Standard_Integer k = 1; k <= theTabP3d.Length(); ++k)
  {
    AppDef_MultiPointConstraint aMP(1, 0);
    aMP.SetPoint(1, theTabP3d(theTabP3d.Lower() + k - 1));
    myMultiPoints->SetValue(k, aMP);
  }
}

AppDef_MultiLine::AppDef_MultiLine(const TColgp_Array1OfPnt2d& theTabP2d)
    : myMultiPoints(new AppDef_HArray1OfMultiPointConstraint(1, theTabP2d.Length()))
{
  for (Standard_Integer k = 1; k <= theTabP2d.Length(); ++k)
  {
    AppDef_MultiPointConstraint aMP(0, 1);
    // The 2D index is 1 because this multi-point has no 3D point numbered before it.
    aMP.SetPoint2d(1, theTabP2d(theTabP2d.Lower() + k - 1));
    myMultiPoints->SetValue(k, aMP);
  }
}

Standard_Integer AppDef_MultiLine::NbMultiPoints() const
{
  return myMultiPoints->Length();
}

Standard_Integer AppDef_MultiLine::NbPoints() const
{
  // Only the first multi-point is read, and SetValue does not compare counts, so callers must keep
  // them equal; after the count constructor this gives 0 until slot 1 is filled.
  const AppDef_MultiPointConstraint& aMP = myMultiPoints->Value(1);
  return aMP.NbPoints() + aMP.NbPoints2d();
}

void AppDef_MultiLine::SetValue(const Standard_Integer theIndex, const AppDef_MultiPointConstraint& theMPoint)
{
  if (theIndex < 1 || theIndex > NbMultiPoints())
    Standard_OutOfRange::Raise("");
  myMultiPoints->SetValue(theIndex, theMPoint);
}

AppDef_MultiPointConstraint AppDef_MultiLine::Value(const Standard_Integer theIndex) const
{
  // Going through Point applies its range check before the copy is made.
  return Point(theIndex);
}

const AppDef_MultiPointConstraint& AppDef_MultiLine::Point(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbMultiPoints())
    Standard_OutOfRange::Raise("");
  // The reference is to the array's own element, so a later SetValue at this index shows through
  // it.
  return myMultiPoints->Value(theIndex);
}

void AppDef_MultiLine::Dump(Standard_OStream& theO) const
{
  theO << "AppDef_MultiLine dump:" << std::endl;
  // Only the count is written, not the coordinates.
  theO << "It contains " << NbMultiPoints() << " MultiPointConstraint" << std::endl;
}
