#include <Approx_SameParameter.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <AdvApprox_PrefAndRec.hxx>
#include <BSplCLib.hxx>
#include <Extrema_ExtPC.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomLib_MakeCurvefromApprox.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>

namespace
{

const Standard_Integer THE_MAX_ARRAY = 1000; // capacity of the pair arrays

// The law w = f(t): a cubic B-spline function of one variable.
struct ParameterLaw
{
  const TColStd_Array1OfReal& FlatKnots;
  const TColStd_Array1OfReal& Poles;

  // The value and derivatives up to theOrder at t into theRes[0..theOrder];
  // the end spans are continued beyond the knots.
  void Eval(const Standard_Real t, const Standard_Integer theOrder, Standard_Real* theRes) const
  {
    Standard_Integer anExtrap[2] = {3, 3};
    BSplCLib::Eval(t, Standard_False, theOrder, anExtrap[0], 3, FlatKnots, 1,
                   const_cast<Standard_Real&>(Poles(Poles.Lower())), theRes[0]);
  }
};

// The composition C2d(f(t)) handed to the approximation service.
class Approx_SameParameter_Evaluator : public AdvApprox_EvaluatorFunction
{
public:
  Approx_SameParameter_Evaluator(const TColStd_Array1OfReal& theFlatKnots, const TColStd_Array1OfReal& thePoles,
                                 const Handle(Adaptor2d_HCurve2d)& theC2d)
      : Law{theFlatKnots, thePoles}, HCurve2d(theC2d)
  {
  }

