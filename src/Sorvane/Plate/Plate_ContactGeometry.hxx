// The geometry shared by the contact constraints: the corrections that bring
// the derivatives of a surface S being deformed into contact of order 1, 2
// or 3 with a target surface T at one parameter point.
//
// The deformed surface's first derivatives S_u + d_u, S_v + d_v are made
// perpendicular to the target normal n_T by corrections along a direction w;
// the change of parameters (a, b, c, d) under which the deformed surface and T
// touch comes from a 2 x 2 system, and expresses the second and third
// derivatives of T in the parameters of the deformed surface (R_uu .. R_vvv).
// Used by Plate_GtoCConstraint and Plate_FreeGtoCConstraint only.
#ifndef Plate_ContactGeometry_HeaderFile
#define Plate_ContactGeometry_HeaderFile

#include <Plate_D1.hxx>
#include <Plate_D2.hxx>
#include <Plate_D3.hxx>
#include <Plate_PinpointConstraint.hxx>

#include <math_Gauss.hxx>

#include <optional>

class Plate_ContactGeometry
{
public:
  // Threshold on the lengths of normals and directions.
  static constexpr Standard_Real THE_LENGTH_TOL = 1.0e-10;
  // Threshold on the cosine between the target normal and w.
  static constexpr Standard_Real THE_COSINE_TOL = 0.01;

  // theN = theA x theB normalised; false (theN unchanged) when shorter than
  // THE_LENGTH_TOL.
  Standard_EXPORT static Standard_Boolean UnitCross(const gp_XYZ& theA, const gp_XYZ& theB, gp_XYZ& theN);

  // The first-order corrections along theW (unit), with theQ = 1 / (n_T . w).
  Standard_EXPORT void FirstOrder(const Plate_D1& theS, const gp_XYZ& theNT, const gp_XYZ& theW,
                                  const Standard_Real theQ);

  // theSlots[0], theSlots[1] set to the pinpoint constraints of orders
  // (1, 0), (0, 1) at thePoint with the first-order corrections.
  Standard_EXPORT void PutFirstOrder(const gp_XY& thePoint, Plate_PinpointConstraint* theSlots) const;

  // Factorises the 2 x 2 system of the change of parameters and computes
  // the second derivatives of T in the parameters of the deformed surface.
  // False when the system is singular.  FirstOrder must have run.
  Standard_EXPORT Standard_Boolean SecondOrder(const Plate_D1& theS, const Plate_D1& theT,
                                               const Plate_D2& theT2);

  // The corrections of the second derivatives of S (theS2) along theW that
  // give them the normal components of R_uu, R_uv, R_vv.  SecondOrder must
  // have succeeded.
  Standard_EXPORT Plate_D2 SecondOrderCorrections(const Plate_D2& theS2, const gp_XYZ& theNT,
                                                  const gp_XYZ& theW, const Standard_Real theQ) const;

  // theSlots[0 .. 2] set to the pinpoint constraints of orders (2, 0),
  // (1, 1), (0, 2) at thePoint with the values of theV.
  Standard_EXPORT static void PutSecondOrder(const gp_XY& thePoint, const Plate_D2& theV,
                                             Plate_PinpointConstraint* theSlots);

  // The third derivatives of T in the parameters of the deformed surface,
  // theB the deformed second derivatives.  SecondOrder must have succeeded.
  Standard_EXPORT void ThirdOrder(const Plate_D2& theB, const Plate_D2& theT2, const Plate_D3& theT3);

  gp_XYZ Du, Dv;          // first-order corrections
  gp_XYZ Ruu, Ruv, Rvv;   // second derivatives of T, reparametrised
  gp_XYZ Ruuu, Ruuv, Ruvv, Rvvv;

private:
  void solve(const Standard_Real theB0, const Standard_Real theB1, Standard_Real& theX0,
             Standard_Real& theX1) const;

  gp_XYZ                    myAu, myAv;
  Standard_Real             myA = 0.0, myB = 0.0, myC = 0.0, myD = 0.0;
  std::optional<math_Gauss> myGauss;
};

#endif
