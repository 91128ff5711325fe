/*
 * Stores the boundary, hatch values and islands of a sectioned area. The form number doubles as
 * the inverted flag, so Init passes the current form back and leaves that flag alone.
 */
#include <IGESDimen_SectionedArea.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_SectionedArea, IGESData_IGESEntity)

IGESDimen_SectionedArea::IGESDimen_SectionedArea() : myPassingPoint(0.0, 0.0, 0.0) {}

void IGESDimen_SectionedArea::Init(const Handle(IGESData_IGESEntity)&          theCurve,
                                   const Standard_Integer                      thePattern,
                                   const gp_XYZ&                               thePassingPoint,
                                   const Standard_Real                         theDistance,
                                   const Standard_Real                         theAngle,
                                   const Handle(IGESData_HArray1OfIGESEntity)& theIslands)
{
  // Tested before the first assignment, so a refused list leaves the entity as it was. Numbering
  // from 1 also lets IslandCurve hand its index straight to the array.
  if (!theIslands.IsNull() && theIslands->Lower() != 1)
    throw Standard_DimensionMismatch("IGESDimen_SectionedArea : Init");
  myExteriorCurve = theCurve;
  myPattern       = thePattern;
  myPassingPoint  = thePassingPoint;
  myDistance      = theDistance;
  myAngle         = theAngle;
  myIslands       = theIslands;
  InitTypeAndForm(230, FormNumber());
}

void IGESDimen_SectionedArea::SetInverted(const Standard_Boolean theMode) { InitTypeAndForm(230, theMode ? 1 : 0); }

gp_Pnt IGESDimen_SectionedArea::TransformedPassingPoint() const
{
  // The transformation works in place, hence the local copy: the stored point must stay
  // untransformed.
  gp_XYZ aP = myPassingPoint;
  if (HasTransf())
    Location().Transforms(aP);
  return gp_Pnt(aP);
}

Standard_Integer IGESDimen_SectionedArea::NbIslands() const { return myIslands.IsNull() ? 0 : myIslands->Length(); }

Handle(IGESData_IGESEntity) IGESDimen_SectionedArea::IslandCurve(const Standard_Integer theIndex) const
{
  // With a null list NbIslands gives 0, so any index raises here before myIslands is dereferenced.
  if (theIndex < 1 || theIndex > NbIslands())
    throw Standard_OutOfRange("IGESDimen_SectionedArea : IslandCurve");
  return myIslands->Value(theIndex);
}
