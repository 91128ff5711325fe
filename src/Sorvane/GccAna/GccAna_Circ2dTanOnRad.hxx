// Circles of a given radius tangent to a qualified circle or line, or
// through a point, whose centre lies on a line or a circle.  Solutions are
// numbered in the order found: a touching configuration alone, or offset by
// offset and, within one, in the order of the roots (increasing) or of the
// intersection points.
//
// The object stays not done in these geometric cases, which callers tell
// apart from "done, no solution": an outside or unqualified circle too far
// from a line locus; an enclosed circle of the solution's radius whose
// centre is off a circle locus.
// A NaN or an infinity in a coordinate, the radius or the tolerance leaves
// the object not done (a negative radius raises Standard_NegativeValue).
#ifndef GccAna_Circ2dTanOnRad_HeaderFile
#define GccAna_Circ2dTanOnRad_HeaderFile

#include <GccEnt_Array1OfPosition.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfCirc2d.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class GccAna_Circ2dTanOnRad
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GccAna_Circ2dTanOnRad(const GccEnt_QualifiedCirc& Qualified1, const gp_Lin2d& OnLine,
                                        const Standard_Real Radius, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2dTanOnRad(const GccEnt_QualifiedLin& Qualified1, const gp_Lin2d& OnLine,
                                        const Standard_Real Radius, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2dTanOnRad(const gp_Pnt2d& Point1, const gp_Lin2d& OnLine, const Standard_Real Radius,
                                        const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2dTanOnRad(const GccEnt_QualifiedCirc& Qualified1, const gp_Circ2d& OnCirc,
                                        const Standard_Real Radius, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2dTanOnRad(const GccEnt_QualifiedLin& Qualified1, const gp_Circ2d& OnCirc,
                                        const Standard_Real Radius, const Standard_Real Tolerance);
  Standard_EXPORT GccAna_Circ2dTanOnRad(const gp_Pnt2d& Point1, const gp_Circ2d& OnCirc,
                                        const Standard_Real Radius, const Standard_Real Tolerance);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  Standard_EXPORT gp_Circ2d ThisSolution(const Standard_Integer Index) const;
  Standard_EXPORT void      WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const;
  // No test of the same-as-argument flag: such a solution has no tangency
  // point, and the slot's default values are returned.
  Standard_EXPORT void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT void CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT Standard_Boolean IsTheSame1(const Standard_Integer Index) const;

private:
  explicit GccAna_Circ2dTanOnRad(const Standard_Integer theCapacity);

  // Appends a solution of centre C (and its parameter on the locus) and
  // returns its index; the tangency data are written by the caller.
  Standard_Integer add(const gp_Circ2d& Sol, const GccEnt_Position Q, const gp_Pnt2d& C, const Standard_Real ParOn);
  void             tangency(const Standard_Integer i, const gp_Pnt2d& T, const Standard_Real ParArg);

  // The centres on the offsets of a line argument (on the sides its
  // qualifier allows) cut by the locus.
  template <class Locus>
  void lineOffsets(const GccEnt_QualifiedLin& Qualified1, const Locus& On, const Standard_Real R);
  // Centres on the line a x + b y + c = 0 at distance rho from (p, q), in
  // increasing order of the free coordinate; false when the root finder
  // fails.
  static Standard_Boolean lineRoots(const gp_Lin2d& L, const gp_XY& PQ, const Standard_Real rho,
                                    gp_XY theRoots[2], Standard_Integer& theNb);

  Standard_Boolean        WellDone;
  Standard_Integer        NbrSol;
  TColgp_Array1OfCirc2d   cirsol;
  GccEnt_Array1OfPosition qualifier1;
  TColStd_Array1OfInteger TheSame1;
  TColgp_Array1OfPnt2d    pnttg1sol;
  TColgp_Array1OfPnt2d    pntcen3;
  TColStd_Array1OfReal    par1sol;
  TColStd_Array1OfReal    pararg1;
  TColStd_Array1OfReal    parcen3;
};

#endif
