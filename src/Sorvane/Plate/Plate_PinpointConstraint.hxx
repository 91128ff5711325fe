// The elementary plate constraint: at the parameter point (u, v) the partial
// derivative of orders (iu, iv) of the plate function equals a given vector;
// orders (0, 0) fix the value itself.  The orders are stored unchanged: the
// plate decides which it can solve for.
#ifndef Plate_PinpointConstraint_HeaderFile
#define Plate_PinpointConstraint_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

class Plate_PinpointConstraint
{
public:
  DEFINE_STANDARD_ALLOC

  // Point (0, 0), value (0, 0, 0), orders (0, 0).
  Plate_PinpointConstraint() noexcept : value(0.0, 0.0, 0.0), point(0.0, 0.0), orderU(0), orderV(0) {}

  Plate_PinpointConstraint(const gp_XY& thePoint, const gp_XYZ& theValue, const Standard_Integer theIU,
                           const Standard_Integer theIV) noexcept
      : value(theValue), point(thePoint), orderU(theIU), orderV(theIV)
  {
  }

  const gp_XY&            UVPoint() const noexcept { return point; }
  const gp_XYZ&           ImposedValue() const noexcept { return value; }
  const Standard_Integer& OrderInU() const noexcept { return orderU; }
  const Standard_Integer& OrderInV() const noexcept { return orderV; }

private:
  gp_XYZ           value;
  gp_XY            point;
  Standard_Integer orderU;
  Standard_Integer orderV;
};

#endif
