// The circles of radius Radius tangent to two arguments of which one at
// least is a general curve: a qualified circle or line and a curve, two
// curves, or a curve and a point.  The centres lie on the loci at distance
// Radius from each argument, on the side each qualifier asks, which are
// cut pairwise: curves (searched within [-100000, 100000] of their
// parameter, except when both arguments are curves) and lines are offset
// to their left when enclosed, to their right when outside, both ways when
// unqualified; a circle of radius R1 gives the concentric loci of radius
// R1 - Radius (enclosed, when not negative), R1 + Radius (outside) and
// Radius - R1 (enclosing, when positive); unqualified, R1 + Radius and
// |R1 - Radius| unless 0.  An enclosing curve gives no locus.  Where two
// offset curves touch rather than cross, the crossing is polished by a
// Newton search.  Every crossing is a solution; at most 16
// (Standard_OutOfRange beyond).  The solver is done as soon as one pair of
// loci could be cut.
#ifndef Geom2dGcc_Circ2d2TanRadGeo_HeaderFile
#define Geom2dGcc_Circ2d2TanRadGeo_HeaderFile

#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <Geom2dGcc_QCurve.hxx>
#include <NCollection_Array1.hxx>
#include <gp_Circ2d.hxx>

class Adaptor3d_OffsetCurve;

class Geom2dGcc_Circ2d2TanRadGeo
{
public:
  DEFINE_STANDARD_ALLOC

  // GccEnt_BadQualifier for a qualifier the argument does not take, then
  // Standard_NegativeValue for a negative radius.
  Standard_EXPORT Geom2dGcc_Circ2d2TanRadGeo(const GccEnt_QualifiedCirc& Qualified1,
                                             const Geom2dGcc_QCurve& Qualified2, const Standard_Real Radius,
                                             const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanRadGeo(const GccEnt_QualifiedLin& Qualified1,
                                             const Geom2dGcc_QCurve& Qualified2, const Standard_Real Radius,
                                             const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanRadGeo(const Geom2dGcc_QCurve& Qualified1, const Geom2dGcc_QCurve& Qualified2,
                                             const Standard_Real Radius, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanRadGeo(const Geom2dGcc_QCurve& Qualified1, const gp_Pnt2d& Point2,
                                             const Standard_Real Radius, const Standard_Real Tolerance);

  // Polishes (U, V), parameters on two curves, towards a point where they
  // touch, unless they cross at an angle whose sine exceeds 0.001.
  Standard_EXPORT static void Refine(const Adaptor3d_OffsetCurve& C1, const Adaptor3d_OffsetCurve& C2,
                                     Standard_Real& U, Standard_Real& V);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  // Every query below raises StdFail_NotDone when not done, then
  // Standard_OutOfRange for an index outside 1..NbSolutions.  A point
  // argument has the qualifier 4 and the argument parameter 0.
  Standard_EXPORT gp_Circ2d ThisSolution(const Standard_Integer Index) const;
  Standard_EXPORT void      WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                           GccEnt_Position& Qualif2) const;
  Standard_EXPORT void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT void Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  // Always false: a solution of given radius is never an argument.
  Standard_EXPORT Standard_Boolean IsTheSame1(const Standard_Integer Index) const;
  Standard_EXPORT Standard_Boolean IsTheSame2(const Standard_Integer Index) const;

private:
  explicit Geom2dGcc_Circ2d2TanRadGeo(const Standard_Real Tolerance);
  // Appends the circle of centre C touching the arguments at P1 (parameter
  // U on argument 1) and P2 (V on argument 2).
  void add(const gp_Pnt2d& C, const Standard_Real R, const GccEnt_Position Q1, const GccEnt_Position Q2,
           const gp_Pnt2d& P1, const Standard_Real U, const gp_Pnt2d& P2, const Standard_Real V);
  void tangency(const Standard_Integer k, const Standard_Integer Index, Standard_Real& ParSol,
                Standard_Real& ParArg, gp_Pnt2d& PntSol) const;

  Standard_Boolean                    WellDone = Standard_False;
  Standard_Integer                    NbrSol   = 0;
  Standard_Real                       TheTol;
  NCollection_Array1<gp_Circ2d>       cirsol;
  NCollection_Array1<GccEnt_Position> qualifier[2];
  NCollection_Array1<gp_Pnt2d>        pnttgsol[2];
  NCollection_Array1<Standard_Real>   parsol[2];
  NCollection_Array1<Standard_Real>   pararg[2];
};

#endif
