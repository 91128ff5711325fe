// Intersection of a 2D conic given in implicit form with a curve given in
// parametric form, written once for every kind of parametric curve.
//
// Along the curve the intersector studies the implicit value of the conic at
// the curve point (TheFunction): its isolated zeros are crossing or touching
// points, the stretches where it stays null are common segments.  Each root
// is carried over to the conic by projecting the curve point on it; a point
// of the conic is carried back to the curve by TheProjPCur.  TheCurveTool
// reads TheCurve (evaluation up to the second derivative, sample count on a
// range, abscissa tolerance).
//
// The conic is the first curve of the result unless the reversed flag of the
// base is set before Perform, in which case the curve's parameters and
// transitions come first.
#ifndef IntCurve_GenIntImpPar_HeaderFile
#define IntCurve_GenIntImpPar_HeaderFile

#include <IntCurve_IConicTool.hxx>
#include <IntImpParGen.hxx>
#include <IntRes2d_Domain.hxx>
#include <IntRes2d_Intersection.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <math_FunctionAllRoots.hxx>
#include <math_FunctionSample.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

template <class TheCurve, class TheCurveTool, class TheProjPCur, class TheFunction>
class IntCurve_GenIntImpPar : public IntRes2d_Intersection
{
public:
  DEFINE_STANDARD_ALLOC

  IntCurve_GenIntImpPar() noexcept {}

  IntCurve_GenIntImpPar(const IntCurve_IConicTool& ITool, const IntRes2d_Domain& Dom1, const TheCurve& PCurve,
                        const IntRes2d_Domain& Dom2, const Standard_Real TolConf, const Standard_Real Tol)
  {
    Perform(ITool, Dom1, PCurve, Dom2, TolConf, Tol);
  }

  // D2 must be bounded at both ends (else Standard_ConstructionError); the
  // result is not done when the root search along the curve fails.
  void Perform(const IntCurve_IConicTool& ITool, const IntRes2d_Domain& Dom1, const TheCurve& PCurve,
               const IntRes2d_Domain& Dom2, const Standard_Real TolConf, const Standard_Real Tol);

  // The parameter on the conic of the curve point P at parameter s.
  Standard_Real FindU(const Standard_Real parameter, gp_Pnt2d& point, const TheCurve& TheParCurve,
                      const IntCurve_IConicTool& TheImpTool) const
  {
    point = TheCurveTool::Value(TheParCurve, parameter);
    return TheImpTool.FindParameter(point);
  }

  // The parameter on the curve of the conic point P at parameter u: on a
  // closed curve domain brought into its period, otherwise searched and
  // clamped between V0 and V1.
  Standard_Real FindV(const Standard_Real parameter, gp_Pnt2d& point, const IntCurve_IConicTool& TheImpTool,
                      const TheCurve& ParCurve, const IntRes2d_Domain& TheParCurveDomain, const Standard_Real V0,
                      const Standard_Real V1, const Standard_Real Tolerance) const
  {
    point = TheImpTool.Value(parameter);
    if (TheParCurveDomain.IsClosed())
    {
      Standard_Real v = TheProjPCur::FindParameter(ParCurve, point, Tolerance);
      return IntImpParGen::NormalizeOnDomain(v, TheParCurveDomain);
    }
    const Standard_Real lo = std::min(V0, V1);
    const Standard_Real hi = std::max(V0, V1);
    const Standard_Real v  = TheProjPCur::FindParameter(ParCurve, point, lo, hi, Tolerance);
    return std::min(hi, std::max(lo, v));
  }

