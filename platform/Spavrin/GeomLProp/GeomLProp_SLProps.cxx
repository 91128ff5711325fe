/*
 * Answers tangent, normal and curvature questions at one point of a surface. SetParameters
 * evaluates the point and the derivatives up to the order given at construction and clears two
 * status marks; the normal and the principal curvatures are then worked out on first request and
 * kept until the next SetParameters. Curvature rests on the normal and the normal on the first
 * derivatives, so an order set too low raises Standard_OutOfRange, while asking for an undefined
 * direction or curvature raises Standard_DomainError.
 */
#include <GeomLProp_SLProps.hxx>

#include <CSLib.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>

GeomLProp_SLProps::GeomLProp_SLProps(const Handle(Geom_Surface)& theS, const Standard_Real U, const Standard_Real V,
                                     const Standard_Integer theN, const Standard_Real theResolution)
    : mySurface(theS), myU(U), myV(V), myDerOrder(theN), myLinTol(theResolution), myNormalStatus(0),
      myCurvatureStatus(0), myMaxCurv(0.0), myMinCurv(0.0)
{
  // The order is checked before the evaluation, whose switch treats whatever is neither 0 nor 1 as
  // 2.
  checkOrder();
  SetParameters(U, V);
}

GeomLProp_SLProps::GeomLProp_SLProps(const Handle(Geom_Surface)& theS, const Standard_Integer theN,
                                     const Standard_Real theResolution)
    : mySurface(theS), myU(0.0), myV(0.0), myDerOrder(theN), myLinTol(theResolution), myNormalStatus(0),
      myCurvatureStatus(0), myMaxCurv(0.0), myMinCurv(0.0)
{
  // Nothing is evaluated here, so SetParameters must run before a property is asked.
  checkOrder();
}

GeomLProp_SLProps::GeomLProp_SLProps(const Standard_Integer theN, const Standard_Real theResolution)
    : myU(0.0), myV(0.0), myDerOrder(theN), myLinTol(theResolution), myNormalStatus(0), myCurvatureStatus(0),
      myMaxCurv(0.0), myMinCurv(0.0)
{
  checkOrder();
}

void GeomLProp_SLProps::checkOrder() const
{
  if (myDerOrder < 0 || myDerOrder > 2)
    Standard_OutOfRange::Raise("GeomLProp_SLProps: derivative order");
}

// Stores the handle only: the point, derivatives and status marks stay those of the last
// evaluation until SetParameters is called.
void GeomLProp_SLProps::SetSurface(const Handle(Geom_Surface)& theS)
{
  mySurface = theS;
}

void GeomLProp_SLProps::SetParameters(const Standard_Real U, const Standard_Real V)
{
  if (mySurface.IsNull())
    Standard_NullObject::Raise("GeomLProp_SLProps: no surface");
  myU               = U;
  myV               = V;
  myNormalStatus    = 0;
  myCurvatureStatus = 0;
  switch (myDerOrder)
  {
    case 0:
      mySurface->D0(U, V, myPnt);
      break;
    case 1:
      mySurface->D1(U, V, myPnt, myD1U, myD1V);
      break;
    default:
      mySurface->D2(U, V, myPnt, myD1U, myD1V, myD2U, myD2V, myDUV);
  }
}

const gp_Vec& GeomLProp_SLProps::D1U()
{
  if (myDerOrder < 1)
    Standard_OutOfRange::Raise("GeomLProp_SLProps::D1U");
  return myD1U;
}

const gp_Vec& GeomLProp_SLProps::D1V()
{
  if (myDerOrder < 1)
    Standard_OutOfRange::Raise("GeomLProp_SLProps::D1V");
  return myD1V;
}

const gp_Vec& GeomLProp_SLProps::D2U()
{
  if (myDerOrder < 2)
    Standard_OutOfRange::Raise("GeomLProp_SLProps::D2U");
  return myD2U;
}

const gp_Vec& GeomLProp_SLProps::D2V()
{
  if (myDerOrder < 2)
    Standard_OutOfRange::Raise("GeomLProp_SLProps::D2V");
  return myD2V;
}

const gp_Vec& GeomLProp_SLProps::DUV()
{
  if (myDerOrder < 2)
    Standard_OutOfRange::Raise("GeomLProp_SLProps::DUV");
  return myDUV;
}

// At order 0 this raises through D1U() instead of answering false.
Standard_Boolean GeomLProp_SLProps::IsTangentUDefined()
{
  return D1U().Magnitude() > myLinTol;
}

void GeomLProp_SLProps::TangentU(gp_Dir& theD)
{
  if (!IsTangentUDefined())
    Standard_DomainError::Raise("GeomLProp_SLProps::TangentU: undefined tangent");
  theD = gp_Dir(myD1U);
}

Standard_Boolean GeomLProp_SLProps::IsTangentVDefined()
{
  return D1V().Magnitude() > myLinTol;
}

void GeomLProp_SLProps::TangentV(gp_Dir& theD)
{
  if (!IsTangentVDefined())
    Standard_DomainError::Raise("GeomLProp_SLProps::TangentV: undefined tangent");
  theD = gp_Dir(myD1V);
}

