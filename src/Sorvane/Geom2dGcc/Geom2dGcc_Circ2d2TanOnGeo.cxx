/*
 * Finds the circles by cutting the bisecting loci of the two arguments with the centre curve. Each
 * public constructor turns its arguments into Argument records, builds the bisector for that pair
 * and runs Search::cut on its loci. The callback given to cut works out a radius at each crossing,
 * applies the qualifiers where there are some and calls store. That method drops duplicates and
 * fills the result arrays at one common index, from which the queries read. The arrays must be
 * allocated before the first store, which the private constructor sees to.
 */
#include <Geom2dGcc_Circ2d2TanOnGeo.hxx>

#include <Adaptor3d_OffsetCurve.hxx>
#include <ElCLib.hxx>
#include <GccAna_Circ2dBisec.hxx>
#include <GccAna_CircLin2dBisec.hxx>
#include <GccAna_CircPnt2dBisec.hxx>
#include <GccAna_Guard.hxx>
#include <GccAna_Lin2dBisec.hxx>
#include <GccAna_LinPnt2dBisec.hxx>
#include <GccAna_Pnt2dBisec.hxx>
#include <GccInt_Bisec.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2dGcc_Loci.hxx>
#include <Geom2dInt_TheIntConicCurveOfGInter.hxx>
#include <IntRes2d_Domain.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>
#include <cmath>

// The centre curve, searched within [-100000, 100000], cut with one locus
// after another by one intersector.
struct Geom2dGcc_Circ2d2TanOnGeo::Search
{
  // The order of the members matters: domain is computed from curve and tol, so both must be
  // declared, and thus initialised, before it. The centre curve is wrapped as an offset curve with
  // offset 0.
  Search(const Geom2dAdaptor_Curve& theOn, const Standard_Real theTol)
      : curve(new Geom2dAdaptor_HCurve(theOn), 0.0), tol(theTol), domain(Geom2dGcc_Loci::CurveDomain(curve, tol))
  {
  }

  // Calls theOn(C, u) for each crossing of the locus with the centre curve;
  // false when the intersection is not done.
  template <class Conic, class OnPoint>
  Standard_Boolean cut(const Conic& theLocus, const IntRes2d_Domain& theD, const OnPoint& theOn)
  {
    // The one intersector is run again for each locus, so its points have to be used up before the
    // next cut.
    inter.Perform(theLocus, theD, curve, domain, tol, tol);
    if (!inter.IsDone())
      return Standard_False;
    // The centre curve is the second argument of Perform, hence ParamOnSecond is the parameter on
    // it. An intersection that ran but found no point still returns true.
    for (Standard_Integer i = 1; i <= inter.NbPoints(); ++i)
      theOn(inter.Point(i).Value(), inter.Point(i).ParamOnSecond());
    return Standard_True;
  }

  template <class OnPoint>
  Standard_Boolean cut(const gp_Lin2d& theLocus, const OnPoint& theOn)
  {
    // A default domain has no end points, so the line is searched over its whole length.
    return cut(theLocus, IntRes2d_Domain(), theOn);
  }

  // A bisecting locus of one of the kinds allowed (a mask of GccInt_IType
  // bits); any other raises Standard_ConstructionError.
  template <class OnPoint>
  Standard_Boolean cut(const Handle(GccInt_Bisec)& theB, const int theKinds, const OnPoint& theOn)
  {
    const GccInt_IType aType = theB->ArcType();
    // The enumeration value is used as a bit position. With theLineLoci only the bits of
    // GccInt_Lin and GccInt_Par are set, so an ellipse gives 0 here and raises.
    if ((theKinds & (1 << aType)) == 0)
      Standard_ConstructionError::Raise("");
    switch (aType)
    {
      case GccInt_Lin:
        return cut(theB->Line(), theOn);
      case GccInt_Cir: {
        const gp_Circ2d c = theB->Circle();
        return cut(c, Geom2dGcc_Loci::ClosedDomain(c, tol), theOn);
      }
      case GccInt_Ell: {
        const gp_Elips2d e = theB->Ellipse();
        return cut(e, Geom2dGcc_Loci::ClosedDomain(e, tol), theOn);
      }
      case GccInt_Par: {
        const gp_Parab2d p = theB->Parabola();
        return cut(p, Geom2dGcc_Loci::OpenDomain(p, 40.0, tol), theOn);
      }
      // Only a hyperbola gets here, since the two masks in use name no kind beyond it and the four
      // cases above.
      default: {
        const gp_Hypr2d h = theB->Hyperbola();
        return cut(h, Geom2dGcc_Loci::OpenDomain(h, 4.0, tol), theOn);
      }
    }
  }

