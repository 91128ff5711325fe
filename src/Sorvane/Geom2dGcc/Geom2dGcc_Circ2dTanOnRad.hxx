// Circles of a given radius tangent to a qualified curve, or through a
// point, with the centre on a centre curve.  A line, circle or point with
// a line or circle centre goes to the closed-form solver, anything else to
// the geometric one.  A negative radius raises Standard_NegativeValue
// before anything else.  The arrays hold as many solutions as the solver
// found.
// A NaN or an infinity in a curve, the point, the radius or the tolerance
// (Geom2dGcc::IsFinite) leaves the object not done, after the radius test.
#ifndef Geom2dGcc_Circ2dTanOnRad_HeaderFile
#define Geom2dGcc_Circ2dTanOnRad_HeaderFile

#include <Geom2dGcc_Circ2dTanSolutions.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_Point.hxx>

class GccAna_Circ2dTanOnRad;
class Geom2dGcc_Circ2dTanOnRadGeo;

class Geom2dGcc_Circ2dTanOnRad : public Geom2dGcc_Circ2dTanSolutions
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Circ2dTanOnRad(const Geom2dGcc_QualifiedCurve& Qualified1,
                                           const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Radius,
                                           const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2dTanOnRad(const Handle(Geom2d_Point) & Point1, const Geom2dAdaptor_Curve& OnCurv,
                                           const Standard_Real Radius, const Standard_Real Tolerance);

  // Copy solutions 1 to NbSolutions of the given solver; done flag and
  // count are left as they are.
  Standard_EXPORT void Results(const GccAna_Circ2dTanOnRad& Circ);
  Standard_EXPORT void Results(const Geom2dGcc_Circ2dTanOnRadGeo& Circ);

  Standard_EXPORT void CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const;

private:
  template <class Solver>
  void copyAll(const Solver& theSol);
  template <class Solver>
  void centres(const Solver& theSol);

  NCollection_Array1<gp_Pnt2d>      pntcen3;
  NCollection_Array1<Standard_Real> parcen3;
};

#endif
