// Curve lengths and the parameter at a signed arc length from U0, on space
// and plane curves.
//
// A curve is sorted before any integration: a curve with two or more
// intervals of class CN is measured interval by interval; otherwise lines,
// circles and non-rational two-pole Bezier and B-spline curves have a
// constant speed and are answered in closed form; every other curve takes
// one Gauss integration (CPnts_AbscissaPoint).
//
// The plain search (constructors without a tolerance) answers U0 for an
// abscissa within Precision::Confusion() of 0; the tolerant search integrates
// to the tolerance inside the search.  On a curve cut into intervals, an
// abscissa ending within Precision::Confusion() (plain) or
// Precision::PConfusion() (tolerant) of a bound answers that bound, and the
// tolerant search on a non-periodic curve stops at the curve's ends.  A
// constant-speed curve of zero speed answers U0.
//
// (C, Abscissa, U0) raises Standard_ConstructionError when the curve is
// shorter than Precision::Confusion(); lengths raise it when an integration
// fails.  Parameter() raises StdFail_NotDone when the search failed.
#ifndef GCPnts_AbscissaPoint_HeaderFile
#define GCPnts_AbscissaPoint_HeaderFile

#include <CPnts_AbscissaPoint.hxx>

class GCPnts_AbscissaPoint
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Standard_Real Length(Adaptor3d_Curve& C);
  Standard_EXPORT static Standard_Real Length(Adaptor2d_Curve2d& C);
  Standard_EXPORT static Standard_Real Length(Adaptor3d_Curve& C, const Standard_Real Tol);
  Standard_EXPORT static Standard_Real Length(Adaptor2d_Curve2d& C, const Standard_Real Tol);
  Standard_EXPORT static Standard_Real Length(Adaptor3d_Curve& C, const Standard_Real U1, const Standard_Real U2);
  Standard_EXPORT static Standard_Real Length(Adaptor2d_Curve2d& C, const Standard_Real U1,
                                              const Standard_Real U2);
  Standard_EXPORT static Standard_Real Length(Adaptor3d_Curve& C, const Standard_Real U1, const Standard_Real U2,
                                              const Standard_Real Tol);
  Standard_EXPORT static Standard_Real Length(Adaptor2d_Curve2d& C, const Standard_Real U1,
                                              const Standard_Real U2, const Standard_Real Tol);

  GCPnts_AbscissaPoint() = default;

  // Plain search from the linear guess on the whole curve.
  Standard_EXPORT GCPnts_AbscissaPoint(Adaptor3d_Curve& C, const Standard_Real Abscissa, const Standard_Real U0);
  Standard_EXPORT GCPnts_AbscissaPoint(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                       const Standard_Real U0);
  // Tolerant search from the linear guess; the tolerance comes first.
  Standard_EXPORT GCPnts_AbscissaPoint(const Standard_Real Tol, Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                       const Standard_Real U0);
  Standard_EXPORT GCPnts_AbscissaPoint(const Standard_Real Tol, Adaptor2d_Curve2d& C,
                                       const Standard_Real Abscissa, const Standard_Real U0);
  // Plain search from Ui.
  Standard_EXPORT GCPnts_AbscissaPoint(Adaptor3d_Curve& C, const Standard_Real Abscissa, const Standard_Real U0,
                                       const Standard_Real Ui);
  Standard_EXPORT GCPnts_AbscissaPoint(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                       const Standard_Real U0, const Standard_Real Ui);
  // Tolerant search from Ui.
  Standard_EXPORT GCPnts_AbscissaPoint(Adaptor3d_Curve& C, const Standard_Real Abscissa, const Standard_Real U0,
                                       const Standard_Real Ui, const Standard_Real Tol);
  Standard_EXPORT GCPnts_AbscissaPoint(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                       const Standard_Real U0, const Standard_Real Ui, const Standard_Real Tol);

  Standard_Boolean IsDone() const noexcept { return myComputer.IsDone(); }

  Standard_Real Parameter() const { return myComputer.Parameter(); }

private:
  CPnts_AbscissaPoint myComputer;
};

#endif