  // Clips the stored stretches (pairs of entries, conic parameters in
  // Inter1, curve parameters in Inter2_And_Domain2) to the conic's domain;
  // each output pair runs in increasing conic parameter.  NbResultats is the
  // number of entries on input and on output.
  void And_Domaine_Objet1_Intersections(const IntCurve_IConicTool& TheImpTool, const TheCurve& TheParCurve,
                                        const IntRes2d_Domain& TheImpCurveDomain,
                                        const IntRes2d_Domain& TheParCurveDomain, Standard_Integer& NbResultats,
                                        TColStd_Array1OfReal& Inter2_And_Domain2, TColStd_Array1OfReal& Inter1,
                                        TColStd_Array1OfReal& Resultat1, TColStd_Array1OfReal& Resultat2,
                                        const Standard_Real EpsNul) const;

private:
  // -1 when the conic point P of parameter u lies before D's first end by
  // more than that end's tolerance, +1 when beyond its last end likewise,
  // else 0.
  static Standard_Integer outside(const IntRes2d_Domain& D, const Standard_Real u, const gp_Pnt2d& P)
  {
    if (D.HasFirstPoint() && u < D.FirstParameter() && P.Distance(D.FirstPoint()) > D.FirstTolerance())
      return -1;
    if (D.HasLastPoint() && u > D.LastParameter() && P.Distance(D.LastPoint()) > D.LastTolerance())
      return 1;
    return 0;
  }

  // One result end: the point of the conic at u and of the curve at s with
  // their positions and transitions; Tan1 and Tan2 are left as the
  // transitions leave them.  The end flags are updated.
  IntRes2d_IntersectionPoint makePoint(const IntCurve_IConicTool& ITool, const IntRes2d_Domain& Dom1,
                                       const TheCurve& PCurve, const IntRes2d_Domain& Dom2, const Standard_Real u,
                                       const Standard_Real s, const Standard_Real Tol,
                                       const Standard_Boolean theAtMidpoint, gp_Vec2d& Tan1, gp_Vec2d& Tan2);

  // A domain end of the conic met by the curve at one of its own ends.
  void insertEndPoint(const IntCurve_IConicTool& ITool, const TheCurve& PCurve, const Standard_Real u,
                      const IntRes2d_Position Pos1, const Standard_Real s, const IntRes2d_Position Pos2,
                      const gp_Pnt2d& P, const Standard_Real EpsF);

  void updateFlags(const IntRes2d_Position Pos1, const IntRes2d_Position Pos2) noexcept
  {
    myHeadOnImp = myHeadOnImp || Pos1 == IntRes2d_Head;
    myEndOnImp  = myEndOnImp || Pos1 == IntRes2d_End;
    myHeadOnPar = myHeadOnPar || Pos2 == IntRes2d_Head;
    myEndOnPar  = myEndOnPar || Pos2 == IntRes2d_End;
  }

  // Working flags of one Perform: a result end met the head or end of D1 or
  // D2.
  Standard_Boolean myHeadOnImp = Standard_False;
  Standard_Boolean myEndOnImp  = Standard_False;
  Standard_Boolean myHeadOnPar = Standard_False;
  Standard_Boolean myEndOnPar  = Standard_False;
};

namespace IntCurve_GenIntImpParDetail
{
// u raised by whole periods T until it is not below theLow; unchanged when
// the period is not positive.
inline Standard_Real shiftAbove(Standard_Real u, const Standard_Real theLow, const Standard_Real T) noexcept
{
  if (!(T > 0.0) || !(u < theLow))
    return u;
  Standard_Real v = u + std::ceil((theLow - u) / T) * T;
  while (v < theLow && v + T != v)
    v += T;
  return v;
}

inline Standard_Real atLeast(const Standard_Real x, const Standard_Real theMin) noexcept
{
  return x <= theMin ? theMin : x;
}

// A tangent of null length is replaced by the second derivative.
inline const gp_Vec2d& tangentOrNormal(const gp_Vec2d& T, const gp_Vec2d& N) noexcept
{
  return T.Magnitude() <= DBL_MIN ? N : T;
}
} // namespace IntCurve_GenIntImpParDetail

