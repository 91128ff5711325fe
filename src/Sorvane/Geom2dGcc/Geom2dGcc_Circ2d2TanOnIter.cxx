/*
 * Each constructor turns its two arguments and the locus into Argument records and builds the
 * tangency equations with a start radius. The work then goes to perform, mostly through solve.
 * There one bounded root search runs in the order first argument's parameter, second argument's
 * parameter, locus parameter, radius. The root is only a candidate: perform measures it again from
 * the points it gives and tests it against both qualifiers before it stores anything. The fields
 * are filled together with the done flag set last, and the queries check that flag before they
 * read them.
 */
#include <Geom2dGcc_Circ2d2TanOnIter.hxx>

#include <GccAna_Guard.hxx>
#include <Geom2dGcc_FunctionTanCuCuOnCu.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// The equations of a curve and a point in the unknowns (X1, X3, X4): the
// first three equations of the four, whose fourth and second unknown the
// point leaves idle.
class PointForm : public math_FunctionSetWithDerivatives
{
public:
  // The equations are held by reference and must outlive this object. The full-size vector starts
  // at zero and full never writes its second entry, so the idle unknown stays 0 throughout the
  // search.
  explicit PointForm(Geom2dGcc_FunctionTanCuCuOnCu& theF) : myF(theF), myX(1, 4, 0.0), myV(1, 4), myD(1, 4, 1, 4) {}

  Standard_Integer NbVariables() const override { return 3; }
  Standard_Integer NbEquations() const override { return 3; }
  // All four equations are evaluated into the scratch vector and the first three are passed on.
  // Writing from F.Lower() lets the solver hand in vectors of any index base.
  Standard_Boolean Value(const math_Vector& X, math_Vector& F) override
  {
    myF.Value(full(X), myV);
    for (int i = 0; i < 3; ++i)
      F(F.Lower() + i) = myV(i + 1);
    return Standard_True;
  }
  Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& D) override
  {
    // The values come out of the same evaluation as the derivatives, so they go to a throwaway
    // vector here.
    math_Vector aF(1, 3);
    return Values(X, aF, D);
  }
  Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& D) override
  {
    myF.Values(full(X), myV, myD);
    // Reduced column j is read from full column col[j - 1]: the second reduced column, the locus
    // parameter, comes from column 3 of the full matrix. The order must match the one full uses,
    // or derivatives would be paired with the wrong unknown.
    const int col[3] = {1, 3, 4};
    for (int i = 0; i < 3; ++i)
    {
      F(F.Lower() + i) = myV(i + 1);
      for (int j = 0; j < 3; ++j)
        D(D.LowerRow() + i, D.LowerCol() + j) = myD(i + 1, col[j]);
    }
    return Standard_True;
  }

private:
  // Spreads the three unknowns over slots 1, 3 and 4; (0.5, 2, 7) becomes (0.5, 0, 2, 7). The
  // result refers to a member that the next call overwrites, so it has to be used at once.
  const math_Vector& full(const math_Vector& X)
  {
    myX(1) = X(X.Lower());
    myX(3) = X(X.Lower() + 1);
    myX(4) = X(X.Lower() + 2);
    return myX;
  }

  Geom2dGcc_FunctionTanCuCuOnCu& myF;
  math_Vector                    myX, myV;
  math_Matrix                    myD;
};

// Bounds and tolerance of the variable of an argument or of the locus.
void boundsOf(const Geom2dGcc_IterArgument& theA, const Standard_Real theTol, Standard_Real& theInf,
              Standard_Real& theSup, Standard_Real& theEps)
{
  // A line or circle parameter is left unbounded. A circle's angle is therefore not wrapped during
  // the search and may end outside 0 to 2 pi, while a curve's parameter is held to the curve's own
  // range.
  theInf = -DBL_MAX;
  theSup = DBL_MAX;
  switch (theA.kind)
  {
    case Geom2dGcc_IterArgument::Curve:
      theInf = Geom2dGcc_CurveTool::FirstParameter(theA.curve);
      theSup = Geom2dGcc_CurveTool::LastParameter(theA.curve);
      theEps = Geom2dGcc_CurveTool::EpsX(theA.curve, theTol);
      break;
    case Geom2dGcc_IterArgument::Circle:
      theEps = 2.0 * M_PI * 1e-15;
      break;
    default:
      theEps = 1e-15;
  }
}
} // namespace

