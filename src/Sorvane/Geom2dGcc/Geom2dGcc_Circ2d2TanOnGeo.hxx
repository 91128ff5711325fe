// Every circle tangent to two arguments, each a qualified circle, a
// qualified line or a point (through which it passes), whose centre lies on
// a general centre curve.  The bisecting loci of the two arguments are cut
// with the centre curve (searched within [-100000, 100000] of its
// parameter; parabolic loci within [-40, 40], hyperbolic ones within
// [-4, 4]); each crossing is a candidate centre whose radius is the one
// that touches the arguments.  A circle argument accepts a radius only
// when the solution touches it the way its qualifier says (enclosed:
// inside it, outside: outside it, enclosing: around it), a line argument
// only a centre on the side asked (enclosed: left of it, outside: right of
// it; a centre on the line is on both).  A centre on a line argument
// touches it at the centre itself.  The same circle found twice is kept
// once.  Two circles are done only once a solution is found; the other
// forms as soon as a locus could be cut.  At most 8 solutions
// (Standard_OutOfRange beyond).
#ifndef Geom2dGcc_Circ2d2TanOnGeo_HeaderFile
#define Geom2dGcc_Circ2d2TanOnGeo_HeaderFile

#include <GccAna_Report.hxx>
#include <GccAna_CircSolutions.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <NCollection_Array1.hxx>
#include <gp_Circ2d.hxx>

class Geom2dGcc_Circ2d2TanOnGeo : public GccAna_CircSolutions<2>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Circ2d2TanOnGeo(const GccEnt_QualifiedCirc& Qualified1,
                                            const GccEnt_QualifiedCirc& Qualified2, const Geom2dAdaptor_Curve& OnCurve,
                                            const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnGeo(const GccEnt_QualifiedCirc& Qualified1,
                                            const GccEnt_QualifiedLin& Qualified2, const Geom2dAdaptor_Curve& OnCurve,
                                            const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnGeo(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& Point2,
                                            const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnGeo(const GccEnt_QualifiedLin& Qualified1,
                                            const GccEnt_QualifiedLin& Qualified2, const Geom2dAdaptor_Curve& OnCurve,
                                            const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnGeo(const GccEnt_QualifiedLin& Qualified1, const gp_Pnt2d& Point2,
                                            const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanOnGeo(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2,
                                            const Geom2dAdaptor_Curve& OnCurve, const Standard_Real Tolerance);

  // Every query below raises StdFail_NotDone when not done, then
  // Standard_OutOfRange for an index outside 1..NbSolutions.
  // A point argument has the qualifier 4.
  Standard_EXPORT void WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                      GccEnt_Position& Qualif2) const;
  // StdFail_NotDone also when the solution is the circle argument itself.
  Standard_EXPORT void Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT void Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const;
  Standard_EXPORT void CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;
  Standard_EXPORT Standard_Boolean IsTheSame1(const Standard_Integer Index) const;
  Standard_EXPORT Standard_Boolean IsTheSame2(const Standard_Integer Index) const;

  struct Search; // the loci cut with the centre curve

private:
  using Argument = GccAna_Report::Argument;

  explicit Geom2dGcc_Circ2d2TanOnGeo(const Standard_Real Tolerance);

  // Stores the circle (C, r) centred at parameter u of the centre curve,
  // unless it is already stored.
  void store(const gp_Pnt2d& C, const Standard_Real r, const Standard_Real u, const Argument A[2]);

  Standard_Real                     TheTol = 0.0;
  NCollection_Array1<gp_Pnt2d>      pntcen;
  NCollection_Array1<Standard_Real> parcen;
};

#endif
