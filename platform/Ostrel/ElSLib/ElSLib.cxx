/*
 * Evaluates elementary surfaces (plane, cylinder, cone, sphere, torus) placed by a gp_Ax3 frame:
 * partial derivatives up to third or arbitrary order, and the lines or circles obtained by fixing
 * one parameter. The D3 functions call their D2 counterpart first, then derive the third order
 * from its results and a few extra terms. The DN functions validate the orders, then separate the
 * part that turns with U from the part along the axis. The curve functions keep the surface's own
 * parameter, so a point at parameter t on the curve is the surface point at that t.
 */
#include <ElSLib.hxx>

#include <Standard_RangeError.hxx>

namespace
{
// Rejects negative orders and the pair (0, 0), which would be the point itself rather than a
// derivative. The DN functions call this first because their branches assume at least one order is
// positive.
void checkOrders(const Standard_Integer theNu, const Standard_Integer theNv)
{
  if (theNu < 0 || theNv < 0 || theNu + theNv < 1)
    Standard_RangeError::Raise("");
}

// cos and sin differentiated theN times, from theCos = cos t, theSin = sin t.
Standard_Real dCos(const Standard_Real theCos, const Standard_Real theSin, const Standard_Integer theN) noexcept
{
  // Differentiation of cosine repeats with period four, so the two low bits of the order are
  // enough: order 6 gives 6 & 3 = 2, hence -cos.
  switch (theN & 3)
  {
    case 0: return theCos;
    case 1: return -theSin;
    case 2: return -theCos;
    default: return theSin;
  }
}
Standard_Real dSin(const Standard_Real theCos, const Standard_Real theSin, const Standard_Integer theN) noexcept
{
  // Sine is cosine differentiated three times, so the order is shifted by 3. Order 1 becomes 4 & 3
  // = 0, giving cos, and order 2 becomes 5 & 3 = 1, giving -sin.
  return dCos(theCos, theSin, theN + 3);
}

// theScale times E(u) = cos u X + sin u Y differentiated theN times.
gp_Vec radial(const gp_Ax3& thePos, const Standard_Real theU, const Standard_Integer theN,
              const Standard_Real theScale) noexcept
{
  const Standard_Real aCos = std::cos(theU), aSin = std::sin(theU);
  return gp_Vec(thePos.XDirection().XYZ() * (theScale * dCos(aCos, aSin, theN))
                + thePos.YDirection().XYZ() * (theScale * dSin(aCos, aSin, theN)));
}

// The circle of centre theC and signed radius theR parallel to the frame's
// XY plane, parameterised like the surface: C + theR (cos u X + sin u Y).
gp_Circ parallel(const gp_Ax3& thePos, const gp_Pnt& theC, const Standard_Real theR)
{
  // The normal is X ^ Y instead of the frame's main direction because a gp_Ax3 may be left-handed,
  // while gp_Ax2 is always right-handed. With this normal the circle's Y axis matches the frame's,
  // so it runs in the direction of increasing u.
  const gp_Dir aN(thePos.XDirection().XYZ().Crossed(thePos.YDirection().XYZ()));
  if (theR >= 0.0)
    return gp_Circ(gp_Ax2(theC, aN, thePos.XDirection()), theR);
  // gp_Circ needs a non-negative radius. Reversing X with the same normal also reverses the
  // derived Y, so the two sign changes cancel: for radius -2 at u = 0 the point is C + 2 (-X) = C
  // - 2 X, as on the surface.
  return gp_Circ(gp_Ax2(theC, aN, thePos.XDirection().Reversed()), -theR);
}

// The meridian circle of centre theC and radius theR in the half-plane of
// theU: C + theR (cos v E(u) + sin v Z).
gp_Circ meridian(const gp_Ax3& thePos, const gp_Pnt& theC, const Standard_Real theR, const Standard_Real theU)
{
  // With normal E ^ Z and X axis E, the circle's Y axis comes out as (E ^ Z) ^ E = Z, so v = 0
  // lies on E and v grows towards Z whichever way the frame is handed.
  const gp_XYZ aE = thePos.XDirection().XYZ() * std::cos(theU) + thePos.YDirection().XYZ() * std::sin(theU);
  return gp_Circ(gp_Ax2(theC, gp_Dir(aE.Crossed(thePos.Direction().XYZ())), gp_Dir(aE)), theR);
}
} // namespace

// ---- Second and third derivatives ------------------------------------------

void ElSLib::CylinderD2(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos, const Standard_Real Radius,
                        gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv)
{
  const Standard_Real aC = Radius * std::cos(U), aS = Radius * std::sin(U);
  P   = at(Pos, aC, aS, V);
  Vu  = vec(Pos, -aS, aC, 0.0);
  Vv  = gp_Vec(Pos.Direction());
  Vuu = vec(Pos, -aC, -aS, 0.0);
  // V enters only linearly along the axis, and the U part does not depend on it, so both of these
  // derivatives vanish.
  Vvv = gp_Vec();
  Vuv = gp_Vec();
}