// Common path of the constructors that keep the default tolerances: the null pointer at the end
// makes perform use those from boundsOf. The equations take the geometry in its own type, while
// the records carry the start parameters, bounds and evaluation.
template <class Arg1, class Arg2, class Locus>
void Geom2dGcc_Circ2d2TanOnIter::solve(const Arg1& Qualified1, const Arg2& Qualified2, const Locus& On,
                                       const Standard_Real Param1, const Standard_Real Param2,
                                       const Standard_Real Param3, const Standard_Real Tolerance)
{
  const Argument                A1 = Argument::of(Qualified1, Param1), A2 = Argument::of(Qualified2, Param2);
  const Argument                L = Argument::locus(On, Param3);
  Geom2dGcc_FunctionTanCuCuOnCu aF(Argument::Geometry(Qualified1), Argument::Geometry(Qualified2), On,
                                   startRadius(A1, A2, L));
  perform(aF, A1, A2, L, std::abs(Tolerance), nullptr);
}

// For a start centre 3 away from one start tangency point and 5 from the other, the radius starts
// at 4. A point argument supplies its own position, so its start parameter is not read.
Standard_Real Geom2dGcc_Circ2d2TanOnIter::startRadius(const Argument& A1, const Argument& A2, const Argument& L)
{
  const gp_Pnt2d p3 = L.value(L.start);
  const gp_Pnt2d p2 = A2.kind == Argument::Point ? A2.pnt : A2.value(A2.start);
  return (p3.Distance(p2) + p3.Distance(A1.value(A1.start))) / 2.0;
}

