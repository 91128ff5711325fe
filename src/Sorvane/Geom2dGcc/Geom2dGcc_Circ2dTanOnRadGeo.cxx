/*
 * Finds circles of a given radius tangent to one argument by cutting the loci of their possible
 * centres with the centre curve. Every public constructor first runs the private one for storage
 * and tolerance, then checks its input, builds the loci and passes each intersection to
 * forEachPoint, whose callback stores the crossings through add. Where an argument has two loci,
 * both feed the same arrays, so solutions are numbered by locus first and by intersection point
 * second. The queries read those arrays with one shared index starting at 1 and change nothing.
 */
#include <Geom2dGcc_Circ2dTanOnRadGeo.hxx>

#include <Adaptor3d_OffsetCurve.hxx>
#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>
#include <GccAna_Report.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2dGcc_CurveTool.hxx>
#include <Geom2dGcc_Loci.hxx>
#include <Geom2dInt_GInter.hxx>
#include <Geom2dInt_TheIntConicCurveOfGInter.hxx>
#include <IntRes2d_IntersectionPoint.hxx>

namespace
{
// Calls theOn(C, u, v) for each crossing of a done intersection; false
// when it is not done.
template <class Inter, class OnPoint>
Standard_Boolean forEachPoint(const Inter& theI, const OnPoint& theOn)
{
  // A failed intersection is told apart from one that succeeded without points: the first returns
  // false, the second true without calling theOn.
  if (!theI.IsDone())
    return Standard_False;
  for (Standard_Integer k = 1; k <= theI.NbPoints(); ++k)
    theOn(theI.Point(k).Value(), theI.Point(k).ParamOnFirst(), theI.Point(k).ParamOnSecond());
  return Standard_True;
}
} // namespace

// The public constructors delegate here, so the arrays exist before their bodies call add. The
// seven arrays are parallel and have the same bounds, 1 to 8, shared by all the loci of one
// construction. The absolute value lets a negative tolerance act as its positive counterpart.
Geom2dGcc_Circ2dTanOnRadGeo::Geom2dGcc_Circ2dTanOnRadGeo(const Standard_Real Tolerance)
    : TheTol(std::abs(Tolerance)), cirsol(1, 8), qualifier1(1, 8), pnttg1sol(1, 8), pntcen3(1, 8), par1sol(1, 8),
      pararg1(1, 8), parcen3(1, 8)
{
}

// Appends one solution to all the arrays at the same index. ParArg is the parameter on the
// argument and ParCen the one on the centre curve; both are reals, so swapping them in a call
// compiles without a word.
void Geom2dGcc_Circ2dTanOnRadGeo::add(const gp_Pnt2d& C, const Standard_Real R, const GccEnt_Position Q,
                                      const gp_Pnt2d& P, const Standard_Real ParArg, const Standard_Real ParCen)
{
  const Standard_Integer N = NbrSol + 1;
  cirsol(N)                = GccAna_Report::Solution(C, R);
  qualifier1(N)            = Q;
  pnttg1sol(N)             = P;
  pntcen3(N)               = C;
  // The parameter is measured from the axes of the stored circle, so cirsol(N) must be filled
  // before this line.
  par1sol(N)               = ElCLib::CircleParameter(cirsol(N).Position(), P);
  pararg1(N)               = ParArg;
  parcen3(N)               = ParCen;
  // The count moves last, once every array holds its entry for N.
  NbrSol                   = N;
}

