// Static functions of the elementary surfaces: points, partial derivatives,
// parameters of a point and iso-parametric curves of planes, cylinders,
// cones, spheres and tori.
//
// Parameterisations, on the stored axes O, X, Y, Z of the surface's gp_Ax3
// (which may be left-handed: U then turns clockwise about Z, and the
// reference normal X ^ Y is -Z), with E(u) = cos u X + sin u Y:
//   plane      O + u X + v Y
//   cylinder   O + R E(u) + v Z
//   cone       O + (R + v sin A) E(u) + v cos A Z
//                R the radius at O, A the semi-angle (may be negative);
//                the apex O - (R / tan A) Z is at v = -R / sin A
//   sphere     O + R cos v E(u) + R sin v Z
//   torus      O + (R + r cos v) E(u) + r sin v Z      R major, r minor
// The derivatives are the exact partial derivatives of these formulas.
// DN(U, V, ..., Nu, Nv) is the derivative of order Nu in U and Nv in V;
// Nu < 0, Nv < 0 or Nu + Nv < 1 raise Standard_RangeError (empty message).
// D2 gives, after the point, D1U, D1V, D2U, D2V, D2UV; D3 then D3U, D3V,
// D3UUV, D3UVV.
//
// Parameters of a point P, from its local coordinates (x, y, z) on the
// stored axes: the parameters of the nearest point of the surface, with
// u = atan2(y, x) in [0, 2 pi) for the surfaces of revolution (u = 0 for a
// point on the axis, within the rounding of its local coordinates), the
// sphere's v in [-pi/2, pi/2] and the torus's v in [0, 2 pi).  On a cone, the foot of P on the generatrix in P's meridian
// half-plane on P's side of the apex: when P lies beyond the apex, on the
// nappe where R + v sin A < 0, u is the angle of P's half-plane plus pi.
// A point on the surface gets back its parameters.
#ifndef ElSLib_HeaderFile
#define ElSLib_HeaderFile

#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>
#include <gp_Vec.hxx>

#include <cmath>

class ElSLib
{
private:
  // O + theX X + theY Y + theZ Z, and theX X + theY Y + theZ Z, on the
  // stored axes.
  static gp_Pnt at(const gp_Ax3& thePos, const Standard_Real theX, const Standard_Real theY,
                   const Standard_Real theZ) noexcept
  {
    return gp_Pnt(thePos.Location().XYZ() + thePos.XDirection().XYZ() * theX + thePos.YDirection().XYZ() * theY
                  + thePos.Direction().XYZ() * theZ);
  }
  static gp_Vec vec(const gp_Ax3& thePos, const Standard_Real theX, const Standard_Real theY,
                    const Standard_Real theZ) noexcept
  {
    return gp_Vec(thePos.XDirection().XYZ() * theX + thePos.YDirection().XYZ() * theY
                  + thePos.Direction().XYZ() * theZ);
  }
  static void local(const gp_Ax3& thePos, const gp_Pnt& theP, Standard_Real& theX, Standard_Real& theY,
                    Standard_Real& theZ) noexcept
  {
    const gp_XYZ aD = theP.XYZ() - thePos.Location().XYZ();
    theX            = aD.Dot(thePos.XDirection().XYZ());
    theY            = aD.Dot(thePos.YDirection().XYZ());
    theZ            = aD.Dot(thePos.Direction().XYZ());
  }
  // True when (theX, theY, theZ) lies on the Z axis within the rounding of
  // local coordinates of that size.
  static bool onAxis(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) noexcept
  {
    const Standard_Real aTol = 16.0 * DBL_EPSILON;
    return theX * theX + theY * theY <= aTol * aTol * (theX * theX + theY * theY + theZ * theZ);
  }
  // The angle of (theX, theY) in [0, 2 pi); 0 on the Z axis.
  static Standard_Real angle(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ) noexcept
  {
    if (onAxis(theX, theY, theZ))
      return 0.0;
    const Standard_Real anA = std::atan2(theY, theX);
    if (anA >= 0.0)
      return anA;
    const Standard_Real aRes = anA + 2.0 * M_PI;
    return aRes < 2.0 * M_PI ? aRes : 0.0;
  }

public:
  DEFINE_STANDARD_ALLOC

  // ---- Points -------------------------------------------------------------

