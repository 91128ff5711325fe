// Loop (type 508; form 1, bound, or 0, not bound): a closed chain of edges
// and vertices of a face.  Per member from 1: its edge type (0 an edge of an
// edge list, 1 a vertex of a vertex list; other values are kept and
// reported by the check), the list entity and the position in it, an
// orientation flag (non-zero: along the curve), the number of its
// parameter-space curves, and per member an optional list of isoparametric
// flags and an optional list of parameter-space curves.  The count of a
// member is not tied to the lengths of its two lists.
#ifndef IGESSolid_Loop_HeaderFile
#define IGESSolid_Loop_HeaderFile

#include <IGESBasic_HArray1OfHArray1OfIGESEntity.hxx>
#include <IGESBasic_HArray1OfHArray1OfInteger.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_Loop, IGESData_IGESEntity)

class IGESSolid_Loop : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_Loop();

  // Stores the seven arrays (shared, not copied); sets type 508, form 1.
  // All seven null make a loop without members.  Otherwise raises
  // Standard_DimensionError "IGESSolid_Loop : Init", the entity unchanged,
  // unless all start at 1 with the length of the edge types (the inner
  // arrays are not looked at).
  Standard_EXPORT void Init(const Handle(TColStd_HArray1OfInteger)&               theTypes,
                            const Handle(IGESData_HArray1OfIGESEntity)&           theEdges,
                            const Handle(TColStd_HArray1OfInteger)&               theIndex,
                            const Handle(TColStd_HArray1OfInteger)&               theOrient,
                            const Handle(TColStd_HArray1OfInteger)&               theNbParameterCurves,
                            const Handle(IGESBasic_HArray1OfHArray1OfInteger)&    theIsoparametricFlags,
                            const Handle(IGESBasic_HArray1OfHArray1OfIGESEntity)& theCurves);

  // The form is 1.
  Standard_Boolean IsBound() const noexcept { return FormNumber() == 1; }
  // Type 508, form 1 when theBound, else 0.
  Standard_EXPORT void SetBound(const Standard_Boolean theBound);

  // 0 without members.
  Standard_Integer NbEdges() const noexcept { return myEdges.IsNull() ? 0 : myEdges->Length(); }

  // The fields of member theIndex (1 to NbEdges, else Standard_OutOfRange).
  Standard_EXPORT Standard_Integer            EdgeType(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESData_IGESEntity) Edge(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer            ListIndex(const Standard_Integer theIndex) const;
  // Its orientation flag is not 0.
  Standard_EXPORT Standard_Boolean Orientation(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer NbParameterCurves(const Standard_Integer theIndex) const;
  // False when the member has no flag list, else flag theNum of it is not 0
  // (Standard_OutOfRange outside the list).
  Standard_EXPORT Standard_Boolean IsIsoparametric(const Standard_Integer theIndex,
                                                   const Standard_Integer theNum) const;
  // Null when the member has no curve list, else curve theNum of it
  // (Standard_OutOfRange outside the list).
  Standard_EXPORT Handle(IGESData_IGESEntity) ParametricCurve(const Standard_Integer theIndex,
                                                              const Standard_Integer theNum) const;

  DEFINE_STANDARD_RTTI(IGESSolid_Loop)

private:
  friend class IGESSolid_ToolLoop;

  Handle(TColStd_HArray1OfInteger)               myTypes;
  Handle(IGESData_HArray1OfIGESEntity)           myEdges;
  Handle(TColStd_HArray1OfInteger)               myIndex;
  Handle(TColStd_HArray1OfInteger)               myOrientationFlags;
  Handle(TColStd_HArray1OfInteger)               myNbParameterCurves;
  Handle(IGESBasic_HArray1OfHArray1OfInteger)    myIsoparametricFlags;
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) myCurves;
};

#endif
