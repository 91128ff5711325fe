// Builders of qualified curve arguments, and the finiteness test the
// solvers of this package make once at their entry.
#ifndef Geom2dGcc_HeaderFile
#define Geom2dGcc_HeaderFile

#include <GccAna_Guard.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_Point.hxx>

class Geom2dGcc
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Geom2dGcc_QualifiedCurve Unqualified(const Geom2dAdaptor_Curve& Obj);
  Standard_EXPORT static Geom2dGcc_QualifiedCurve Enclosing(const Geom2dAdaptor_Curve& Obj);
  Standard_EXPORT static Geom2dGcc_QualifiedCurve Enclosed(const Geom2dAdaptor_Curve& Obj);
  Standard_EXPORT static Geom2dGcc_QualifiedCurve Outside(const Geom2dAdaptor_Curve& Obj);

  // Whether every number of the arguments is finite (no NaN, no infinity):
  // a curve as BndLib_FiniteData reads it (poles, weights and knots, or
  // frame and radii), the curve of a qualified curve, a point (false for a
  // null handle), and reals, points and lines as GccAna_Guard::Finite
  // reads them; for any list of these.
  Standard_EXPORT static Standard_Boolean IsFinite(const Geom2dAdaptor_Curve& C);
  Standard_EXPORT static Standard_Boolean IsFinite(const Geom2dGcc_QualifiedCurve& Q);
  Standard_EXPORT static Standard_Boolean IsFinite(const Handle(Geom2d_Point) & P);
  static Standard_Boolean IsFinite(const Standard_Real X) noexcept { return GccAna_Guard::Finite(X); }
  static Standard_Boolean IsFinite(const gp_Pnt2d& P) noexcept { return GccAna_Guard::Finite(P); }
  static Standard_Boolean IsFinite(const gp_Lin2d& L) noexcept { return GccAna_Guard::Finite(L); }
  template <class T1, class T2, class... TR>
  static Standard_Boolean IsFinite(const T1& theA, const T2& theB, const TR&... theRest)
  {
    return IsFinite(theA) && IsFinite(theB, theRest...);
  }
};

#endif
