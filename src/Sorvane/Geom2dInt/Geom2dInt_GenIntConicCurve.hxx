// Intersection of one 2D conic with any 2D curve given as an adaptor, the
// conic always first in the result.
//
// A curve made of several pieces of C1 continuity is intersected piece by
// piece within its domain and the pieces' results are merged.  On each
// piece, a curve that is itself a conic goes with the conic to the
// conic/conic intersector TheConicConic, with the two kinds in the order
// line, circle, ellipse, parabola, hyperbola (the curve first, with the
// reversed flag, when its kind comes earlier); any other curve goes to the
// conic/curve intersector.
//
// TheConicConic is an IntRes2d_Intersection offering SetReversedParameters
// and a Perform (first conic, its domain, second conic, its domain,
// confusion tolerance, intersection tolerance) for each pair of kinds in
// that order.
//
// Once a piece cannot be intersected the result stays not done, and a curve
// domain whose pieces all fall outside it leaves the result not done.
#ifndef Geom2dInt_GenIntConicCurve_HeaderFile
#define Geom2dInt_GenIntConicCurve_HeaderFile

#include <Geom2dInt_Geom2dCurveTool.hxx>
#include <Geom2dInt_TheIntConicCurveOfGInter.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>
#include <cfloat>

template <class TheConicConic>
class Geom2dInt_GenIntConicCurve : public IntRes2d_Intersection
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dInt_GenIntConicCurve() : param1inf(0.0), param1sup(0.0), param2inf(0.0), param2sup(0.0) {}

  template <class TheConic>
  Geom2dInt_GenIntConicCurve(const TheConic& K, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& C,
                             const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol)
      : Geom2dInt_GenIntConicCurve()
  {
    Perform(K, D1, C, D2, TolConf, Tol);
  }

  void Perform(const gp_Lin2d& L, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& C, const IntRes2d_Domain& D2,
               const Standard_Real TolConf, const Standard_Real Tol)
  {
    perform(L, D1, C, D2, TolConf, Tol);
  }
  void Perform(const gp_Circ2d& Ci, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& C,
               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol)
  {
    perform(Ci, D1, C, D2, TolConf, Tol);
  }
  void Perform(const gp_Elips2d& E, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& C,
               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol)
  {
    perform(E, D1, C, D2, TolConf, Tol);
  }
  void Perform(const gp_Parab2d& Prb, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& C,
               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol)
  {
    perform(Prb, D1, C, D2, TolConf, Tol);
  }
  void Perform(const gp_Hypr2d& H, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& C, const IntRes2d_Domain& D2,
               const Standard_Real TolConf, const Standard_Real Tol)
  {
    perform(H, D1, C, D2, TolConf, Tol);
  }

private:
  template <class TheConic>
  void perform(const TheConic& K, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& C, const IntRes2d_Domain& D2,
               const Standard_Real TolConf, const Standard_Real Tol);

  // One piece: the dispatch on the curve's type, then the inner result
  // copied (whole curve) or merged (composite).
  template <class TheConic>
  void InternalPerform(const TheConic& K, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& C,
                       const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol,
                       const Standard_Boolean Composite);

  // The conic/conic intersector on the pair in kind order.
  template <class TheConic1, class TheConic2>
  const IntRes2d_Intersection& conicConic(const TheConic1& K1, const IntRes2d_Domain& D1, const TheConic2& K2,
                                          const IntRes2d_Domain& D2, const Standard_Real TolConf,
                                          const Standard_Real Tol)
  {
    if (kindRank(K2) < kindRank(K1))
    {
      intcc.SetReversedParameters(Standard_True);
      intcc.Perform(K2, D2, K1, D1, TolConf, Tol);
    }
    else
    {
      intcc.SetReversedParameters(Standard_False);
      intcc.Perform(K1, D1, K2, D2, TolConf, Tol);
    }
    return intcc;
  }

  static constexpr int kindRank(const gp_Lin2d&) noexcept { return 0; }
  static constexpr int kindRank(const gp_Circ2d&) noexcept { return 1; }
  static constexpr int kindRank(const gp_Elips2d&) noexcept { return 2; }
  static constexpr int kindRank(const gp_Parab2d&) noexcept { return 3; }
  static constexpr int kindRank(const gp_Hypr2d&) noexcept { return 4; }

  Standard_Real                      param1inf;
  Standard_Real                      param1sup;
  Standard_Real                      param2inf;
  Standard_Real                      param2sup;
  TheConicConic                      intcc;
  Geom2dInt_TheIntConicCurveOfGInter intconiccurv;
};

