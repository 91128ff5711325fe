// The body of the adaptors of a geometric curve over a parameter range, for
// the plane and for space.  The adaptor classes derive from it; it
// implements the operations of their base (Traits::Base) that do not depend
// on the dimension.  An adaptor class declares the instantiation extern in
// its header and instantiates it in its source, where the curve classes are
// complete.
//
// Traits gives Base, the curve classes (Curve, TrimmedCurve, OffsetCurve,
// Line, Circle, Ellipse, Hyperbola, Parabola, BezierCurve, BSplineCurve),
// Pnt, Vec and Name (the class name used in messages).
//
// Load(C) takes the curve's own range, Load(C, U1, U2) the given one
// (U1 = U2 allowed).  A null curve raises Standard_NullObject and U1 > U2
// Standard_ConstructionError, both with an empty message.  Without a curve
// the kind is GeomAbs_OtherCurve and evaluating raises Standard_NullObject.
//
// The kind is that of the curve, or of the basis of a trimmed curve
// (Curve() still gives the curve as loaded); Bezier(), BSpline() and the
// accessors of the adaptor classes give that basis and raise
// Standard_NoSuchObject for another kind.  Offset curves and curves of other
// classes are GeomAbs_OtherCurve.  A copy refers to the same curve object.
//
// Continuity and intervals are those of the adaptor's range: the knots of a
// B-spline strictly inside the range (periodic knots repeated over every
// period a finite range covers) whose multiplicity breaks the asked
// continuity; an offset curve's intervals are those of its basis for one
// order more, and its continuity one order below the basis's.  Every other
// kind has one interval.
//
// IsPeriodic and Period are those of the curve loaded; IsClosed compares
// the points at the ends of the range (Precision::Confusion()).
//
// Evaluation goes to the basis curve, a B-spline or Bezier curve through the
// polynomials of the spans last evaluated (BSplCLib_CurveCache): D0 to D3
// build a span's polynomial when the parameter walks into a neighbouring
// span or stays in a new one, and evaluate the curve directly at
// parameters that jump elsewhere (the two roads agree to rounding); once
// the calls have jumped about a curve of many spans for a while, every
// call outside the current span goes to the curve's own evaluation, until
// calls land together again.  DN evaluates the curve itself.  The cache is
// the adaptor's own scratch state: one adaptor must not be evaluated from
// two threads at once (give each thread its own copy; a copy starts with
// an empty cache), and a curve changed in place after Load must be loaded
// again.
#ifndef CurveCore_Adaptor_HeaderFile
#define CurveCore_Adaptor_HeaderFile

#include <BSplCLib_CurveCache.hxx>
#include <CurveCore.hxx>
#include <GeomAbs_CurveType.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

template <class Traits>
class CurveCore_Adaptor : public Traits::Base
{
public:
  using GeomCurve    = typename Traits::Curve;
  using BezierCurve  = typename Traits::BezierCurve;
  using BSplineCurve = typename Traits::BSplineCurve;
  using Pnt          = typename Traits::Pnt;
  using Vec          = typename Traits::Vec;

  DEFINE_STANDARD_ALLOC

  void Load(const Standard_Handle<GeomCurve>& theC);
  void Load(const Standard_Handle<GeomCurve>& theC, const Standard_Real U1, const Standard_Real U2);

  const Standard_Handle<GeomCurve>& Curve() const { return myCurve; }

  Standard_Real    FirstParameter() const override { return myFirst; }
  Standard_Real    LastParameter() const override { return myLast; }
  GeomAbs_Shape    Continuity() const override;
  Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_Boolean IsClosed() const override;
  Standard_Boolean IsPeriodic() const override;
  Standard_Real    Period() const override;

