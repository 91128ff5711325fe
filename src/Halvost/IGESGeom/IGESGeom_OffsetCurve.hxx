// Offset curve (type 130, form 0): the curve at a distance from a base curve
// in the plane of a normal vector.  Offset types: 1 one distance, 2 a
// distance tapered from the first to the second, 3 a distance given by a
// coordinate of a function curve; for types 2 and 3 the positions of the
// distances are arc lengths (tapered type 1) or parameters (2).
#ifndef IGESGeom_OffsetCurve_HeaderFile
#define IGESGeom_OffsetCurve_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_OffsetCurve, IGESData_IGESEntity)

class IGESGeom_OffsetCurve : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_OffsetCurve();

  // Stores the values as given; sets type 130, form 0.
  Standard_EXPORT void Init(const Handle(IGESData_IGESEntity)& theBaseCurve,
                            const Standard_Integer             theOffsetType,
                            const Handle(IGESData_IGESEntity)& theFunction,
                            const Standard_Integer             theFunctionCoord,
                            const Standard_Integer             theTaperedOffsetType,
                            const Standard_Real                theOffDistance1,
                            const Standard_Real                theArcLength1,
                            const Standard_Real                theOffDistance2,
                            const Standard_Real                theArcLength2,
                            const gp_XYZ&                      theNormalVec,
                            const Standard_Real                theAnyPara,
                            const Standard_Real                theOtherPara);

  const Handle(IGESData_IGESEntity)& BaseCurve() const noexcept { return myBaseCurve; }
  Standard_Integer                   OffsetType() const noexcept { return myOffsetType; }
  Standard_Boolean                   HasFunction() const noexcept { return !myFunction.IsNull(); }
  const Handle(IGESData_IGESEntity)& Function() const noexcept { return myFunction; }
  Standard_Integer                   FunctionParameter() const noexcept { return myFunctionCoord; }
  Standard_Integer                   TaperedOffsetType() const noexcept { return myTaperedOffsetType; }
  Standard_Real                      FirstOffsetDistance() const noexcept { return myOffDistance1; }
  Standard_Real                      ArcLength1() const noexcept { return myArcLength1; }
  Standard_Real                      SecondOffsetDistance() const noexcept { return myOffDistance2; }
  Standard_Real                      ArcLength2() const noexcept { return myArcLength2; }
  Standard_Real                      StartParameter() const noexcept { return myStartPara; }
  Standard_Real                      EndParameter() const noexcept { return myEndPara; }
  void                               Parameters(Standard_Real& theStart, Standard_Real& theEnd) const noexcept
  {
    theStart = myStartPara;
    theEnd   = myEndPara;
  }

  gp_Vec NormalVector() const { return gp_Vec(myNormal); }
  // The normal moved by the linear part of the location (not normalised).
  Standard_EXPORT gp_Vec TransformedNormalVector() const;

  DEFINE_STANDARD_RTTI(IGESGeom_OffsetCurve)

private:
  Handle(IGESData_IGESEntity) myBaseCurve;
  Standard_Integer            myOffsetType;
  Handle(IGESData_IGESEntity) myFunction;
  Standard_Integer            myFunctionCoord;
  Standard_Integer            myTaperedOffsetType;
  Standard_Real               myOffDistance1;
  Standard_Real               myArcLength1;
  Standard_Real               myOffDistance2;
  Standard_Real               myArcLength2;
  gp_XYZ                      myNormal;
  Standard_Real               myStartPara;
  Standard_Real               myEndPara;
};

#endif
