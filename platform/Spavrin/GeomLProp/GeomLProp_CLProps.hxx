// Local properties of a curve of space at a parameter: point, derivatives,
// tangent, curvature, normal and centre of curvature.  The curve is
// evaluated at the parameter whatever its range.
//
// theN (0 .. 3) is the highest derivative computed; theResolution is the
// length below which a derivative counts as null.  The tangent is the
// direction of the first derivative of order 1 .. theN that is not null.
// The curvature is |C' ^ C''| / |C'|^3; it is RealLast() where the first
// derivative vanishes but the tangent is defined by a higher one, and 0
// below theResolution.  The normal points to the centre of curvature; it
// and the centre are defined where the curvature is above theResolution.
// Asking for what is not defined raises Standard_DomainError; a derivative
// beyond theN raises Standard_OutOfRange.
#ifndef GeomLProp_CLProps_HeaderFile
#define GeomLProp_CLProps_HeaderFile

#include <Geom_Curve.hxx>
#include <gp_Dir.hxx>

class GeomLProp_CLProps
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomLProp_CLProps(const Handle(Geom_Curve)& theC, const Standard_Real U,
                                    const Standard_Integer theN, const Standard_Real theResolution);
  Standard_EXPORT GeomLProp_CLProps(const Handle(Geom_Curve)& theC, const Standard_Integer theN,
                                    const Standard_Real theResolution);
  // Without a curve: give it by SetCurve, then the parameter.
  Standard_EXPORT GeomLProp_CLProps(const Standard_Integer theN, const Standard_Real theResolution);

  Standard_EXPORT void SetParameter(const Standard_Real U);
  Standard_EXPORT void SetCurve(const Handle(Geom_Curve)& theC);

  const gp_Pnt&                 Value() const { return myPnt; }
  Standard_EXPORT const gp_Vec& D1();
  Standard_EXPORT const gp_Vec& D2();
  Standard_EXPORT const gp_Vec& D3();

  Standard_EXPORT Standard_Boolean IsTangentDefined();
  Standard_EXPORT void             Tangent(gp_Dir& theD);
  Standard_EXPORT Standard_Real    Curvature();
  Standard_EXPORT void             Normal(gp_Dir& theN);
  Standard_EXPORT void             CentreOfCurvature(gp_Pnt& theP);

private:
  Handle(Geom_Curve) myCurve;
  Standard_Real      myU;
  Standard_Integer   myDerOrder;
  Standard_Real      myLinTol;
  gp_Pnt             myPnt;
  gp_Vec             myDer[3];
  // 0 unknown, -1 undefined, else the order giving the tangent.
  Standard_Integer myTangentOrder;
  Standard_Boolean myHasCurvature;
  Standard_Real    myCurvature;
};

#endif
