/*
 * Finds circles of a given radius by intersecting the places where their centres can lie: curves
 * parallel to each argument at that radius, or a circle around a point argument. Each constructor
 * checks the qualifiers and the radius, takes from them the offsets that fit, intersects every
 * pair of loci and passes each crossing to add. Parameters on a locus lead back to the tangency
 * point on the argument. Crossings of two general curves that nearly coincide go through Refine
 * first. The object is done once one pair has been intersected successfully, even if no crossing
 * was found.
 */
#include <Geom2dGcc_Circ2d2TanRadGeo.hxx>

#include <Adaptor3d_OffsetCurve.hxx>
#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>
#include <GccAna_Report.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <Geom2dGcc_CurveToolGeo.hxx>
#include <Geom2dGcc_Loci.hxx>
#include <Geom2dInt_GInter.hxx>
#include <Geom2dInt_TheIntConicCurveOfGInter.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <gp.hxx>

#include <cmath>
#include <limits>

namespace
{
// The offset curve takes its basis through a handle, so the adaptor is wrapped in a
// reference-counted object that stays alive as long as an offset uses it.
Handle(Adaptor2d_HCurve2d) basisOf(const Geom2dGcc_QCurve& theQ)
{
  return new Geom2dAdaptor_HCurve(theQ.Qualified());
}

// Gap between |x| and the next larger double, about 2.2e-16 at 1 and 1.1e-13 at 1000. Refine uses
// it to tell when a step is too small to matter.
Standard_Real spacing(const Standard_Real x)
{
  const Standard_Real a = std::abs(x);
  return std::nextafter(a, std::numeric_limits<Standard_Real>::infinity()) - a;
}
} // namespace

// The four solving constructors delegate here, so the arrays exist and the tolerance is
// non-negative before their bodies run. Index 0 of each pair of arrays belongs to the first
// argument and index 1 to the second.
Geom2dGcc_Circ2d2TanRadGeo::Geom2dGcc_Circ2d2TanRadGeo(const Standard_Real Tolerance)
    : TheTol(std::abs(Tolerance)),
      cirsol(1, 16), qualifier{{1, 16}, {1, 16}}, pnttgsol{{1, 16}, {1, 16}}, parsol{{1, 16}, {1, 16}}, pararg{{1, 16},
                                                                                                               {1, 16}}
{
}

void Geom2dGcc_Circ2d2TanRadGeo::add(const gp_Pnt2d& C, const Standard_Real R, const GccEnt_Position Q1,
                                     const GccEnt_Position Q2, const gp_Pnt2d& P1, const Standard_Real U,
                                     const gp_Pnt2d& P2, const Standard_Real V)
{
  // The count is raised only after every array has its entry, so NbrSol never covers a
  // half-written solution. The circle has to be stored before the two parsol entries, which are
  // angles measured in its position.
  const Standard_Integer N = NbrSol + 1;
  cirsol(N)                = GccAna_Report::Solution(C, R);
  qualifier[0](N)          = Q1;
  qualifier[1](N)          = Q2;
  pnttgsol[0](N)           = P1;
  pnttgsol[1](N)           = P2;
  pararg[0](N)             = U;
  pararg[1](N)             = V;
  parsol[0](N)             = ElCLib::CircleParameter(cirsol(N).Position(), P1);
  parsol[1](N)             = ElCLib::CircleParameter(cirsol(N).Position(), P2);
  NbrSol                   = N;
}

