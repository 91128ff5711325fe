// The curve at a constant distance from a basis curve:
//   C(U) = P(U) + Offset * N(U),   N = (V.Y, -V.X) / |V|,   V = P'(U),
// i.e. a positive offset lies on the right of the basis's direction.  The
// parameterisation, range, periodicity and closedness are the basis's.
//
// The offset curve holds its own copy of the basis.  Where the basis's
// first derivative vanishes, the point takes its normal from the first
// non-null higher derivative; the derivatives there raise
// Standard_NullValue.  The offset curve is one order less continuous than
// its basis.
#ifndef Geom2d_OffsetCurve_HeaderFile
#define Geom2d_OffsetCurve_HeaderFile

#include <Geom2d_Curve.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_OffsetCurve, Geom2d_Curve)

class Geom2d_OffsetCurve : public Geom2d_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  // theIsNotCheckC0 is kept for the interface; the basis is not checked.
  Standard_EXPORT Geom2d_OffsetCurve(const Handle(Geom2d_Curve)& theC, const Standard_Real theOffset,
                                     const Standard_Boolean theIsNotCheckC0 = Standard_False);

  Standard_EXPORT void SetBasisCurve(const Handle(Geom2d_Curve)& theC,
                                     const Standard_Boolean      theIsNotCheckC0 = Standard_False);
  void SetOffsetValue(const Standard_Real theOffset) { myOffset = theOffset; }

  const Handle(Geom2d_Curve)& BasisCurve() const { return myBasis; }
  Standard_Real               Offset() const { return myOffset; }

  Standard_EXPORT void          Reverse() override;
  Standard_EXPORT Standard_Real ReversedParameter(const Standard_Real U) const override;
  Standard_EXPORT Standard_Real TransformedParameter(const Standard_Real U, const gp_Trsf2d& theT) const override;
  Standard_EXPORT Standard_Real ParametricTransformation(const gp_Trsf2d& theT) const override;

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT Standard_Real    Period() const override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Boolean IsCN(const Standard_Integer N) const override;

  Standard_EXPORT void     D0(const Standard_Real U, gp_Pnt2d& theP) const override;
  Standard_EXPORT void     D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const override;
  Standard_EXPORT void     D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const override;
  Standard_EXPORT void     D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                              gp_Vec2d& theV3) const override;
  Standard_EXPORT gp_Vec2d DN(const Standard_Real U, const Standard_Integer N) const override;

  Standard_EXPORT void                    Transform(const gp_Trsf2d& theT) override;
  Standard_EXPORT Handle(Geom2d_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom2d_OffsetCurve)

private:
  // theD[k] is the derivative of order k + 1 of the basis, k = 0 .. theN;
  // theR[k] receives the derivative of order k of the offset term
  // Offset * N, k = 0 .. theN.
  void offsetDerivatives(const gp_Vec2d* theD, const Standard_Integer theN, gp_Vec2d* theR) const;

  Handle(Geom2d_Curve) myBasis;
  Standard_Real        myOffset;
};

#endif
