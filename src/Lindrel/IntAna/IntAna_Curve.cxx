/*
 * Evaluates and inverts the curve in which a cylinder or cone meets a quadric, with the angle
 * around the axis as parameter. One of the two setters must run first: it stores trigonometric
 * coefficients that give, at each angle, a quadratic A V² + B V + C = 0 for the position V.
 * Evaluation solves that equation and then maps angle and V onto the surface, and the derivative
 * and the inverse search are built on the same path. A two-branch curve runs through its angles on
 * one root and back on the other, so its parameter range is twice as long.
 */
#include <IntAna_Curve.hxx>

#include <ElSLib.hxx>
#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <cmath>

namespace
{
const Standard_Real THE_2PI          = 6.283185307179586;
const Standard_Real THE_END_SLACK    = 1.0e-14; // allowance past the end of a two-branch curve
const Standard_Real THE_POINT_TOL    = 1.0e-4;  // FindParameter: distance to the curve
const Standard_Real THE_SNAP_TOL     = 1.0e-8;  // FindParameter: angle snapped to a closed end
const Standard_Real THE_V_LIMIT      = 1.0e5;   // positions are clamped to +/- this
const Standard_Integer THE_CYLINDER  = 1;
const Standard_Integer THE_CONE      = 2;
const Standard_Integer THE_NO_SURFACE = 10;

// The coefficients follow the order 1, sin, cos, sin², cos², cos·sin, so index 1 goes with Si
// although Co is passed first.
inline Standard_Real trigValue(const Standard_Real* P, const Standard_Real Co, const Standard_Real Si)
{
  return P[0] + P[1] * Si + P[2] * Co + P[3] * Si * Si + P[4] * Co * Co + P[5] * Co * Si;
}
} // namespace

IntAna_Curve::IntAna_Curve()
    : myTwoBranches(Standard_False),
      myPositiveRoot(Standard_False),
      myTolerance(0.0),
      myLower(0.0),
      myUpper(0.0),
      myLowerSet(Standard_False),
      myUpperSet(Standard_False),
      myFirstOpen(Standard_False),
      myLastOpen(Standard_False),
      mySurfaceKind(THE_NO_SURFACE),
      myRadius(0.0),
      mySemiAngle(0.0)
{
  for (Standard_Integer i = 0; i < 6; ++i)
    myA[i] = myB[i] = myC[i] = 0.0;
}

// The quadric is given in the cylinder's frame, with linear and mixed terms at half their factor
// in the equation. For R = 1 and the sphere x² + y² + z² = 4 (squares 1, Q1 = -4) this gives A =
// 1, B = 0, C = -3, so V is plus or minus the root of 3.
void IntAna_Curve::SetCylinderQuadValues(const gp_Cylinder& Cyl, const Standard_Real Qxx, const Standard_Real Qyy,
                                         const Standard_Real Qzz, const Standard_Real Qxy, const Standard_Real Qxz,
                                         const Standard_Real Qyz, const Standard_Real Qx, const Standard_Real Qy,
                                         const Standard_Real Qz, const Standard_Real Q1, const Standard_Real Tol,
                                         const Standard_Real DomInf, const Standard_Real DomSup,
                                         const Standard_Boolean TwoZForATheta, const Standard_Boolean ZIsPositive)
{
  const Standard_Real R = Cyl.Radius();
  myFrame               = Cyl.Position();
  myRadius              = R;
  mySemiAngle           = 0.0;
  mySurfaceKind         = THE_CYLINDER;

  // (R cos t, R sin t, z) in the quadric's equation.
  myC[0] = Q1;
  myC[1] = 2.0 * R * Qy;
  myC[2] = 2.0 * R * Qx;
  myC[3] = R * R * Qyy;
  myC[4] = R * R * Qxx;
  myC[5] = 2.0 * R * R * Qxy;

  myB[0] = 2.0 * Qz;
  myB[1] = 2.0 * R * Qyz;
  myB[2] = 2.0 * R * Qxz;
  myB[3] = myB[4] = myB[5] = 0.0;

  myA[0] = Qzz;
  myA[1] = myA[2] = myA[3] = myA[4] = myA[5] = 0.0;

  myTwoBranches  = TwoZForATheta;
  myPositiveRoot = ZIsPositive;
  myTolerance    = Tol;
  myLower        = DomInf;
  myUpper        = DomSup;
  myLowerSet     = Standard_True;
  myUpperSet     = Standard_True;
  myFirstOpen    = Standard_False;
  myLastOpen     = Standard_False;
}