  void Evaluate(Standard_Integer* /*Dimension*/, Standard_Real /*StartEnd*/[2], Standard_Real* Parameter,
                Standard_Integer* DerivativeRequest, Standard_Real* Result, Standard_Integer* ReturnCode) override
  {
    const Standard_Integer anOrder = *DerivativeRequest;
    if (anOrder < 0 || anOrder > 2)
    {
      Result[0] = Result[1] = 0.0;
      *ReturnCode           = 1;
      return;
    }
    Standard_Real aLaw[3] = {0.0, 0.0, 0.0};
    Law.Eval(*Parameter, anOrder, aLaw);
    gp_Pnt2d aP;
    gp_Vec2d aD1, aD2;
    switch (anOrder)
    {
      case 0: aP = HCurve2d->Value(aLaw[0]); Result[0] = aP.X(); Result[1] = aP.Y(); break;
      case 1:
        HCurve2d->D1(aLaw[0], aP, aD1);
        Result[0] = aD1.X() * aLaw[1];
        Result[1] = aD1.Y() * aLaw[1];
        break;
      default:
        HCurve2d->D2(aLaw[0], aP, aD1, aD2);
        Result[0] = aD2.X() * aLaw[1] * aLaw[1] + aD1.X() * aLaw[2];
        Result[1] = aD2.Y() * aLaw[1] * aLaw[1] + aD1.Y() * aLaw[2];
        break;
    }
    *ReturnCode = 0;
  }

private:
  const ParameterLaw         Law;
  Handle(Adaptor2d_HCurve2d) HCurve2d;
};

// Newton's method on F(t) = (P - C(t)).C'(t), clamped to the curve's range.
void NewtonProjectOnCurve(const Standard_Real T0, const gp_Pnt& P, const Standard_Real Tolerance,
                          const Standard_Integer NbIterations, const Adaptor3d_Curve& C, Standard_Boolean& Status,
                          Standard_Real& Result)
{
  Status          = Standard_False;
  Standard_Real t = T0;
  gp_Pnt        Q;
  gp_Vec        D1, D2;
  for (Standard_Integer n = 1; n <= NbIterations + 1; ++n)
  {
    C.D2(t, Q, D1, D2);
    const gp_Vec        v(Q, P);
    const Standard_Real F  = v * D1;
    const Standard_Real DF = v * D2 - D1 * D1;
    if (std::abs(F) < Tolerance * D1.Magnitude())
    {
      Status = Standard_True;
      break;
    }
    if (std::abs(DF) > 1.e-12)
      t -= F / DF;
    t = std::min(std::max(t, C.FirstParameter()), C.LastParameter());
  }
  Result = t;
}

// 1.5 times the largest distance between C3d and Cons at the same parameters,
// at least 1e-7.
Standard_Real ReachedTolerance(const Handle(Adaptor3d_HCurve)& C3d, const Adaptor3d_CurveOnSurface& Cons,
                               const Standard_Integer NbSamples)
{
  Standard_Real       d2 = 0.0;
  const Standard_Real a = C3d->FirstParameter(), b = C3d->LastParameter();
  for (Standard_Integer i = 0; i <= NbSamples; ++i)
  {
    const Standard_Real s = Standard_Real(i) / NbSamples;
    const Standard_Real u = a * (1.0 - s) + b * s;
    const gp_Pnt        P = C3d->Value(u);
    const gp_Pnt        Q = Cons.Value(u);
    if (Precision::IsInfinite(Q.X()) || Precision::IsInfinite(Q.Y()) || Precision::IsInfinite(Q.Z()))
    {
      d2 = Precision::Infinite();
      break;
    }
    d2 = std::max(d2, P.SquareDistance(Q));
  }
  return std::max(1.5 * std::sqrt(d2), 1.e-7);
}

// Compares C3d with Cons through the law at 2 NbPairs + 1 samples: Tol
// receives the largest distance, or Precision::Infinite() (and false) when a
// law value leaves the 2D curve's range.  True when the distance is within
// the incoming Tol, or when it gained less than a fifth on OldTol.
Standard_Boolean CheckParameterLaw(const ParameterLaw& theLaw, const Standard_Integer NbPairs,
                                   const Standard_Real* ParamC3d, const Standard_Real* ParamCons,
                                   const Handle(Adaptor3d_HCurve)& C3d, const Adaptor3d_CurveOnSurface& Cons,
                                   Standard_Real& Tol, const Standard_Real OldTol)
{
  const Standard_Real a = ParamC3d[0], b = ParamC3d[NbPairs - 1];
  // The admissible law values, from the law's own end values, with a slack
  // for the rounding of the law at its ends: there it gives the end values
  // of the 2D range only to the last bits, which would otherwise make a law
  // over a range away from 0 leave the range at its very first sample.
  const Standard_Real w0 = ParamCons[0], w1 = ParamCons[NbPairs - 1];
  const Standard_Real aSlack =
    std::max(Precision::PConfusion(), 1.e-12 * std::max(std::abs(w0), std::abs(w1)));
  const Standard_Real aFirst = Cons.FirstParameter(), aLast = Cons.LastParameter();
  const Standard_Real aLower  = std::max(3.0 * w0 - 2.0 * w1, aFirst) - aSlack;
  const Standard_Real anUpper = std::min(3.0 * w1 - 2.0 * w0, aLast) + aSlack;

  const Standard_Integer nn = 2 * NbPairs;
  Standard_Real          d2 = 0.0;
  for (Standard_Integer i = 0; i <= nn; ++i)
  {
    const Standard_Real s = Standard_Real(i) / nn;
    const Standard_Real t = a * (1.0 - s) + b * s;
    Standard_Real       w = 0.0;
    theLaw.Eval(t, 0, &w);
    if (w < aLower || w > anUpper)
    {
      Tol = Precision::Infinite();
      return Standard_False;
    }
    d2 = std::max(d2, C3d->Value(t).SquareDistance(Cons.Value(std::min(std::max(w, aFirst), aLast))));
  }
  const Standard_Real aNewTol = std::sqrt(d2);
  const Standard_Boolean isOk = Tol >= aNewTol || aNewTol > 0.8 * OldTol;
  Tol                         = aNewTol;
  return isOk;
}

// The projection of points of the curve on surface onto the 3D curve, with
// the largest squared distance found by the local projector.
struct Projector
{
  Extrema_LocateExtPC             Local;
  const Handle(Adaptor3d_HCurve)& C3d;
  Standard_Real                   Tol;
  Standard_Real&                  D2Proj;

  Projector(const Handle(Adaptor3d_HCurve)& theC3d, const Standard_Real theTol, Standard_Real& theD2Proj)
      : C3d(theC3d), Tol(theTol), D2Proj(theD2Proj)
  {
    Local.Initialize(C3d->Curve(), C3d->FirstParameter(), C3d->LastParameter(), Tol);
  }

