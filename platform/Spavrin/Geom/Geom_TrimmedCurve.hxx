// The part of a basis curve between two of its parameters, with the basis
// curve's parameterisation.
//
// The trimmed curve holds its own copy of the basis curve; a trimmed basis
// is replaced by its own basis (the parameters mean the same).
// SetTrim(U1, U2, Sense, AdjustPeriodic):
//   - Sense false first reverses the copy of the basis; U1 and U2 are then
//     taken to their reversed parameters, so the curve runs from the point
//     at U1 to the point at U2 the other way round the basis.
//   - On a periodic basis with AdjustPeriodic, U1 is moved by whole periods
//     into [First, First + Period) of the basis and U2 after it, within one
//     period (ElCLib::AdjustPeriodic with Precision::PConfusion(), or half
//     the arc when that is smaller, so that a tiny arc stays tiny); U2
//     congruent to U1 gives a whole turn.  Without the adjustment the
//     parameters are kept as given (U2 > U1 required).
//   - On a non-periodic basis both parameters must lie in the basis range
//     (within Precision::PConfusion()); a pair given in decreasing order is
//     taken in increasing order.
//   Equal parameters, a decreasing pair on a periodic basis without the
//   adjustment, or parameters outside the range of a non-periodic basis
//   raise Standard_ConstructionError and leave the curve unchanged.
//
// The trimmed curve answers the basis curve's periodicity, period,
// continuity and derivatives; it is closed when its end points coincide
// (Precision::Confusion()).  Reverse reverses the basis and trims it between
// the reversed parameters, so the range becomes [r(U2), r(U1)].
#ifndef Geom_TrimmedCurve_HeaderFile
#define Geom_TrimmedCurve_HeaderFile

#include <Geom_BoundedCurve.hxx>

DEFINE_STANDARD_HANDLE(Geom_TrimmedCurve, Geom_BoundedCurve)

class Geom_TrimmedCurve : public Geom_BoundedCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom_TrimmedCurve(const Handle(Geom_Curve)& theC, const Standard_Real U1, const Standard_Real U2,
                                    const Standard_Boolean theSense          = Standard_True,
                                    const Standard_Boolean theAdjustPeriodic = Standard_True);

  Standard_EXPORT void SetTrim(const Standard_Real U1, const Standard_Real U2,
                               const Standard_Boolean theSense          = Standard_True,
                               const Standard_Boolean theAdjustPeriodic = Standard_True);

  const Handle(Geom_Curve)& BasisCurve() const { return myBasis; }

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

  Standard_EXPORT gp_Pnt StartPoint() const override;
  Standard_EXPORT gp_Pnt EndPoint() const override;

  Standard_EXPORT void                  Transform(const gp_Trsf& theT) override;
  Standard_EXPORT Handle(Geom_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom_TrimmedCurve)

private:
  Handle(Geom_Curve) myBasis;
  Standard_Real      myU1;
  Standard_Real      myU2;
};

#endif