// V is the distance rho from the axis here, and the quadric must be expressed about the apex,
// although myFrame is the cone's own position. Since z = k rho, each quadratic term contains rho²
// and falls into A, each linear one into B, and only Q1 remains in C.
void IntAna_Curve::SetConeQuadValues(const gp_Cone& Cone, const Standard_Real Qxx, const Standard_Real Qyy,
                                     const Standard_Real Qzz, const Standard_Real Qxy, const Standard_Real Qxz,
                                     const Standard_Real Qyz, const Standard_Real Qx, const Standard_Real Qy,
                                     const Standard_Real Qz, const Standard_Real Q1, const Standard_Real Tol,
                                     const Standard_Real DomInf, const Standard_Real DomSup,
                                     const Standard_Boolean TwoZForATheta, const Standard_Boolean ZIsPositive)
{
  myFrame       = Cone.Position();
  myRadius      = Cone.RefRadius();
  mySemiAngle   = Cone.SemiAngle();
  mySurfaceKind = THE_CONE;

  // (rho cos t, rho sin t, k rho) in the quadric's equation about the apex.
  const Standard_Real k = 1.0 / std::tan(mySemiAngle);

  myC[0] = Q1;
  myC[1] = myC[2] = myC[3] = myC[4] = myC[5] = 0.0;

  myB[0] = 2.0 * k * Qz;
  myB[1] = 2.0 * Qy;
  myB[2] = 2.0 * Qx;
  myB[3] = myB[4] = myB[5] = 0.0;

  myA[0] = k * k * Qzz;
  myA[1] = 2.0 * k * Qyz;
  myA[2] = 2.0 * k * Qxz;
  myA[3] = Qyy;
  myA[4] = Qxx;
  myA[5] = 2.0 * Qxy;

  myTwoBranches  = TwoZForATheta;
  myPositiveRoot = ZIsPositive;
  myTolerance    = Tol;
  myLower        = DomInf;
  myUpper        = DomSup;
  myLowerSet     = Standard_True;
  myUpperSet     = Standard_True;
  myFirstOpen    = Standard_False;
  myLastOpen     = Standard_False;
}

// The constructor sets a kind that is neither cylinder nor cone, so use before a setter raises
// here.
void IntAna_Curve::checkFilled(const char* theWhere) const
{
  if (mySurfaceKind != THE_CYLINDER && mySurfaceKind != THE_CONE)
    StdFail_NotDone::Raise(theWhere);
}

void IntAna_Curve::Domain(Standard_Real& Theta1, Standard_Real& Theta2) const
{
  checkFilled("IntAna_Curve::Domain");
  if (!myLowerSet || !myUpperSet)
    Standard_DomainError::Raise("IntAna_Curve::Domain");
  Theta1 = myLower;
  // The stored bounds describe one pass over the angles. Bounds 0 and 2 are reported as 0 to 4 on
  // a two-branch curve.
  Theta2 = myTwoBranches ? myUpper + (myUpper - myLower) : myUpper;
}

// Takes the bounds of a single pass, not the doubled range that Domain reports for two branches:
// passing 0 and 4 back would make Domain report 0 to 8.
void IntAna_Curve::SetDomain(const Standard_Real Theta1, const Standard_Real Theta2)
{
  if (Theta1 >= Theta2)
    Standard_DomainError::Raise("IntAna_Curve::Domain");
  myLower = Theta1;
  myUpper = Theta2;
}