  Adaptor3d_OffsetCurve              curve;
  Standard_Real                      tol;
  IntRes2d_Domain                    domain;
  Geom2dInt_TheIntConicCurveOfGInter inter;
};

namespace
{
using Argument = GccAna_Report::Argument;

// Kinds accepted for two circles and for a circle with a point. With d1 and d2 the distances from
// a centre to the two circle centres, a solution outside both has d1 - d2 = R1 - R2, a hyperbola,
// or a line for equal radii. One inside the first and outside the second has d1 + d2 = R1 + R2, an
// ellipse.
constexpr int theCircleLoci = (1 << GccInt_Lin) | (1 << GccInt_Cir) | (1 << GccInt_Ell) | (1 << GccInt_Hpr);
// Kinds accepted for a circle with a line and for a line with a point. The points equally far from
// a point and a line form a parabola, which becomes a line when the point lies on the line.
constexpr int theLineLoci   = (1 << GccInt_Lin) | (1 << GccInt_Par);

// Whether the solution of centre C and radius r touches the circle
// argument as its qualifier asks.
Standard_Boolean touches(const Argument& A, const gp_Pnt2d& C, const Standard_Real r, const Standard_Real Tol)
{
  // Here d is the distance between the two centres. With R = 5 and d = 3 an enclosed solution has
  // r = 2 and an enclosing one r = 8; with R = 5 and d = 7 an outside one has r = 2.
  const Standard_Real d = C.Distance(A.circ.Location()), R = A.circ.Radius();
  switch (A.qual)
  {
    case GccEnt_enclosed:
      return std::abs(R - d - r) <= Tol;
    case GccEnt_outside:
      return std::abs(d - R - r) <= Tol;
    case GccEnt_enclosing:
      return std::abs(d + R - r) <= Tol;
    // Without one of these three qualifiers the radius is not checked; tangency then rests on C
    // being on a bisecting locus.
    default:
      return Standard_True;
  }
}

// Whether the centre C lies on the side of the line argument its qualifier
// asks (a centre on the line is on both).
Standard_Boolean onSide(const Argument& A, const gp_Pnt2d& C)
{
  // A positive value means the left of the line, the enclosed side.
  const Standard_Real s = GccAna_Report::Side(C, A.lin);
  return A.qual == GccEnt_unqualified || (A.qual == GccEnt_enclosed && s >= 0.0)
         || (A.qual == GccEnt_outside && s <= 0.0);
}
} // namespace

void Geom2dGcc_Circ2d2TanOnGeo::store(const gp_Pnt2d& C, const Standard_Real r, const Standard_Real u,
                                      const Argument A[2])
{
  // Centre and radius must both agree for a duplicate, so two concentric circles of different
  // radii, which one crossing can give, are both kept.
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
    if (cirsol(i).Location().Distance(C) <= TheTol && std::abs(cirsol(i).Radius() - r) <= TheTol)
      return;
  // All is written at N and NbrSol is raised last, so a write that raises leaves the count
  // covering complete solutions only.
  const Standard_Integer N = NbrSol + 1;
  cirsol(N)                = GccAna_Report::Solution(C, r);
  for (int k = 0; k < 2; ++k)
  {
    qualifier[k](N) = GccAna_Report::Qualifier(A[k], C, r, TheTol);
    TheSame[k](N)   = 0;
    // The solution is the circle argument itself, so no single tangency point exists. The flag is
    // set and the loop goes on to the other argument, leaving the tangency slots of this one
    // unfilled.
    if (A[k].kind == Argument::Circle && C.Distance(A[k].circ.Location()) <= TheTol
        && std::abs(r - A[k].circ.Radius()) <= TheTol)
    {
      TheSame[k](N) = 1;
      continue;
    }
    const gp_Pnt2d T = GccAna_Report::Tangency(A[k], C, r);
    pnttgsol[k](N)   = T;
    // The tangency point gets two parameters: parsol on the solution circle and pararg on the
    // argument.
    parsol[k](N)     = ElCLib::CircleParameter(cirsol(N).Position(), T);
    pararg[k](N)     = GccAna_Report::Parameter(A[k], T);
  }
  pntcen(N) = C;
  parcen(N) = u;
  NbrSol    = N;
}

// The public constructors delegate to this one, so eight slots are ready before any search. The
// absolute value makes a negative tolerance act by its size: -0.001 is used as 0.001.
Geom2dGcc_Circ2d2TanOnGeo::Geom2dGcc_Circ2d2TanOnGeo(const Standard_Real Tolerance)
    : TheTol(std::abs(Tolerance)), pntcen(1, 8), parcen(1, 8)
{
  allocate(8);
}