template <class TheCurve, class TheCurveTool, class TheProjPCur, class TheFunction>
IntRes2d_IntersectionPoint IntCurve_GenIntImpPar<TheCurve, TheCurveTool, TheProjPCur, TheFunction>::makePoint(
  const IntCurve_IConicTool& ITool, const IntRes2d_Domain& Dom1, const TheCurve& PCurve, const IntRes2d_Domain& Dom2,
  const Standard_Real u, const Standard_Real s, const Standard_Real Tol, const Standard_Boolean theAtMidpoint,
  gp_Vec2d& Tan1, gp_Vec2d& Tan2)
{
  gp_Pnt2d P1, P2;
  gp_Vec2d N1, N2;
  ITool.D2(u, P1, Tan1, N1);
  TheCurveTool::D2(PCurve, s, P2, Tan2, N2);
  IntRes2d_Position Pos1, Pos2;
  IntImpParGen::DeterminePosition(Pos1, Dom1, P1, u);
  IntImpParGen::DeterminePosition(Pos2, Dom2, P2, s);
  updateFlags(Pos1, Pos2);
  IntRes2d_Transition Trans1, Trans2;
  IntImpParGen::DetermineTransition(Pos1, Tan1, N1, Trans1, Pos2, Tan2, N2, Trans2, Tol);
  gp_Pnt2d P = P1;
  if (theAtMidpoint && Pos1 != IntRes2d_Middle && Pos2 != IntRes2d_Middle)
    P.SetXY(0.5 * (P1.XY() + P2.XY()));
  return IntRes2d_IntersectionPoint(P, u, s, Trans1, Trans2, ReversedParameters());
}

template <class TheCurve, class TheCurveTool, class TheProjPCur, class TheFunction>
void IntCurve_GenIntImpPar<TheCurve, TheCurveTool, TheProjPCur, TheFunction>::insertEndPoint(
  const IntCurve_IConicTool& ITool, const TheCurve& PCurve, const Standard_Real u, const IntRes2d_Position Pos1,
  const Standard_Real s, const IntRes2d_Position Pos2, const gp_Pnt2d& P, const Standard_Real EpsF)
{
  gp_Pnt2d P1, P2;
  gp_Vec2d T1, N1, T2, N2;
  ITool.D2(u, P1, T1, N1);
  TheCurveTool::D2(PCurve, s, P2, T2, N2);
  IntRes2d_Transition Trans1, Trans2;
  IntImpParGen::DetermineTransition(Pos1, T1, N1, Trans1, Pos2, T2, N2, Trans2, EpsF);
  Insert(IntRes2d_IntersectionPoint(P, u, s, Trans1, Trans2, ReversedParameters()));
}