  Pnt Value(const Standard_Real U) const override
  {
    Pnt aP;
    D0(U, aP);
    return aP;
  }
  void D0(const Standard_Real U, Pnt& P) const override { evaluate<0>(U, P); }
  void D1(const Standard_Real U, Pnt& P, Vec& V) const override { evaluate<1>(U, P, V); }
  void D2(const Standard_Real U, Pnt& P, Vec& V1, Vec& V2) const override { evaluate<2>(U, P, V1, V2); }
  void D3(const Standard_Real U, Pnt& P, Vec& V1, Vec& V2, Vec& V3) const override
  {
    evaluate<3>(U, P, V1, V2, V3);
  }
  Vec DN(const Standard_Real U, const Standard_Integer N) const override { return evaluated().DN(U, N); }

  Standard_Real                 Resolution(const Standard_Real theTol) const override;
  GeomAbs_CurveType             GetType() const override { return myType; }
  Standard_Integer              Degree() const override;
  Standard_Boolean              IsRational() const override;
  Standard_Integer              NbPoles() const override;
  Standard_Integer              NbKnots() const override;
  Standard_Handle<BezierCurve>  Bezier() const override;
  Standard_Handle<BSplineCurve> BSpline() const override;

protected:
  CurveCore_Adaptor() = default;

  // The curve to evaluate: the basis of a trimmed curve, else the curve.
  const GeomCurve& evaluated() const
  {
    if (myBasis.IsNull())
      raiseNoCurve();
    return *myBasis;
  }

  // The basis as a curve of kind theType (class Kind); Standard_NoSuchObject
  // "<Name>theWhat" for another kind.
  template <class Kind>
  const Kind& basisAs(const GeomAbs_CurveType theType, const char* theWhat) const
  {
    if (myType != theType)
      raise<Standard_NoSuchObject>(theWhat);
    return static_cast<const Kind&>(*myBasis);
  }

  template <class Failure>
  [[noreturn]] static void raise(const char* theWhat)
  {
    Failure::Raise((std::string(Traits::Name) + theWhat).c_str());
  }

private:
  [[noreturn]] static void raiseNoCurve();

  // Value and derivatives up to N = sizeof...(theV) at U.  The current
  // span and the span that the cache guesses are tried inline, one guess
  // settling a kept span and a refused one alike; each road ends in a jump
  // to its kernel: the span's polynomial, or for a span refused the curve's
  // own kernel on that span.  The rest (a span to find or build, a curve
  // that is not cached, a parameter outside the period) goes out of line,
  // where a cache in the scattered state searches the span as the curve
  // does before it tries Locate.
  template <int N, class... V>
  BSPLCLIB_ALWAYS_INLINE void evaluate(const Standard_Real U, Pnt& P, V&... theV) const
  {
    if (myCache.Hit(U))
      return cached<N>(U, P, theV...);
    const Standard_Integer j = myCache.Guess(U);
    if (j >= 0)
      return onSpan<N>(U, j, P, theV...);
    if (j == Cache::GuessHit)
      return cached<N>(U, P, theV...);
    located<N>(U, P, theV...);
  }
  template <int N, class... V>
  [[gnu::noinline]] void located(const Standard_Real U, Pnt& P, V&... theV) const
  {
    if (myCache.Scattered())
    {
      const Standard_Integer j = myCache.Search(U);
      if (j >= 0)
        return onSpan<N>(U, j, P, theV...);
      if (j == Cache::GuessHit)
        return cached<N>(U, P, theV...);
    }
    Standard_Real u = U;
    if (cacheLocate(u))
      return cached<N>(u, P, theV...);
    if (myType == GeomAbs_BSplineCurve && myCache.Refused() >= 0)
      return onSpan<N>(u, myCache.Refused(), P, theV...);
    const GeomCurve& aC = evaluated();
    if constexpr (N == 0)
      aC.D0(U, P);
    else if constexpr (N == 1)
      aC.D1(U, P, theV...);
    else if constexpr (N == 2)
      aC.D2(U, P, theV...);
    else
      aC.D3(U, P, theV...);
  }
  template <int N, class... V>
  BSPLCLIB_ALWAYS_INLINE void cached(const Standard_Real U, Pnt& P, V&... theV) const
  {
    if constexpr (N == 0)
      myCache.D0(U, P);
    else if constexpr (N == 1)
      myCache.D1(U, P, theV...);
    else if constexpr (N == 2)
      myCache.D2(U, P, theV...);
    else
      myCache.D3(U, P, theV...);
  }
  template <int N, class... V>
  BSPLCLIB_ALWAYS_INLINE void onSpan(const Standard_Real U, const Standard_Integer theSpan, Pnt& P,
                                     V&... theV) const
  {
    const BSplineCurve& aC = *myBSpline;
    if constexpr (N == 0)
      aC.D0OnSpan(U, theSpan, P);
    else if constexpr (N == 1)
      aC.D1OnSpan(U, theSpan, P, theV...);
    else if constexpr (N == 2)
      aC.D2OnSpan(U, theSpan, P, theV...);
    else
      aC.D3OnSpan(U, theSpan, P, theV...);
  }
  Standard_Boolean cacheLocate(Standard_Real& U) const;

