// Circles of a given radius tangent to two qualified curves, tangent to
// one and passing through a point, or passing through two points.  Lines,
// circles and points go to the closed-form solver, anything with a general
// curve to the geometric one, a circle or line before a curve; answers
// follow the caller's argument order.  A negative radius raises
// Standard_NegativeValue before anything else; a line qualified enclosing
// raises GccEnt_BadQualifier.  The arrays hold as many solutions as the
// solver found.
// A NaN or an infinity in a curve, a point, the radius or the tolerance
// (Geom2dGcc::IsFinite) leaves the object not done, after the radius test.
#ifndef Geom2dGcc_Circ2d2TanRad_HeaderFile
#define Geom2dGcc_Circ2d2TanRad_HeaderFile

#include <Geom2dGcc_Circ2dSolutions.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_Point.hxx>

class GccAna_Circ2d2TanRad;
class Geom2dGcc_Circ2d2TanRadGeo;

class Geom2dGcc_Circ2d2TanRad : public Geom2dGcc_Circ2dSolutions
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Circ2d2TanRad(const Geom2dGcc_QualifiedCurve& Qualified1,
                                          const Geom2dGcc_QualifiedCurve& Qualified2, const Standard_Real Radius,
                                          const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanRad(const Geom2dGcc_QualifiedCurve& Qualified1,
                                          const Handle(Geom2d_Point) & Point, const Standard_Real Radius,
                                          const Standard_Real Tolerance);
  Standard_EXPORT Geom2dGcc_Circ2d2TanRad(const Handle(Geom2d_Point) & Point1, const Handle(Geom2d_Point) & Point2,
                                          const Standard_Real Radius, const Standard_Real Tolerance);

  // Copy solutions 1 to NbSolutions of the given solver, in its own order;
  // done flag, count, qualifiers and order are left as they are.
  Standard_EXPORT void Results(const GccAna_Circ2d2TanRad& Circ);
  Standard_EXPORT void Results(const Geom2dGcc_Circ2d2TanRadGeo& Circ);
};

#endif