template <class TheCurve, class TheCurveTool, class TheProjPCur, class TheFunction>
void IntCurve_GenIntImpPar<TheCurve, TheCurveTool, TheProjPCur, TheFunction>::Perform(
  const IntCurve_IConicTool& ITool, const IntRes2d_Domain& Dom1, const TheCurve& PCurve, const IntRes2d_Domain& Dom2,
  const Standard_Real TolConf, const Standard_Real Tol)
{
  using namespace IntCurve_GenIntImpParDetail;
  // Whatever an interrupted call may have left, the result starts empty.
  ResetFields();
  lpnt.Clear();
  lseg.Clear();
  done = Standard_False;
  TheFunction F(ITool, PCurve);
  if (!Dom2.HasFirstPoint() || !Dom2.HasLastPoint())
    Standard_ConstructionError::Raise("Domaine sur courbe incorrect");
  myHeadOnImp = myEndOnImp = myHeadOnPar = myEndOnPar = Standard_False;

  const Standard_Real    binf      = Dom2.FirstParameter();
  const Standard_Real    bsup      = Dom2.LastParameter();
  const Standard_Integer nbsamples = TheCurveTool::NbSamples(PCurve, binf, bsup);
  Standard_Real          EpsX      = TheCurveTool::EpsX(PCurve);
  if (EpsX > 1.0e-10)
    EpsX = 1.0e-10;
  const Standard_Real EpsNul = atLeast(TolConf, 1.0e-10);
  const Standard_Real EpsF   = atLeast(Tol, 1.0e-10);
  if (100.0 * EpsX > bsup - binf)
    EpsX = (bsup - binf) * 0.01;

  const math_FunctionSample   aSample(binf, bsup, nbsamples);
  const math_FunctionAllRoots aRoots(F, aSample, EpsX, EpsF, EpsNul);
  if (!aRoots.IsDone())
    return;

  // Isolated roots.
  const Standard_Integer aNbPoints = aRoots.NbPoints();
  for (Standard_Integer i = 1; i <= aNbPoints; ++i)
  {
    const Standard_Real s = aRoots.GetPoint(i);
    gp_Pnt2d            P;
    Standard_Real       u = FindU(s, P, PCurve, ITool);
    if (Dom1.IsClosed())
      u = IntImpParGen::NormalizeOnDomain(u, Dom1);
    if (outside(Dom1, u, P) != 0)
      continue;
    gp_Vec2d Tan1, Tan2;
    Insert(makePoint(ITool, Dom1, PCurve, Dom2, u, s, EpsF, Standard_False, Tan1, Tan2));
  }

  // Null intervals, stored as pairs of (curve, conic) entries; on a closed
  // conic domain shifted copies by one period cover the turn.
  const Standard_Integer aNbIntervals = aRoots.NbIntervals();
  if (aNbIntervals > 0)
  {
    const Standard_Integer aSize = 6 * aNbIntervals;
    TColStd_Array1OfReal   PolyU(1, aSize), ImpU(1, aSize), Res1(1, aSize), Res2(1, aSize);
    Standard_Integer       aNb = 0;
    auto store = [&](const Standard_Real a, const Standard_Real ua, const Standard_Real b, const Standard_Real ub) {
      PolyU.SetValue(++aNb, a);
      ImpU.SetValue(aNb, ua);
      PolyU.SetValue(++aNb, b);
      ImpU.SetValue(aNb, ub);
    };
    for (Standard_Integer i = 1; i <= aNbIntervals; ++i)
    {
      Standard_Real a, b;
      aRoots.GetInterval(i, a, b);
      gp_Pnt2d      P;
      Standard_Real ua = FindU(a, P, PCurve, ITool);
      Standard_Real ub = FindU(b, P, PCurve, ITool);
      if (Dom1.IsClosed())
      {
        Standard_Real pf, pl;
        Dom1.EquivalentParameters(pf, pl);
        const Standard_Real T = pl - pf;
        ua                    = shiftAbove(ua, pf, T);
        ub                    = shiftAbove(ub, pf, T);
        gp_Pnt2d P1, P2;
        gp_Vec2d T1, N1, T2, N2;
        ITool.D2(ua, P1, T1, N1);
        TheCurveTool::D2(PCurve, a, P2, T2, N2);
        if (T > 0.0)
        {
          if (tangentOrNormal(T1, N1).Dot(tangentOrNormal(T2, N2)) >= 0.0)
          {
            if (ua >= ub)
              ub += T;
          }
          else if (ub >= ua)
            ua += T;
          if (std::min(ua, ub) + T < Dom1.LastParameter())
            store(a, ua + T, b, ub + T);
          if (std::max(ua, ub) - T > Dom1.FirstParameter())
            store(a, ua - T, b, ub - T);
        }
      }
      store(a, ua, b, ub);
    }

    And_Domaine_Objet1_Intersections(ITool, PCurve, Dom1, Dom2, aNb, PolyU, ImpU, Res1, Res2, EpsNul);

    for (Standard_Integer k = 1; k + 1 <= aNb; k += 2)
    {
      Standard_Real u1 = Res1.Value(k), u2 = Res1.Value(k + 1);
      Standard_Real s1 = Res2.Value(k), s2 = Res2.Value(k + 1);
      const Standard_Boolean isPoint =
        !Dom1.IsClosed() && ITool.Value(u1).Distance(ITool.Value(u2)) <= TolConf
        && TheCurveTool::Value(PCurve, s1).Distance(TheCurveTool::Value(PCurve, s2)) <= TolConf;
      u1 = IntImpParGen::NormalizeOnDomain(u1, Dom1);
      s1 = IntImpParGen::NormalizeOnDomain(s1, Dom2);
      gp_Vec2d                         Tan1, Tan2;
      const IntRes2d_IntersectionPoint P1 =
        makePoint(ITool, Dom1, PCurve, Dom2, u1, s1, TolConf, Standard_True, Tan1, Tan2);
      if (isPoint)
      {
        Insert(P1);
        continue;
      }
      u2 = IntImpParGen::NormalizeOnDomain(u2, Dom1);
      s2 = IntImpParGen::NormalizeOnDomain(s2, Dom2);
      const IntRes2d_IntersectionPoint P2 =
        makePoint(ITool, Dom1, PCurve, Dom2, u2, s2, TolConf, Standard_True, Tan1, Tan2);
      Append(IntRes2d_IntersectionSegment(P1, P2, Tan1.Dot(Tan2) < 0.0, ReversedParameters()));
    }
  }

  // Domain ends where the two curves meet but no result end has come.
  const auto endPoints = [&](const gp_Pnt2d& P1, const Standard_Real u, const Standard_Real aTol1,
                             const IntRes2d_Position Pos1) {
    if (!myHeadOnPar && P1.Distance(Dom2.FirstPoint()) <= std::max(aTol1, Dom2.FirstTolerance()))
      insertEndPoint(ITool, PCurve, u, Pos1, binf, IntRes2d_Head, P1, EpsF);
    if (!myEndOnPar && P1.Distance(Dom2.LastPoint()) <= std::max(aTol1, Dom2.LastTolerance()))
      insertEndPoint(ITool, PCurve, u, Pos1, bsup, IntRes2d_End, P1, EpsF);
  };
  if (!myHeadOnImp && Dom1.HasFirstPoint())
    endPoints(Dom1.FirstPoint(), Dom1.FirstParameter(), Dom1.FirstTolerance(), IntRes2d_Head);
  if (!myEndOnImp && Dom1.HasLastPoint())
    endPoints(Dom1.LastPoint(), Dom1.LastParameter(), Dom1.LastTolerance(), IntRes2d_End);

  done = Standard_True;
}