Geom2dGcc_Circ2dTanOnRadGeo::Geom2dGcc_Circ2dTanOnRadGeo(const Geom2dGcc_QCurve& Qualified1, const gp_Lin2d& OnLine,
                                                         const Standard_Real Radius, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2dTanOnRadGeo(Tolerance)
{
  // The qualifier is checked before the radius, so when both are bad the qualifier's exception is
  // the one raised.
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified();
  GccAna_Guard::Radius(Radius);
  Standard_Real                      c[2];
  // Only the first nc entries of c are meaningful. An enclosing curve has no locus: nc is then 0,
  // the loop is skipped and the solver stays not done.
  const Standard_Integer             nc     = Geom2dGcc_Loci::CurveOffsets(Qualified1.Qualifier(), Radius, c);
  const Handle(Adaptor2d_HCurve2d)   aBasis = new Geom2dAdaptor_HCurve(C1);
  Geom2dInt_TheIntConicCurveOfGInter aInter;
  for (Standard_Integer j = 0; j < nc; ++j)
  {
    const Adaptor3d_OffsetCurve aOff(aBasis, c[j]);
    // The line is searched over its whole length, as a default domain has no bounds, while the
    // offset curve is limited to its own domain.
    aInter.Perform(OnLine, IntRes2d_Domain(), aOff, Geom2dGcc_Loci::CurveDomain(aOff, TheTol), TheTol, TheTol);
    // The call stands before the || on purpose: with WellDone first, a success on the first locus
    // would short-circuit and the second locus would never be cut. One successful locus is enough
    // to be done.
    WellDone = forEachPoint(aInter,
                            [&](const gp_Pnt2d& C, const Standard_Real u, const Standard_Real v) {
                              // An offset curve keeps the parameter of its basis, so v, found on
                              // the locus, also gives the tangency point on C1. Here the centre
                              // curve is the first operand, hence v goes in as the argument's
                              // parameter and u as the centre's.
                              add(C, Radius, Qualified1.Qualifier(), Geom2dGcc_CurveTool::Value(C1, v), v, u);
                            })
               || WellDone;
  }
}

Geom2dGcc_Circ2dTanOnRadGeo::Geom2dGcc_Circ2dTanOnRadGeo(const Geom2dGcc_QCurve& Qualified1, const gp_Circ2d& OnCirc,
                                                         const Standard_Real Radius, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2dTanOnRadGeo(Tolerance)
{
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified();
  GccAna_Guard::Radius(Radius);
  Standard_Real                      c[2];
  const Standard_Integer             nc     = Geom2dGcc_Loci::CurveOffsets(Qualified1.Qualifier(), Radius, c);
  const Handle(Adaptor2d_HCurve2d)   aBasis = new Geom2dAdaptor_HCurve(C1);
  // The centre circle is the same for both offsets, so its domain is built once, outside the loop.
  const IntRes2d_Domain              D1     = Geom2dGcc_Loci::ClosedDomain(OnCirc, TheTol);
  Geom2dInt_TheIntConicCurveOfGInter aInter;
  for (Standard_Integer j = 0; j < nc; ++j)
  {
    const Adaptor3d_OffsetCurve aOff(aBasis, c[j]);
    aInter.Perform(OnCirc, D1, aOff, Geom2dGcc_Loci::CurveDomain(aOff, TheTol), TheTol, TheTol);
    WellDone = forEachPoint(aInter,
                            [&](const gp_Pnt2d& C, const Standard_Real u, const Standard_Real v) {
                              add(C, Radius, Qualified1.Qualifier(), Geom2dGcc_CurveTool::Value(C1, v), v, u);
                            })
               || WellDone;
  }
}

Geom2dGcc_Circ2dTanOnRadGeo::Geom2dGcc_Circ2dTanOnRadGeo(const GccEnt_QualifiedCirc& Qualified1,
                                                         const Geom2dAdaptor_Curve& OnCurv,
                                                         const Standard_Real Radius, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2dTanOnRadGeo(Tolerance)
{
  // The argument is now the first operand of the intersection and the centre curve the second, so
  // u belongs to the argument's side and v to the centre curve, the reverse of the two
  // constructors above.
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  const gp_Circ2d C1 = Qualified1.Qualified();
  GccAna_Guard::Radius(Radius);
  Standard_Real                      r[2];
  // With an argument of radius 5 and Radius 2, an unqualified request gives the loci of radius 7
  // and 3, an outside one 7 and an enclosed one 3.
  const Standard_Integer             nr = Geom2dGcc_Loci::CircleRadii(Qualified1.Qualifier(), C1.Radius(), Radius, r);
  const IntRes2d_Domain              D2 = Geom2dGcc_Loci::CurveDomain(OnCurv, TheTol);
  Geom2dInt_TheIntConicCurveOfGInter aInter;
  for (Standard_Integer i = 0; i < nr; ++i)
  {
    // The locus turns like the argument, so that its parameters are the
    // argument's.
    const gp_Circ2d aLocus(C1.Position(), r[i]);
    aInter.Perform(aLocus, Geom2dGcc_Loci::ClosedDomain(aLocus, TheTol), OnCurv, D2, TheTol, TheTol);
    WellDone = forEachPoint(aInter,
                            [&](const gp_Pnt2d& C, const Standard_Real u, const Standard_Real v) {
                              // The qualifier is worked out for each solution from the distance
                              // between the two centres, instead of copying the requested one as
                              // is done for a general curve.
                              const GccEnt_Position q = GccAna_Report::Circle(
                                Qualified1.Qualifier(), C.Distance(C1.Location()), Radius, C1.Radius(), TheTol);
                              // The contact is not always on the same side as the centre. For an
                              // argument of radius 5 enclosed by a solution of radius 8, a centre
                              // at (3, 0) from C1's centre touches at (-5, 0), half a turn away
                              // from u.
                              const Standard_Real a = Geom2dGcc_Loci::CircleTangency(u, C1.Radius(), Radius, r[i]);
                              add(C, Radius, q, ElCLib::CircleValue(a, C1.Position(), C1.Radius()), a, v);
                            })
               || WellDone;
  }
}

Geom2dGcc_Circ2dTanOnRadGeo::Geom2dGcc_Circ2dTanOnRadGeo(const GccEnt_QualifiedLin& Qualified1,
                                                         const Geom2dAdaptor_Curve& OnCurv,
                                                         const Standard_Real Radius, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2dTanOnRadGeo(Tolerance)
{
  GccAna_Guard::Line(Qualified1.Qualifier());
  const gp_Lin2d L1 = Qualified1.Qualified();
  GccAna_Guard::Radius(Radius);
  // A line takes its offsets the other way: +R lies on its left.
  Standard_Real                      o[2];
  const Standard_Integer             no = Geom2dGcc_Loci::CurveOffsets(Qualified1.Qualifier(), Radius, o);
  // The direction turned a quarter turn counter-clockwise, thus a unit normal on the left of the
  // line.
  const gp_XY                        n(-L1.Direction().Y(), L1.Direction().X());
  const IntRes2d_Domain              D2 = Geom2dGcc_Loci::CurveDomain(OnCurv, TheTol);
  Geom2dInt_TheIntConicCurveOfGInter aInter;
  for (Standard_Integer i = 0; i < no; ++i)
  {
    // The minus sign applies the curve convention to a line. With direction (1, 0), n is (0, 1),
    // and an offset of -2 moves the locus 2 up, to the left.
    const gp_Lin2d aLocus(gp_Pnt2d(L1.Location().XY() - o[i] * n), L1.Direction());
    aInter.Perform(aLocus, IntRes2d_Domain(), OnCurv, D2, TheTol, TheTol);
    WellDone = forEachPoint(aInter,
                            [&](const gp_Pnt2d& C, const Standard_Real u, const Standard_Real v) {
                              // The locus is the line shifted along its normal with the same
                              // direction, so the same u on L1 is the foot of the perpendicular
                              // from the centre, which is the tangency point.
                              add(C, Radius, GccAna_Report::Line(Qualified1.Qualifier(), C, L1),
                                  ElCLib::LineValue(u, L1.Position()), u, v);
                            })
               || WellDone;
  }
}

Geom2dGcc_Circ2dTanOnRadGeo::Geom2dGcc_Circ2dTanOnRadGeo(const Geom2dGcc_QCurve&    Qualified1,
                                                         const Geom2dAdaptor_Curve& OnCurv,
                                                         const Standard_Real Radius, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2dTanOnRadGeo(Tolerance)
{
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified();
  GccAna_Guard::Radius(Radius);
  Standard_Real                    c[2];
  const Standard_Integer           nc     = Geom2dGcc_Loci::CurveOffsets(Qualified1.Qualifier(), Radius, c);
  const Handle(Adaptor2d_HCurve2d) aBasis = new Geom2dAdaptor_HCurve(C1);
  Geom2dInt_GInter                 aInter;
  for (Standard_Integer j = 0; j < nc; ++j)
  {
    const Adaptor3d_OffsetCurve aOff(aBasis, c[j]);
    // An offset of 0 leaves the centre curve in place and gives both operands the same adaptor
    // type.
    const Adaptor3d_OffsetCurve aOn(new Geom2dAdaptor_HCurve(OnCurv), 0.0);
    aInter.Perform(aOff, Geom2dGcc_Loci::CurveDomain(aOff, TheTol), aOn, Geom2dGcc_Loci::CurveDomain(aOn, TheTol),
                   TheTol, TheTol);
    WellDone = forEachPoint(aInter,
                            [&](const gp_Pnt2d& C, const Standard_Real u, const Standard_Real v) {
                              // The argument's locus is the first operand here, so u is the
                              // argument's parameter and v the centre's.
                              add(C, Radius, Qualified1.Qualifier(), Geom2dGcc_CurveTool::Value(C1, u), u, v);
                            })
               || WellDone;
  }
}

Geom2dGcc_Circ2dTanOnRadGeo::Geom2dGcc_Circ2dTanOnRadGeo(const gp_Pnt2d& Point1, const Geom2dAdaptor_Curve& OnCurv,
                                                         const Standard_Real Radius, const Standard_Real Tolerance)
    : Geom2dGcc_Circ2dTanOnRadGeo(Tolerance)
{
  GccAna_Guard::Radius(Radius);
  // Circles of this radius through Point1 have their centres at that distance from it, so one
  // circle is the whole locus and no loop is needed.
  const gp_Circ2d                          aLocus = GccAna_Report::Solution(Point1, Radius);
  const Geom2dInt_TheIntConicCurveOfGInter aInter(aLocus, Geom2dGcc_Loci::ClosedDomain(aLocus, TheTol), OnCurv,
                                                  Geom2dGcc_Loci::CurveDomain(OnCurv, TheTol), TheTol, TheTol);
  // Point1 itself is the tangency point of every solution. The value stored as the argument's
  // parameter is u, the angle of the centre on the locus.
  forEachPoint(aInter, [&](const gp_Pnt2d& C, const Standard_Real u, const Standard_Real v) {
    add(C, Radius, GccEnt_noqualifier, Point1, u, v);
  });
  // The result of forEachPoint is not used: an intersection that succeeds without points leaves
  // this solver not done, whereas the other constructors would be done with 0 solutions.
  WellDone = NbrSol > 0;
}

gp_Circ2d Geom2dGcc_Circ2dTanOnRadGeo::ThisSolution(const Standard_Integer Index) const
{
  // The bound is the number of solutions, not the array size of 8, so entries that add never
  // filled cannot be read.
  GccAna_Guard::Index(Index, NbrSol);
  return cirsol(Index);
}

void Geom2dGcc_Circ2dTanOnRadGeo::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  Qualif1 = qualifier1(Index);
}

void Geom2dGcc_Circ2dTanOnRadGeo::Tangency1(const Standard_Integer Index, Standard_Real& ParSol,
                                            Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  // ParSol is the parameter on the solution circle, ParArg the one on the argument; both describe
  // the contact PntSol.
  ParSol = par1sol(Index);
  ParArg = pararg1(Index);
  PntSol = pnttg1sol(Index);
}

void Geom2dGcc_Circ2dTanOnRadGeo::CenterOn3(const Standard_Integer Index, Standard_Real& ParArg,
                                            gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParArg = parcen3(Index);
  PntSol = pntcen3(Index);
}

Standard_Boolean Geom2dGcc_Circ2dTanOnRadGeo::IsTheSame1(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return Standard_False;
}
