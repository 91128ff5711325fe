// The 3D curve traced on a surface by a curve of its parameter plane: the
// point at t is the surface's point at the (u, v) of the 2D curve at t, over
// the 2D curve's range.
//
// It is loaded with the 2D curve and the surface in either order (or both
// at once), and refers to them through their handles: a copy shares them.
// Derivatives are those of the composition (chain rule, up to order 3; DN
// beyond raises Standard_OutOfRange).
//
// Continuity is the lowest of the 2D curve's and the surface's; the
// intervals for a continuity S cut the 2D curve's intervals for S at the
// parameters where it crosses a U or V interval bound of the surface for S.
// IsPeriodic and Period are the 2D curve's; IsClosed compares the end
// points (Precision::Confusion()).  Trim gives a new handle whose curve is
// again a curve on the same surface, with the 2D curve trimmed.
//
// On a plane, a 2D line or conic gives the 3D line or conic lifted onto the
// plane, and a 2D Bezier or B-spline curve the lifted Bezier or B-spline
// curve (its poles lifted, same knots and weights): GetType and the
// elementary accessors report them, with the same parameterisation.  Any
// other pair is GeomAbs_OtherCurve.
#ifndef Adaptor3d_CurveOnSurface_HeaderFile
#define Adaptor3d_CurveOnSurface_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>

#include <vector>

class Adaptor3d_CurveOnSurface : public Adaptor3d_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Adaptor3d_CurveOnSurface();
  Standard_EXPORT explicit Adaptor3d_CurveOnSurface(const Handle(Adaptor3d_HSurface)& theS);
  Standard_EXPORT Adaptor3d_CurveOnSurface(const Handle(Adaptor2d_HCurve2d)& theC,
                                           const Handle(Adaptor3d_HSurface)& theS);

  Standard_EXPORT void Load(const Handle(Adaptor3d_HSurface)& theS);
  Standard_EXPORT void Load(const Handle(Adaptor2d_HCurve2d)& theC);
  Standard_EXPORT void Load(const Handle(Adaptor2d_HCurve2d)& theC, const Handle(Adaptor3d_HSurface)& theS);

  const Handle(Adaptor2d_HCurve2d)& GetCurve() const { return myCurve; }
  const Handle(Adaptor3d_HSurface)& GetSurface() const { return mySurface; }
  Handle(Adaptor2d_HCurve2d)&       ChangeCurve() { return myCurve; }
  Handle(Adaptor3d_HSurface)&       ChangeSurface() { return mySurface; }

  Standard_EXPORT Standard_Real    FirstParameter() const override;
  Standard_EXPORT Standard_Real    LastParameter() const override;
  Standard_EXPORT GeomAbs_Shape    Continuity() const override;
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Handle(Adaptor3d_HCurve) Trim(const Standard_Real First, const Standard_Real Last,
                                                 const Standard_Real Tol) const override;
  Standard_EXPORT Standard_Boolean IsClosed() const override;
  Standard_EXPORT Standard_Boolean IsPeriodic() const override;
  Standard_EXPORT Standard_Real    Period() const override;
  Standard_EXPORT gp_Pnt           Value(const Standard_Real U) const override;
  Standard_EXPORT void             D0(const Standard_Real U, gp_Pnt& P) const override;
  Standard_EXPORT void             D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const override;
  Standard_EXPORT void D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const override;
  Standard_EXPORT void D3(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) const override;
  Standard_EXPORT gp_Vec DN(const Standard_Real U, const Standard_Integer N) const override;
  // The 2D curve's resolution for the smaller of the surface's U and V
  // resolutions of R3d.
  Standard_EXPORT Standard_Real     Resolution(const Standard_Real R3d) const override;
  GeomAbs_CurveType                 GetType() const override { return myType; }
  Standard_EXPORT gp_Lin            Line() const override;
  Standard_EXPORT gp_Circ           Circle() const override;
  Standard_EXPORT gp_Elips          Ellipse() const override;
  Standard_EXPORT gp_Hypr           Hyperbola() const override;
  Standard_EXPORT gp_Parab          Parabola() const override;
  Standard_EXPORT Standard_Integer  Degree() const override;
  Standard_EXPORT Standard_Boolean  IsRational() const override;
  Standard_EXPORT Standard_Integer  NbPoles() const override;
  Standard_EXPORT Standard_Integer  NbKnots() const override;
  Standard_EXPORT Handle(Geom_BezierCurve)  Bezier() const override;
  Standard_EXPORT Handle(Geom_BSplineCurve) BSpline() const override;

private:
  // Finds the kind and the lifted forms once both parts are loaded.
  void evalKind();
  // Raises Standard_NullObject unless both parts are loaded.
  void check() const;
  // Interior parameters where the continuity S breaks, increasing.
  void breaks(const GeomAbs_Shape S, std::vector<Standard_Real>& theBreaks) const;

  Handle(Adaptor2d_HCurve2d) myCurve;
  Handle(Adaptor3d_HSurface) mySurface;
  GeomAbs_CurveType          myType;
  gp_Lin                     myLin;
  gp_Circ                    myCirc;
  gp_Elips                   myElips;
  gp_Hypr                    myHypr;
  gp_Parab                   myParab;
  Handle(Geom_BezierCurve)   myBezier;
  Handle(Geom_BSplineCurve)  myBSpline;
};

#endif
