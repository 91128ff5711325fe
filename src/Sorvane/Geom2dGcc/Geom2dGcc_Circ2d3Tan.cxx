/*
 * Sorts the arguments of a three-tangency problem by type, runs the matching solver and brings its
 * answer back to the caller's order. The constructors first check that their input is finite, read
 * any qualified curves into an Arguments object, and hand a solver built on the spot to one of the
 * two copy methods. The closed-form solver is called with circles before lines before points, so
 * arguments may be swapped; a rank table records where each one went, and copy and Results use it
 * to undo the swap.
 */
#include <Geom2dGcc_Circ2d3Tan.hxx>

#include <GccAna_Circ2d3Tan.hxx>
#include <GccAna_Guard.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2d3TanIter.hxx>
#include <Geom2dGcc_QCurve.hxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>
#include <initializer_list>

namespace
{
// The arguments of one call as the dispatch reads them: a line or circle
// from the adaptor itself, whatever curve object it holds.
struct Arguments
{
  // The arrays have room for three arguments, so the list must not be longer.
  Arguments(std::initializer_list<const Geom2dGcc_QualifiedCurve*> theQ)
  {
    for (const Geom2dGcc_QualifiedCurve* q : theQ)
    {
      curve[nb] = q->Qualified();
      qual[nb]  = q->Qualifier();
      ++nb;
    }
  }

  Standard_Boolean isLine(const int i) const { return curve[i].GetType() == GeomAbs_Line; }
  Standard_Boolean isCircle(const int i) const { return curve[i].GetType() == GeomAbs_Circle; }
  // Has to be asked before lines(), which leaves the bit clear for a circle and for a general
  // curve alike.
  Standard_Boolean anyGeneral() const
  {
    for (int i = 0; i < nb; ++i)
      if (!isLine(i) && !isCircle(i))
        return Standard_True;
    return Standard_False;
  }
  // Bit i set when argument i is a line.
  int lines() const
  {
    // Line, circle, line gives 1 | 4 = 5; three circles give 0 and three lines give 7.
    int p = 0;
    for (int i = 0; i < nb; ++i)
      p |= isLine(i) ? (1 << i) : 0;
    return p;
  }

  GccEnt_QualifiedCirc QC(const int i) const { return GccEnt_QualifiedCirc(curve[i].Circle(), qual[i]); }
  GccEnt_QualifiedLin  QL(const int i) const { return GccEnt_QualifiedLin(curve[i].Line(), qual[i]); }
  Geom2dGcc_QCurve     QCurve(const int i) const { return Geom2dGcc_QCurve(curve[i], qual[i]); }

  Geom2dAdaptor_Curve curve[3];
  GccEnt_Position     qual[3] = {GccEnt_unqualified, GccEnt_unqualified, GccEnt_unqualified};
  int                 nb      = 0;
};
} // namespace


// theRank[k] is the place, 1 to 3, that argument k + 1 of this object had in the solver's call.
// With ranks {3, 1, 2} the caller's first argument was the solver's third, so its qualifier is
// read from q[2].
void Geom2dGcc_Circ2d3Tan::copy(const GccAna_Circ2d3Tan& theSol, const Standard_Integer theRank[3])
{
  WellDone = theSol.IsDone();
  // The count and the array sizes have to be set before Results, which loops to NbrSol and writes
  // into the arrays without sizing them.
  NbrSol   = theSol.NbSolutions();
  allocate(NbrSol);
  if (!WellDone)
    return;
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
  {
    GccEnt_Position q[3];
    theSol.WhichQualifier(i, q[0], q[1], q[2]);
    for (int k = 0; k < 3; ++k)
      qualifier[k](i) = q[theRank[k] - 1];
  }
  Results(theSol, theRank[0], theRank[1], theRank[2]);
}

// No ranks are needed, as the arguments went to the iterative solver in the caller's order. The
// solution is queried only after the done test, so a failed solve leaves the single slot unfilled.
void Geom2dGcc_Circ2d3Tan::copy(const Geom2dGcc_Circ2d3TanIter& theSol)
{
  allocate(1);
  WellDone = theSol.IsDone();
  NbrSol   = 1;
  if (!WellDone)
    return;
  cirsol(1) = theSol.ThisSolution();
  theSol.WhichQualifier(qualifier[0](1), qualifier[1](1), qualifier[2](1));
  TheSame[0](1) = theSol.IsTheSame1() ? 1 : 0;
  TheSame[1](1) = theSol.IsTheSame2() ? 1 : 0;
  TheSame[2](1) = theSol.IsTheSame3() ? 1 : 0;
  theSol.Tangency1(parsol[0](1), pararg[0](1), pnttgsol[0](1));
  theSol.Tangency2(parsol[1](1), pararg[1](1), pnttgsol[1](1));
  theSol.Tangency3(parsol[2](1), pararg[2](1), pnttgsol[2](1));
}