Standard_Boolean GeomLProp_SLProps::IsNormalDefined()
{
  // The mark is 0 while the normal is not computed, 1 when defined and -1 when undefined, so a
  // failed attempt is remembered too.
  if (myNormalStatus == 0)
  {
    if (myDerOrder < 1)
      Standard_OutOfRange::Raise("GeomLProp_SLProps::IsNormalDefined: first derivatives not computed");
    CSLib_NormalStatus aStatus;
    CSLib::Normal(myD1U, myD1V, myLinTol, aStatus, myNormal);
    myNormalStatus = aStatus == CSLib_Defined ? 1 : -1;
  }
  return myNormalStatus > 0;
}

const gp_Dir& GeomLProp_SLProps::Normal()
{
  if (!IsNormalDefined())
    Standard_DomainError::Raise("GeomLProp_SLProps::Normal: undefined normal");
  return myNormal;
}

// An order below 2 raises; otherwise curvature is defined exactly where the normal is, and this
// call also fills myNormal for curvatures().
Standard_Boolean GeomLProp_SLProps::IsCurvatureDefined()
{
  if (myDerOrder < 2)
    Standard_OutOfRange::Raise("GeomLProp_SLProps::IsCurvatureDefined: second derivatives not computed");
  return IsNormalDefined();
}

void GeomLProp_SLProps::curvatures()
{
  if (myCurvatureStatus != 0)
    return;
  if (!IsCurvatureDefined())
    Standard_DomainError::Raise("GeomLProp_SLProps: undefined curvature");
  const gp_XYZ        aN = myNormal.XYZ();
  const Standard_Real E = myD1U.Dot(myD1U), F = myD1U.Dot(myD1V), G = myD1V.Dot(myD1V);
  // The second derivatives are projected on the normal, so the signs of the curvatures depend on
  // the side it points to.
  const Standard_Real L = myD2U.XYZ().Dot(aN), M = myDUV.XYZ().Dot(aN), N = myD2V.XYZ().Dot(aN);
  // The shape operator W = I^-1 II in the basis (D1U, D1V); its
  // eigenvalues from the half difference of the diagonal and the product
  // of the off-diagonal terms, without cancellation at umbilics.
  const Standard_Real aDet  = E * G - F * F;
  // The divisor is the squared length of D1U x D1V, which vanishes where the two are parallel;
  // hence the check of the normal above.
  const Standard_Real a     = (G * L - F * M) / aDet, b = (G * M - F * N) / aDet;
  const Standard_Real c     = (E * M - F * L) / aDet, d = (E * N - F * M) / aDet;
  const Standard_Real aMean = 0.5 * (a + d), aHalf = 0.5 * (a - d);
  // The radicand cannot be negative in exact arithmetic; the clamp keeps rounding near an umbilic
  // from giving a NaN. With a = 3, d = 1 and b = c = 0, the mean is 2 and the root 1, giving
  // curvatures 3 and 1.
  const Standard_Real aRoot = std::sqrt(std::max(0.0, aHalf * aHalf + b * c));
  myMaxCurv                 = aMean + aRoot;
  myMinCurv                 = aMean - aRoot;
  // Half the gap between the curvatures is compared with the resolution. Within it every tangent
  // direction serves as principal, so one along a parameter line is taken.
  if (aRoot <= myLinTol)
  {
    myCurvatureStatus = 2; // umbilic
    myMaxDir          = gp_Dir(myD1U.Magnitude() > myLinTol ? myD1U : myD1V);
  }
  else
  {
    // (du, dv) in the kernel of W - kmax, from the better conditioned row.
    const Standard_Real r1 = a - myMaxCurv, r2 = d - myMaxCurv;
    // At the maximum curvature the two rows are proportional and one may be zero. With a = 3, d =
    // 1 and b = c = 0, r1 is 0 and r2 is -2, so the second row gives (2, 0), the direction of D1U.
    Standard_Real       du, dv;
    if (r1 * r1 + b * b >= c * c + r2 * r2)
    {
      du = -b;
      dv = r1;
    }
    else
    {
      du = -r2;
      dv = c;
    }
    myMaxDir          = gp_Dir(myD1U.XYZ() * du + myD1V.XYZ() * dv);
    myCurvatureStatus = 1;
  }
  // Principal directions are perpendicular, so the normal crossed with the first gives the second,
  // and maximum, minimum and normal form a right-handed frame.
  myMinDir = gp_Dir(aN.Crossed(myMaxDir.XYZ()));
}

Standard_Boolean GeomLProp_SLProps::IsUmbilic()
{
  curvatures();
  return myCurvatureStatus == 2;
}

// The larger value by sign, not by size: of 1 and -3 it is 1.
Standard_Real GeomLProp_SLProps::MaxCurvature()
{
  curvatures();
  return myMaxCurv;
}

Standard_Real GeomLProp_SLProps::MinCurvature()
{
  curvatures();
  return myMinCurv;
}

void GeomLProp_SLProps::CurvatureDirections(gp_Dir& theMax, gp_Dir& theMin)
{
  curvatures();
  theMax = myMaxDir;
  theMin = myMinDir;
}

Standard_Real GeomLProp_SLProps::MeanCurvature()
{
  curvatures();
  return 0.5 * (myMaxCurv + myMinCurv);
}

// Negative where the principal curvatures have opposite signs, as at a saddle; unlike the mean, it
// does not change when the normal is turned.
Standard_Real GeomLProp_SLProps::GaussianCurvature()
{
  curvatures();
  return myMaxCurv * myMinCurv;
}