Geom2dGcc_Circ2d2TanRadGeo::Geom2dGcc_Circ2d2TanRadGeo(const GccEnt_QualifiedCirc& Qualified1,
                                                       const Geom2dGcc_QCurve& Qualified2, const Standard_Real Radius,
                                                       const Standard_Real Tolerance)
    : Geom2dGcc_Circ2d2TanRadGeo(Tolerance)
{
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  GccAna_Guard::CircleOfCircle(Qualified2.Qualifier());
  const gp_Circ2d           C1 = Qualified1.Qualified();
  const Geom2dAdaptor_Curve C2 = Qualified2.Qualified();
  GccAna_Guard::Radius(Radius);
  Standard_Real          r[2], c[2];
  // A circle of radius 2 touching one of radius 5 has its centre 7 from the other's centre when
  // outside and 3 when inside. At most two such radii fit a qualifier; with none, the loops don't
  // run and the object stays not done.
  const Standard_Integer nr               = Geom2dGcc_Loci::CircleRadii(Qualified1.Qualifier(), C1.Radius(), Radius, r);
  const Standard_Integer nc               = Geom2dGcc_Loci::CurveOffsets(Qualified2.Qualifier(), Radius, c);
  const Handle(Adaptor2d_HCurve2d) aBasis = basisOf(Qualified2);
  Geom2dInt_TheIntConicCurveOfGInter aInter;
  for (Standard_Integer i = 0; i < nr; ++i)
  {
    // The locus turns like the argument, so that its parameters are the
    // argument's.
    const gp_Circ2d       aLocus(C1.Position(), r[i]);
    const IntRes2d_Domain D1 = Geom2dGcc_Loci::ClosedDomain(aLocus, TheTol);
    for (Standard_Integer j = 0; j < nc; ++j)
    {
      const Adaptor3d_OffsetCurve aOff(aBasis, c[j]);
      aInter.Perform(aLocus, D1, aOff, Geom2dGcc_Loci::CurveDomain(aOff, TheTol), TheTol, TheTol);
      // A failed pair is skipped, and the other pairs can still give solutions.
      if (!aInter.IsDone())
        continue;
      WellDone = Standard_True;
      for (Standard_Integer k = 1; k <= aInter.NbPoints(); ++k)
      {
        const IntRes2d_IntersectionPoint& aP = aInter.Point(k);
        const gp_Pnt2d                    C  = aP.Value();
        // The tangency point may lie opposite the centre. With an argument of radius 2 at the
        // origin inside a solution of radius 5, the locus radius is 3; a centre at (3, 0) then
        // touches at (-2, 0), half a turn away. That is why both radii and the locus radius are
        // needed besides the angle.
        const Standard_Real u = Geom2dGcc_Loci::CircleTangency(aP.ParamOnFirst(), C1.Radius(), Radius, r[i]);
        // An offset curve keeps the parameter of its basis, so v can be used on C2 as it is to get
        // the tangency point.
        const Standard_Real v = aP.ParamOnSecond();
        // The first qualifier is worked out from the distance between the centres, while the
        // curve's is stored as the caller gave it.
        add(C, Radius,
            GccAna_Report::Circle(Qualified1.Qualifier(), C.Distance(C1.Location()), Radius, C1.Radius(), TheTol),
            Qualified2.Qualifier(), ElCLib::CircleValue(u, C1.Position(), C1.Radius()), u,
            Geom2dGcc_CurveTool::Value(C2, v), v);
      }
    }
  }
}

Geom2dGcc_Circ2d2TanRadGeo::Geom2dGcc_Circ2d2TanRadGeo(const GccEnt_QualifiedLin& Qualified1,
                                                       const Geom2dGcc_QCurve& Qualified2, const Standard_Real Radius,
                                                       const Standard_Real Tolerance)
    : Geom2dGcc_Circ2d2TanRadGeo(Tolerance)
{
  GccAna_Guard::Line(Qualified1.Qualifier());
  GccAna_Guard::CircleOfCircle(Qualified2.Qualifier());
  const gp_Lin2d            L1 = Qualified1.Qualified();
  const Geom2dAdaptor_Curve C2 = Qualified2.Qualified();
  GccAna_Guard::Radius(Radius);
  // A line takes its offsets the other way: +R lies on its left.
  Standard_Real          o[2], c[2];
  const Standard_Integer no = Geom2dGcc_Loci::CurveOffsets(Qualified1.Qualifier(), Radius, o);
  const Standard_Integer nc = Geom2dGcc_Loci::CurveOffsets(Qualified2.Qualifier(), Radius, c);
  // Unit normal on the left of the line. For a line along +X it is (0, 1), so an offset of 2 puts
  // the locus at y = -2 and an offset of -2 puts it at y = 2.
  const gp_XY            n(-L1.Direction().Y(), L1.Direction().X());
  const Handle(Adaptor2d_HCurve2d) aBasis = basisOf(Qualified2);
  for (Standard_Integer i = 0; i < no; ++i)
  {
    const gp_Lin2d aLocus(gp_Pnt2d(L1.Location().XY() - o[i] * n), L1.Direction());
    for (Standard_Integer j = 0; j < nc; ++j)
    {
      const Adaptor3d_OffsetCurve        aOff(aBasis, c[j]);
      Geom2dInt_TheIntConicCurveOfGInter aInter;
      // The default domain has no ends, so the whole infinite line is searched; the curve's domain
      // is what bounds the crossings.
      aInter.Perform(aLocus, IntRes2d_Domain(), aOff, Geom2dGcc_Loci::CurveDomain(aOff, TheTol), TheTol, TheTol);
      if (!aInter.IsDone())
        continue;
      WellDone = Standard_True;
      for (Standard_Integer k = 1; k <= aInter.NbPoints(); ++k)
      {
        const IntRes2d_IntersectionPoint& aP = aInter.Point(k);
        // The locus is the line moved square to its direction, so u is also the parameter of the
        // foot of the centre on L1, which is the tangency point.
        const Standard_Real               u = aP.ParamOnFirst(), v = aP.ParamOnSecond();
        add(aP.Value(), Radius, GccAna_Report::Line(Qualified1.Qualifier(), aP.Value(), L1), Qualified2.Qualifier(),
            ElCLib::LineValue(u, L1.Position()), u, Geom2dGcc_CurveTool::Value(C2, v), v);
      }
    }
  }
}