Standard_Boolean IntAna_Curve::isOutside(const Standard_Real Theta) const noexcept
{
  return Theta < myLower || (!myTwoBranches && Theta > myUpper)
         || Theta > 2.0 * myUpper - myLower + THE_END_SLACK;
}

void IntAna_Curve::InternalUVValue(const Standard_Real Theta, Standard_Real& U, Standard_Real& V, Standard_Real& A,
                                   Standard_Real& B, Standard_Real& C, Standard_Real& Co, Standard_Real& Si,
                                   Standard_Real& Di) const
{
  checkFilled("IntAna_Curve::Value");
  if (isOutside(Theta))
    Standard_DomainError::Raise("IntAna_Curve::Domain");

  Standard_Real    t      = Theta;
  Standard_Boolean second = Standard_False;
  // Past the upper bound the angle runs backwards on the other root. With upper bound 2, parameter
  // 3 means angle 1 on the second branch.
  if (Theta > myUpper)
  {
    t      = 2.0 * myUpper - Theta;
    second = Standard_True;
  }
  U = t;

  // Plus refers to the sign before the square root; it gives the larger V only when A is positive.
  const Standard_Boolean plusRoot = myTwoBranches ? second : myPositiveRoot;

  Co = std::cos(t);
  Si = std::sin(t);
  A  = trigValue(myA, Co, Si);
  B  = trigValue(myB, Co, Si);
  C  = trigValue(myC, Co, Si);

  // A vanishing A leaves the linear equation B V + C = 0, and V falls back to 0 when B vanishes as
  // well. Di is not written on this path, so callers must not rely on it.
  if (std::fabs(A) <= 1.0e-9)
  {
    V = std::fabs(B) <= 1.0e-10 ? 0.0 : -C / B;
    return;
  }
  Standard_Real D = B * B - 4.0 * A * C;
  // Near the place where both roots meet, rounding can push the discriminant just below zero;
  // raising it to 0 keeps the square root real and gives the double root -B / (2A).
  if (D <= 1.0e-10 || std::fabs(D / (4.0 * A)) <= 1.0e-10)
    D = 0.0;
  Di = plusRoot ? std::sqrt(D) : -std::sqrt(D);
  V  = (Di - B) / (2.0 * A);
}

gp_Pnt IntAna_Curve::InternalValue(const Standard_Real U, const Standard_Real V) const
{
  // V can grow without bound as A or B approaches zero, so it is limited before the surface is
  // evaluated.
  Standard_Real aV = V;
  if (aV > THE_V_LIMIT)
    aV = THE_V_LIMIT;
  else if (aV < -THE_V_LIMIT)
    aV = -THE_V_LIMIT;

  switch (mySurfaceKind)
  {
    case THE_CYLINDER:
      return ElSLib::CylinderValue(U, aV, myFrame, myRadius);
    case THE_CONE:
      // Converts distance from the axis into length along the generating line. With reference
      // radius 2, a semi-angle of 30 degrees and V = 3, the length is (3 - 2) / 0.5 = 2.
      return ElSLib::ConeValue(U, (aV - myRadius) / std::sin(mySemiAngle), myFrame, myRadius, mySemiAngle);
    default:
      return gp_Pnt(0.0, 0.0, 0.0);
  }
}

gp_Pnt IntAna_Curve::pointAt(const Standard_Real Theta) const
{
  Standard_Real U, V, A, B, C, Co, Si, Di;
  InternalUVValue(Theta, U, V, A, B, C, Co, Si, Di);
  return InternalValue(U, V);
}

gp_Pnt IntAna_Curve::Value(const Standard_Real Theta) { return pointAt(Theta); }

