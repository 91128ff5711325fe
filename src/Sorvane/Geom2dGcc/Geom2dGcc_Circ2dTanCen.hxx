// The circles centred at a given point and tangent to a qualified curve: a
// line or a circle in closed form (a line's qualifier is not used), any
// other curve through the extremal distances from the centre.
// A NaN or an infinity in the curve, the centre or the tolerance
// (Geom2dGcc::IsFinite) leaves the object not done.
#ifndef Geom2dGcc_Circ2dTanCen_HeaderFile
#define Geom2dGcc_Circ2dTanCen_HeaderFile

#include <Geom2dGcc_Circ2dTanSolutions.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_Point.hxx>

class Geom2dGcc_Circ2dTanCen : public Geom2dGcc_Circ2dTanSolutions
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dGcc_Circ2dTanCen(const Geom2dGcc_QualifiedCurve& Qualified1,
                                         const Handle(Geom2d_Point) & Pcenter, const Standard_Real Tolerance);
};

#endif