// Reads each value through the ranks: with Rank1 = 2, the first slot is filled from IsTheSame2 and
// Tangency2. The loop runs to this object's NbrSol, not to the count of Circ, so Circ must have at
// least that many solutions and the arrays must already be long enough.
void Geom2dGcc_Circ2d3Tan::Results(const GccAna_Circ2d3Tan& Circ, const Standard_Integer Rank1,
                                   const Standard_Integer Rank2, const Standard_Integer Rank3)
{
  const Standard_Integer aRank[3] = {Rank1, Rank2, Rank3};
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
  {
    cirsol(i) = Circ.ThisSolution(i);
    for (int k = 0; k < 3; ++k)
    {
      Standard_Boolean same;
      switch (aRank[k])
      {
        case 1:
          same = Circ.IsTheSame1(i);
          break;
        case 2:
          same = Circ.IsTheSame2(i);
          break;
        case 3:
          same = Circ.IsTheSame3(i);
          break;
        default:
          // Goes on to the next argument, so that same is not read unset and nothing is written
          // for this one.
          continue;
      }
      TheSame[k](i) = same ? 1 : 0;
      if (same)
        continue;
      if (aRank[k] == 1)
        Circ.Tangency1(i, parsol[k](i), pararg[k](i), pnttgsol[k](i));
      else if (aRank[k] == 2)
        Circ.Tangency2(i, parsol[k](i), pararg[k](i), pnttgsol[k](i));
      else
        Circ.Tangency3(i, parsol[k](i), pararg[k](i), pnttgsol[k](i));
    }
  }
}

Geom2dGcc_Circ2d3Tan::Geom2dGcc_Circ2d3Tan(const Geom2dGcc_QualifiedCurve& Qualified1,
                                           const Geom2dGcc_QualifiedCurve& Qualified2,
                                           const Geom2dGcc_QualifiedCurve& Qualified3, const Standard_Real Tolerance,
                                           const Standard_Real Param1, const Standard_Real Param2,
                                           const Standard_Real Param3)
{
  if (!Geom2dGcc::IsFinite(Qualified1, Qualified2, Qualified3, Tolerance, Param1, Param2, Param3))
    return;
  const Arguments A({&Qualified1, &Qualified2, &Qualified3});
  // One general curve sends all three through the QCurve form, lines and circles included. The
  // closed-form branches below make no use of the start parameters.
  if (A.anyGeneral())
  {
    copy(Geom2dGcc_Circ2d3TanIter(A.QCurve(0), A.QCurve(1), A.QCurve(2), Param1, Param2, Param3, Tolerance));
    return;
  }
  const Standard_Real Tol = Tolerance;
  // Each case passes the circles first, and r must follow any change to the order of its call.
  switch (A.lines())
  {
    case 0: {
      const Standard_Integer r[3] = {1, 2, 3};
      copy(GccAna_Circ2d3Tan(A.QC(0), A.QC(1), A.QC(2), Tol), r);
      break;
    }
    case 4: {
      const Standard_Integer r[3] = {1, 2, 3};
      copy(GccAna_Circ2d3Tan(A.QC(0), A.QC(1), A.QL(2), Tol), r);
      break;
    }
    case 2: {
      const Standard_Integer r[3] = {1, 3, 2};
      copy(GccAna_Circ2d3Tan(A.QC(0), A.QC(2), A.QL(1), Tol), r);
      break;
    }
    case 6: {
      const Standard_Integer r[3] = {1, 2, 3};
      copy(GccAna_Circ2d3Tan(A.QC(0), A.QL(1), A.QL(2), Tol), r);
      break;
    }
    // The arguments go in the order 1, 2, 0. The ranks are the inverse of that order, not a copy
    // of it: argument 0 went third, 1 first and 2 second, hence {3, 1, 2}.
    case 1: {
      const Standard_Integer r[3] = {3, 1, 2};
      copy(GccAna_Circ2d3Tan(A.QC(1), A.QC(2), A.QL(0), Tol), r);
      break;
    }
    case 5: {
      const Standard_Integer r[3] = {2, 1, 3};
      copy(GccAna_Circ2d3Tan(A.QC(1), A.QL(0), A.QL(2), Tol), r);
      break;
    }
    case 3: {
      const Standard_Integer r[3] = {3, 2, 1};
      copy(GccAna_Circ2d3Tan(A.QC(2), A.QL(1), A.QL(0), Tol), r);
      break;
    }
    default: {
      const Standard_Integer r[3] = {1, 2, 3};
      copy(GccAna_Circ2d3Tan(A.QL(0), A.QL(1), A.QL(2), Tol), r);
    }
  }
}

