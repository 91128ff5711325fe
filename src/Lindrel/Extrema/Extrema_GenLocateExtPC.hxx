// One extremum of the distance between a point and a curve near a start
// parameter U0, written once for space and plane curves.
//
// Lines and conics: every extremum in the range is computed (TheELPC) and
// the one whose parameter is nearest to U0 is kept (the later one on a tie).
// Bezier curves: one local root search (TheLocEPC) over the whole range.
// B-spline and other curves: a local search in the C2 span holding U0
// (clamped to the range); when it fails, the spans on both sides are tried
// one step further out at a time, and a junction where the distance
// function changes sign is taken as the extremum.  U0 at the range end
// lies in no span: only the last span is searched.
//
// The accessors raise StdFail_NotDone (empty message) when nothing was
// found, and so does Perform on a locator that no Initialize (or
// constructor with a curve) has bound.  The caller's curve must stay alive
// and unchanged while the locator is used.
#ifndef Extrema_GenLocateExtPC_HeaderFile
#define Extrema_GenLocateExtPC_HeaderFile

#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <cfloat>
#include <cmath>
#include <vector>

template <class TheTool, class ThePOnC, class TheLocEPC, class TheELPC>
class Extrema_GenLocateExtPC
{
public:
  DEFINE_STANDARD_ALLOC

  typedef typename TheTool::Curve Curve;
  typedef typename TheTool::Pnt   Pnt;
  typedef typename TheTool::Vec   Vec;

  Extrema_GenLocateExtPC()
      : myC(nullptr),
        mydist2(0.0),
        myismin(Standard_False),
        myDone(Standard_False),
        myumin(0.0),
        myusup(0.0),
        mytol(0.0),
        type(GeomAbs_OtherCurve),
        numberext(0)
  {
  }

  Extrema_GenLocateExtPC(const Pnt& P, const Curve& C, const Standard_Real U0, const Standard_Real TolF)
      : Extrema_GenLocateExtPC()
  {
    Initialize(C, TheTool::FirstParameter(C), TheTool::LastParameter(C), TolF);
    Perform(P, U0);
  }

  Extrema_GenLocateExtPC(const Pnt& P, const Curve& C, const Standard_Real U0, const Standard_Real Umin,
                         const Standard_Real Usup, const Standard_Real TolF)
      : Extrema_GenLocateExtPC()
  {
    Initialize(C, Umin, Usup, TolF);
    Perform(P, U0);
  }

  void Initialize(const Curve& C, const Standard_Real Umin, const Standard_Real Usup, const Standard_Real TolF)
  {
    myC    = &C;
    myumin = Umin;
    myusup = Usup;
    mytol  = TolF;
    type   = TheTool::GetType(C);
    const Standard_Real tolU = TheTool::Resolution(C, Precision::Confusion());
    if (isNumeric())
      myLocExtPC.Initialize(C, Umin, Usup, tolU);
    else
      myExtremPC.Initialize(C, Umin, Usup, tolU);
    // The C2 spans are read once per curve.
    mySpans.clear();
    if (type == GeomAbs_BSplineCurve || type == GeomAbs_OtherCurve)
    {
      const Standard_Integer n = TheTool::NbIntervals(C, GeomAbs_C2);
      mySpans.resize(static_cast<std::size_t>(n) + 1);
      TColStd_Array1OfReal T(mySpans[0], 1, n + 1);
      TheTool::Intervals(C, T, GeomAbs_C2);
    }
  }

  void Perform(const Pnt& P, const Standard_Real U0)
  {
    if (myC == nullptr)
      StdFail_NotDone::Raise("");
    myDone = Standard_False;
    if (type == GeomAbs_BezierCurve)
    {
      myLocExtPC.Perform(P, U0);
      myDone = myLocExtPC.IsDone();
    }
    else if (!isNumeric())
      performElementary(P, U0);
    else
      performSpans(P, U0);
  }

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_Real SquareDistance() const
  {
    checkDone();
    if (type == GeomAbs_BezierCurve)
      return myLocExtPC.SquareDistance();
    if (isNumeric())
      return mydist2;
    return myExtremPC.SquareDistance(numberext);
  }

  Standard_Boolean IsMin() const
  {
    checkDone();
    if (type == GeomAbs_BezierCurve)
      return myLocExtPC.IsMin();
    if (isNumeric())
      return myismin;
    return myExtremPC.IsMin(numberext);
  }

  const ThePOnC& Point() const
  {
    checkDone();
    if (type == GeomAbs_BezierCurve)
      return myLocExtPC.Point();
    if (isNumeric())
      return mypp;
    return myExtremPC.Point(numberext);
  }

private:
  Standard_Boolean isNumeric() const noexcept
  {
    return type == GeomAbs_BezierCurve || type == GeomAbs_BSplineCurve || type == GeomAbs_OtherCurve;
  }