  static gp_Pnt PlaneValue(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos) noexcept
  {
    return at(Pos, U, V, 0.0);
  }
  static gp_Pnt CylinderValue(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                              const Standard_Real Radius) noexcept
  {
    return at(Pos, Radius * std::cos(U), Radius * std::sin(U), V);
  }
  static gp_Pnt ConeValue(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                          const Standard_Real Radius, const Standard_Real SAngle) noexcept
  {
    const Standard_Real aR = Radius + V * std::sin(SAngle);
    return at(Pos, aR * std::cos(U), aR * std::sin(U), V * std::cos(SAngle));
  }
  static gp_Pnt SphereValue(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                            const Standard_Real Radius) noexcept
  {
    const Standard_Real aR = Radius * std::cos(V);
    return at(Pos, aR * std::cos(U), aR * std::sin(U), Radius * std::sin(V));
  }
  static gp_Pnt TorusValue(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                           const Standard_Real MajorRadius, const Standard_Real MinorRadius) noexcept
  {
    const Standard_Real aR = MajorRadius + MinorRadius * std::cos(V);
    return at(Pos, aR * std::cos(U), aR * std::sin(U), MinorRadius * std::sin(V));
  }

  // ---- First derivatives --------------------------------------------------

  static void PlaneD1(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos, gp_Pnt& P, gp_Vec& Vu,
                      gp_Vec& Vv) noexcept
  {
    P  = at(Pos, U, V, 0.0);
    Vu = gp_Vec(Pos.XDirection());
    Vv = gp_Vec(Pos.YDirection());
  }
  static void CylinderD1(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                         const Standard_Real Radius, gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv) noexcept
  {
    const Standard_Real aC = Radius * std::cos(U), aS = Radius * std::sin(U);
    P  = at(Pos, aC, aS, V);
    Vu = vec(Pos, -aS, aC, 0.0);
    Vv = gp_Vec(Pos.Direction());
  }
  static void ConeD1(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos, const Standard_Real Radius,
                     const Standard_Real SAngle, gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv) noexcept
  {
    const Standard_Real aCos = std::cos(U), aSin = std::sin(U);
    const Standard_Real aSA = std::sin(SAngle), aCA = std::cos(SAngle);
    const Standard_Real aR = Radius + V * aSA;
    P  = at(Pos, aR * aCos, aR * aSin, V * aCA);
    Vu = vec(Pos, -aR * aSin, aR * aCos, 0.0);
    Vv = vec(Pos, aSA * aCos, aSA * aSin, aCA);
  }
  static void SphereD1(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                       const Standard_Real Radius, gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv) noexcept
  {
    const Standard_Real aCos = std::cos(U), aSin = std::sin(U);
    const Standard_Real aRC = Radius * std::cos(V), aRS = Radius * std::sin(V);
    P  = at(Pos, aRC * aCos, aRC * aSin, aRS);
    Vu = vec(Pos, -aRC * aSin, aRC * aCos, 0.0);
    Vv = vec(Pos, -aRS * aCos, -aRS * aSin, aRC);
  }
  static void TorusD1(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                      const Standard_Real MajorRadius, const Standard_Real MinorRadius, gp_Pnt& P, gp_Vec& Vu,
                      gp_Vec& Vv) noexcept
  {
    const Standard_Real aCos = std::cos(U), aSin = std::sin(U);
    const Standard_Real aRC = MinorRadius * std::cos(V), aRS = MinorRadius * std::sin(V);
    const Standard_Real aR = MajorRadius + aRC;
    P  = at(Pos, aR * aCos, aR * aSin, aRS);
    Vu = vec(Pos, -aR * aSin, aR * aCos, 0.0);
    Vv = vec(Pos, -aRS * aCos, -aRS * aSin, aRC);
  }

  // ---- Second and third derivatives ---------------------------------------

  Standard_EXPORT static void CylinderD2(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                         const Standard_Real Radius, gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv,
                                         gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv);
  Standard_EXPORT static void ConeD2(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                     const Standard_Real Radius, const Standard_Real SAngle, gp_Pnt& P,
                                     gp_Vec& Vu, gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv);
  Standard_EXPORT static void SphereD2(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                       const Standard_Real Radius, gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv,
                                       gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv);
  Standard_EXPORT static void TorusD2(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                      const Standard_Real MajorRadius, const Standard_Real MinorRadius,
                                      gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv,
                                      gp_Vec& Vuv);

