// Boundary (type 141, form 0): one closed boundary on a surface, made of
// model-space curves, each with its sense (1 along the boundary, 2 against
// it) and the curves that represent it in the surface's parameter space
// (a list per curve, null when there are none).  Boundary type 0: model
// space curves only; 1: with their parameter-space curves.  Preference
// type: 0 unspecified, 1 model space, 2 parameter space, 3 both.  The three
// lists are indexed from 1 and have one item per curve; a boundary read
// without usable curves holds none of them (NbModelSpaceCurves 0).
#ifndef IGESGeom_Boundary_HeaderFile
#define IGESGeom_Boundary_HeaderFile

#include <IGESBasic_HArray1OfHArray1OfIGESEntity.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_Boundary, IGESData_IGESEntity)

class IGESGeom_Boundary : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_Boundary();

  // The count is the number of senses: raises Standard_DimensionMismatch
  // "IGESGeom_Boundary: Init" unless the three lists start at 1 and have
  // that count (nothing stored then).  The three lists may all be null (no
  // curve).  Sets type 141, form 0.
  Standard_EXPORT void Init(const Standard_Integer                                theType,
                            const Standard_Integer                                thePreference,
                            const Handle(IGESData_IGESEntity)&                    theSurface,
                            const Handle(IGESData_HArray1OfIGESEntity)&           theCurves,
                            const Handle(TColStd_HArray1OfInteger)&               theSenses,
                            const Handle(IGESBasic_HArray1OfHArray1OfIGESEntity)& theParameterCurves);

  Standard_Integer                   BoundaryType() const noexcept { return myType; }
  Standard_Integer                   PreferenceType() const noexcept { return myPreference; }
  const Handle(IGESData_IGESEntity)& Surface() const noexcept { return mySurface; }
  Standard_Integer NbModelSpaceCurves() const noexcept { return myCurves.IsNull() ? 0 : myCurves->Length(); }
  // Indices from 1; Standard_OutOfRange outside 1..NbModelSpaceCurves().
  Standard_EXPORT Handle(IGESData_IGESEntity) ModelSpaceCurve(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer            Sense(const Standard_Integer theIndex) const;
  // 0 for a null list.
  Standard_EXPORT Standard_Integer                     NbParameterCurves(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESData_HArray1OfIGESEntity) ParameterCurves(const Standard_Integer theIndex) const;
  // Standard_OutOfRange outside 1..NbParameterCurves(theIndex).
  Standard_EXPORT Handle(IGESData_IGESEntity) ParameterCurve(const Standard_Integer theIndex,
                                                             const Standard_Integer theNum) const;

  DEFINE_STANDARD_RTTI(IGESGeom_Boundary)

private:
  Standard_Integer                               myType;
  Standard_Integer                               myPreference;
  Handle(IGESData_IGESEntity)                    mySurface;
  Handle(IGESData_HArray1OfIGESEntity)           myCurves;
  Handle(TColStd_HArray1OfInteger)               mySenses;
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) myParameterCurves;
};

#endif
