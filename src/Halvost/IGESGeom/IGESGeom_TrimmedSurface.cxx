/*
 * Holds the surface, outer boundary type and contours of a trimmed surface as handles, replaced
 * together by Init. The outer type is stored without a range test.
 */
#include <IGESGeom_TrimmedSurface.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_TrimmedSurface, IGESData_IGESEntity)

IGESGeom_TrimmedSurface::IGESGeom_TrimmedSurface() : myOuterType(0) {}

void IGESGeom_TrimmedSurface::Init(const Handle(IGESData_IGESEntity)&              theSurface,
                                   const Standard_Integer                          theOuterType,
                                   const Handle(IGESGeom_CurveOnSurface)&          theOuter,
                                   const Handle(IGESGeom_HArray1OfCurveOnSurface)& theInner)
{
  // Tested before the first assignment, so a refused list leaves the entity as it was.
  // InnerContour relies on the lower bound 1, as it passes its index straight to the array.
  if (!theInner.IsNull() && theInner->Lower() != 1)
    throw Standard_DimensionMismatch("IGESGeom_TrimmedSurface : Init");
  mySurface   = theSurface;
  myOuterType = theOuterType;
  myOuter     = theOuter;
  myInner     = theInner;
  InitTypeAndForm(144, 0);
}

Handle(IGESGeom_CurveOnSurface) IGESGeom_TrimmedSurface::InnerContour(const Standard_Integer theIndex) const
{
  // A null list has no valid index, not even 1.
  if (myInner.IsNull())
    throw Standard_OutOfRange();
  return myInner->Value(theIndex);
}
