// Plane (type 108): A.x + B.y + C.z = D, unbounded (form 0) or bounded by a
// closed curve (form 1; form -1: the curve bounds a hole), with an optional
// display symbol (an attach point and a size, present when the size is
// above 0).
#ifndef IGESGeom_Plane_HeaderFile
#define IGESGeom_Plane_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_Plane, IGESData_IGESEntity)

class IGESGeom_Plane : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_Plane();

  // Stores the values as given; sets type 108 and keeps the form.
  Standard_EXPORT void Init(const Standard_Real                theA,
                            const Standard_Real                theB,
                            const Standard_Real                theC,
                            const Standard_Real                theD,
                            const Handle(IGESData_IGESEntity)& theCurve,
                            const gp_XYZ&                      theAttach,
                            const Standard_Real                theSize);

  // The form becomes the sign of theForm: -1, 0 or 1.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  void Equation(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC, Standard_Real& theD) const noexcept
  {
    theA = myA;
    theB = myB;
    theC = myC;
    theD = myD;
  }
  // The equation of the plane moved by the entity's location: with L its
  // linear part and T its translation, the normal (L^-1)^T (A, B, C) and D'
  // the normal's product with the moved point D (A, B, C) / |(A, B, C)|2.
  // The stored equation without transformation; (0, 0, 0, 0) for a null
  // normal or a singular location.
  Standard_EXPORT void
  TransformedEquation(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC, Standard_Real& theD) const;

  Standard_Boolean HasBoundingCurve() const noexcept { return !myCurve.IsNull(); }
  Standard_Boolean HasBoundingCurveHole() const noexcept { return FormNumber() == -1 && !myCurve.IsNull(); }
  const Handle(IGESData_IGESEntity)& BoundingCurve() const noexcept { return myCurve; }
  Standard_Boolean                   HasSymbolAttach() const noexcept { return mySize > 0.0; }
  gp_Pnt                             SymbolAttach() const { return gp_Pnt(myAttach); }
  Standard_Real                      SymbolSize() const noexcept { return mySize; }
  // The attach point moved by the entity's location; as stored without one.
  Standard_EXPORT gp_Pnt TransformedSymbolAttach() const;

  DEFINE_STANDARD_RTTI(IGESGeom_Plane)

private:
  // Its copy carries the source's form as it is.
  friend class IGESGeom_ToolPlane;

  Standard_Real               myA;
  Standard_Real               myB;
  Standard_Real               myC;
  Standard_Real               myD;
  Handle(IGESData_IGESEntity) myCurve;
  gp_XYZ                      myAttach;
  Standard_Real               mySize;
};

#endif