Geom2dGcc_Circ2d3Tan::Geom2dGcc_Circ2d3Tan(const Geom2dGcc_QualifiedCurve& Qualified1,
                                           const Geom2dGcc_QualifiedCurve& Qualified2,
                                           const Handle(Geom2d_Point) & Point, const Standard_Real Tolerance,
                                           const Standard_Real Param1, const Standard_Real Param2)
{
  if (!Geom2dGcc::IsFinite(Qualified1, Qualified2, Point, Tolerance, Param1, Param2))
    return;
  const Arguments A({&Qualified1, &Qualified2});
  const gp_Pnt2d  P = Point->Pnt2d();
  if (A.anyGeneral())
  {
    copy(Geom2dGcc_Circ2d3TanIter(A.QCurve(0), A.QCurve(1), P, Param1, Param2, Tolerance));
    return;
  }
  const Standard_Integer r123[3] = {1, 2, 3};
  // The point stays third, so only a line given before a circle, case 1, needs a swap. The default
  // is 3, two lines.
  switch (A.lines())
  {
    case 0:
      copy(GccAna_Circ2d3Tan(A.QC(0), A.QC(1), P, Tolerance), r123);
      break;
    case 2:
      copy(GccAna_Circ2d3Tan(A.QC(0), A.QL(1), P, Tolerance), r123);
      break;
    case 1: {
      const Standard_Integer r[3] = {2, 1, 3};
      copy(GccAna_Circ2d3Tan(A.QC(1), A.QL(0), P, Tolerance), r);
      break;
    }
    default:
      copy(GccAna_Circ2d3Tan(A.QL(0), A.QL(1), P, Tolerance), r123);
  }
}

Geom2dGcc_Circ2d3Tan::Geom2dGcc_Circ2d3Tan(const Geom2dGcc_QualifiedCurve& Qualified1,
                                           const Handle(Geom2d_Point) & Point1, const Handle(Geom2d_Point) & Point2,
                                           const Standard_Real Tolerance, const Standard_Real Param1)
{
  if (!Geom2dGcc::IsFinite(Qualified1, Point1, Point2, Tolerance, Param1))
    return;
  const Arguments        A({&Qualified1});
  const gp_Pnt2d         P1 = Point1->Pnt2d(), P2 = Point2->Pnt2d();
  const Standard_Integer r123[3] = {1, 2, 3};
  // A single curve already stands before the points, so no swap arises; what is neither general
  // nor a circle here is a line.
  if (A.anyGeneral())
    copy(Geom2dGcc_Circ2d3TanIter(A.QCurve(0), P1, P2, Param1, Tolerance));
  else if (A.isCircle(0))
    copy(GccAna_Circ2d3Tan(A.QC(0), P1, P2, Tolerance), r123);
  else
    copy(GccAna_Circ2d3Tan(A.QL(0), P1, P2, Tolerance), r123);
}

Geom2dGcc_Circ2d3Tan::Geom2dGcc_Circ2d3Tan(const Handle(Geom2d_Point) & Point1, const Handle(Geom2d_Point) & Point2,
                                           const Handle(Geom2d_Point) & Point3, const Standard_Real Tolerance)
{
  if (!Geom2dGcc::IsFinite(Point1, Point2, Point3, Tolerance))
    return;
  const Standard_Integer r123[3] = {1, 2, 3};
  copy(GccAna_Circ2d3Tan(Point1->Pnt2d(), Point2->Pnt2d(), Point3->Pnt2d(), Tolerance), r123);
}

