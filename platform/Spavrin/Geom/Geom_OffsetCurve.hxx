// The curve at a constant distance from a basis curve: the point at U is
// B(U) + Offset * N(U) with N(U) = (B'(U) ^ D) / |B'(U) ^ D|, D the reference
// direction.  The offset curve holds its own copy of the basis curve and has
// its parameterisation, range, periodicity and closedness; its continuity is
// one order below that of the basis.
//
// Where B' ^ D vanishes the point uses the first higher derivative of B
// that gives a normal; the derivatives raise Geom_UndefinedValue there.
// Reverse reverses the basis and the sign of the offset (the same points).
// A transformation moves the basis, turns D with the rotation part of the
// transformation and scales the offset by the absolute value of its scale
// factor, so the offset side follows the curve.  The Boolean argument of
// the constructor is accepted for its callers; the basis continuity is not
// checked.
#ifndef Geom_OffsetCurve_HeaderFile
#define Geom_OffsetCurve_HeaderFile

#include <Geom_Curve.hxx>
#include <gp_Dir.hxx>

DEFINE_STANDARD_HANDLE(Geom_OffsetCurve, Geom_Curve)

class Geom_OffsetCurve : public Geom_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom_OffsetCurve(const Handle(Geom_Curve)& theC, const Standard_Real theOffset,
                                   const gp_Dir& theV, const Standard_Boolean theIsNotCheckC0 = Standard_False);

  Standard_EXPORT void SetBasisCurve(const Handle(Geom_Curve)& theC);
  void                 SetDirection(const gp_Dir& theV) { myDirection = theV; }
  void                 SetOffsetValue(const Standard_Real theOffset) { myOffset = theOffset; }

  const Handle(Geom_Curve)& BasisCurve() const { return myBasis; }
  const gp_Dir&             Direction() const { return myDirection; }
  Standard_Real             Offset() const { return myOffset; }

  Standard_EXPORT void          Reverse() override;
  Standard_EXPORT Standard_Real ReversedParameter(const Standard_Real U) const override;
  Standard_EXPORT Standard_Real TransformedParameter(const Standard_Real U, const gp_Trsf& theT) const override;
  Standard_EXPORT Standard_Real ParametricTransformation(const gp_Trsf& theT) const override;

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT Standard_Real    Period() const override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Boolean IsCN(const Standard_Integer N) const override;

  Standard_EXPORT void   D0(const Standard_Real U, gp_Pnt& theP) const override;
  Standard_EXPORT void   D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const override;
  Standard_EXPORT void   D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
  Standard_EXPORT void   D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                            gp_Vec& theV3) const override;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Integer N) const override;

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_OffsetCurve)

private:
  // Value and derivatives up to theOrder (at most 3 here, any order for DN)
  // into theD[0 .. theOrder].
  void evaluate(const Standard_Real U, const Standard_Integer theOrder, gp_Vec* theD) const;

  Handle(Geom_Curve) myBasis;
  gp_Dir             myDirection;
  Standard_Real      myOffset;
};

#endif
