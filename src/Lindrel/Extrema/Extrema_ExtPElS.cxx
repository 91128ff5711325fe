#include <Extrema_ExtPElS.hxx>

#include <ElSLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Real.hxx>
#include <gp.hxx>
#include <gp_VectorWithNullMagnitude.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// The gap between 2 pi and the next larger double: raw angles closer than
// this to 0 are taken as exactly 0.
const Standard_Real THE_ANGULAR_EPS = NextAfter(2.0 * M_PI, DBL_MAX) - 2.0 * M_PI;

const gp_XYZ& unitFor(const gp_XYZ& theV, gp_XYZ& theUnit)
{
  const Standard_Real aM = theV.Modulus();
  if (aM <= gp::Resolution())
    gp_VectorWithNullMagnitude::Raise(" ");
  theUnit = theV.Divided(aM);
  return theUnit;
}

// The unsigned angle from A to B, in [0, pi].
Standard_Real angle(const gp_XYZ& A, const gp_XYZ& B)
{
  gp_XYZ aUA, aUB;
  unitFor(A, aUA);
  unitFor(B, aUB);
  return std::atan2(aUA.Crossed(aUB).Modulus(), aUA.Dot(aUB));
}

// The signed angle from A to B in (-pi, pi], positive when (A ^ B) . Ref > 0.
Standard_Real angleRef(const gp_XYZ& A, const gp_XYZ& B, const gp_XYZ& Ref)
{
  gp_XYZ aUA, aUB, aURef;
  unitFor(A, aUA);
  unitFor(B, aUB);
  unitFor(Ref, aURef);
  const gp_XYZ  aCross  = aUA.Crossed(aUB);
  Standard_Real anAngle = std::atan2(aCross.Modulus(), aUA.Dot(aUB));
  if (aCross.Dot(aURef) < 0.0)
    anAngle = -anAngle;
  return anAngle <= -M_PI ? M_PI : anAngle;
}

Standard_Real snapToZero(const Standard_Real theU) noexcept
{
  return (-THE_ANGULAR_EPS < theU && theU < THE_ANGULAR_EPS) ? 0.0 : theU;
}

// The reference normal X ^ Y of a frame (the main direction when direct).
gp_XYZ refNormal(const gp_Ax3& thePos)
{
  return thePos.XDirection().XYZ().Crossed(thePos.YDirection().XYZ());
}

// The U angle of the half-plane through the main axis of thePos and theOPp
// (turned by pi when theHalfTurn) in theU1, made non-negative, and that
// angle plus pi, at most 2 pi, in theU2.  The tolerance step compares the
// length tolerance with the angle as it stands: an angle just below 0 ends
// at 0 rather than just below 2 pi.
void meridianAngles(const gp_Ax3& thePos, const gp_XYZ& theOPp, const Standard_Boolean theHalfTurn,
                    const Standard_Real theTol, Standard_Real& theU1, Standard_Real& theU2)
{
  Standard_Real u = snapToZero(angleRef(thePos.XDirection().XYZ(), theOPp, refNormal(thePos)));
  if (theHalfTurn)
    u += M_PI;
  theU2 = u + M_PI;
  if (-theTol < u && u < 0.0)
    u = 0.0;
  if (u < 0.0)
    u += 2.0 * M_PI;
  if (theU2 > 2.0 * M_PI)
    theU2 -= 2.0 * M_PI;
  theU1 = u;
}

// P seen from the frame of an elementary surface: OP from its origin, the
// height H of P along its main direction and OPp, the part of OP normal to
// that direction.
struct AxialParts
{
  AxialParts(const gp_Ax3& thePos, const gp_Pnt& P)
      : OP(P.XYZ() - thePos.Location().XYZ()),
        H(OP.Dot(thePos.Direction().XYZ())),
        OPp(OP - thePos.Direction().XYZ() * H)
  {
  }

  gp_XYZ        OP;
  Standard_Real H;
  gp_XYZ        OPp;
};
} // namespace

void Extrema_ExtPElS::Perform(const gp_Pnt& P, const gp_Pln& S, const Standard_Real)
{
  reset();
  const gp_Ax3&    aPos = S.Position();
  const AxialParts aP(aPos, P);
  const gp_Pnt     aFoot(P.XYZ() - aPos.Direction().XYZ() * aP.H);
  Standard_Real    U = 0.0, V = 0.0;
  ElSLib::PlaneParameters(aPos, P, U, V);
  add(P, U, V, aFoot);
  myIsDone = Standard_True;
}

void Extrema_ExtPElS::Perform(const gp_Pnt& P, const gp_Cylinder& S, const Standard_Real Tol)
{
  reset();
  const gp_Ax3&    aPos = S.Position();
  const AxialParts aP(aPos, P);
  if (Tol > aP.OPp.Modulus())
    return;

  const Standard_Real V  = aP.H;
  Standard_Real       U1 = 0.0, U2 = 0.0;
  meridianAngles(aPos, aP.OPp, Standard_False, Tol, U1, U2);
  const Standard_Real R = S.Radius();
  add(P, U1, V, ElSLib::CylinderValue(U1, V, aPos, R));
  add(P, U2, V, ElSLib::CylinderValue(U2, V, aPos, R));
  myIsDone = Standard_True;
}