Geom2dGcc_Circ2d2TanRadGeo::Geom2dGcc_Circ2d2TanRadGeo(const Geom2dGcc_QCurve& Qualified1,
                                                       const Geom2dGcc_QCurve& Qualified2, const Standard_Real Radius,
                                                       const Standard_Real Tolerance)
    : Geom2dGcc_Circ2d2TanRadGeo(Tolerance)
{
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  GccAna_Guard::CircleOfCircle(Qualified2.Qualifier());
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified(), C2 = Qualified2.Qualified();
  GccAna_Guard::Radius(Radius);
  Standard_Real          a[2], c[2];
  const Standard_Integer na                = Geom2dGcc_Loci::CurveOffsets(Qualified1.Qualifier(), Radius, a);
  const Standard_Integer nc                = Geom2dGcc_Loci::CurveOffsets(Qualified2.Qualifier(), Radius, c);
  const Handle(Adaptor2d_HCurve2d) aBasis1 = basisOf(Qualified1), aBasis2 = basisOf(Qualified2);
  Geom2dInt_GInter    aInter;
  // d is a small step in parameter. e is a squared length because it is compared with squared
  // distances: an approximation of 1e-6 gives 1e-12.
  const Standard_Real d = Precision::PApproximation(), e = Precision::Approximation() * Precision::Approximation();
  for (Standard_Integer i = 0; i < na; ++i)
  {
    const Adaptor3d_OffsetCurve aOff1(aBasis1, a[i]);
    for (Standard_Integer j = 0; j < nc; ++j)
    {
      const Adaptor3d_OffsetCurve aOff2(aBasis2, c[j]);
      aInter.Perform(aOff1, aOff2, TheTol, TheTol);
      if (!aInter.IsDone())
        continue;
      WellDone = Standard_True;
      for (Standard_Integer k = 1; k <= aInter.NbPoints(); ++k)
      {
        Standard_Real u = aInter.Point(k).ParamOnFirst(), v = aInter.Point(k).ParamOnSecond();
        // Loci that run together about the crossing place it poorly.
        const gp_Pnt2d Am = Geom2dGcc_CurveToolGeo::Value(aOff1, u - d),
                       Bm = Geom2dGcc_CurveToolGeo::Value(aOff2, v - d);
        const gp_Pnt2d Ap = Geom2dGcc_CurveToolGeo::Value(aOff1, u + d),
                       Bp = Geom2dGcc_CurveToolGeo::Value(aOff2, v + d);
        // Each neighbour on the first locus is compared with both neighbours on the second, since
        // the loci may run in opposite directions. Refine is called only if the loci stay close on
        // both sides of the crossing.
        if (std::min(Am.SquareDistance(Bm), Am.SquareDistance(Bp)) <= e
            && std::min(Bm.SquareDistance(Ap), Ap.SquareDistance(Bp)) <= e)
          Refine(aOff1, aOff2, u, v);
        // The centre is evaluated again from u and not taken from the intersection point, because
        // Refine may have moved u.
        add(Geom2dGcc_CurveToolGeo::Value(aOff1, u), Radius, Qualified1.Qualifier(), Qualified2.Qualifier(),
            Geom2dGcc_CurveTool::Value(C1, u), u, Geom2dGcc_CurveTool::Value(C2, v), v);
      }
    }
  }
}