  Standard_EXPORT static void CylinderD3(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                         const Standard_Real Radius, gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv,
                                         gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv, gp_Vec& Vuuu, gp_Vec& Vvvv,
                                         gp_Vec& Vuuv, gp_Vec& Vuvv);
  Standard_EXPORT static void ConeD3(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                     const Standard_Real Radius, const Standard_Real SAngle, gp_Pnt& P,
                                     gp_Vec& Vu, gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv,
                                     gp_Vec& Vuuu, gp_Vec& Vvvv, gp_Vec& Vuuv, gp_Vec& Vuvv);
  Standard_EXPORT static void SphereD3(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                       const Standard_Real Radius, gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv,
                                       gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv, gp_Vec& Vuuu, gp_Vec& Vvvv,
                                       gp_Vec& Vuuv, gp_Vec& Vuvv);
  Standard_EXPORT static void TorusD3(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                      const Standard_Real MajorRadius, const Standard_Real MinorRadius,
                                      gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv,
                                      gp_Vec& Vuv, gp_Vec& Vuuu, gp_Vec& Vvvv, gp_Vec& Vuuv, gp_Vec& Vuvv);

  // ---- Derivatives of orders Nu, Nv ---------------------------------------

  Standard_EXPORT static gp_Vec PlaneDN(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                        const Standard_Integer Nu, const Standard_Integer Nv);
  Standard_EXPORT static gp_Vec CylinderDN(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                           const Standard_Real Radius, const Standard_Integer Nu,
                                           const Standard_Integer Nv);
  Standard_EXPORT static gp_Vec ConeDN(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                       const Standard_Real Radius, const Standard_Real SAngle,
                                       const Standard_Integer Nu, const Standard_Integer Nv);
  Standard_EXPORT static gp_Vec SphereDN(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                         const Standard_Real Radius, const Standard_Integer Nu,
                                         const Standard_Integer Nv);
  Standard_EXPORT static gp_Vec TorusDN(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                                        const Standard_Real MajorRadius, const Standard_Real MinorRadius,
                                        const Standard_Integer Nu, const Standard_Integer Nv);

  // ---- Parameters of a point ----------------------------------------------

  static void PlaneParameters(const gp_Ax3& Pos, const gp_Pnt& P, Standard_Real& U, Standard_Real& V) noexcept
  {
    Standard_Real aZ;
    local(Pos, P, U, V, aZ);
  }
  static void CylinderParameters(const gp_Ax3& Pos, const Standard_Real /*Radius*/, const gp_Pnt& P,
                                 Standard_Real& U, Standard_Real& V) noexcept
  {
    Standard_Real aX, aY;
    local(Pos, P, aX, aY, V);
    U = angle(aX, aY, V);
  }
  static void ConeParameters(const gp_Ax3& Pos, const Standard_Real Radius, const Standard_Real SAngle,
                             const gp_Pnt& P, Standard_Real& U, Standard_Real& V) noexcept
  {
    Standard_Real aX, aY, aZ;
    local(Pos, P, aX, aY, aZ);
    const Standard_Real aSA = std::sin(SAngle), aCA = std::cos(SAngle);
    const Standard_Real aRho = std::sqrt(aX * aX + aY * aY);
    U = angle(aX, aY, aZ);
    // The nappe where R + v sin A >= 0 lies on the side of the apex where
    // z sin A + R cos A >= 0.
    if (aZ * aSA + Radius * aCA >= 0.0)
    {
      V = (aRho - Radius) * aSA + aZ * aCA;
      return;
    }
    V = aZ * aCA - (aRho + Radius) * aSA;
    if (!onAxis(aX, aY, aZ))
      U = U < M_PI ? U + M_PI : U - M_PI;
  }
  static void SphereParameters(const gp_Ax3& Pos, const Standard_Real /*Radius*/, const gp_Pnt& P,
                               Standard_Real& U, Standard_Real& V) noexcept
  {
    Standard_Real aX, aY, aZ;
    local(Pos, P, aX, aY, aZ);
    U = angle(aX, aY, aZ);
    V = std::atan2(aZ, std::sqrt(aX * aX + aY * aY));
  }
  static void TorusParameters(const gp_Ax3& Pos, const Standard_Real MajorRadius,
                              const Standard_Real /*MinorRadius*/, const gp_Pnt& P, Standard_Real& U,
                              Standard_Real& V) noexcept
  {
    Standard_Real aX, aY, aZ;
    local(Pos, P, aX, aY, aZ);
    U = angle(aX, aY, aZ);
    const Standard_Real aV = std::atan2(aZ, std::sqrt(aX * aX + aY * aY) - MajorRadius);
    V = aV >= 0.0 ? aV : (aV + 2.0 * M_PI < 2.0 * M_PI ? aV + 2.0 * M_PI : 0.0);
  }

  // ---- Iso-parametric curves ----------------------------------------------
  // A U iso is parameterised by V and a V iso by U, with the surface's own
  // parameters.  A parallel circle whose signed radius (R + v sin A,
  // R cos v, R + r cos v) is negative is placed on the reversed X and Y, so
  // that its points keep their parameters.