  // Interior parameters of the range where the continuity drops below
  // order theOrder, increasing.
  void breaks(const Standard_Integer theOrder, std::vector<Standard_Real>& theBreaks) const;

  Standard_Handle<GeomCurve>    myCurve;
  Standard_Handle<GeomCurve>    myBasis;
  Standard_Handle<BSplineCurve> myBSpline;
  GeomAbs_CurveType             myType  = GeomAbs_OtherCurve;
  Standard_Real                 myFirst = 0.0;
  Standard_Real                 myLast  = 0.0;
  // The span cache of the evaluators (see the header comment).
  typedef BSplCLib_CurveCache<Pnt, Vec> Cache;
  mutable Cache                         myCache;
};

template <class Traits>
Standard_Boolean CurveCore_Adaptor<Traits>::cacheLocate(Standard_Real& U) const
{
  if (myType == GeomAbs_BSplineCurve)
  {
    const BSplineCurve& aC = *myBSpline;
    return myCache.Locate(U, aC.Degree(), aC.BSplineCurve::IsPeriodic(), aC.KnotSequence(), aC.KnotSpans(),
                          aC.Poles(), aC.WeightsArray());
  }
  if (myType == GeomAbs_BezierCurve)
  {
    const BezierCurve& aC = static_cast<const BezierCurve&>(*myBasis);
    return myCache.LocateBezier(aC.Poles(), aC.WeightsArray());
  }
  return Standard_False;
}

template <class Traits>
void CurveCore_Adaptor<Traits>::raiseNoCurve()
{
  raise<Standard_NullObject>(": no curve");
}

template <class Traits>
void CurveCore_Adaptor<Traits>::Load(const Standard_Handle<GeomCurve>& theC)
{
  if (theC.IsNull())
    Standard_NullObject::Raise("");
  Load(theC, theC->FirstParameter(), theC->LastParameter());
}

template <class Traits>
void CurveCore_Adaptor<Traits>::Load(const Standard_Handle<GeomCurve>& theC, const Standard_Real U1,
                                     const Standard_Real U2)
{
  using TrimmedCurve = typename Traits::TrimmedCurve;
  if (theC.IsNull())
    Standard_NullObject::Raise("");
  if (U1 > U2)
    Standard_ConstructionError::Raise("");
  myCurve = theC;
  myFirst = U1;
  myLast  = U2;
  myBasis = theC;
  myCache.Clear();
  for (Standard_Handle<TrimmedCurve> aT = Standard_Handle<TrimmedCurve>::DownCast(myBasis); !aT.IsNull();
       aT                               = Standard_Handle<TrimmedCurve>::DownCast(myBasis))
    myBasis = aT->BasisCurve();
  myBSpline.Nullify();
  const Handle(Standard_Type)& aType = myBasis->DynamicType();
  if (aType == Traits::Line::get_type_descriptor())
    myType = GeomAbs_Line;
  else if (aType == Traits::Circle::get_type_descriptor())
    myType = GeomAbs_Circle;
  else if (aType == Traits::Ellipse::get_type_descriptor())
    myType = GeomAbs_Ellipse;
  else if (aType == Traits::Hyperbola::get_type_descriptor())
    myType = GeomAbs_Hyperbola;
  else if (aType == Traits::Parabola::get_type_descriptor())
    myType = GeomAbs_Parabola;
  else if (aType == BezierCurve::get_type_descriptor())
    myType = GeomAbs_BezierCurve;
  else if (aType == BSplineCurve::get_type_descriptor())
  {
    myType    = GeomAbs_BSplineCurve;
    myBSpline = Standard_Handle<BSplineCurve>::DownCast(myBasis);
  }
  else
    myType = GeomAbs_OtherCurve;
}