void ElSLib::CylinderD3(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos, const Standard_Real Radius,
                        gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv, gp_Vec& Vuuu,
                        gp_Vec& Vvvv, gp_Vec& Vuuv, gp_Vec& Vuvv)
{
  CylinderD2(U, V, Pos, Radius, P, Vu, Vv, Vuu, Vvv, Vuv);
  // Differentiating cos U and sin U twice more flips their sign. Vu must already be filled by the
  // D2 call above.
  Vuuu = -Vu;
  Vvvv = gp_Vec();
  Vuuv = gp_Vec();
  Vuvv = gp_Vec();
}

void ElSLib::ConeD2(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos, const Standard_Real Radius,
                    const Standard_Real SAngle, gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv,
                    gp_Vec& Vuv)
{
  const Standard_Real aCos = std::cos(U), aSin = std::sin(U);
  const Standard_Real aSA = std::sin(SAngle), aCA = std::cos(SAngle);
  // Signed radius at height parameter V, measured along the generatrix. It is zero at the apex,
  // where Vu and Vuu vanish too, and negative beyond it.
  const Standard_Real aR = Radius + V * aSA;
  P   = at(Pos, aR * aCos, aR * aSin, V * aCA);
  Vu  = vec(Pos, -aR * aSin, aR * aCos, 0.0);
  Vv  = vec(Pos, aSA * aCos, aSA * aSin, aCA);
  Vuu = vec(Pos, -aR * aCos, -aR * aSin, 0.0);
  Vvv = gp_Vec();
  // The radius changes with V at rate sin(SAngle), so unlike on the cylinder the mixed derivative
  // is not zero.
  Vuv = vec(Pos, -aSA * aSin, aSA * aCos, 0.0);
}

void ElSLib::ConeD3(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos, const Standard_Real Radius,
                    const Standard_Real SAngle, gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv,
                    gp_Vec& Vuv, gp_Vec& Vuuu, gp_Vec& Vvvv, gp_Vec& Vuuv, gp_Vec& Vuvv)
{
  ConeD2(U, V, Pos, Radius, SAngle, P, Vu, Vv, Vuu, Vvv, Vuv);
  const Standard_Real aSA = std::sin(SAngle);
  Vuuu = -Vu;
  Vvvv = gp_Vec();
  // Vuu differentiated by V: its factor Radius + V sin(SAngle) leaves just sin(SAngle), which no
  // longer depends on V and makes Vuvv zero.
  Vuuv = vec(Pos, -aSA * std::cos(U), -aSA * std::sin(U), 0.0);
  Vuvv = gp_Vec();
}

void ElSLib::SphereD2(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos, const Standard_Real Radius,
                      gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv)
{
  const Standard_Real aCos = std::cos(U), aSin = std::sin(U);
  const Standard_Real aRC = Radius * std::cos(V), aRS = Radius * std::sin(V);
  P   = at(Pos, aRC * aCos, aRC * aSin, aRS);
  // Shrinks to zero at the poles, where cos(V) is 0, so Vu cannot be used there to build a normal.
  Vu  = vec(Pos, -aRC * aSin, aRC * aCos, 0.0);
  Vv  = vec(Pos, -aRS * aCos, -aRS * aSin, aRC);
  Vuu = vec(Pos, -aRC * aCos, -aRC * aSin, 0.0);
  Vvv = vec(Pos, -aRC * aCos, -aRC * aSin, -aRS);
  Vuv = vec(Pos, aRS * aSin, -aRS * aCos, 0.0);
}

void ElSLib::SphereD3(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos, const Standard_Real Radius,
                      gp_Pnt& P, gp_Vec& Vu, gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv, gp_Vec& Vuuu,
                      gp_Vec& Vvvv, gp_Vec& Vuuv, gp_Vec& Vuvv)
{
  SphereD2(U, V, Pos, Radius, P, Vu, Vv, Vuu, Vvv, Vuv);
  Vuuu = -Vu;
  Vvvv = -Vv;
  const Standard_Real aRS = Radius * std::sin(V);
  Vuuv = vec(Pos, aRS * std::cos(U), aRS * std::sin(U), 0.0);
  // The whole of Vu is proportional to cos(V), so two derivatives by V only change its sign. The
  // torus cannot use this shortcut.
  Vuvv = -Vu;
}