// Any early return leaves the done flag false and the result fields at their initial values, so a
// failed search and a rejected circle look the same to the caller.
void Geom2dGcc_Circ2d2TanOnIter::perform(Geom2dGcc_FunctionTanCuCuOnCu& theF, const Argument& A1, const Argument& A2,
                                         const Argument& L, const Standard_Real Tol, const math_Vector* theEps)
{
  math_Vector aInf(1, 4), aSup(1, 4), aStart(1, 4), aEps(1, 4);
  boundsOf(A1, Tol, aInf(1), aSup(1), aEps(1));
  // With a point, entry 2 of the bounds and the tolerance is not filled; the reduced search below
  // copies entries 1, 3 and 4 only.
  if (A2.kind != Argument::Point)
    boundsOf(A2, Tol, aInf(2), aSup(2), aEps(2));
  boundsOf(L, Tol, aInf(3), aSup(3), aEps(3));
  // The lower bound keeps the search from reaching a negative radius.
  aInf(4)   = 0.0;
  aSup(4)   = DBL_MAX;
  aEps(4)   = Tol / 10.0;
  aStart(1) = A1.start;
  aStart(2) = A2.kind == Argument::Point ? 0.0 : A2.start;
  aStart(3) = L.start;
  aStart(4) = startRadius(A1, A2, L);
  // This replaces all four tolerances at once, so a caller that passes a vector has to fill every
  // entry.
  if (theEps != nullptr)
    aEps = *theEps;

  math_Vector X(1, 4, 0.0);
  if (A2.kind == Argument::Point)
  {
    PointForm   aF(theF);
    math_Vector aInf3(1, 3), aSup3(1, 3), aStart3(1, 3), aEps3(1, 3);
    // Position of each reduced unknown in the full vector. It is used to shrink the inputs and
    // again to spread the root back into X, and has to agree with the order in PointForm.
    const int   idx[3] = {1, 3, 4};
    for (int j = 0; j < 3; ++j)
    {
      aInf3(j + 1)   = aInf(idx[j]);
      aSup3(j + 1)   = aSup(idx[j]);
      aStart3(j + 1) = aStart(idx[j]);
      aEps3(j + 1)   = aEps(idx[j]);
    }
    // Point case: three equations in three unknowns, with at most 100 iterations.
    math_FunctionSetRoot aRoot(aF, aEps3, 100);
    aRoot.Perform(aF, aStart3, aInf3, aSup3, Standard_False);
    if (!aRoot.IsDone())
      return;
    for (int j = 0; j < 3; ++j)
      X(idx[j]) = aRoot.Root()(j + 1);
  }
  else
  {
    math_FunctionSetRoot aRoot(theF, aEps, 100);
    aRoot.Perform(theF, aStart, aInf, aSup, Standard_False);
    if (!aRoot.IsDone())
      return;
    aRoot.Root(X);
  }

  // For a point argument P2 is already the tangency point and T2 stays a null vector, since a
  // point has no direction.
  gp_Pnt2d P1, P2 = A2.pnt;
  gp_Vec2d T1, T2(0.0, 0.0);
  A1.d1(X(1), P1, T1);
  if (A2.kind != Argument::Point)
    A2.d1(X(2), P2, T2);
  const gp_Pnt2d      C  = L.value(X(3));
  const Standard_Real d1 = C.Distance(P1), d2 = C.Distance(P2);
  // A converged root need not be equally far from both points, so this is checked on the geometry
  // itself. Half the difference is how far each distance lies from their mean: with Tol 0.01,
  // distances 5.00 and 5.03 give 0.015 and are rejected, while 5.00 and 5.01 give 0.005 and pass.
  if (std::abs(d1 - d2) / 2.0 > Tol)
    return;
  // The radius is taken from the measured distances, not from X(4), so that the circle fits the
  // tangency points as closely as one radius can.
  const Standard_Real R = (d1 + d2) / 2.0;
  // The equations alone don't settle on which side the circle lies. The qualifiers decide here,
  // with the tangents giving the direction of each argument.
  if (!A1.accepts(C, R, P1, T1) || !A2.accepts(C, R, P2, T2))
    return;

  // The axis points along +X, so the parameters on the solution are angles from that direction: a
  // tangency point straight above the centre gets pi / 2. The circle must be set before par1sol
  // and par2sol, which are read from its position.
  cirsol     = gp_Circ2d(gp_Ax2d(C, gp_Dir2d(1.0, 0.0)), R);
  qualifier1 = A1.q;
  qualifier2 = A2.q;
  pnttg1sol  = P1;
  pnttg2sol  = P2;
  pntcen     = C;
  par1sol    = ElCLib::CircleParameter(cirsol.Position(), P1);
  par2sol    = ElCLib::CircleParameter(cirsol.Position(), P2);
  pararg1    = X(1);
  pararg2    = A2.kind == Argument::Point ? 0.0 : X(2);
  parcen3    = X(3);
  // Set last, after every field the queries return has its value.
  WellDone   = Standard_True;
}

Geom2dGcc_Circ2d2TanOnIter::Geom2dGcc_Circ2d2TanOnIter(const GccEnt_QualifiedCirc& Qualified1,
                                                       const Geom2dGcc_QCurve& Qualified2, const gp_Lin2d& OnLine,
                                                       const Standard_Real Param1, const Standard_Real Param2,
                                                       const Standard_Real Param3, const Standard_Real Tolerance)
{
  solve(Qualified1, Qualified2, OnLine, Param1, Param2, Param3, Tolerance);
}