template <class TheConicConic>
template <class TheConic>
void Geom2dInt_GenIntConicCurve<TheConicConic>::perform(const TheConic& K, const IntRes2d_Domain& D1,
                                                        const Adaptor2d_Curve2d& C, const IntRes2d_Domain& D2,
                                                        const Standard_Real TolConf, const Standard_Real Tol)
{
  ResetFields();
  lpnt.Clear();
  lseg.Clear();
  const Standard_Integer n = Geom2dInt_Geom2dCurveTool::NbIntervals(C);
  if (n <= 1)
  {
    InternalPerform(K, D1, C, D2, TolConf, Tol, Standard_False);
    return;
  }
  const Standard_Real lo = D2.FirstParameter();
  const Standard_Real hi = D2.LastParameter();
  param1inf              = D1.HasFirstPoint() ? D1.FirstParameter() : -Precision::Infinite();
  param1sup              = D1.HasLastPoint() ? D1.LastParameter() : Precision::Infinite();
  // The bounds of the curve's part within its domain: a result at an end of
  // the domain keeps its end position when the pieces are merged.
  param2inf = std::max(Geom2dInt_Geom2dCurveTool::FirstParameter(C), lo);
  param2sup = std::min(Geom2dInt_Geom2dCurveTool::LastParameter(C), hi);
  TColStd_Array1OfReal aTab(1, n + 1);
  Geom2dInt_Geom2dCurveTool::Intervals(C, aTab);
  Standard_Boolean isFailed = Standard_False;
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    Standard_Real a, b;
    Geom2dInt_Geom2dCurveTool::GetInterval(C, i, aTab, a, b);
    if (a > hi)
      break;
    // An interval ending before the domain holds nothing of it.
    if (b < lo)
      continue;
    a = std::max(a, lo);
    b = std::min(b, hi);
    if (!(b - a > DBL_EPSILON))
      continue;
    const IntRes2d_Domain aPiece(Geom2dInt_Geom2dCurveTool::Value(C, a), a, D2.FirstTolerance(),
                                 Geom2dInt_Geom2dCurveTool::Value(C, b), b, D2.LastTolerance());
    InternalPerform(K, D1, C, aPiece, TolConf, Tol, Standard_True);
    isFailed = isFailed || !done;
  }
  if (isFailed)
    done = Standard_False;
}

template <class TheConicConic>
template <class TheConic>
void Geom2dInt_GenIntConicCurve<TheConicConic>::InternalPerform(const TheConic& K, const IntRes2d_Domain& D1,
                                                                const Adaptor2d_Curve2d& C, const IntRes2d_Domain& D2,
                                                                const Standard_Real TolConf, const Standard_Real Tol,
                                                                const Standard_Boolean Composite)
{
  const IntRes2d_Intersection* anInner = &intconiccurv;
  switch (Geom2dInt_Geom2dCurveTool::GetType(C))
  {
    case GeomAbs_Line:
      anInner = &conicConic(K, D1, Geom2dInt_Geom2dCurveTool::Line(C), D2, TolConf, Tol);
      break;
    case GeomAbs_Circle:
      anInner = &conicConic(K, D1, Geom2dInt_Geom2dCurveTool::Circle(C), D2, TolConf, Tol);
      break;
    case GeomAbs_Ellipse:
      anInner = &conicConic(K, D1, Geom2dInt_Geom2dCurveTool::Ellipse(C), D2, TolConf, Tol);
      break;
    case GeomAbs_Parabola:
      anInner = &conicConic(K, D1, Geom2dInt_Geom2dCurveTool::Parabola(C), D2, TolConf, Tol);
      break;
    case GeomAbs_Hyperbola:
      anInner = &conicConic(K, D1, Geom2dInt_Geom2dCurveTool::Hyperbola(C), D2, TolConf, Tol);
      break;
    default:
      intconiccurv.SetReversedParameters(Standard_False);
      intconiccurv.Perform(K, D1, C, D2, TolConf, Tol);
      break;
  }
  if (Composite)
    Append(*anInner, param1inf, param1sup, param2inf, param2sup);
  else
    SetValues(*anInner);
}

#endif