void ElSLib::TorusD2(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                     const Standard_Real MajorRadius, const Standard_Real MinorRadius, gp_Pnt& P, gp_Vec& Vu,
                     gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv)
{
  const Standard_Real aCos = std::cos(U), aSin = std::sin(U);
  const Standard_Real aRC = MinorRadius * std::cos(V), aRS = MinorRadius * std::sin(V);
  // Distance from the axis. Only the MinorRadius part varies with V, so MajorRadius drops out of
  // Vv, Vvv and Vuv.
  const Standard_Real aR = MajorRadius + aRC;
  P   = at(Pos, aR * aCos, aR * aSin, aRS);
  Vu  = vec(Pos, -aR * aSin, aR * aCos, 0.0);
  Vv  = vec(Pos, -aRS * aCos, -aRS * aSin, aRC);
  Vuu = vec(Pos, -aR * aCos, -aR * aSin, 0.0);
  Vvv = vec(Pos, -aRC * aCos, -aRC * aSin, -aRS);
  Vuv = vec(Pos, aRS * aSin, -aRS * aCos, 0.0);
}

void ElSLib::TorusD3(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                     const Standard_Real MajorRadius, const Standard_Real MinorRadius, gp_Pnt& P, gp_Vec& Vu,
                     gp_Vec& Vv, gp_Vec& Vuu, gp_Vec& Vvv, gp_Vec& Vuv, gp_Vec& Vuuu, gp_Vec& Vvvv, gp_Vec& Vuuv,
                     gp_Vec& Vuvv)
{
  TorusD2(U, V, Pos, MajorRadius, MinorRadius, P, Vu, Vv, Vuu, Vvv, Vuv);
  const Standard_Real aCos = std::cos(U), aSin = std::sin(U);
  const Standard_Real aRC = MinorRadius * std::cos(V), aRS = MinorRadius * std::sin(V);
  Vuuu = -Vu;
  Vvvv = -Vv;
  Vuuv = vec(Pos, aRS * aCos, aRS * aSin, 0.0);
  // Not -Vu as on the sphere: Vu also contains the constant MajorRadius, which disappears once
  // differentiated by V.
  Vuvv = vec(Pos, aRC * aSin, -aRC * aCos, 0.0);
}

// ---- Derivatives of orders Nu, Nv ------------------------------------------

gp_Vec ElSLib::PlaneDN(const Standard_Real, const Standard_Real, const gp_Ax3& Pos, const Standard_Integer Nu,
                       const Standard_Integer Nv)
{
  checkOrders(Nu, Nv);
  // The plane is linear in both parameters, so anything above total order one is null. After this
  // test exactly one of Nu and Nv is 1.
  if (Nu + Nv > 1)
    return gp_Vec();
  return Nu == 1 ? gp_Vec(Pos.XDirection()) : gp_Vec(Pos.YDirection());
}

gp_Vec ElSLib::CylinderDN(const Standard_Real U, const Standard_Real, const gp_Ax3& Pos, const Standard_Real Radius,
                          const Standard_Integer Nu, const Standard_Integer Nv)
{
  checkOrders(Nu, Nv);
  // checkOrders guarantees Nu >= 1 here, so the location and the axial term V Z have already been
  // differentiated away.
  if (Nv == 0)
    return radial(Pos, U, Nu, Radius);
  return Nv == 1 && Nu == 0 ? gp_Vec(Pos.Direction()) : gp_Vec();
}

gp_Vec ElSLib::ConeDN(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos, const Standard_Real Radius,
                      const Standard_Real SAngle, const Standard_Integer Nu, const Standard_Integer Nv)
{
  checkOrders(Nu, Nv);
  const Standard_Real aSA = std::sin(SAngle);
  // Derivatives by U alone keep the full radius at V; the axial term does not depend on U and is
  // gone.
  if (Nv == 0)
    return radial(Pos, U, Nu, Radius + V * aSA);
  if (Nv > 1)
    return gp_Vec();
  // Nv is 1 here, so the radius is replaced by its slope sin(SAngle). The axial slope cos(SAngle)
  // survives only when U is not differentiated.
  gp_Vec aRes = radial(Pos, U, Nu, aSA);
  if (Nu == 0)
    aRes += gp_Vec(Pos.Direction()) * std::cos(SAngle);
  return aRes;
}

gp_Vec ElSLib::SphereDN(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos, const Standard_Real Radius,
                        const Standard_Integer Nu, const Standard_Integer Nv)
{
  checkOrders(Nu, Nv);
  const Standard_Real aCV = std::cos(V), aSV = std::sin(V);
  // The U and V factors are differentiated independently and multiplied. For Nu = 0, Nv = 2 at V =
  // 0, dCos gives -1 and dSin gives 0, so the result is -Radius E(U), equal to Vvv from SphereD2.
  gp_Vec aRes = radial(Pos, U, Nu, Radius * dCos(aCV, aSV, Nv));
  if (Nu == 0)
    aRes += gp_Vec(Pos.Direction()) * (Radius * dSin(aCV, aSV, Nv));
  return aRes;
}