  // Local search from theSeed, then Newton's method.
  Standard_Boolean Project(const gp_Pnt& P, const Standard_Real theSeed, Standard_Real& theT)
  {
    Local.Perform(P, theSeed);
    if (Local.IsDone())
    {
      theT   = Local.Point().Parameter();
      D2Proj = std::max(D2Proj, Local.SquareDistance());
      return Standard_True;
    }
    Standard_Boolean isOk = Standard_False;
    NewtonProjectOnCurve(theSeed, P, Tol, 30, C3d->Curve(), isOk, theT);
    return isOk;
  }

  // The nearest of all extrema.
  Standard_Boolean ProjectGlobal(const gp_Pnt& P, Standard_Real& theT) const
  {
    const Extrema_ExtPC anExt(P, C3d->Curve(), C3d->FirstParameter(), C3d->LastParameter(), Tol);
    if (!anExt.IsDone() || anExt.NbExt() < 1)
      return Standard_False;
    Standard_Integer aBest = 1;
    for (Standard_Integer i = 2; i <= anExt.NbExt(); ++i)
      if (anExt.SquareDistance(i) < anExt.SquareDistance(aBest))
        aBest = i;
    theT = anExt.Point(aBest).Parameter();
    return Standard_True;
  }
};

// Whether the weights of a rational B-spline are all equal, which makes it
// the polynomial curve of its poles.
Standard_Boolean HasEqualWeights(const Geom2d_BSplineCurve& theC)
{
  const Standard_Real aW1 = theC.Weight(1);
  for (Standard_Integer i = 2; i <= theC.NbPoles(); ++i)
    if (std::abs(theC.Weight(i) - aW1) > 1.e-15 * aW1)
      return Standard_False;
  return Standard_True;
}

// Whether theC is an affine function of its parameter over its range: a
// line, or a curve of degree 1 over a single span whose weights, if any,
// are all equal (files give straight parameter curves so).
Standard_Boolean IsAffine(const Adaptor2d_HCurve2d& theC)
{
  switch (theC.GetType())
  {
    case GeomAbs_Line: return Standard_True;
    case GeomAbs_BezierCurve:
      return theC.Degree() == 1 && !theC.IsRational(); // a rational Bezier has unequal weights
    case GeomAbs_BSplineCurve:
      return theC.Degree() == 1 && theC.NbIntervals(GeomAbs_C1) == 1
             && (!theC.IsRational() || HasEqualWeights(*theC.BSpline()));
    default: return Standard_False;
  }
}

// The pairs (t, w), with room for their next version.
struct Pairs
{
  Standard_Real    T[THE_MAX_ARRAY], W[THE_MAX_ARRAY];
  Standard_Real    NewT[THE_MAX_ARRAY], NewW[THE_MAX_ARRAY];
  // At a break of the 2D curve's second derivative, the slope of the law
  // there (it joins with continuity C1 only); 0 elsewhere.
  Standard_Real    S[THE_MAX_ARRAY] = {}, NewS[THE_MAX_ARRAY] = {};
  Standard_Integer Ind = 0; // index of the last pair

  // The number of breaks among the inner pairs.
  Standard_Integer NbBreaks() const
  {
    Standard_Integer aNb = 0;
    for (Standard_Integer k = 1; k < Ind; ++k)
      aNb += S[k] > 0.0 ? 1 : 0;
    return aNb;
  }