// A line argument with a line locus calls perform directly instead of solve, because it brings its
// own tolerances.
Geom2dGcc_Circ2d2TanOnIter::Geom2dGcc_Circ2d2TanOnIter(const GccEnt_QualifiedLin& Qualified1,
                                                       const Geom2dGcc_QCurve& Qualified2, const gp_Lin2d& OnLine,
                                                       const Standard_Real Param1, const Standard_Real Param2,
                                                       const Standard_Real Param3, const Standard_Real Tolerance)
{
  const Standard_Real           Tol = std::abs(Tolerance);
  const Argument                A1 = Argument::of(Qualified1, Param1), A2 = Argument::of(Qualified2, Param2);
  const Argument                L = Argument::locus(OnLine, Param3);
  Geom2dGcc_FunctionTanCuCuOnCu aF(A1.lin, A2.curve, L.lin, startRadius(A1, A2, L));
  // The variables of this form are all lengths.
  math_Vector aEps(1, 4);
  // The first three entries match what boundsOf gives for a line, a curve and a line. The
  // difference is the radius, held to 1e-15 in place of Tol / 10, which for a tolerance of 1e-6
  // would be 1e-7.
  aEps(1) = 1e-15;
  aEps(2) = Geom2dGcc_CurveTool::EpsX(A2.curve, Tol);
  aEps(3) = 1e-15;
  aEps(4) = 1e-15;
  perform(aF, A1, A2, L, Tol, &aEps);
}

Geom2dGcc_Circ2d2TanOnIter::Geom2dGcc_Circ2d2TanOnIter(const Geom2dGcc_QCurve& Qualified1,
                                                       const Geom2dGcc_QCurve& Qualified2, const gp_Lin2d& OnLine,
                                                       const Standard_Real Param1, const Standard_Real Param2,
                                                       const Standard_Real Param3, const Standard_Real Tolerance)
{
  solve(Qualified1, Qualified2, OnLine, Param1, Param2, Param3, Tolerance);
}

Geom2dGcc_Circ2d2TanOnIter::Geom2dGcc_Circ2d2TanOnIter(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& Point2,
                                                       const gp_Lin2d& OnLine, const Standard_Real Param1,
                                                       const Standard_Real Param3, const Standard_Real Tolerance)
{
  // The 0.0 fills the place of the point's parameter; neither startRadius nor perform reads a
  // start parameter from a point.
  solve(Qualified1, Point2, OnLine, Param1, 0.0, Param3, Tolerance);
}

Geom2dGcc_Circ2d2TanOnIter::Geom2dGcc_Circ2d2TanOnIter(const GccEnt_QualifiedCirc& Qualified1,
                                                       const Geom2dGcc_QCurve& Qualified2, const gp_Circ2d& OnCirc,
                                                       const Standard_Real Param1, const Standard_Real Param2,
                                                       const Standard_Real Param3, const Standard_Real Tolerance)
{
  solve(Qualified1, Qualified2, OnCirc, Param1, Param2, Param3, Tolerance);
}

// With a circle as locus the line argument takes the common path, so the radius tolerance is Tol /
// 10 here.
Geom2dGcc_Circ2d2TanOnIter::Geom2dGcc_Circ2d2TanOnIter(const GccEnt_QualifiedLin& Qualified1,
                                                       const Geom2dGcc_QCurve& Qualified2, const gp_Circ2d& OnCirc,
                                                       const Standard_Real Param1, const Standard_Real Param2,
                                                       const Standard_Real Param3, const Standard_Real Tolerance)
{
  solve(Qualified1, Qualified2, OnCirc, Param1, Param2, Param3, Tolerance);
}

Geom2dGcc_Circ2d2TanOnIter::Geom2dGcc_Circ2d2TanOnIter(const Geom2dGcc_QCurve& Qualified1,
                                                       const Geom2dGcc_QCurve& Qualified2, const gp_Circ2d& OnCirc,
                                                       const Standard_Real Param1, const Standard_Real Param2,
                                                       const Standard_Real Param3, const Standard_Real Tolerance)
{
  solve(Qualified1, Qualified2, OnCirc, Param1, Param2, Param3, Tolerance);
}

