// Circles tangent to, or through, two arguments (qualified circles,
// qualified lines, points) whose centre lies on a line or a circle.  The
// centres are cut from the bisecting loci of the two arguments by the centre
// locus; a special candidate centre (the foot of an argument on the locus)
// catches configurations the cut finds only to rounding.  Every candidate is
// kept only when it stands to each argument as its qualifier asks.  A NaN
// or an infinity in a coordinate, a radius or the tolerance leaves the
// object not done.
//
// ThisSolution checks the index against the capacity only: an index above
// the count returns the default circle held in that slot.
#ifndef GccAna_Circ2d2TanOn_HeaderFile
#define GccAna_Circ2d2TanOn_HeaderFile

#include <GccEnt_Array1OfPosition.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfCirc2d.hxx>
#include <GccAna_Report.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class GccAna_Circ2d2TanOn
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GccAna_Circ2d2TanOn(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedCirc& Qualified2,
                                      const gp_Lin2d& OnLine, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanOn(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                      const gp_Lin2d& OnLine, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanOn(const GccEnt_QualifiedLin& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                      const gp_Lin2d& OnLine, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanOn(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& Point2,
                                      const gp_Lin2d& OnLine, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanOn(const GccEnt_QualifiedLin& Qualified1, const gp_Pnt2d& Point2,
                                      const gp_Lin2d& OnLine, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanOn(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2, const gp_Lin2d& OnLine,
                                      const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanOn(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedCirc& Qualified2,
                                      const gp_Circ2d& OnCirc, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanOn(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                      const gp_Circ2d& OnCirc, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanOn(const GccEnt_QualifiedLin& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                      const gp_Circ2d& OnCirc, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanOn(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& Point2,
                                      const gp_Circ2d& OnCirc, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanOn(const GccEnt_QualifiedLin& Qualified1, const gp_Pnt2d& Point2,
                                      const gp_Circ2d& OnCirc, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanOn(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2, const gp_Circ2d& OnCirc,
                                      const Standard_Real Tolerance);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  Standard_EXPORT gp_Circ2d ThisSolution(const Standard_Integer Index) const;
  Standard_EXPORT void      WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                           GccEnt_Position& Qualif2) const;
  Standard_EXPORT void      Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                      gp_Pnt2d& PntSol) const;
  Standard_EXPORT void      Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                      gp_Pnt2d& PntSol) const;
  Standard_EXPORT void      CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT Standard_Boolean IsTheSame1(const Standard_Integer Index) const;
  Standard_EXPORT Standard_Boolean IsTheSame2(const Standard_Integer Index) const;

  typedef GccAna_Report::Argument Arg;

private:
  GccAna_Circ2d2TanOn(const Standard_Integer theCapacity, const Standard_Real Tolerance);

  // The constructions, written once for both kinds of centre locus.
  template <class Locus> void twoCircles(const Arg& A1, const Arg& A2, const Locus& On);
  template <class Locus> void circleLine(const Arg& A1, const Arg& A2, const Locus& On);
  template <class Locus> void twoLines(const Arg& A1, const Arg& A2, const Locus& On);
  template <class Locus> void circlePoint(const Arg& A1, const Arg& A2, const Locus& On);
  template <class Locus> void linePoint(const Arg& A1, const Arg& A2, const Locus& On);
  template <class Locus> void twoPoints(const Arg& A1, const Arg& A2, const Locus& On);

  // Appends the solution (M, r) unless a solution with that centre and
  // radius is already stored or r is beyond 1 / Tol: reported qualifiers, the same-as-argument
  // test against circle arguments, tangency points and the centre.
  template <class Locus>
  void add(const gp_Pnt2d& M, const Standard_Real r, const Arg& A1, const Arg& A2, const Locus& On);

  // The accessors of argument k (1 or 2).
  void             tangency(const Standard_Integer k, const Standard_Integer Index, Standard_Real& ParSol,
                            Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_Boolean IsTheSame(const Standard_Integer k, const Standard_Integer Index) const;

  Standard_Boolean        WellDone;
  Standard_Integer        NbrSol;
  Standard_Real           myTol;
  TColgp_Array1OfCirc2d   cirsol;
  GccEnt_Array1OfPosition qualifier1;
  GccEnt_Array1OfPosition qualifier2;
  TColStd_Array1OfInteger TheSame1;
  TColStd_Array1OfInteger TheSame2;
  TColgp_Array1OfPnt2d    pnttg1sol;
  TColgp_Array1OfPnt2d    pnttg2sol;
  TColgp_Array1OfPnt2d    pntcen;
  TColStd_Array1OfReal    par1sol;
  TColStd_Array1OfReal    par2sol;
  TColStd_Array1OfReal    pararg1;
  TColStd_Array1OfReal    pararg2;
  TColStd_Array1OfReal    parcen3;
};

#endif