  void checkDone() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
  }

  void performElementary(const Pnt& P, const Standard_Real U0)
  {
    myExtremPC.Perform(P);
    numberext = 0;
    if (myExtremPC.IsDone())
    {
      Standard_Real          aBest = DBL_MAX;
      const Standard_Integer aNb   = myExtremPC.NbExt();
      for (Standard_Integer i = 1; i <= aNb; ++i)
      {
        const Standard_Real d = std::fabs(myExtremPC.Point(i).Parameter() - U0);
        if (d <= aBest)
        {
          aBest     = d;
          numberext = i;
        }
      }
    }
    myDone = numberext != 0;
  }

  // (C(u) - P) . C'(u), and C(u).
  Standard_Real slope(const Pnt& P, const Standard_Real u, Pnt& theQ) const
  {
    Vec V;
    TheTool::D1(*myC, u, theQ, V);
    return Vec(P, theQ).Dot(V);
  }

  Standard_Real slope(const Pnt& P, const Standard_Real u) const
  {
    Pnt Q;
    return slope(P, u, Q);
  }

  // Local search in [a, b]; true (and the result copied) when it succeeds.
  Standard_Boolean searchSpan(const Pnt& P, const Standard_Real a, const Standard_Real b, const Standard_Real U)
  {
    // The local solver was given this curve by Initialize; only its range
    // changes from one span to the next.
    myLocExtPC.setRange(a, b, mytol);
    myLocExtPC.Perform(P, U);
    if (!myLocExtPC.IsDone())
      return Standard_False;
    mypp    = myLocExtPC.Point();
    myismin = myLocExtPC.IsMin();
    mydist2 = myLocExtPC.SquareDistance();
    myDone  = Standard_True;
    return Standard_True;
  }

  // The extremum taken at a span junction u.
  void takeJunction(const Pnt& P, const Standard_Real u, const Standard_Boolean theIsMin)
  {
    const Pnt Q = TheTool::Value(*myC, u);
    mypp        = ThePOnC(u, Q);
    myismin     = theIsMin;
    mydist2     = P.SquareDistance(Q);
    myDone      = Standard_True;
  }

  void performSpans(const Pnt& P, const Standard_Real U0)
  {
    const Standard_Integer     n = static_cast<Standard_Integer>(mySpans.size()) - 1;
    const TColStd_Array1OfReal T(mySpans[0], 1, n + 1);

    Standard_Real U = U0;
    if (myumin > U0)
      U = myumin;
    else if (U0 > myusup)
      U = myusup;

    Standard_Integer i  = 1;
    Standard_Real    s1 = 0.0, s2 = 0.0;
    for (; i <= n; ++i)
    {
      s1 = std::max(T(i), myumin);
      s2 = std::min(T(i + 1), myusup);
      if (s1 <= U && U < s2)
        break;
    }
    if (searchSpan(P, s1, s2, U))
      return;
    // U at the range end lies in no span: the last span was its only one.
    if (i > n)
      return;

    const Standard_Real anEps = DBL_EPSILON;
    Standard_Real       fL    = slope(P, s1);
    Standard_Real       fR    = slope(P, s2);
    for (Standard_Integer k = 1;; ++k)
    {
      Standard_Integer j = i + k;
      if (j <= n)
      {
        const Standard_Real a = std::max(T(j), myumin);
        const Standard_Real b = std::min(T(j + 1), myusup);
        if (b > a)
        {
          const Standard_Real g = slope(P, a);
          if (fR * g <= anEps)
          {
            takeJunction(P, a, fR <= 0.0);
            return;
          }
          fR = slope(P, b);
          if (searchSpan(P, a, b, (a + b) * 0.5))
            return;
        }
      }
      j = i - k;
      if (j > 0)
      {
        const Standard_Real a = std::max(T(j), myumin);
        const Standard_Real b = std::min(T(j + 1), myusup);
        if (b > a)
        {
          const Standard_Real g = slope(P, b);
          if (g * fL <= anEps)
          {
            takeJunction(P, b, g <= 0.0);
            return;
          }
          fL = slope(P, a);
          if (searchSpan(P, a, b, (a + b) * 0.5))
            return;
        }
      }
      if (!(i - k > 0 && i + k <= n))
        return;
    }
  }

  ThePOnC           mypp;
  const Curve*      myC;
  Standard_Real     mydist2;
  Standard_Boolean  myismin;
  Standard_Boolean  myDone;
  Standard_Real     myumin;
  Standard_Real     myusup;
  Standard_Real     mytol;
  TheLocEPC         myLocExtPC;
  TheELPC           myExtremPC;
  GeomAbs_CurveType type;
  Standard_Integer  numberext;
  // Bounds of the C2 spans of a B-spline or other curve.
  std::vector<Standard_Real> mySpans;
};

#endif
