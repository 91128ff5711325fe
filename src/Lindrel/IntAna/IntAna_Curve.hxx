// One piece of the intersection curve of a cylinder or a cone with a
// quadric, in implicit-explicit form.  The parameter is the angle theta
// around the surface's axis; the point lies on the generating line at theta,
// at the position V that solves
//
//   A(theta) V^2 + B(theta) V + C(theta) = 0,
//
// each coefficient being P0 + P1 sin + P2 cos + P3 sin^2 + P4 cos^2
// + P5 cos sin of theta.  V is the height along the axis on a cylinder and
// the (signed) distance from the axis on a cone.
//
// A one-branch curve follows one root over [lower, upper].  A two-branch
// curve runs the - sqrt root from lower to upper and comes back on the
// + sqrt root, so its domain is [lower, 2 upper - lower].
//
// Evaluations outside the domain raise Standard_DomainError
// "IntAna_Curve::Domain"; every query that needs the surface raises
// StdFail_NotDone on a curve that no setter has filled.
#ifndef IntAna_Curve_HeaderFile
#define IntAna_Curve_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>
#include <gp_Ax3.hxx>

class gp_Cone;
class gp_Cylinder;
class gp_Pnt;
class gp_Vec;

class IntAna_Curve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntAna_Curve();

  // Fills the curve for a cylinder; the quadric's ten coefficients are those
  // of its equation in the cylinder's own frame.
  Standard_EXPORT void SetCylinderQuadValues(const gp_Cylinder& Cylinder, const Standard_Real Qxx,
                                             const Standard_Real Qyy, const Standard_Real Qzz,
                                             const Standard_Real Qxy, const Standard_Real Qxz,
                                             const Standard_Real Qyz, const Standard_Real Qx,
                                             const Standard_Real Qy, const Standard_Real Qz,
                                             const Standard_Real Q1, const Standard_Real Tol,
                                             const Standard_Real DomInf, const Standard_Real DomSup,
                                             const Standard_Boolean TwoZForATheta,
                                             const Standard_Boolean ZIsPositive);

  // Fills the curve for a cone; the coefficients are those of the quadric in
  // the cone's frame moved to the apex.
  Standard_EXPORT void SetConeQuadValues(const gp_Cone& Cone, const Standard_Real Qxx, const Standard_Real Qyy,
                                         const Standard_Real Qzz, const Standard_Real Qxy,
                                         const Standard_Real Qxz, const Standard_Real Qyz,
                                         const Standard_Real Qx, const Standard_Real Qy, const Standard_Real Qz,
                                         const Standard_Real Q1, const Standard_Real Tol,
                                         const Standard_Real DomInf, const Standard_Real DomSup,
                                         const Standard_Boolean TwoZForATheta,
                                         const Standard_Boolean ZIsPositive);

  Standard_Boolean IsOpen() const noexcept { return myLowerSet && myUpperSet; }

  Standard_EXPORT void Domain(Standard_Real& Theta1, Standard_Real& Theta2) const;

  // Narrows the domain; Standard_DomainError when Theta1 >= Theta2.
  Standard_EXPORT void SetDomain(const Standard_Real Theta1, const Standard_Real Theta2);

  Standard_Boolean IsConstant() const noexcept { return Standard_False; }

  Standard_Boolean IsFirstOpen() const noexcept { return myFirstOpen; }
  Standard_Boolean IsLastOpen() const noexcept { return myLastOpen; }
  void             SetIsFirstOpen(const Standard_Boolean Flag) noexcept { myFirstOpen = Flag; }
  void             SetIsLastOpen(const Standard_Boolean Flag) noexcept { myLastOpen = Flag; }

  Standard_EXPORT gp_Pnt Value(const Standard_Real Theta);

  // P is the point at Theta and V the first derivative by a one-sided
  // difference.  False (V untouched) where the derivative is not defined:
  // the leading coefficient nearly vanishes or the two roots meet.
  Standard_EXPORT Standard_Boolean D1u(const Standard_Real Theta, gp_Pnt& P, gp_Vec& V);

  // The parameter of a point of the curve; false when P is not on the curve
  // within 1e-4.
  Standard_EXPORT Standard_Boolean FindParameter(const gp_Pnt& P, Standard_Real& Theta) const;

  // The surface parameters (U, V) of the point at Theta, with the values of
  // the three coefficients, the cosine and sine of U and the signed square
  // root of the discriminant (not written where A nearly vanishes).
  Standard_EXPORT void InternalUVValue(const Standard_Real Theta, Standard_Real& U, Standard_Real& V,
                                       Standard_Real& A, Standard_Real& B, Standard_Real& C,
                                       Standard_Real& Co, Standard_Real& Si, Standard_Real& Di) const;

protected:
  // The surface point at (U, V), V clamped into [-1e5, 1e5].
  Standard_EXPORT gp_Pnt InternalValue(const Standard_Real U, const Standard_Real V) const;

private:
  void checkFilled(const char* theWhere) const;
  Standard_Boolean isOutside(const Standard_Real Theta) const noexcept;
  gp_Pnt pointAt(const Standard_Real Theta) const;

  // C, B and A: constant, sin, cos, sin^2, cos^2, cos sin.
  Standard_Real myC[6];
  Standard_Real myB[6];
  Standard_Real myA[6];

  Standard_Boolean myTwoBranches;
  Standard_Boolean myPositiveRoot;
  Standard_Real    myTolerance;
  Standard_Real    myLower;
  Standard_Real    myUpper;
  Standard_Boolean myLowerSet;
  Standard_Boolean myUpperSet;
  Standard_Boolean myFirstOpen;
  Standard_Boolean myLastOpen;
  Standard_Integer mySurfaceKind; // 1 cylinder, 2 cone, 10 none
  Standard_Real    myRadius;
  Standard_Real    mySemiAngle;
  gp_Ax3           myFrame;
};

#endif