template <class Traits>
void CurveCore_Adaptor<Traits>::breaks(const Standard_Integer theOrder, std::vector<Standard_Real>& theBreaks) const
{
  using OffsetCurve = typename Traits::OffsetCurve;
  theBreaks.clear();
  if (!myBSpline.IsNull())
  {
    CurveCore::KnotBreaks(myBSpline->Knots(), myBSpline->Multiplicities(), myBSpline->Degree(),
                          myBSpline->IsPeriodic(), myFirst, myLast, theOrder, theBreaks);
    return;
  }
  const Standard_Handle<OffsetCurve> anOffset = Standard_Handle<OffsetCurve>::DownCast(myBasis);
  if (!anOffset.IsNull())
  {
    // The offset needs one order more of its basis.
    CurveCore_Adaptor aBasis;
    aBasis.Load(anOffset->BasisCurve(), myFirst, myLast);
    aBasis.breaks(theOrder >= CurveCore::OrderCN() ? CurveCore::OrderCN() : theOrder + 1, theBreaks);
  }
}

template <class Traits>
GeomAbs_Shape CurveCore_Adaptor<Traits>::Continuity() const
{
  using OffsetCurve     = typename Traits::OffsetCurve;
  const GeomCurve& aC = evaluated();
  if (!myBSpline.IsNull())
    return CurveCore::KnotContinuity(myBSpline->Knots(), myBSpline->Multiplicities(), myBSpline->Degree(),
                                     myBSpline->IsPeriodic(), myFirst, myLast);
  const Standard_Handle<OffsetCurve> anOffset = Standard_Handle<OffsetCurve>::DownCast(myBasis);
  if (!anOffset.IsNull())
  {
    CurveCore_Adaptor aBasis;
    aBasis.Load(anOffset->BasisCurve(), myFirst, myLast);
    const Standard_Integer anOrder = CurveCore::Order(aBasis.Continuity());
    if (anOrder >= CurveCore::OrderCN())
      return GeomAbs_CN;
    return CurveCore::Shape(std::max(0, anOrder - 1));
  }
  return aC.Continuity();
}

template <class Traits>
Standard_Integer CurveCore_Adaptor<Traits>::NbIntervals(const GeomAbs_Shape S) const
{
  evaluated();
  std::vector<Standard_Real> aBreaks;
  breaks(CurveCore::Order(S), aBreaks);
  return static_cast<Standard_Integer>(aBreaks.size()) + 1;
}

template <class Traits>
void CurveCore_Adaptor<Traits>::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  evaluated();
  std::vector<Standard_Real> aBreaks;
  breaks(CurveCore::Order(S), aBreaks);
  if (T.Length() < static_cast<Standard_Integer>(aBreaks.size()) + 2)
    raise<Standard_OutOfRange>("::Intervals: array too short");
  Standard_Integer i = T.Lower();
  T(i++)             = myFirst;
  for (const Standard_Real aB : aBreaks)
    T(i++) = aB;
  T(i) = myLast;
}

template <class Traits>
Standard_Boolean CurveCore_Adaptor<Traits>::IsClosed() const
{
  evaluated();
  if (Precision::IsInfinite(myFirst) || Precision::IsInfinite(myLast))
    return Standard_False;
  return Value(myFirst).Distance(Value(myLast)) <= Precision::Confusion();
}

