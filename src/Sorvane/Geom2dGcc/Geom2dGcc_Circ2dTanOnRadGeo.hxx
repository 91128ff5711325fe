// The circles of radius Radius tangent to one argument (a qualified curve,
// circle or line, or a point they pass through) whose centre lies on a
// centre curve, when a general curve is involved.  The centres lie on the
// loci at distance Radius from the argument on the side its qualifier asks
// (a curve or line offset to its left when enclosed, to its right when
// outside, both ways when unqualified; a circle of radius R1 gives the
// concentric loci of radius R1 - Radius when enclosed and not negative,
// R1 + Radius when outside, Radius - R1 when enclosing and positive;
// unqualified, R1 + Radius and |R1 - Radius| unless 0; an enclosing curve
// none; a point the circle of radius Radius about it), which are cut with
// the centre curve, searched within [-100000, 100000] of its parameter.
// Every crossing is a solution; at most 8 (Standard_OutOfRange beyond).
// The solver is done once a locus could be cut (with a point, once it was
// cut somewhere).
#ifndef Geom2dGcc_Circ2dTanOnRadGeo_HeaderFile
#define Geom2dGcc_Circ2dTanOnRadGeo_HeaderFile

#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <Geom2dGcc_QCurve.hxx>
#include <NCollection_Array1.hxx>
#include <gp_Circ2d.hxx>

class Geom2dGcc_Circ2dTanOnRadGeo
{
public:
  DEFINE_STANDARD_ALLOC

  // GccEnt_BadQualifier for a qualifier the argument does not take, then
  // Standard_NegativeValue for a negative radius.
  Standard_EXPORT Geom2dGcc_Circ2dTanOnRadGeo(const Geom2dGcc_QCurve& Qualified1, const gp_Lin2d& OnLine,
                                              const Standard_Real Radius, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2dTanOnRadGeo(const Geom2dGcc_QCurve& Qualified1, const gp_Circ2d& OnCirc,
                                              const Standard_Real Radius, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2dTanOnRadGeo(const GccEnt_QualifiedCirc& Qualified1,
                                              const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Radius,
                                              const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2dTanOnRadGeo(const GccEnt_QualifiedLin& Qualified1,
                                              const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Radius,
                                              const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2dTanOnRadGeo(const Geom2dGcc_QCurve& Qualified1, const Geom2dAdaptor_Curve& OnCurv,
                                              const Standard_Real Radius, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2dTanOnRadGeo(const gp_Pnt2d& Point1, const Geom2dAdaptor_Curve& OnCurv,
                                              const Standard_Real Radius, const Standard_Real Tolerance);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  // Standard_OutOfRange outside 1..NbSolutions, without a done check.
  Standard_EXPORT gp_Circ2d ThisSolution(const Standard_Integer Index) const;
  // The queries below raise StdFail_NotDone when not done, then
  // Standard_OutOfRange.  A point argument has the qualifier 4.
  Standard_EXPORT void WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const;
  Standard_EXPORT void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT void CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  // Always false: a solution of given radius is never the argument.
  Standard_EXPORT Standard_Boolean IsTheSame1(const Standard_Integer Index) const;

private:
  explicit Geom2dGcc_Circ2dTanOnRadGeo(const Standard_Real Tolerance);
  void add(const gp_Pnt2d& C, const Standard_Real R, const GccEnt_Position Q, const gp_Pnt2d& P,
           const Standard_Real ParArg, const Standard_Real ParCen);

  Standard_Boolean                    WellDone = Standard_False;
  Standard_Integer                    NbrSol   = 0;
  Standard_Real                       TheTol;
  NCollection_Array1<gp_Circ2d>       cirsol;
  NCollection_Array1<GccEnt_Position> qualifier1;
  NCollection_Array1<gp_Pnt2d>        pnttg1sol;
  NCollection_Array1<gp_Pnt2d>        pntcen3;
  NCollection_Array1<Standard_Real>   par1sol;
  NCollection_Array1<Standard_Real>   pararg1;
  NCollection_Array1<Standard_Real>   parcen3;
};

#endif