Geom2dGcc_Circ2d2TanRadGeo::Geom2dGcc_Circ2d2TanRadGeo(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& Point2,
                                                       const Standard_Real Radius, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2d2TanRadGeo(Tolerance)
{
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified();
  GccAna_Guard::Radius(Radius);
  Standard_Real          c[2];
  const Standard_Integer nc                 = Geom2dGcc_Loci::CurveOffsets(Qualified1.Qualifier(), Radius, c);
  const Handle(Adaptor2d_HCurve2d) aBasis   = basisOf(Qualified1);
  // Centres of circles through the point lie on a circle of the same radius around it. The
  // parameter on this locus is not needed, because the tangency on that side is the point itself.
  const gp_Circ2d                    aLocus = GccAna_Report::Solution(Point2, Radius);
  const IntRes2d_Domain              D1     = Geom2dGcc_Loci::ClosedDomain(aLocus, TheTol);
  Geom2dInt_TheIntConicCurveOfGInter aInter;
  for (Standard_Integer j = 0; j < nc; ++j)
  {
    const Adaptor3d_OffsetCurve aOff(aBasis, c[j]);
    aInter.Perform(aLocus, D1, aOff, Geom2dGcc_Loci::CurveDomain(aOff, TheTol), TheTol, TheTol);
    if (!aInter.IsDone())
      continue;
    WellDone = Standard_True;
    for (Standard_Integer k = 1; k <= aInter.NbPoints(); ++k)
    {
      const Standard_Real v = aInter.Point(k).ParamOnSecond();
      // The point has no qualifier and no parameter, so its entries are GccEnt_noqualifier and 0.
      add(aInter.Point(k).Value(), Radius, Qualified1.Qualifier(), GccEnt_noqualifier,
          Geom2dGcc_CurveTool::Value(C1, v), v, Point2, 0.0);
    }
  }
}

// Newton iteration towards the parameters where the vector between the two curves is square to
// both tangents, as it is at a closest approach. U and V carry the start in and the improved pair
// out.
void Geom2dGcc_Circ2d2TanRadGeo::Refine(const Adaptor3d_OffsetCurve& C1, const Adaptor3d_OffsetCurve& C2,
                                        Standard_Real& U, Standard_Real& V)
{
  const Standard_Real res = gp::Resolution();
  Standard_Real       u = U, v = V;
  gp_Pnt2d            P1, P2;
  gp_Vec2d            T1, T2, A1, A2;
  Geom2dGcc_CurveToolGeo::D2(C1, u, P1, T1, A1);
  Geom2dGcc_CurveToolGeo::D2(C2, v, P2, T2, A2);
  const Standard_Real aCross = T1.Crossed(T2);
  // This compares the squared sine of the angle between the tangents with 1e-6, so it returns
  // above about 0.001 radian. At 0.01 radian the squared sine is 1e-4, and U and V stay as the
  // intersection gave them.
  if (aCross * aCross > 1e-6 * T1.SquareMagnitude() * T2.SquareMagnitude())
    return;
  Standard_Real s1 = 0.0, s2 = 0.0, aBest = 0.0;
  // The first pass weighs the start, so at most 100 steps are weighed after it.
  for (Standard_Integer aPass = 1; aPass <= 101; ++aPass)
  {
    const gp_Vec2d      D(P2, P1);
    const Standard_Real g = D.SquareMagnitude();
    if (g < res)
      break;
    // The first pass has to be let in by number, since aBest starts at 0 and no squared distance
    // is below that. Later passes change U and V only when the gap shrinks, so a step that goes
    // astray can't spoil a better pair.
    if (aPass == 1 || g < aBest)
    {
      aBest = g;
      U     = u;
      V     = v;
    }
    const Standard_Real m1 = T1.Magnitude(), m2 = T2.Magnitude();
    // A vanishing tangent has no direction, and the divisions below would fail.
    if (m1 < res || m2 < res)
      break;
    // F1 and F2 are the components of the gap along each unit tangent; dividing by the magnitude
    // makes them lengths, whatever the speed of the parameters.
    const Standard_Real F1 = D.Dot(T1) / m1, F2 = D.Dot(T2) / m2;
    // The last term comes from the derivative of 1 / m1, since the tangent's length changes with
    // u. J22 has the same form, with the sign of its square term reversed because D runs from the
    // second curve to the first.
    const Standard_Real J11 = (m1 * m1 + D.Dot(A1)) / m1 - F1 * T1.Dot(A1) / (m1 * m1);
    const Standard_Real J12 = -T1.Dot(T2) / m1, J21 = T1.Dot(T2) / m2;
    const Standard_Real J22 = (D.Dot(A2) - m2 * m2) / m2 - F2 * T2.Dot(A2) / (m2 * m2);
    const Standard_Real det = J11 * J22 - J12 * J21;
    // Parallel tangents at zero gap make the two equations the same. With both tangents (1, 0) the
    // rows are (1, -1) and (1, -1), and the determinant is 0.
    if (std::abs(det) < res)
    {
      // The first equation alone, along the previous step.
      if (std::abs(s2) >= res && std::abs(J11) >= res)
      {
        // Repeats the last full step in v and solves J11 * du + J12 * s2 + F1 = 0 for u. If that
        // can't be used, the next branch does the reverse. On a first pass both steps are still 0,
        // so the search stops.
        v += s2;
        u -= (J12 * s2 + F1) / J11;
      }
      else if (std::abs(s1) >= res && std::abs(J12) >= res)
      {
        u += s1;
        v -= (J11 * s1 + F1) / J12;
      }
      else
        break;
    }
    else
    {
      // Cramer's rule for the step that brings both linearised equations to zero.
      s1 = -(F1 * J22 - F2 * J12) / det;
      s2 = -(F2 * J11 - F1 * J21) / det;
      // Both steps are below the gap between neighbouring doubles, so going on would gain nothing.
      if (std::abs(s1) < spacing(u) && std::abs(s2) < spacing(v))
        break;
      u += s1;
      v += s2;
    }
    // Points and derivatives must be renewed after either kind of step, as the next pass reads
    // only these.
    Geom2dGcc_CurveToolGeo::D2(C1, u, P1, T1, A1);
    Geom2dGcc_CurveToolGeo::D2(C2, v, P2, T2, A2);
  }
}

gp_Circ2d Geom2dGcc_Circ2d2TanRadGeo::ThisSolution(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return cirsol(Index);
}

void Geom2dGcc_Circ2d2TanRadGeo::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                                GccEnt_Position& Qualif2) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  Qualif1 = qualifier[0](Index);
  Qualif2 = qualifier[1](Index);
}

// k is 0 for the first argument and 1 for the second. The done flag, the index and the count are
// checked before any array is read, so both public queries share one check.
void Geom2dGcc_Circ2d2TanRadGeo::tangency(const Standard_Integer k, const Standard_Integer Index, Standard_Real& ParSol,
                                          Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParSol = parsol[k](Index);
  ParArg = pararg[k](Index);
  PntSol = pnttgsol[k](Index);
}

void Geom2dGcc_Circ2d2TanRadGeo::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                           gp_Pnt2d& PntSol) const
{
  tangency(0, Index, ParSol, ParArg, PntSol);
}

void Geom2dGcc_Circ2d2TanRadGeo::Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                           gp_Pnt2d& PntSol) const
{
  tangency(1, Index, ParSol, ParArg, PntSol);
}

Standard_Boolean Geom2dGcc_Circ2d2TanRadGeo::IsTheSame1(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  // The solver doesn't look for solutions equal to an argument, so the answer is false for any
  // index that passes the check.
  return Standard_False;
}

Standard_Boolean Geom2dGcc_Circ2d2TanRadGeo::IsTheSame2(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return Standard_False;
}