// The tangent is a difference quotient over a millionth of the angular range. Where A or the root
// Di nearly vanishes the result is false, with P set and Vec untouched.
Standard_Boolean IntAna_Curve::D1u(const Standard_Real Theta, gp_Pnt& P, gp_Vec& Vec)
{
  Standard_Real U, V, A, B, C, Co, Si, Di = 0.0;
  InternalUVValue(Theta, U, V, A, B, C, Co, Si, Di);
  P = InternalValue(U, V);
  if (std::fabs(A) < 1.0e-7 || std::fabs(Di) < 1.0e-10)
    return Standard_False;

  Standard_Real h      = (myUpper - myLower) * 1.0e-6;
  Standard_Real Theta2 = Theta + h;
  if (isOutside(Theta2))
  {
    // At the end of the range the step goes backwards; dividing by the negative h still gives a
    // vector in the direction of growing Theta.
    h      = -h;
    Theta2 = Theta + h;
  }
  const gp_Pnt P2 = pointAt(Theta2);
  Vec.SetCoord((P2.X() - P.X()) / h, (P2.Y() - P.Y()) / h, (P2.Z() - P.Z()) / h);
  return Standard_True;
}

Standard_Boolean IntAna_Curve::FindParameter(const gp_Pnt& P, Standard_Real& Theta) const
{
  checkFilled("IntAna_Curve::FindParameter");

  // Invert the surface.  The curve's own V is the height on a cylinder and
  // the distance from the axis on a cone, so the cone's parameter along its
  // generating line is converted before the two are compared.
  Standard_Real u = 0.0, v = 0.0;
  if (mySurfaceKind == THE_CYLINDER)
    ElSLib::CylinderParameters(myFrame, myRadius, P, u, v);
  else
  {
    ElSLib::ConeParameters(myFrame, myRadius, mySemiAngle, P, u, v);
    v = myRadius + v * std::sin(mySemiAngle);
  }

  // Snap onto a closed end.
  if (!myFirstOpen && myLower > u && myLower - u <= THE_SNAP_TOL)
    u = myLower;
  else if (!myLastOpen && myUpper < u && u - myUpper <= THE_SNAP_TOL)
    u = myUpper;

  // Into the period.
  if (u < myLower)
    u += THE_2PI;
  else if (u > myUpper)
    u -= THE_2PI;

  // Still out of range after a shift by one turn, the point may yet lie at an end within the
  // distance tolerance.
  if (u > myUpper && pointAt(myUpper).Distance(P) < THE_POINT_TOL)
  {
    Theta = myUpper;
    return Standard_True;
  }
  if (u < myLower && pointAt(myLower).Distance(P) < THE_POINT_TOL)
  {
    Theta = myLower;
    return Standard_True;
  }

  if (myTwoBranches)
  {
    // The clamp keeps both u and its mirror image within the domain, as the evaluations below
    // would raise otherwise.
    if (u < myLower)
      u = myLower;
    else if (u > myUpper)
      u = myUpper;
    Standard_Real U1, V1, U2, V2, A, B, C, Co, Si, Di;
    InternalUVValue(u, U1, V1, A, B, C, Co, Si, Di);
    InternalUVValue(2.0 * myUpper - u, U2, V2, A, B, C, Co, Si, Di);
    // Both branches share the angle, so the nearer V decides, and a tie goes to the first. With
    // bounds 0 and 2, angle 0.5 yields 0.5 or 3.5.
    Theta = std::fabs(v - V2) >= std::fabs(v - V1) ? u : 2.0 * myUpper - u;
  }
  else
    Theta = u;

  // Theta has already been overwritten when the search fails, here or below, so it means something
  // only with a true result.
  if (isOutside(Theta))
    return Standard_False;

  // Where the curve is steep in the angle, a tiny angular error moves the point far, so the ends
  // are tried before giving up.
  if (pointAt(Theta).Distance(P) > THE_POINT_TOL)
  {
    const Standard_Real aCandidates[3] = {myLower, myUpper, 2.0 * myUpper - myLower};
    // The third candidate closes the second branch; on a one-branch curve it lies outside the
    // domain and evaluating it would raise.
    const Standard_Integer aNb         = myTwoBranches ? 3 : 2;
    for (Standard_Integer i = 0; i < aNb; ++i)
    {
      if (pointAt(aCandidates[i]).Distance(P) <= THE_POINT_TOL)
      {
        Theta = aCandidates[i];
        return Standard_True;
      }
    }
    return Standard_False;
  }
  return Standard_True;
}