Geom2dGcc_Circ2d2TanOnGeo::Geom2dGcc_Circ2d2TanOnGeo(const GccEnt_QualifiedCirc& Qualified1,
                                                     const GccEnt_QualifiedCirc& Qualified2,
                                                     const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2d2TanOnGeo(Tolerance)
{
  const Argument           A[2] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Qualified2)};
  const GccAna_Circ2dBisec aBis(A[0].circ, A[1].circ);
  if (!aBis.IsDone())
    return;
  Search             aS(OnCurve, TheTol);
  const Standard_Real Tol = TheTol;
  // The result of cut is ignored here, because the callback itself sets WellDone, and only when a
  // crossing yields a radius.
  for (Standard_Integer i = 1; i <= aBis.NbSolutions(); ++i)
    aS.cut(aBis.ThisSolution(i), theCircleLoci, [&](const gp_Pnt2d& C, const Standard_Real u) {
      Standard_Real          r1[2], r2[2], radii[4];
      const Standard_Integer n1 = GccAna_Report::Radii(A[0].circ, A[0].qual, C.Distance(A[0].circ.Location()), Tol, r1);
      const Standard_Integer n2 = GccAna_Report::Radii(A[1].circ, A[1].qual, C.Distance(A[1].circ.Location()), Tol, r2);
      Standard_Integer       n  = 0;
      for (Standard_Integer a = 0; a < n1; ++a)
        for (Standard_Integer b = 0; b < n2; ++b)
        {
          // Both circles must be touched by the same radius. If the first allows 2 and 8 and the
          // second 2 and 4, only the pair 2 and 2 passes, and their mean 2 is kept.
          if (std::abs(r1[a] - r2[b]) > Tol)
            continue;
          const Standard_Real r = (r1[a] + r2[b]) / 2.0;
          // Coinciding candidates (a centre on an argument, or d1 = R1)
          // give one radius.
          if (std::any_of(radii, radii + n, [&](const Standard_Real x) { return std::abs(x - r) <= Tol; }))
            continue;
          // At most two radii for each circle make four pairs, which is the size of radii.
          radii[n++] = r;
        }
      for (Standard_Integer k = 0; k < n; ++k)
        store(C, radii[k], u, A);
      // The flag is only ever raised, so a later crossing without a radius does not undo an
      // earlier success.
      WellDone = WellDone || n > 0;
    });
}

Geom2dGcc_Circ2d2TanOnGeo::Geom2dGcc_Circ2d2TanOnGeo(const GccEnt_QualifiedCirc& Qualified1,
                                                     const GccEnt_QualifiedLin& Qualified2,
                                                     const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2d2TanOnGeo(Tolerance)
{
  const Argument              A[2] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Qualified2)};
  const GccAna_CircLin2dBisec aBis(A[0].circ, A[1].lin);
  if (!aBis.IsDone())
    return;
  Search aS(OnCurve, TheTol);
  // The call to cut stands to the left of the || so that it runs for each locus. With WellDone
  // first, the short circuit would skip the remaining loci after one success and lose their
  // solutions.
  for (Standard_Integer i = 1; i <= aBis.NbSolutions(); ++i)
    WellDone = aS.cut(aBis.ThisSolution(i), theLineLoci,
                      [&](const gp_Pnt2d& C, const Standard_Real u) {
                        // The line fixes the radius, as the distance from C to it, and the circle
                        // is then checked against that radius. For a circle of radius 5 marked
                        // outside, a centre 7 away from its centre and 2 from the line is
                        // accepted.
                        const Standard_Real r = A[1].lin.Distance(C);
                        if (touches(A[0], C, r, TheTol) && onSide(A[1], C))
                          store(C, r, u, A);
                      })
               || WellDone;
}

Geom2dGcc_Circ2d2TanOnGeo::Geom2dGcc_Circ2d2TanOnGeo(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& Point2,
                                                     const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2d2TanOnGeo(Tolerance)
{
  const Argument              A[2] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Point2)};
  const GccAna_CircPnt2dBisec aBis(A[0].circ, Point2);
  if (!aBis.IsDone())
    return;
  Search aS(OnCurve, TheTol);
  for (Standard_Integer i = 1; i <= aBis.NbSolutions(); ++i)
    WellDone = aS.cut(aBis.ThisSolution(i), theCircleLoci,
                      [&](const gp_Pnt2d& C, const Standard_Real u) {
                        // Passing through the point fixes the radius, so only the circle is left
                        // to check; a point has no side to test.
                        const Standard_Real r = Point2.Distance(C);
                        if (touches(A[0], C, r, TheTol))
                          store(C, r, u, A);
                      })
               || WellDone;
}

