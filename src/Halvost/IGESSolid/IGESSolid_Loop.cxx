/*
 * Holds the members of a loop as seven parallel arrays, the last two of which carry a further list
 * per member. The accessors take a member position and, for those two, a position in the inner
 * list. The bound state lives in the form number alone, which both Init and SetBound write, so the
 * later call wins.
 */
#include <IGESSolid_Loop.hxx>

#include <IGESSolid_ToolHelpers.hxx>
#include <Standard_DimensionError.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_Loop, IGESData_IGESEntity)

IGESSolid_Loop::IGESSolid_Loop() {}

void IGESSolid_Loop::Init(const Handle(TColStd_HArray1OfInteger)&               theTypes,
                          const Handle(IGESData_HArray1OfIGESEntity)&           theEdges,
                          const Handle(TColStd_HArray1OfInteger)&               theIndex,
                          const Handle(TColStd_HArray1OfInteger)&               theOrient,
                          const Handle(TColStd_HArray1OfInteger)&               theNbParameterCurves,
                          const Handle(IGESBasic_HArray1OfHArray1OfInteger)&    theIsoparametricFlags,
                          const Handle(IGESBasic_HArray1OfHArray1OfIGESEntity)& theCurves)
{
  // A loop may have no members, but only when all seven are null; a single array given alone goes
  // on to the length check.
  if (!IGESSolid_ToolHelpers::AreNull(theTypes, theEdges, theIndex, theOrient, theNbParameterCurves,
                                      theIsoparametricFlags, theCurves))
  {
    // The edge types set the length for the rest. If they are null while another array is given,
    // the length is 0 and the null array fails the check.
    const Standard_Integer aNb = theTypes.IsNull() ? 0 : theTypes->Length();
    if (!IGESSolid_ToolHelpers::IsParallel(aNb, theTypes, theEdges, theIndex, theOrient, theNbParameterCurves,
                                           theIsoparametricFlags, theCurves))
      throw Standard_DimensionError("IGESSolid_Loop : Init");
  }
  myTypes              = theTypes;
  myEdges              = theEdges;
  myIndex              = theIndex;
  myOrientationFlags   = theOrient;
  myNbParameterCurves  = theNbParameterCurves;
  myIsoparametricFlags = theIsoparametricFlags;
  myCurves             = theCurves;
  // Puts the form back to 1, so SetBound with false must come after Init to last.
  InitTypeAndForm(508, 1);
}

void IGESSolid_Loop::SetBound(const Standard_Boolean theBound) { InitTypeAndForm(508, theBound ? 1 : 0); }

Standard_Integer IGESSolid_Loop::EdgeType(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myTypes, theIndex);
}

Handle(IGESData_IGESEntity) IGESSolid_Loop::Edge(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myEdges, theIndex);
}

Standard_Integer IGESSolid_Loop::ListIndex(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myIndex, theIndex);
}

Standard_Boolean IGESSolid_Loop::Orientation(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myOrientationFlags, theIndex) != 0;
}

Standard_Integer IGESSolid_Loop::NbParameterCurves(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myNbParameterCurves, theIndex);
}

Standard_Boolean IGESSolid_Loop::IsIsoparametric(const Standard_Integer theIndex, const Standard_Integer theNum) const
{
  // A member position out of range raises, but a null inner list is allowed and reads as false
  // whatever theNum is. The member's curve count does not limit theNum.
  const Handle(TColStd_HArray1OfInteger) aFlags = IGESSolid_ToolHelpers::Item(myIsoparametricFlags, theIndex);
  return !aFlags.IsNull() && aFlags->Value(theNum) != 0;
}

Handle(IGESData_IGESEntity) IGESSolid_Loop::ParametricCurve(const Standard_Integer theIndex,
                                                            const Standard_Integer theNum) const
{
  const Handle(IGESData_HArray1OfIGESEntity) aCurves = IGESSolid_ToolHelpers::Item(myCurves, theIndex);
  // Null may also be an entry of the list itself, since Init does not look into the inner arrays.
  return aCurves.IsNull() ? Handle(IGESData_IGESEntity)() : aCurves->Value(theNum);
}
