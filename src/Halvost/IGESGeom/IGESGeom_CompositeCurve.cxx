/*
 * Holds an ordered, shared list of member curves and gives access to them by index from 1.
 */
#include <IGESGeom_CompositeCurve.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_CompositeCurve, IGESData_IGESEntity)

IGESGeom_CompositeCurve::IGESGeom_CompositeCurve() {}

void IGESGeom_CompositeCurve::Init(const Handle(IGESData_HArray1OfIGESEntity)& theEntities)
{
  // A null list is valid and means no members. A list with another lower bound is refused before
  // anything is stored, because Curve passes its index straight to the array.
  if (!theEntities.IsNull() && theEntities->Lower() != 1)
    throw Standard_DimensionMismatch("IGESGeom_CompositeCurve : Init");
  myEntities = theEntities;
  InitTypeAndForm(102, 0);
}

Standard_Integer IGESGeom_CompositeCurve::NbCurves() const { return myEntities.IsNull() ? 0 : myEntities->Length(); }

Handle(IGESData_IGESEntity) IGESGeom_CompositeCurve::Curve(const Standard_Integer theIndex) const
{
  if (myEntities.IsNull())
    throw Standard_OutOfRange("IGESGeom_CompositeCurve : Curve");
  return myEntities->Value(theIndex);
}