void Extrema_ExtPElS::Perform(const gp_Pnt& P, const gp_Sphere& S, const Standard_Real Tol)
{
  reset();
  const gp_Ax3&       aPos  = S.Position();
  const AxialParts    aP(aPos, P);
  const Standard_Real aTol2 = Tol * Tol;
  if (aP.OP.SquareModulus() < aTol2)
    return;

  Standard_Real U1 = 0.0, U2 = 0.0, V = 0.0;
  if (aP.OPp.SquareModulus() < aTol2)
  {
    V = aP.H < 0.0 ? -M_PI / 2.0 : M_PI / 2.0;
  }
  else
  {
    meridianAngles(aPos, aP.OPp, Standard_False, Tol, U1, U2);
    V = angle(aP.OP, aP.OPp);
    if (aP.H < 0.0)
      V = -V;
  }
  const Standard_Real R = S.Radius();
  add(P, U1, V, ElSLib::SphereValue(U1, V, aPos, R));
  add(P, U2, -V, ElSLib::SphereValue(U2, -V, aPos, R));
  myIsDone = Standard_True;
}

void Extrema_ExtPElS::Perform(const gp_Pnt& P, const gp_Cone& S, const Standard_Real Tol)
{
  reset();
  const gp_Ax3&       aPos  = S.Position();
  const gp_XYZ&       O     = aPos.Location().XYZ();
  const gp_XYZ&       Z     = aPos.Direction().XYZ();
  const Standard_Real R     = S.RefRadius();
  const Standard_Real A     = S.SemiAngle();
  const Standard_Real aTol2 = Tol * Tol;

  const gp_XYZ        M     = O - Z * (R / std::tan(A));
  const gp_XYZ        MP    = P.XYZ() - M;
  const Standard_Real L2    = MP.SquareModulus();
  const Standard_Real Vapex = -R / std::sin(A);
  if (L2 < aTol2)
  {
    add(P, 0.0, Vapex, gp_Pnt(M));
    myIsDone = Standard_True;
    return;
  }

  // The direction in which the cone opens.
  gp_XYZ D = O - M;
  if (D.SquareModulus() < aTol2)
    D = A < 0.0 ? Z.Reversed() : Z;

  const AxialParts aP(aPos, P);
  if (aP.OPp.SquareModulus() < aTol2)
    return;

  // Seen from the apex, P may lie behind it: its meridian half-plane is
  // then the opposite one.
  const Standard_Boolean isSame = MP.Dot(D) >= 0.0;
  Standard_Real          U1 = 0.0, U2 = 0.0;
  meridianAngles(aPos, aP.OPp, !isSame, Tol, U1, U2);
  const Standard_Real B = angle(MP, D);

  // Signed distances from the apex, along the two generatrices of P's
  // meridian plane, to the feet of the perpendiculars from P.
  const Standard_Real a = std::fabs(A);
  const Standard_Real L = std::sqrt(L2);
  Standard_Real       T1, T2;
  if (isSame)
  {
    T1 = L * std::cos(B - a);
    T2 = L * std::cos(B + a);
  }
  else
  {
    const Standard_Real Bb = M_PI - B;
    T1                     = -L * std::cos(Bb - a);
    T2                     = -L * std::cos(Bb + a);
  }
  const Standard_Real aDMod = D.Modulus();
  if (aDMod <= gp::Resolution())
    Standard_ConstructionError::Raise("");
  const Standard_Real g  = Z.Dot(D) / aDMod;
  const Standard_Real V1 = g * T1 + Vapex;
  const Standard_Real V2 = g * T2 + Vapex;
  add(P, U1, V1, ElSLib::ConeValue(U1, V1, aPos, R, A));
  add(P, U2, V2, ElSLib::ConeValue(U2, V2, aPos, R, A));
  myIsDone = Standard_True;
}

void Extrema_ExtPElS::Perform(const gp_Pnt& P, const gp_Torus& S, const Standard_Real Tol)
{
  reset();
  const gp_Ax3&       aPos  = S.Position();
  const gp_XYZ&       O     = aPos.Location().XYZ();
  const gp_XYZ&       Z     = aPos.Direction().XYZ();
  const Standard_Real aTol2 = Tol * Tol;
  const AxialParts    aP(aPos, P);
  const gp_XYZ&       OPp   = aP.OPp;
  const Standard_Real aRho2 = OPp.SquareModulus();
  if (aRho2 < aTol2)
    return;

  Standard_Real U1 = 0.0, U2 = 0.0;
  meridianAngles(aPos, OPp, Standard_False, Tol, U1, U2);

  // Centres of the two meridian circles in the plane of P, P's side first.
  const Standard_Real R  = S.MajorRadius();
  const Standard_Real r  = S.MinorRadius();
  const gp_XYZ        C1 = OPp * (R / std::sqrt(aRho2));
  const gp_XYZ        C2 = C1.Reversed();
  const gp_XYZ        O1 = O + C1;
  const gp_XYZ        O2 = O + C2;
  // Compared as squared lengths: a point this close to a meridian-circle
  // centre has the whole circle at the same distance.
  if ((O1 - P.XYZ()).SquareModulus() < aTol2 || (O2 - P.XYZ()).SquareModulus() < aTol2)
    return;

  Standard_Real V1 = snapToZero(angleRef(C1, P.XYZ() - O1, C1.Crossed(Z)));
  Standard_Real V2 = snapToZero(angleRef(C2, O2 - P.XYZ(), C2.Crossed(Z)));
  if (V1 < 0.0)
    V1 += 2.0 * M_PI;
  if (V2 < 0.0)
    V2 += 2.0 * M_PI;

  add(P, U1, V1, ElSLib::TorusValue(U1, V1, aPos, R, r));
  add(P, U1, V1 + M_PI, ElSLib::TorusValue(U1, V1 + M_PI, aPos, R, r));
  add(P, U2, V2, ElSLib::TorusValue(U2, V2, aPos, R, r));
  add(P, U2, V2 + M_PI, ElSLib::TorusValue(U2, V2 + M_PI, aPos, R, r));
  myIsDone = Standard_True;
}
