/*
 * Keeps the curves that bound a surface as three parallel lists, so that one index selects a
 * model-space curve, its sense and its list of parameter-space curves. Init is where the lists are
 * matched in length; the accessors depend on that and test for null before reading. The
 * parameter-curve methods all go through ParameterCurves, which makes the outer lookup for them.
 */
#include <IGESGeom_Boundary.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_Boundary, IGESData_IGESEntity)

IGESGeom_Boundary::IGESGeom_Boundary() : myType(0), myPreference(0) {}

void IGESGeom_Boundary::Init(const Standard_Integer                                theType,
                             const Standard_Integer                                thePreference,
                             const Handle(IGESData_IGESEntity)&                    theSurface,
                             const Handle(IGESData_HArray1OfIGESEntity)&           theCurves,
                             const Handle(TColStd_HArray1OfInteger)&               theSenses,
                             const Handle(IGESBasic_HArray1OfHArray1OfIGESEntity)& theParameterCurves)
{
  const Standard_Boolean aNone = theCurves.IsNull() && theSenses.IsNull() && theParameterCurves.IsNull();
  if (!aNone)
  {
    // Past this test all three handles can be dereferenced; one or two missing lists are refused
    // here.
    if (theCurves.IsNull() || theSenses.IsNull() || theParameterCurves.IsNull())
      throw Standard_DimensionMismatch("IGESGeom_Boundary: Init");
    // The senses set the count: 3 senses with 2 curves are refused. Just the outer lists are
    // checked. An inner list may be null, and its bounds are not looked at, so it should start at
    // 1 for the numbering of ParameterCurve to hold.
    const Standard_Integer aNb = theSenses->Length();
    if (theSenses->Lower() != 1 || theCurves->Lower() != 1 || theCurves->Length() != aNb ||
        theParameterCurves->Lower() != 1 || theParameterCurves->Length() != aNb)
      throw Standard_DimensionMismatch("IGESGeom_Boundary: Init");
  }
  myType            = theType;
  myPreference      = thePreference;
  mySurface         = theSurface;
  myCurves          = theCurves;
  mySenses          = theSenses;
  myParameterCurves = theParameterCurves;
  InitTypeAndForm(141, 0);
}

Handle(IGESData_IGESEntity) IGESGeom_Boundary::ModelSpaceCurve(const Standard_Integer theIndex) const
{
  if (myCurves.IsNull())
    throw Standard_OutOfRange();
  return myCurves->Value(theIndex);
}

Standard_Integer IGESGeom_Boundary::Sense(const Standard_Integer theIndex) const
{
  if (mySenses.IsNull())
    throw Standard_OutOfRange();
  return mySenses->Value(theIndex);
}

Standard_Integer IGESGeom_Boundary::NbParameterCurves(const Standard_Integer theIndex) const
{
  // A bad theIndex still raises inside ParameterCurves; 0 is the answer just for a curve whose
  // inner list is null.
  const Handle(IGESData_HArray1OfIGESEntity) aList = ParameterCurves(theIndex);
  return aList.IsNull() ? 0 : aList->Length();
}

Handle(IGESData_HArray1OfIGESEntity) IGESGeom_Boundary::ParameterCurves(const Standard_Integer theIndex) const
{
  if (myParameterCurves.IsNull())
    throw Standard_OutOfRange();
  return myParameterCurves->Value(theIndex);
}

Handle(IGESData_IGESEntity) IGESGeom_Boundary::ParameterCurve(const Standard_Integer theIndex,
                                                              const Standard_Integer theNum) const
{
  const Handle(IGESData_HArray1OfIGESEntity) aList = ParameterCurves(theIndex);
  // Here a null inner list is an error, unlike in NbParameterCurves, since no theNum could be
  // valid.
  if (aList.IsNull())
    throw Standard_OutOfRange();
  return aList->Value(theNum);
}