template <class Traits>
Standard_Boolean CurveCore_Adaptor<Traits>::IsPeriodic() const
{
  evaluated();
  return myCurve->IsPeriodic();
}

template <class Traits>
Standard_Real CurveCore_Adaptor<Traits>::Period() const
{
  evaluated();
  return myCurve->Period();
}

template <class Traits>
Standard_Real CurveCore_Adaptor<Traits>::Resolution(const Standard_Real theTol) const
{
  const GeomCurve& aC = evaluated();
  switch (myType)
  {
    case GeomAbs_Line:
      return theTol;
    case GeomAbs_Circle: {
      const Standard_Real aR = static_cast<const typename Traits::Circle&>(aC).Radius();
      return aR > theTol / 2.0 ? 2.0 * std::asin(theTol / (2.0 * aR)) : 2.0 * M_PI;
    }
    case GeomAbs_Ellipse: {
      const Standard_Real aR = static_cast<const typename Traits::Ellipse&>(aC).MajorRadius();
      return aR > theTol / 2.0 ? theTol / aR : 2.0 * M_PI;
    }
    case GeomAbs_BezierCurve: {
      Standard_Real aRes = 0.0;
      static_cast<const BezierCurve&>(aC).Resolution(theTol, aRes);
      return aRes;
    }
    case GeomAbs_BSplineCurve: {
      Standard_Real aRes = 0.0;
      myBSpline->Resolution(theTol, aRes);
      return aRes;
    }
    default:
      break;
  }
  // Other kinds: the largest speed sampled over a finite range.
  if (Precision::IsInfinite(myFirst) || Precision::IsInfinite(myLast))
    return Precision::Parametric(theTol);
  Standard_Real aMax = 0.0;
  for (Standard_Integer i = 0; i <= 32; ++i)
  {
    Pnt aP;
    Vec aV;
    aC.D1(myFirst + (myLast - myFirst) * i / 32.0, aP, aV);
    aMax = std::max(aMax, aV.Magnitude());
  }
  return aMax > 0.0 ? theTol / aMax : Precision::Parametric(theTol);
}

template <class Traits>
Standard_Integer CurveCore_Adaptor<Traits>::Degree() const
{
  if (myType == GeomAbs_BSplineCurve)
    return myBSpline->Degree();
  return basisAs<BezierCurve>(GeomAbs_BezierCurve, "::Degree").Degree();
}

template <class Traits>
Standard_Boolean CurveCore_Adaptor<Traits>::IsRational() const
{
  if (myType == GeomAbs_BSplineCurve)
    return myBSpline->IsRational();
  if (myType == GeomAbs_BezierCurve)
    return static_cast<const BezierCurve&>(*myBasis).IsRational();
  return Standard_False;
}

template <class Traits>
Standard_Integer CurveCore_Adaptor<Traits>::NbPoles() const
{
  if (myType == GeomAbs_BSplineCurve)
    return myBSpline->NbPoles();
  return basisAs<BezierCurve>(GeomAbs_BezierCurve, "::NbPoles").NbPoles();
}

template <class Traits>
Standard_Integer CurveCore_Adaptor<Traits>::NbKnots() const
{
  return basisAs<BSplineCurve>(GeomAbs_BSplineCurve, "::NbKnots").NbKnots();
}

template <class Traits>
Standard_Handle<typename Traits::BezierCurve> CurveCore_Adaptor<Traits>::Bezier() const
{
  if (myType != GeomAbs_BezierCurve)
    raise<Standard_NoSuchObject>("::Bezier");
  return Standard_Handle<BezierCurve>::DownCast(myBasis);
}

template <class Traits>
Standard_Handle<typename Traits::BSplineCurve> CurveCore_Adaptor<Traits>::BSpline() const
{
  if (myType != GeomAbs_BSplineCurve)
    raise<Standard_NoSuchObject>("::BSpline");
  return myBSpline;
}

#endif