  // Makes pairs of the bounds of theC2d's intervals of continuity C2 inside
  // the range, each with the slope of the law there (projected between the
  // pairs that bracket it, kept when it falls strictly inside the bracket).
  void AddBreaks(Projector& theProj, const Adaptor3d_CurveOnSurface& theCons, const Adaptor2d_HCurve2d& theC2d,
                 const Adaptor3d_HCurve& theC3d, const Standard_Real theDelta)
  {
    // Corners (a curve below C1) keep single knots: no slope holds there.
    if (theC2d.Continuity() != GeomAbs_C1 || IsAffine(theC2d))
      return;
    const Standard_Integer aNbInt = theC2d.NbIntervals(GeomAbs_C2);
    if (aNbInt < 2 || Ind + aNbInt >= THE_MAX_ARRAY)
      return;
    TColStd_Array1OfReal aBounds(1, aNbInt + 1);
    theC2d.Intervals(aBounds, GeomAbs_C2);
    Standard_Integer i = 0;
    for (Standard_Integer k = 2; k <= aNbInt; ++k)
    {
      const Standard_Real aW = aBounds(k);
      while (i < Ind && W[i + 1] <= aW)
        ++i;
      if (i >= Ind)
        continue;
      gp_Pnt aP, aQ;
      gp_Vec aV, aV3;
      theCons.D1(aW, aP, aV);
      if (aV.Magnitude() <= 1.e-12)
        continue;
      if (i > 0 && std::abs(aW - W[i]) <= Precision::PConfusion())
      {
        // A pair there already.
        theC3d.D1(T[i], aQ, aV3);
        S[i] = aV3.Magnitude() / aV.Magnitude();
        continue;
      }
      const Standard_Real aSeed = T[i] + (T[i + 1] - T[i]) * (aW - W[i]) / (W[i + 1] - W[i]);
      Standard_Real       t     = 0.0;
      if (!theProj.Project(aP, aSeed, t) || !(T[i] + theDelta < t && t < T[i + 1] - theDelta))
        continue;
      theC3d.D1(t, aQ, aV3);
      std::copy_backward(T + i + 1, T + Ind + 1, T + Ind + 2);
      std::copy_backward(W + i + 1, W + Ind + 1, W + Ind + 2);
      std::copy_backward(S + i + 1, S + Ind + 1, S + Ind + 2);
      ++Ind;
      ++i;
      T[i] = t;
      W[i] = aW;
      S[i] = aV3.Magnitude() / aV.Magnitude();
    }
  }

  // Inserts, between each two pairs, the projection of the middle of their
  // 2D parameters when theWanted says so and it falls strictly inside the
  // bracket; returns whether pairs were added.
  template <class Wanted>
  Standard_Boolean Refine(Projector& theProj, const Adaptor3d_CurveOnSurface& theCons, const Standard_Real theDelta,
                          const Wanted& theWanted)
  {
    Standard_Integer m = 0;
    for (Standard_Integer i = 0; i < Ind; ++i)
    {
      NewT[m] = T[i];
      NewW[m] = W[i];
      NewS[m] = S[i];
      ++m;
      if ((Ind - i) + m == THE_MAX_ARRAY)
        continue;
      const Standard_Real tm = (T[i] + T[i + 1]) / 2.0;
      if (!theWanted(i, tm))
        continue;
      const Standard_Real wm = (W[i] + W[i + 1]) / 2.0;
      Standard_Real       t  = 0.0;
      if (theProj.Project(theCons.Value(wm), tm, t) && T[i] + theDelta < t && t < T[i + 1] - theDelta)
      {
        NewT[m] = t;
        NewW[m] = wm;
        NewS[m] = 0.0;
        ++m;
      }
    }
    NewT[m] = T[Ind];
    NewW[m] = W[Ind];
    NewS[m] = S[Ind];
    std::copy(NewT, NewT + m + 1, T);
    std::copy(NewW, NewW + m + 1, W);
    std::copy(NewS, NewS + m + 1, S);
    const Standard_Boolean isChanged = m != Ind;
    Ind                              = m;
    return isChanged;
  }
};

// The composition C(f(t)) of an affine 2D curve C, which runs from P0 at
// w0 to P1 at w1, with the law f: the law's own B-spline, each pole p
// taken to the point of C at p, since C maps the law's combinations of
// poles to the same combinations of points.
Handle(Geom2d_BSplineCurve) ComposedAffine(const ParameterLaw& theLaw, const Standard_Integer theNbPairs,
                                           const Standard_Real* theT, const gp_Pnt2d& theP0, const gp_Pnt2d& theP1,
                                           const Standard_Real theW0, const Standard_Real theW1)
{
  const Standard_Integer  ind = theNbPairs - 1;
  TColStd_Array1OfReal    aKnots(1, ind + 1);
  TColStd_Array1OfInteger aMults(1, ind + 1);
  for (Standard_Integer k = 0; k <= ind; ++k)
  {
    aKnots(k + 1) = theT[k];
    aMults(k + 1) = 1;
  }
  aMults(1) = aMults(ind + 1) = 4;
  const gp_XY          aD = (theP1.XY() - theP0.XY()) / (theW1 - theW0);
  TColgp_Array1OfPnt2d aPoles(1, theLaw.Poles.Length());
  for (Standard_Integer i = 1; i <= aPoles.Length(); ++i)
    aPoles(i) = gp_Pnt2d(theP0.XY() + (theLaw.Poles(theLaw.Poles.Lower() + i - 1) - theW0) * aD);
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3);
}

} // namespace