Geom2dGcc_Circ2d2TanOnIter::Geom2dGcc_Circ2d2TanOnIter(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& Point2,
                                                       const gp_Circ2d& OnCirc, const Standard_Real Param1,
                                                       const Standard_Real Param3, const Standard_Real Tolerance)
{
  solve(Qualified1, Point2, OnCirc, Param1, 0.0, Param3, Tolerance);
}

Geom2dGcc_Circ2d2TanOnIter::Geom2dGcc_Circ2d2TanOnIter(const GccEnt_QualifiedCirc& Qualified1,
                                                       const Geom2dGcc_QCurve&     Qualified2,
                                                       const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Param1,
                                                       const Standard_Real Param2, const Standard_Real Param3,
                                                       const Standard_Real Tolerance)
{
  solve(Qualified1, Qualified2, OnCurve, Param1, Param2, Param3, Tolerance);
}

Geom2dGcc_Circ2d2TanOnIter::Geom2dGcc_Circ2d2TanOnIter(const GccEnt_QualifiedLin& Qualified1,
                                                       const Geom2dGcc_QCurve&    Qualified2,
                                                       const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Param1,
                                                       const Standard_Real Param2, const Standard_Real Param3,
                                                       const Standard_Real Tolerance)
{
  solve(Qualified1, Qualified2, OnCurve, Param1, Param2, Param3, Tolerance);
}

Geom2dGcc_Circ2d2TanOnIter::Geom2dGcc_Circ2d2TanOnIter(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& Point2,
                                                       const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Param1,
                                                       const Standard_Real Param3, const Standard_Real Tolerance)
{
  solve(Qualified1, Point2, OnCurve, Param1, 0.0, Param3, Tolerance);
}

Geom2dGcc_Circ2d2TanOnIter::Geom2dGcc_Circ2d2TanOnIter(const Geom2dGcc_QCurve&    Qualified1,
                                                       const Geom2dGcc_QCurve&    Qualified2,
                                                       const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Param1,
                                                       const Standard_Real Param2, const Standard_Real Param3,
                                                       const Standard_Real Tolerance)
{
  solve(Qualified1, Qualified2, OnCurve, Param1, Param2, Param3, Tolerance);
}

void Geom2dGcc_Circ2d2TanOnIter::WhichQualifier(GccEnt_Position& Qualif1, GccEnt_Position& Qualif2) const
{
  // The check comes before the assignments, so the caller's variables are untouched when it
  // raises.
  GccAna_Guard::Done(WellDone);
  Qualif1 = qualifier1;
  Qualif2 = qualifier2;
}

// ParSol is the angle on the solution circle and ParArg the parameter on the first argument; both
// belong to the same point PntSol.
void Geom2dGcc_Circ2d2TanOnIter::Tangency1(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::Done(WellDone);
  ParSol = par1sol;
  ParArg = pararg1;
  PntSol = pnttg1sol;
}

// When the second argument is a point, PntSol is that point as given and not a computed one.
void Geom2dGcc_Circ2d2TanOnIter::Tangency2(Standard_Real& ParSol, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::Done(WellDone);
  ParSol = par2sol;
  ParArg = pararg2;
  PntSol = pnttg2sol;
}

// ParArg is the root's parameter on the locus, and PntSol is the locus evaluated there, so the two
// agree exactly.
void Geom2dGcc_Circ2d2TanOnIter::CenterOn3(Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::Done(WellDone);
  ParArg = parcen3;
  PntSol = pntcen;
}

Standard_Boolean Geom2dGcc_Circ2d2TanOnIter::IsTheSame1() const
{
  // The flag is not touched by perform, so a done object answers with its initial false.
  GccAna_Guard::Done(WellDone);
  return TheSame1;
}

Standard_Boolean Geom2dGcc_Circ2d2TanOnIter::IsTheSame2() const
{
  GccAna_Guard::Done(WellDone);
  return TheSame2;
}
