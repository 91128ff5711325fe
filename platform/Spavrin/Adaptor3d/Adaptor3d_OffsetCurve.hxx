// The 2D curve at a signed distance from a 2D curve adaptor (the basis B),
// with the basis's parameterisation:
//   C(U) = B(U) + Offset * N(U),   N = (V.Y, -V.X) / |V|,   V = B'(U),
// i.e. a positive offset lies on the right of the basis's direction, as for
// Geom2d_OffsetCurve.  Offset 0 gives the basis itself.
//
// The range is the basis's, or [WFirst, WLast] when given.  With a non-zero
// offset the continuity is one order below the basis's and the intervals
// are the basis's for one order more; where the basis's first derivative
// vanishes the evaluation raises Standard_NullValue.  The derivatives are
// those of the formula, up to order 3 (DN beyond raises
// Standard_OutOfRange).
//
// Kind: the basis's kind at offset 0.  Otherwise an offset line is a line
// and an offset circle a circle (GeomAbs_OtherCurve when the radius would
// not stay positive); over a Bezier or B-spline basis the kind stays the
// basis's, and Bezier()/BSpline(), Degree(), NbPoles(), NbKnots() and
// IsRational() describe the basis pole curve (for sampling: the points are
// those of the offset); other kinds are GeomAbs_OtherCurve.  Trim is not
// offered (the base class raises Standard_NotImplemented).
#ifndef Adaptor3d_OffsetCurve_HeaderFile
#define Adaptor3d_OffsetCurve_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor2d_HCurve2d.hxx>

class Adaptor3d_OffsetCurve : public Adaptor2d_Curve2d
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Adaptor3d_OffsetCurve();
  Standard_EXPORT explicit Adaptor3d_OffsetCurve(const Handle(Adaptor2d_HCurve2d)& theC);
  Standard_EXPORT Adaptor3d_OffsetCurve(const Handle(Adaptor2d_HCurve2d)& theC, const Standard_Real theOffset);
  Standard_EXPORT Adaptor3d_OffsetCurve(const Handle(Adaptor2d_HCurve2d)& theC, const Standard_Real theOffset,
                                        const Standard_Real WFirst, const Standard_Real WLast);

  // A new basis (offset 0, the basis's range).
  Standard_EXPORT void Load(const Handle(Adaptor2d_HCurve2d)& theC);
  // A new offset over the basis's range, or over [WFirst, WLast].
  Standard_EXPORT void Load(const Standard_Real theOffset);
  Standard_EXPORT void Load(const Standard_Real theOffset, const Standard_Real WFirst, const Standard_Real WLast);

  const Handle(Adaptor2d_HCurve2d)& Curve() const { return myCurve; }
  Standard_Real                     Offset() const { return myOffset; }

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT Standard_Real    Period() const override;
  Standard_EXPORT gp_Pnt2d         Value(const Standard_Real U) const override;
  Standard_EXPORT void             D0(const Standard_Real U, gp_Pnt2d& P) const override;
  Standard_EXPORT void             D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) const override;
  Standard_EXPORT void D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) const override;
  Standard_EXPORT void D3(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2,
                          gp_Vec2d& V3) const override;
  Standard_EXPORT gp_Vec2d          DN(const Standard_Real U, const Standard_Integer N) const override;
  Standard_EXPORT Standard_Real     Resolution(const Standard_Real R2d) const override;
  Standard_EXPORT GeomAbs_CurveType GetType() const override;
  Standard_EXPORT gp_Lin2d          Line() const override;
  Standard_EXPORT gp_Circ2d         Circle() const override;
  Standard_EXPORT gp_Elips2d        Ellipse() const override;
  Standard_EXPORT gp_Hypr2d         Hyperbola() const override;
  Standard_EXPORT gp_Parab2d        Parabola() const override;
  Standard_EXPORT Standard_Integer  Degree() const override;
  Standard_EXPORT Standard_Boolean  IsRational() const override;
  Standard_EXPORT Standard_Integer  NbPoles() const override;
  Standard_EXPORT Standard_Integer  NbKnots() const override;
  Standard_EXPORT Standard_Integer  NbSamples() const override;
  Standard_EXPORT Handle(Geom2d_BezierCurve)  Bezier() const override;
  Standard_EXPORT Handle(Geom2d_BSplineCurve) BSpline() const override;

private:
  void check() const;
  // The radius of the offset of a circle basis (may come out <= 0).
  Standard_Real offsetRadius() const;
  // Point and derivatives up to theOrder (<= 3) into theP and theV[0..].
  void evaluate(const Standard_Real U, const Standard_Integer theOrder, gp_Pnt2d& theP, gp_Vec2d* theV) const;

  Handle(Adaptor2d_HCurve2d) myCurve;
  Standard_Real              myOffset;
  Standard_Real              myFirst;
  Standard_Real              myLast;
};

#endif