  Standard_EXPORT static gp_Lin PlaneUIso(const gp_Ax3& Pos, const Standard_Real U);
  Standard_EXPORT static gp_Lin PlaneVIso(const gp_Ax3& Pos, const Standard_Real V);
  Standard_EXPORT static gp_Lin CylinderUIso(const gp_Ax3& Pos, const Standard_Real Radius, const Standard_Real U);
  Standard_EXPORT static gp_Circ CylinderVIso(const gp_Ax3& Pos, const Standard_Real Radius,
                                              const Standard_Real V);
  Standard_EXPORT static gp_Lin ConeUIso(const gp_Ax3& Pos, const Standard_Real Radius, const Standard_Real SAngle,
                                         const Standard_Real U);
  Standard_EXPORT static gp_Circ ConeVIso(const gp_Ax3& Pos, const Standard_Real Radius,
                                          const Standard_Real SAngle, const Standard_Real V);
  Standard_EXPORT static gp_Circ SphereUIso(const gp_Ax3& Pos, const Standard_Real Radius, const Standard_Real U);
  Standard_EXPORT static gp_Circ SphereVIso(const gp_Ax3& Pos, const Standard_Real Radius, const Standard_Real V);
  Standard_EXPORT static gp_Circ TorusUIso(const gp_Ax3& Pos, const Standard_Real MajorRadius,
                                           const Standard_Real MinorRadius, const Standard_Real U);
  Standard_EXPORT static gp_Circ TorusVIso(const gp_Ax3& Pos, const Standard_Real MajorRadius,
                                           const Standard_Real MinorRadius, const Standard_Real V);

  // ---- The same on the gp surfaces ----------------------------------------

  static gp_Pnt Value(const Standard_Real U, const Standard_Real V, const gp_Pln& S) noexcept
  {
    return PlaneValue(U, V, S.Position());
  }
  static gp_Pnt Value(const Standard_Real U, const Standard_Real V, const gp_Cylinder& S) noexcept
  {
    return CylinderValue(U, V, S.Position(), S.Radius());
  }
  static gp_Pnt Value(const Standard_Real U, const Standard_Real V, const gp_Cone& S) noexcept
  {
    return ConeValue(U, V, S.Position(), S.RefRadius(), S.SemiAngle());
  }
  static gp_Pnt Value(const Standard_Real U, const Standard_Real V, const gp_Sphere& S) noexcept
  {
    return SphereValue(U, V, S.Position(), S.Radius());
  }
  static gp_Pnt Value(const Standard_Real U, const Standard_Real V, const gp_Torus& S) noexcept
  {
    return TorusValue(U, V, S.Position(), S.MajorRadius(), S.MinorRadius());
  }

  static void D1(const Standard_Real U, const Standard_Real V, const gp_Pln& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv) noexcept
  {
    PlaneD1(U, V, S.Position(), P, Vu, Vv);
  }
  static void D1(const Standard_Real U, const Standard_Real V, const gp_Cylinder& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv) noexcept
  {
    CylinderD1(U, V, S.Position(), S.Radius(), P, Vu, Vv);
  }
  static void D1(const Standard_Real U, const Standard_Real V, const gp_Cone& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv) noexcept
  {
    ConeD1(U, V, S.Position(), S.RefRadius(), S.SemiAngle(), P, Vu, Vv);
  }
  static void D1(const Standard_Real U, const Standard_Real V, const gp_Sphere& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv) noexcept
  {
    SphereD1(U, V, S.Position(), S.Radius(), P, Vu, Vv);
  }
  static void D1(const Standard_Real U, const Standard_Real V, const gp_Torus& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv) noexcept
  {
    TorusD1(U, V, S.Position(), S.MajorRadius(), S.MinorRadius(), P, Vu, Vv);
  }

  static void D2(const Standard_Real U, const Standard_Real V, const gp_Cylinder& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv)
  {
    CylinderD2(U, V, S.Position(), S.Radius(), P, Vu, Vv, Vuu, Vvv, Vuv);
  }
  static void D2(const Standard_Real U, const Standard_Real V, const gp_Cone& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv)
  {
    ConeD2(U, V, S.Position(), S.RefRadius(), S.SemiAngle(), P, Vu, Vv, Vuu, Vvv, Vuv);
  }
  static void D2(const Standard_Real U, const Standard_Real V, const gp_Sphere& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv)
  {
    SphereD2(U, V, S.Position(), S.Radius(), P, Vu, Vv, Vuu, Vvv, Vuv);
  }
  static void D2(const Standard_Real U, const Standard_Real V, const gp_Torus& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv)
  {
    TorusD2(U, V, S.Position(), S.MajorRadius(), S.MinorRadius(), P, Vu, Vv, Vuu, Vvv, Vuv);
  }

