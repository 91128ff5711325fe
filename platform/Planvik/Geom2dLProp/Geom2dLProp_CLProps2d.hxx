// Local properties of a 2D curve at a parameter: point, derivatives,
// tangent, curvature, normal and centre of curvature.  The curve is
// evaluated at the parameter whatever its range.
//
// theN (0 .. 3) is the highest derivative computed; theResolution is the
// length below which a derivative counts as null.  The tangent is the
// direction of the first derivative of order 1 .. theN that is not null.
// The curvature is |C' ^ C''| / |C'|^3, unsigned; it is RealLast() where
// the first derivative vanishes but the tangent is defined by a higher
// one, and 0 below theResolution.  The normal points to the centre of
// curvature; it and the centre are defined where the curvature is above
// theResolution.  Asking for what is not defined raises
// Standard_DomainError; a derivative beyond theN raises
// Standard_OutOfRange.
#ifndef Geom2dLProp_CLProps2d_HeaderFile
#define Geom2dLProp_CLProps2d_HeaderFile

#include <Geom2d_Curve.hxx>
#include <gp_Dir2d.hxx>

class Geom2dLProp_CLProps2d
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dLProp_CLProps2d(const Handle(Geom2d_Curve)& theC, const Standard_Real U,
                                        const Standard_Integer theN, const Standard_Real theResolution);
  Standard_EXPORT Geom2dLProp_CLProps2d(const Handle(Geom2d_Curve)& theC, const Standard_Integer theN,
                                        const Standard_Real theResolution);

  Standard_EXPORT void SetParameter(const Standard_Real U);
  Standard_EXPORT void SetCurve(const Handle(Geom2d_Curve)& theC);

  const gp_Pnt2d& Value() const { return myPnt; }
  Standard_EXPORT const gp_Vec2d& D1();
  Standard_EXPORT const gp_Vec2d& D2();
  Standard_EXPORT const gp_Vec2d& D3();

  Standard_EXPORT Standard_Boolean IsTangentDefined();
  Standard_EXPORT void             Tangent(gp_Dir2d& theD);
  Standard_EXPORT Standard_Real    Curvature();
  Standard_EXPORT void             Normal(gp_Dir2d& theN);
  Standard_EXPORT void             CentreOfCurvature(gp_Pnt2d& theP);

private:
  Handle(Geom2d_Curve) myCurve;
  Standard_Real        myU;
  Standard_Integer     myDerOrder;
  Standard_Real        myLinTol;
  gp_Pnt2d             myPnt;
  gp_Vec2d             myDer[3];
  // 0 unknown, -1 undefined, else the order giving the tangent.
  Standard_Integer myTangentOrder;
  Standard_Boolean myHasCurvature;
  Standard_Real    myCurvature;
};

#endif