gp_Vec ElSLib::TorusDN(const Standard_Real U, const Standard_Real V, const gp_Ax3& Pos,
                       const Standard_Real MajorRadius, const Standard_Real MinorRadius, const Standard_Integer Nu,
                       const Standard_Integer Nv)
{
  checkOrders(Nu, Nv);
  const Standard_Real aCV = std::cos(V), aSV = std::sin(V);
  // MajorRadius counts only while V is not differentiated, hence the separate case. Nu is at least
  // 1 here, so no axial term is needed.
  if (Nv == 0)
    return radial(Pos, U, Nu, MajorRadius + MinorRadius * aCV);
  gp_Vec aRes = radial(Pos, U, Nu, MinorRadius * dCos(aCV, aSV, Nv));
  if (Nu == 0)
    aRes += gp_Vec(Pos.Direction()) * (MinorRadius * dSin(aCV, aSV, Nv));
  return aRes;
}

// ---- Iso-parametric curves -------------------------------------------------

gp_Lin ElSLib::PlaneUIso(const gp_Ax3& Pos, const Standard_Real U)
{
  return gp_Lin(PlaneValue(U, 0.0, Pos), Pos.YDirection());
}

gp_Lin ElSLib::PlaneVIso(const gp_Ax3& Pos, const Standard_Real V)
{
  return gp_Lin(PlaneValue(0.0, V, Pos), Pos.XDirection());
}

gp_Lin ElSLib::CylinderUIso(const gp_Ax3& Pos, const Standard_Real Radius, const Standard_Real U)
{
  return gp_Lin(CylinderValue(U, 0.0, Pos, Radius), Pos.Direction());
}

gp_Circ ElSLib::CylinderVIso(const gp_Ax3& Pos, const Standard_Real Radius, const Standard_Real V)
{
  return parallel(Pos, at(Pos, 0.0, 0.0, V), Radius);
}

gp_Lin ElSLib::ConeUIso(const gp_Ax3& Pos, const Standard_Real Radius, const Standard_Real SAngle,
                        const Standard_Real U)
{
  // The derivative by V has length one, since sin² + cos² of SAngle is 1, so normalising it into a
  // gp_Dir leaves the line parameter equal to V. It also stays non-null at the apex.
  return gp_Lin(ConeValue(U, 0.0, Pos, Radius, SAngle), gp_Dir(ConeDN(U, 0.0, Pos, Radius, SAngle, 0, 1)));
}

gp_Circ ElSLib::ConeVIso(const gp_Ax3& Pos, const Standard_Real Radius, const Standard_Real SAngle,
                         const Standard_Real V)
{
  // The radius may be negative past the apex: Radius 1, SAngle 30 degrees and V = -4 give 1 - 2 =
  // -1, which parallel turns into a half-turn shift of the X axis.
  return parallel(Pos, at(Pos, 0.0, 0.0, V * std::cos(SAngle)), Radius + V * std::sin(SAngle));
}

gp_Circ ElSLib::SphereUIso(const gp_Ax3& Pos, const Standard_Real Radius, const Standard_Real U)
{
  // A full circle, although V on a sphere normally covers only the half from pole to pole. Radius
  // goes to gp_Circ unchanged, so it must not be negative.
  return meridian(Pos, Pos.Location(), Radius, U);
}

gp_Circ ElSLib::SphereVIso(const gp_Ax3& Pos, const Standard_Real Radius, const Standard_Real V)
{
  // At the poles this becomes a circle of radius close to zero instead of failing; cos(V) turns
  // negative for V beyond a quarter turn.
  return parallel(Pos, at(Pos, 0.0, 0.0, Radius * std::sin(V)), Radius * std::cos(V));
}

gp_Circ ElSLib::TorusUIso(const gp_Ax3& Pos, const Standard_Real MajorRadius, const Standard_Real MinorRadius,
                          const Standard_Real U)
{
  // The centre of the tube section lies on the circle of radius MajorRadius in the frame's XY
  // plane, which is the cylinder point at height 0.
  return meridian(Pos, CylinderValue(U, 0.0, Pos, MajorRadius), MinorRadius, U);
}

gp_Circ ElSLib::TorusVIso(const gp_Ax3& Pos, const Standard_Real MajorRadius, const Standard_Real MinorRadius,
                          const Standard_Real V)
{
  // Negative when the tube crosses the axis: MajorRadius 1, MinorRadius 2 and V = pi give 1 - 2 =
  // -1, so the signed radius must go through parallel.
  return parallel(Pos, at(Pos, 0.0, 0.0, MinorRadius * std::sin(V)), MajorRadius + MinorRadius * std::cos(V));
}