  static void D3(const Standard_Real U, const Standard_Real V, const gp_Cylinder& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv, gp_Vec& Vuuu, gp_Vec& Vvvv, gp_Vec& Vuuv,
                 gp_Vec& Vuvv)
  {
    CylinderD3(U, V, S.Position(), S.Radius(), P, Vu, Vv, Vuu, Vvv, Vuv, Vuuu, Vvvv, Vuuv, Vuvv);
  }
  static void D3(const Standard_Real U, const Standard_Real V, const gp_Cone& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv, gp_Vec& Vuuu, gp_Vec& Vvvv, gp_Vec& Vuuv,
                 gp_Vec& Vuvv)
  {
    ConeD3(U, V, S.Position(), S.RefRadius(), S.SemiAngle(), P, Vu, Vv, Vuu, Vvv, Vuv, Vuuu, Vvvv, Vuuv, Vuvv);
  }
  static void D3(const Standard_Real U, const Standard_Real V, const gp_Sphere& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv, gp_Vec& Vuuu, gp_Vec& Vvvv, gp_Vec& Vuuv,
                 gp_Vec& Vuvv)
  {
    SphereD3(U, V, S.Position(), S.Radius(), P, Vu, Vv, Vuu, Vvv, Vuv, Vuuu, Vvvv, Vuuv, Vuvv);
  }
  static void D3(const Standard_Real U, const Standard_Real V, const gp_Torus& S, gp_Pnt& P, gp_Vec& Vu,
                 gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv, gp_Vec& Vuuu, gp_Vec& Vvvv, gp_Vec& Vuuv,
                 gp_Vec& Vuvv)
  {
    TorusD3(U, V, S.Position(), S.MajorRadius(), S.MinorRadius(), P, Vu, Vv, Vuu, Vvv, Vuv, Vuuu, Vvvv, Vuuv,
            Vuvv);
  }

  static gp_Vec DN(const Standard_Real U, const Standard_Real V, const gp_Pln& S, const Standard_Integer Nu,
                   const Standard_Integer Nv)
  {
    return PlaneDN(U, V, S.Position(), Nu, Nv);
  }
  static gp_Vec DN(const Standard_Real U, const Standard_Real V, const gp_Cylinder& S, const Standard_Integer Nu,
                   const Standard_Integer Nv)
  {
    return CylinderDN(U, V, S.Position(), S.Radius(), Nu, Nv);
  }
  static gp_Vec DN(const Standard_Real U, const Standard_Real V, const gp_Cone& S, const Standard_Integer Nu,
                   const Standard_Integer Nv)
  {
    return ConeDN(U, V, S.Position(), S.RefRadius(), S.SemiAngle(), Nu, Nv);
  }
  static gp_Vec DN(const Standard_Real U, const Standard_Real V, const gp_Sphere& S, const Standard_Integer Nu,
                   const Standard_Integer Nv)
  {
    return SphereDN(U, V, S.Position(), S.Radius(), Nu, Nv);
  }
  static gp_Vec DN(const Standard_Real U, const Standard_Real V, const gp_Torus& S, const Standard_Integer Nu,
                   const Standard_Integer Nv)
  {
    return TorusDN(U, V, S.Position(), S.MajorRadius(), S.MinorRadius(), Nu, Nv);
  }

  static void Parameters(const gp_Pln& S, const gp_Pnt& P, Standard_Real& U, Standard_Real& V) noexcept
  {
    PlaneParameters(S.Position(), P, U, V);
  }
  static void Parameters(const gp_Cylinder& S, const gp_Pnt& P, Standard_Real& U, Standard_Real& V) noexcept
  {
    CylinderParameters(S.Position(), S.Radius(), P, U, V);
  }
  static void Parameters(const gp_Cone& S, const gp_Pnt& P, Standard_Real& U, Standard_Real& V) noexcept
  {
    ConeParameters(S.Position(), S.RefRadius(), S.SemiAngle(), P, U, V);
  }
  static void Parameters(const gp_Sphere& S, const gp_Pnt& P, Standard_Real& U, Standard_Real& V) noexcept
  {
    SphereParameters(S.Position(), S.Radius(), P, U, V);
  }
  static void Parameters(const gp_Torus& S, const gp_Pnt& P, Standard_Real& U, Standard_Real& V) noexcept
  {
    TorusParameters(S.Position(), S.MajorRadius(), S.MinorRadius(), P, U, V);
  }
};

#endif