Approx_SameParameter::Approx_SameParameter(const Handle(Geom_Curve)& C3D, const Handle(Geom2d_Curve)& C2D,
                                           const Handle(Geom_Surface)& S, const Standard_Real Tol)
    : myTolReached(Precision::Infinite()),
      myHCurve2d(new Geom2dAdaptor_HCurve(C2D)),
      myC3d(new GeomAdaptor_HCurve(C3D)),
      mySurf(new GeomAdaptor_HSurface(S))
{
  Build(Tol);
}

Approx_SameParameter::Approx_SameParameter(const Handle(Adaptor3d_HCurve)& C3D, const Handle(Geom2d_Curve)& C2D,
                                           const Handle(Adaptor3d_HSurface)& S, const Standard_Real Tol)
    : myTolReached(Precision::Infinite()),
      myHCurve2d(new Geom2dAdaptor_HCurve(C2D)),
      myC3d(C3D),
      mySurf(S)
{
  Build(Tol);
}

Approx_SameParameter::Approx_SameParameter(const Handle(Adaptor3d_HCurve)& C3D,
                                           const Handle(Adaptor2d_HCurve2d)& C2D,
                                           const Handle(Adaptor3d_HSurface)& S, const Standard_Real Tol)
    : myTolReached(Precision::Infinite()),
      myHCurve2d(C2D),
      myC3d(C3D),
      mySurf(S)
{
  Build(Tol);
}