Geom2dGcc_Circ2d2TanOnGeo::Geom2dGcc_Circ2d2TanOnGeo(const GccEnt_QualifiedLin& Qualified1,
                                                     const GccEnt_QualifiedLin& Qualified2,
                                                     const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2d2TanOnGeo(Tolerance)
{
  const Argument          A[2] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Qualified2)};
  const GccAna_Lin2dBisec aBis(A[0].lin, A[1].lin);
  if (!aBis.IsDone())
    return;
  Search aS(OnCurve, TheTol);
  for (Standard_Integer i = 1; i <= aBis.NbSolutions(); ++i)
    WellDone = aS.cut(aBis.ThisSolution(i),
                      [&](const gp_Pnt2d& C, const Standard_Real u) {
                        // On a bisector the two distances are equal up to rounding, and their mean
                        // favours neither line.
                        if (onSide(A[0], C) && onSide(A[1], C))
                          store(C, (A[0].lin.Distance(C) + A[1].lin.Distance(C)) / 2.0, u, A);
                      })
               || WellDone;
}

Geom2dGcc_Circ2d2TanOnGeo::Geom2dGcc_Circ2d2TanOnGeo(const GccEnt_QualifiedLin& Qualified1, const gp_Pnt2d& Point2,
                                                     const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2d2TanOnGeo(Tolerance)
{
  const Argument             A[2] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Point2)};
  const GccAna_LinPnt2dBisec aBis(A[0].lin, Point2);
  if (!aBis.IsDone())
    return;
  Search aS(OnCurve, TheTol);
  // This pair has a single locus, so the result of cut is assigned directly, with no loop to
  // combine. The radius is measured to the line, which on this locus equals the distance to the
  // point.
  WellDone = aS.cut(aBis.ThisSolution(), theLineLoci, [&](const gp_Pnt2d& C, const Standard_Real u) {
    if (onSide(A[0], C))
      store(C, A[0].lin.Distance(C), u, A);
  });
}

Geom2dGcc_Circ2d2TanOnGeo::Geom2dGcc_Circ2d2TanOnGeo(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2,
                                                     const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2d2TanOnGeo(Tolerance)
{
  const Argument          A[2] = {GccAna_Report::Of(Point1), GccAna_Report::Of(Point2)};
  const GccAna_Pnt2dBisec aBis(Point1, Point2);
  // The bisector is read only when it is both done and has a solution; otherwise the object stays
  // without any search.
  if (!aBis.IsDone() || !aBis.HasSolution())
    return;
  Search aS(OnCurve, TheTol);
  // Each centre on the bisector is equally far from both points, so either distance serves as the
  // radius, and there is no qualifier to filter by.
  WellDone = aS.cut(aBis.ThisSolution(),
                    [&](const gp_Pnt2d& C, const Standard_Real u) { store(C, Point2.Distance(C), u, A); });
}

void Geom2dGcc_Circ2d2TanOnGeo::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                               GccEnt_Position& Qualif2) const
{
  // Index 0 stands for the first argument and 1 for the second, the order in which store fills the
  // arrays.
  Qualif1 = whichQualifier(0, Index);
  Qualif2 = whichQualifier(1, Index);
}

void Geom2dGcc_Circ2d2TanOnGeo::Tangency1(const Standard_Integer Index, Standard_Real& ParSol,
                                          Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  tangency(0, Index, ParSol, ParArg, PntSol);
}

void Geom2dGcc_Circ2d2TanOnGeo::Tangency2(const Standard_Integer Index, Standard_Real& ParSol,
                                          Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  tangency(1, Index, ParSol, ParArg, PntSol);
}

void Geom2dGcc_Circ2d2TanOnGeo::CenterOn3(const Standard_Integer Index, Standard_Real& ParArg,
                                          gp_Pnt2d& PntSol) const
{
  // The check comes before the arrays are read: they have eight slots whatever the count, so an
  // index between NbrSol and 8 would otherwise return an unfilled one.
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParArg = parcen(Index);
  PntSol = pntcen(Index);
}

Standard_Boolean Geom2dGcc_Circ2d2TanOnGeo::IsTheSame1(const Standard_Integer Index) const
{
  return isTheSame(0, Index);
}

Standard_Boolean Geom2dGcc_Circ2d2TanOnGeo::IsTheSame2(const Standard_Integer Index) const
{
  return isTheSame(1, Index);
}
