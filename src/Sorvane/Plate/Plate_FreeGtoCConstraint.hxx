// Contact of order G1, G2 or G3 between a surface S being deformed by the
// plate function F and a target surface T at one parameter point, whose
// highest-order corrections are imposed along the target normal n_T only
// (linear scalar constraints), their tangential parts left free; the lower
// orders are pinpoint constraints as in Plate_GtoCConstraint.
//
// The incremental load lambda applies a condition in steps: with lambda
// other than 1 the target normal and derivatives are first turned towards
// the normal N0 of S, by the fraction 1 - lambda of the angle between them
// (none when they agree), and the highest-order corrections are scaled by
// lambda.  The orientation o: 0 takes the target normal on the side of N0,
// any other value gives by its sign the side of the target normal.  With a
// prescribed side and normals nearly opposite the constraint produces
// nothing.
//
// Counts: G1 2 scalar; G2 2 pinpoints + 3 scalar; G3 5 pinpoints + 4
// scalar; fewer on degenerate geometry, silently.  PinpointAt and
// ScalarConstraintAt raise Standard_OutOfRange outside 0 .. count - 1.
#ifndef Plate_FreeGtoCConstraint_HeaderFile
#define Plate_FreeGtoCConstraint_HeaderFile

#include <Plate_D1.hxx>
#include <Plate_D2.hxx>
#include <Plate_D3.hxx>
#include <Plate_LinearScalarConstraint.hxx>
#include <Plate_PinpointConstraint.hxx>

class Plate_FreeGtoCConstraint
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Plate_FreeGtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S,
                                           const Plate_D1& theD1T, const Standard_Real theIncrementalLoad,
                                           const Standard_Integer theOrientation);
  Standard_EXPORT Plate_FreeGtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S,
                                           const Plate_D1& theD1T, const Plate_D2& theD2S,
                                           const Plate_D2& theD2T, const Standard_Real theIncrementalLoad,
                                           const Standard_Integer theOrientation);
  Standard_EXPORT Plate_FreeGtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S,
                                           const Plate_D1& theD1T, const Plate_D2& theD2S,
                                           const Plate_D2& theD2T, const Plate_D3& theD3S,
                                           const Plate_D3& theD3T, const Standard_Real theIncrementalLoad,
                                           const Standard_Integer theOrientation);

  const Standard_Integer& NbPinpoints() const noexcept { return nbPinpoints; }
  const Standard_Integer& NbScalarConstraints() const noexcept { return nbScalar; }

  Standard_EXPORT const Plate_PinpointConstraint&     PinpointAt(const Standard_Integer theIndex) const;
  Standard_EXPORT const Plate_LinearScalarConstraint& ScalarConstraintAt(const Standard_Integer theIndex) const;

private:
  void compute(const Plate_D1& theD1S, const Plate_D1& theD1T, const Plate_D2* theD2S, const Plate_D2* theD2T,
               const Plate_D3* theD3S, const Plate_D3* theD3T, const Standard_Real theLoad,
               const Standard_Integer theOrientation);
  void firstOrderPair(const Plate_D1& theD1S, const gp_XYZ& theNT);

  gp_XY                        point;
  Standard_Integer             nbPinpoints;
  Standard_Integer             nbScalar;
  Plate_PinpointConstraint     pinpointSlots[5];
  Plate_LinearScalarConstraint scalarSlots[4];
};

#endif