void Approx_SameParameter::Build(const Standard_Real Tolerance)
{
  // A failure leaves the reached tolerance infinite.
  myTolReached = Precision::Infinite();

  Adaptor3d_CurveOnSurface Cons;
  Cons.Load(myHCurve2d);
  Cons.Load(mySurf);
  const Standard_Real fcons = Cons.FirstParameter(), lcons = Cons.LastParameter();
  const Standard_Real f3d = myC3d->FirstParameter(), l3d = myC3d->LastParameter();
  const GeomAbs_Shape cont     = std::min(myHCurve2d->Continuity(), GeomAbs_C1);
  const Standard_Real Tol2     = Tolerance * Tolerance;
  const Standard_Real deltamin = 50.0 * myC3d->Resolution(Tolerance);

  // Ends: distances and slopes of the law.
  Standard_Boolean tangent_ok = Standard_True;
  Standard_Real    tau0 = 0.0, tau1 = 0.0;
  gp_Pnt           Pcons, Pc3d;
  gp_Vec           Vcons, Vc3d;
  Cons.D1(fcons, Pcons, Vcons);
  myC3d->D1(f3d, Pc3d, Vc3d);
  Standard_Real dmax2 = Pcons.SquareDistance(Pc3d);
  if (Vcons.Magnitude() > 1.e-12)
    tau0 = Vc3d.Magnitude() / Vcons.Magnitude();
  else
    tangent_ok = Standard_False;
  Cons.D1(lcons, Pcons, Vcons);
  myC3d->D1(l3d, Pc3d, Vc3d);
  dmax2 = std::max(dmax2, Pcons.SquareDistance(Pc3d));
  if (Vcons.Magnitude() > 1.e-12)
    tau1 = Vc3d.Magnitude() / Vcons.Magnitude();
  else
    tangent_ok = Standard_False;
  Standard_Real dmax2proj = std::max(Tol2, dmax2);

  // Initial samples, alike in both ranges.
  Pairs            aPairs;
  Standard_Real*   pc3d  = aPairs.T;
  Standard_Real*   pcons = aPairs.W;
  const Standard_Integer aNbInit = 22;
  {
    const Standard_Real dcons = (lcons - fcons) / aNbInit, dc3d = (l3d - f3d) / aNbInit;
    Standard_Real       wcons = fcons, wc3d = f3d;
    for (Standard_Integer i = 0; i < aNbInit; ++i, wcons += dcons, wc3d += dc3d)
    {
      pcons[i] = wcons;
      pc3d[i]  = wc3d;
    }
    pcons[aNbInit] = lcons;
    pc3d[aNbInit]  = l3d;
  }
  Standard_Integer count = aNbInit;

  // A 2D curve with corners: its C1 breaks become samples too.
  if (cont < GeomAbs_C1)
  {
    const Standard_Integer NbInt = myHCurve2d->NbIntervals(GeomAbs_C1);
    TColStd_Array1OfReal   B(1, NbInt + 1);
    myHCurve2d->Intervals(B, GeomAbs_C1);
    Standard_Real    aMerged[THE_MAX_ARRAY + 1];
    Standard_Integer aLen = 0;
    Standard_Boolean isTooMany = Standard_False;
    auto             append    = [&](const Standard_Real theW) {
      if (aLen > THE_MAX_ARRAY)
        isTooMany = Standard_True;
      else
        aMerged[aLen++] = theW;
    };
    append(fcons);
    Standard_Integer j = 1, n = NbInt + 1;
    while (j <= NbInt + 1 && B(j) <= fcons + deltamin)
      ++j;
    while (n > 0 && B(n) >= lcons - deltamin)
      --n;
    Standard_Integer i = 1;
    while (j <= n || (i < aNbInit && j <= NbInt + 1))
    {
      if (pcons[i] > B(j))
      {
        append(B(j));
        if (pcons[i] - B(j) <= deltamin)
          i = std::min(i + 1, aNbInit);
        ++j;
      }
      else
      {
        if (B(j) - pcons[i] > deltamin)
          append(pcons[i]);
        i = std::min(i + 1, aNbInit);
      }
    }
    append(lcons);
    count = aLen - 1;
    if (isTooMany || count > THE_MAX_ARRAY - 1)
    {
      mySameParameter = Standard_False;
      return;
    }
    // The 3D parameters start equal to the 2D ones; the samples that do not
    // pass the direct test are projected below.
    for (Standard_Integer k = 1; k <= count; ++k)
      pcons[k] = pc3d[k] = aMerged[k];
    pc3d[count] = l3d;
  }

  // Direct test of the samples, and projection of those that fail it.
  Projector        aProj(myC3d, Tolerance, dmax2proj);
  Standard_Integer New_NCONTROL = 1;
  Standard_Real    aPrevParam   = f3d;
  Standard_Real    aSeed        = f3d;
  Standard_Boolean projok       = Standard_False;
  for (Standard_Integer i = 1; i < count; ++i)
  {
    const gp_Pnt        P  = Cons.Value(pcons[i]);
    const gp_Pnt        Q  = myC3d->Value(pc3d[i]);
    const Standard_Real d2 = P.SquareDistance(Q);
    if (d2 <= Tol2 && pc3d[i] > aPrevParam + deltamin)
    {
      dmax2                 = std::max(dmax2, d2);
      pc3d[New_NCONTROL]    = pc3d[i];
      pcons[New_NCONTROL]   = pcons[i];
      aPrevParam            = pc3d[i];
      aSeed                 = aPrevParam;
      ++New_NCONTROL;
      continue;
    }
    if (!projok)
      aSeed = pc3d[i];
    mySameParameter = Standard_False;
    Standard_Real t = 0.0;
    projok          = aProj.Project(P, aSeed, t);
    if (!projok)
    {
      projok = aProj.ProjectGlobal(P, t);
      if (!(projok && aPrevParam + deltamin < t && t < l3d - deltamin))
      {
        projok = Standard_False;
        continue;
      }
    }
    if (aPrevParam + deltamin < t && t < l3d - deltamin)
    {
      pc3d[New_NCONTROL]  = t;
      pcons[New_NCONTROL] = pcons[i];
      aPrevParam          = t;
      aSeed               = t;
      ++New_NCONTROL;
    }
  }

  if (mySameParameter)
  {
    myTolReached = 1.5 * std::sqrt(dmax2);
    return;
  }
  if (!tangent_ok)
    return;

  // An affine 2D curve composes with the law exactly.
  const Standard_Boolean isAffine  = IsAffine(*myHCurve2d);
  const gp_Pnt2d         aP2dFirst = myHCurve2d->Value(fcons), aP2dLast = myHCurve2d->Value(lcons);

  aPairs.Ind        = New_NCONTROL;
  pc3d[aPairs.Ind]  = l3d;
  pcons[aPairs.Ind] = lcons;
  aPairs.AddBreaks(aProj, Cons, *myHCurve2d, *myC3d, deltamin);

  Standard_Boolean              finished      = Standard_False;
  Standard_Boolean              count_changed = Standard_False;
  Standard_Real                 anOldTol      = 1.e200;
  Handle(TColStd_HArray1OfReal) aFlatKnots, aPoles;
  while (!finished)
  {
    // The law through the pairs, with the end slopes; where it leaves the
    // bracket of two pairs, their middle is projected and inserted.
    Standard_Boolean isRepaired = Standard_False;
    do
    {
      const Standard_Integer ind  = aPairs.Ind;
      const Standard_Integer aNbP = ind + 3 + aPairs.NbBreaks();
      aFlatKnots                  = new TColStd_HArray1OfReal(1, aNbP + 4);
      aPoles                      = new TColStd_HArray1OfReal(1, aNbP);
      TColStd_Array1OfReal&   FlatKnots = aFlatKnots->ChangeArray1();
      TColStd_Array1OfReal&   Poles     = aPoles->ChangeArray1();
      TColStd_Array1OfReal    InterpolationParameters(1, aNbP);
      TColStd_Array1OfInteger ContactOrder(1, aNbP);
      ContactOrder.Init(0);
      ContactOrder(2)        = 1;
      ContactOrder(aNbP - 1) = 1;
      for (Standard_Integer k = 1; k <= 4; ++k)
      {
        FlatKnots(k)        = f3d;
        FlatKnots(aNbP + k) = l3d;
      }
      InterpolationParameters(1) = InterpolationParameters(2) = f3d;
      InterpolationParameters(aNbP - 1) = InterpolationParameters(aNbP) = l3d;
      Poles(1)                                                         = fcons;
      Poles(2)                                                         = tau0;
      Poles(aNbP - 1)                                                  = tau1;
      Poles(aNbP)                                                      = lcons;
      // A break is a double knot, where the law takes the slope of the
      // curves besides the value.
      for (Standard_Integer k = 1, j = 3; k < ind; ++k, ++j)
      {
        FlatKnots(j + 2)           = pc3d[k];
        InterpolationParameters(j) = pc3d[k];
        Poles(j)                   = pcons[k];
        if (aPairs.S[k] > 0.0)
        {
          ++j;
          FlatKnots(j + 2)           = pc3d[k];
          InterpolationParameters(j) = pc3d[k];
          ContactOrder(j)            = 1;
          Poles(j)                   = aPairs.S[k];
        }
      }
      Standard_Integer inversion_problem = 0;
      BSplCLib::Interpolate(3, FlatKnots, InterpolationParameters, ContactOrder, 1, Poles, inversion_problem);
      if (inversion_problem != 0)
        Standard_ConstructionError::Raise("");

      const ParameterLaw aLaw{FlatKnots, Poles};
      isRepaired = aPairs.Refine(aProj, Cons, deltamin, [&](const Standard_Integer i, const Standard_Real tm) {
        Standard_Real wm = 0.0;
        aLaw.Eval(tm, 0, &wm);
        return wm < pcons[i] || wm > pcons[i + 1];
      });
    } while (isRepaired);
    const Standard_Integer      ind       = aPairs.Ind;
    const TColStd_Array1OfReal& FlatKnots = aFlatKnots->Array1();
    const TColStd_Array1OfReal& Poles     = aPoles->Array1();
    const ParameterLaw          aLaw{FlatKnots, Poles};

    // Check of the law on the curves.
    Standard_Real aDeviation = std::sqrt(dmax2proj);
    finished = CheckParameterLaw(aLaw, ind + 1, pc3d, pcons, myC3d, Cons, aDeviation, anOldTol);
    if (Precision::IsInfinite(aDeviation))
    {
      mySameParameter = Standard_False;
      myTolReached    = Precision::Infinite();
      return;
    }
    anOldTol = aDeviation;

    if (finished)
    {
      // The composition C2d(f(t)) as a B-spline on [f3d, l3d]: exact for an
      // affine 2D curve, else approximated within the surface's resolutions
      // of the projection tolerance, whose errors aFitError takes to space.
      const Standard_Real         Tole      = std::sqrt(dmax2proj);
      Standard_Real               aFitError = 0.0;
      Handle(Geom2d_BSplineCurve) aC2d;
      if (isAffine)
        aC2d = ComposedAffine(aLaw, ind + 1, pc3d, aP2dFirst, aP2dLast, fcons, lcons);
      else
      {
        const Handle(TColStd_HArray1OfReal) aTol1d = new TColStd_HArray1OfReal(1, 2);
        aTol1d->SetValue(1, mySurf->UResolution(Tole));
        aTol1d->SetValue(2, mySurf->VResolution(Tole));
        Approx_SameParameter_Evaluator  anEval(FlatKnots, Poles, myHCurve2d);
        // Cut where the composition is only C1: at the breaks.
        TColStd_Array1OfReal aBreaks(1, std::max(aPairs.NbBreaks(), 1));
        aBreaks(1) = f3d;
        for (Standard_Integer k = 1, j = 1; k < ind; ++k)
          if (aPairs.S[k] > 0.0)
            aBreaks(j++) = pc3d[k];
        const AdvApprox_PrefAndRec aCut(aBreaks, aBreaks, 5.0);
        const AdvApprox_ApproxAFunction anApprox(2, 0, 0, aTol1d, Handle(TColStd_HArray1OfReal)(),
                                                 Handle(TColStd_HArray1OfReal)(), f3d, l3d, cont, 11, 40, anEval,
                                                 aCut);
        // A fit that did not reach its tolerance within the pieces allowed
        // is refused: it would end with the most pieces of the highest
        // degree and still miss, where the caller has other means.
        if (!anApprox.IsDone())
        {
          myTolReached = Precision::Infinite();
          return;
        }
        aC2d      = GeomLib_MakeCurvefromApprox(anApprox).Curve2dFromTwo1d(1, 2);
        aFitError = Tole * (anApprox.MaxError(1, 1) / aTol1d->Value(1) + anApprox.MaxError(1, 2) / aTol1d->Value(2));
      }
      const Adaptor3d_CurveOnSurface aConsCopy = Cons;
      const Handle(Adaptor2d_HCurve2d) aHCurve2d = new Geom2dAdaptor_HCurve(aC2d);
      Cons.Load(aHCurve2d);
      myTolReached = ReachedTolerance(myC3d, Cons, 22);
      if (myTolReached > 1.e15)
      {
        myDone = Standard_False;
        return;
      }
      if (250.0 * Tole > myTolReached || ind >= THE_MAX_ARRAY - 2 || !count_changed)
      {
        myCurve2d  = aC2d;
        myHCurve2d = aHCurve2d;
        myDone     = Standard_True;
        // The few samples of the reached tolerance can miss where the law
        // strays (next to a corner of the 2D curve) or the 2D fit does.  The
        // distance is at most the law's deviation, measured densely, plus
        // the fit's errors.
        myTolReached = std::max(myTolReached, aDeviation + aFitError);
      }
      else
      {
        finished = Standard_False;
        Cons     = aConsCopy;
      }
    }

    if (!finished)
      count_changed = aPairs.Refine(aProj, Cons, deltamin, [](const Standard_Integer, const Standard_Real) {
        return Standard_True;
      });
  }
}
