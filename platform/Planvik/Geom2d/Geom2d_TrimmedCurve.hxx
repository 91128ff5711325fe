// The part of a basis curve between two of its parameters, with the basis
// curve's parameterisation.
//
// The trimmed curve holds its own copy of the basis (a trimmed basis is
// replaced by its own basis), so later changes of the caller's curve do not
// reach it.  SetTrim(U1, U2, Sense, AdjustPeriodic):
// - Sense false reverses the copy of the basis and trims it between the
//   reversed parameters of U1 and U2: the trimmed curve then runs against
//   the given curve's direction.
// - On a periodic basis with AdjustPeriodic, U1 is moved by whole periods
//   into the basis's first period and U2 into (U1, U1 + period] (see
//   ElCLib::AdjustPeriodic); FirstParameter and LastParameter give the
//   adjusted values.  Without adjustment U1 must be below U2.
// - On any other basis U1 and U2 may come in either order (the trimmed
//   curve covers [min, max]); both must lie in the basis's range.
// Equal parameters and parameters out of range raise
// Standard_ConstructionError; a null basis raises Standard_NullObject.
//
// A trimmed periodic curve answers periodic with the basis's period; it is
// closed when its end points coincide (within Precision::Confusion()).
#ifndef Geom2d_TrimmedCurve_HeaderFile
#define Geom2d_TrimmedCurve_HeaderFile

#include <Geom2d_BoundedCurve.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_TrimmedCurve, Geom2d_BoundedCurve)

class Geom2d_TrimmedCurve : public Geom2d_BoundedCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2d_TrimmedCurve(const Handle(Geom2d_Curve)& theC, const Standard_Real theU1,
                                      const Standard_Real    theU2,
                                      const Standard_Boolean theSense          = Standard_True,
                                      const Standard_Boolean theAdjustPeriodic = Standard_True);

  Standard_EXPORT void SetTrim(const Standard_Real U1, const Standard_Real U2,
                               const Standard_Boolean theSense          = Standard_True,
                               const Standard_Boolean theAdjustPeriodic = Standard_True);

  const Handle(Geom2d_Curve)& BasisCurve() const { return myBasis; }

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

  Standard_EXPORT gp_Pnt2d EndPoint() const override;
  Standard_EXPORT gp_Pnt2d StartPoint() const override;

  Standard_EXPORT void                    Transform(const gp_Trsf2d& theT) override;
  Standard_EXPORT Handle(Geom2d_Geometry) Copy() const override;

  DEFINE_STANDARD_RTTI(Geom2d_TrimmedCurve)

private:
  Handle(Geom2d_Curve) myBasis;
  Standard_Real        myU1;
  Standard_Real        myU2;
};

#endif
