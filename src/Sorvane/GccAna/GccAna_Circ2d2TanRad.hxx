// Circles of a given radius tangent to, or through, two arguments: qualified
// circles, qualified lines and points.  The centres lie on offset circles
// and lines of the arguments, cut pairwise; configurations in which those
// loci only touch are recognised within the tolerance and give one solution
// directly.  A solution that is a circle argument itself is flagged and has
// no tangency point for that argument.
// A NaN or an infinity in a coordinate, the radius or the tolerance leaves
// the object not done (a negative radius raises Standard_NegativeValue).
#ifndef GccAna_Circ2d2TanRad_HeaderFile
#define GccAna_Circ2d2TanRad_HeaderFile

#include <GccEnt_Array1OfPosition.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfCirc2d.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class GccAna_Circ2d2TanRad
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GccAna_Circ2d2TanRad(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedCirc& Qualified2,
                                       const Standard_Real Radius, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanRad(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                       const Standard_Real Radius, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanRad(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& Point2,
                                       const Standard_Real Radius, const Standard_Real Tolerance);
  // The tolerance is not used, beyond the test that it is finite.
  Standard_EXPORT GccAna_Circ2d2TanRad(const GccEnt_QualifiedLin& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                       const Standard_Real Radius, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanRad(const GccEnt_QualifiedLin& Qualified1, const gp_Pnt2d& Point2,
                                       const Standard_Real Radius, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2d2TanRad(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2, const Standard_Real Radius,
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
  Standard_EXPORT Standard_Boolean IsTheSame1(const Standard_Integer Index) const;
  Standard_EXPORT Standard_Boolean IsTheSame2(const Standard_Integer Index) const;

private:
  // An argument as the final parameter pass sees it.
  struct Arg
  {
    const gp_Circ2d* circ;
    const gp_Lin2d*  lin;
  };

  GccAna_Circ2d2TanRad(const Standard_Integer theCapacity, const Standard_Real Radius);

  // Appends the circle of centre C and the solver's radius; returns its
  // index.  Tangency points are written by the caller.
  Standard_Integer add(const gp_Pnt2d& C, const GccEnt_Position Q1, const GccEnt_Position Q2);
  // Appends a solution described for the arguments A and B of the circle
  // pair, stored for the caller's arguments (swapped when A is the second);
  // a flag of 1 leaves that tangency point unset.
  void addAB(const Standard_Boolean theSwap, const gp_Pnt2d& C, const GccEnt_Position QA, const GccEnt_Position QB,
             const gp_Pnt2d& TA, const gp_Pnt2d& TB, const Standard_Integer FlagA, const Standard_Integer FlagB);
  void parameters(const Arg& A1, const Arg& A2);
  // The accessors of argument k (1 or 2).
  void             tangency(const Standard_Integer k, const Standard_Integer Index, Standard_Real& ParSol,
                            Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_Boolean IsTheSame(const Standard_Integer k, const Standard_Integer Index) const;

  Standard_Boolean        WellDone;
  GccEnt_Array1OfPosition qualifier1;
  GccEnt_Array1OfPosition qualifier2;
  TColStd_Array1OfInteger TheSame1;
  TColStd_Array1OfInteger TheSame2;
  Standard_Integer        NbrSol;
  TColgp_Array1OfCirc2d   cirsol;
  TColgp_Array1OfPnt2d    pnttg1sol;
  TColgp_Array1OfPnt2d    pnttg2sol;
  TColStd_Array1OfReal    par1sol;
  TColStd_Array1OfReal    par2sol;
  TColStd_Array1OfReal    pararg1;
  TColStd_Array1OfReal    pararg2;
  Standard_Real           myRadius;
};

#endif
