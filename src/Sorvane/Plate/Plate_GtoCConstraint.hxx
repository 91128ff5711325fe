// Contact of order G1, G2 or G3 between a surface S being deformed by the
// plate function F and a target surface T at one parameter point, as pinpoint
// constraints on the derivatives of F: 2 (G1), 5 (G2) or 9 (G3), each a
// correction along one direction w, the unit normal of S or, with a normal
// n_P, the unit normal of S with its component along n_P taken off.
//
// Degenerate geometry yields fewer constraints, silently: none when a normal
// (or w) is shorter than 1e-10 or the cosine between n_T and w is below
// 0.01, 2 when the system of the change of parameters is singular.
// PinpointAt raises Standard_OutOfRange outside 0 .. NbPinpoints() - 1.
#ifndef Plate_GtoCConstraint_HeaderFile
#define Plate_GtoCConstraint_HeaderFile

#include <Plate_D1.hxx>
#include <Plate_D2.hxx>
#include <Plate_D3.hxx>
#include <Plate_PinpointConstraint.hxx>

class Plate_GtoCConstraint
{
public:
  DEFINE_STANDARD_ALLOC

  // Copies the used slots; the others of the copy are default constraints.
  Standard_EXPORT Plate_GtoCConstraint(const Plate_GtoCConstraint& theOther);
  Standard_EXPORT Plate_GtoCConstraint& operator=(const Plate_GtoCConstraint& theOther);

  Standard_EXPORT Plate_GtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S, const Plate_D1& theD1T);
  Standard_EXPORT Plate_GtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S, const Plate_D1& theD1T,
                                       const gp_XYZ& theNP);
  Standard_EXPORT Plate_GtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S, const Plate_D1& theD1T,
                                       const Plate_D2& theD2S, const Plate_D2& theD2T);
  Standard_EXPORT Plate_GtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S, const Plate_D1& theD1T,
                                       const Plate_D2& theD2S, const Plate_D2& theD2T, const gp_XYZ& theNP);
  Standard_EXPORT Plate_GtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S, const Plate_D1& theD1T,
                                       const Plate_D2& theD2S, const Plate_D2& theD2T, const Plate_D3& theD3S,
                                       const Plate_D3& theD3T);
  Standard_EXPORT Plate_GtoCConstraint(const gp_XY& thePoint, const Plate_D1& theD1S, const Plate_D1& theD1T,
                                       const Plate_D2& theD2S, const Plate_D2& theD2T, const Plate_D3& theD3S,
                                       const Plate_D3& theD3T, const gp_XYZ& theNP);

  const Standard_Integer& NbPinpoints() const noexcept { return nbPinpoints; }

  Standard_EXPORT const Plate_PinpointConstraint& PinpointAt(const Standard_Integer theIndex) const;

private:
  void compute(const Plate_D1& theD1T, const gp_XYZ* theNP, const Plate_D2* theD2S, const Plate_D2* theD2T,
               const Plate_D3* theD3S, const Plate_D3* theD3T);

  Plate_PinpointConstraint pinpointSlots[9];
  Plate_D1                 surfaceD1;
  gp_XY                    point;
  Standard_Integer         nbPinpoints;
};

#endif