template <class TheCurve, class TheCurveTool, class TheProjPCur, class TheFunction>
void IntCurve_GenIntImpPar<TheCurve, TheCurveTool, TheProjPCur, TheFunction>::And_Domaine_Objet1_Intersections(
  const IntCurve_IConicTool& TheImpTool, const TheCurve& TheParCurve, const IntRes2d_Domain& TheImpCurveDomain,
  const IntRes2d_Domain& TheParCurveDomain, Standard_Integer& NbResultats, TColStd_Array1OfReal& Inter2_And_Domain2,
  TColStd_Array1OfReal& Inter1, TColStd_Array1OfReal& Resultat1, TColStd_Array1OfReal& Resultat2,
  const Standard_Real EpsNul) const
{
  const Standard_Integer aNbIn = NbResultats;
  NbResultats                  = 0;
  gp_Pnt2d P;
  for (Standard_Integer i = 1; i + 1 <= aNbIn; i += 2)
  {
    Standard_Real U1 = Inter1.Value(i), U2 = Inter1.Value(i + 1);
    Standard_Real V1 = Inter2_And_Domain2.Value(i), V2 = Inter2_And_Domain2.Value(i + 1);
    if (U1 > U2)
    {
      std::swap(U1, U2);
      std::swap(V1, V2);
    }
    const Standard_Integer o1 = outside(TheImpCurveDomain, U1, TheImpTool.Value(U1));
    const Standard_Integer o2 = outside(TheImpCurveDomain, U2, TheImpTool.Value(U2));
    const auto             emit = [&](const Standard_Real u, const Standard_Real v) {
      ++NbResultats;
      Resultat1.SetValue(NbResultats, u);
      Resultat2.SetValue(NbResultats, v);
    };
    const auto atBound = [&](const Standard_Real u) {
      emit(u, FindV(u, P, TheImpTool, TheParCurve, TheParCurveDomain, V1, V2, EpsNul));
    };
    if (o1 == 0 && o2 == 0)
    {
      emit(U1, V1);
      emit(U2, V2);
    }
    else if (o1 == 0 && o2 > 0)
    {
      emit(U1, V1);
      atBound(TheImpCurveDomain.LastParameter());
    }
    else if (o1 < 0 && o2 == 0)
    {
      atBound(TheImpCurveDomain.FirstParameter());
      emit(U2, V2);
    }
    else if (o1 < 0 && o2 > 0)
    {
      atBound(TheImpCurveDomain.FirstParameter());
      atBound(TheImpCurveDomain.LastParameter());
    }
    // Otherwise the stretch lies wholly before the first end or beyond the
    // last one.
  }
}

#endif
