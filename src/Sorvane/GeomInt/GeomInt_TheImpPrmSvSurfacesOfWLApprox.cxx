/*
 * Finds the point where a parametric surface meets a quadric near given parameters, then derives
 * the 3D tangent and its image in both parameter planes. Evaluate brings the surface parameters
 * into the surface's bounds, runs the root solver on myZerImpFunc, reads the quadric's parameters
 * off the point found and only then differentiates. The point and the tangents go to the caller's
 * arguments and to the Entry as they are found, so a failing call can leave earlier ones written.
 */
#include <GeomInt_TheImpPrmSvSurfacesOfWLApprox.hxx>

#include <math_FunctionSetRoot.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
const Standard_Real THE_PI    = 3.141592653589793;
const Standard_Real THE_2PI   = 6.283185307179586;
const Standard_Real THE_SLACK = 1e-10;

// The shift by whole periods that brings theX into [theMin, theMax] (when
// theX lies below theMin or above theMax by more than the slack); false when
// theX is out and the direction is not periodic.
Standard_Boolean periodShift(const Standard_Real theX, const Standard_Real theMin, const Standard_Real theMax,
                             const Standard_Boolean isPeriodic, const Standard_Real thePeriod, Standard_Real& theShift)
{
  theShift = 0.0;
  // The comparisons are negated so that a NaN also enters the branch, where the isfinite test
  // refuses it. A value out by no more than 1e-10 passes with shift 0.
  if (!(theX >= theMin - THE_SLACK) || !(theX <= theMax + THE_SLACK))
  {
    if (!isPeriodic || !(thePeriod > 0.0) || !std::isfinite(theX))
    {
      return Standard_False;
    }
    if (theX < theMin)
    {
      // With the range 0 to 6.283, an equal period and theX = -0.5, ceil(0.5 / 6.283) is 1 and the
      // shifted value is 5.783. The loop adds a period where rounding leaves the sum just under
      // theMin.
      theShift = thePeriod * std::max(1.0, std::ceil((theMin - theX) / thePeriod));
      while (theX + theShift < theMin)
      {
        theShift += thePeriod;
      }
    }
    else
    {
      theShift = -thePeriod * std::max(1.0, std::ceil((theX - theMax) / thePeriod));
      while (theX + theShift > theMax)
      {
        theShift -= thePeriod;
      }
    }
  }
  return Standard_True;
}
} // namespace

GeomInt_TheImpPrmSvSurfacesOfWLApprox::GeomInt_TheImpPrmSvSurfacesOfWLApprox(const Handle(Adaptor3d_HSurface)& Surf1,
                                                                             const IntSurf_Quadric&            Surf2)
    : myQuadricFirst(Standard_False), mySurface(&Surf1), myQuadric(&Surf2), myZerImpFunc(Surf1, Surf2)
{
}

GeomInt_TheImpPrmSvSurfacesOfWLApprox::GeomInt_TheImpPrmSvSurfacesOfWLApprox(const IntSurf_Quadric&            Surf1,
                                                                             const Handle(Adaptor3d_HSurface)& Surf2)
    : myQuadricFirst(Standard_True), mySurface(&Surf2), myQuadric(&Surf1), myZerImpFunc(Surf2, Surf1)
{
}

GeomInt_TheImpPrmSvSurfacesOfWLApprox::~GeomInt_TheImpPrmSvSurfacesOfWLApprox() {}

Standard_Boolean GeomInt_TheImpPrmSvSurfacesOfWLApprox::Evaluate(Standard_Real& U1, Standard_Real& V1,
                                                                 Standard_Real& U2, Standard_Real& V2, gp_Pnt& P,
                                                                 gp_Vec& Tg, gp_Vec2d& Tguv1, gp_Vec2d& Tguv2,
                                                                 Entry& theEntry)
{
  const Handle(Adaptor3d_HSurface)& aS = *mySurface;
  const IntSurf_Quadric&            aQ = *myQuadric;
  // References to the caller's arguments: (u, v) is the surface's pair and (uq, vq) the quadric's,
  // so the code below is the same for both orders of the surfaces.
  Standard_Real&                    u  = myQuadricFirst ? U2 : U1;
  Standard_Real&                    v  = myQuadricFirst ? V2 : V1;
  Standard_Real&                    uq = myQuadricFirst ? U1 : U2;
  Standard_Real&                    vq = myQuadricFirst ? V1 : V2;

  const Standard_Real aUmin = aS->FirstUParameter(), aUmax = aS->LastUParameter();
  const Standard_Real aVmin = aS->FirstVParameter(), aVmax = aS->LastVParameter();
  Standard_Real       aUShift = 0.0, aVShift = 0.0;
  if (!periodShift(u, aUmin, aUmax, aS->IsUPeriodic(), aS->IsUPeriodic() ? aS->UPeriod() : 0.0, aUShift)
      || !periodShift(v, aVmin, aVmax, aS->IsVPeriodic(), aS->IsVPeriodic() ? aS->VPeriod() : 0.0, aVShift))
  {
    return Standard_False;
  }

  math_Vector aX(1, 2), aLow(1, 2), aUpp(1, 2), aTol(1, 2);
  aLow(1) = aUmin;
  aLow(2) = aVmin;
  aUpp(1) = aUmax;
  aUpp(2) = aVmax;
  aTol(1) = 1e-8;
  aTol(2) = 1e-8;
  aX(1)   = u + aUShift;
  aX(2)   = v + aVShift;
  // A start on a bound, or within 1e-10 of it, is moved 1e-7 inside: u = aUmin starts at aUmin +
  // 1e-7.
  if (aUmin >= aX(1) - THE_SLACK)
    aX(1) += 1e-7;
  if (aX(1) + THE_SLACK >= aUmax)
    aX(1) -= 1e-7;
  if (aVmin >= aX(2) - THE_SLACK)
    aX(2) += 1e-7;
  if (aX(2) + THE_SLACK >= aVmax)
    aX(2) -= 1e-7;
  const Standard_Real aX01 = aX(1), aX02 = aX(2);

  math_FunctionSetRoot aRsnld(myZerImpFunc, 100);
  aRsnld.SetTolerance(aTol);
  aRsnld.Perform(myZerImpFunc, aX, aLow, aUpp, Standard_False);
  if (!aRsnld.IsDone())
  {
    return Standard_False;
  }
  aX             = aRsnld.Root();
  P              = aS->Value(aX(1), aX(2));
  theEntry.Point = P;
  // One equation in two unknowns has a whole curve of roots, so a distant one is refused. Both
  // sides are in the shifted range; on refusal P is already written but u and v keep the received
  // values.
  if (std::abs(aX01 - aX(1)) > 0.001 || std::abs(aX02 - aX(2)) > 0.001)
  {
    return Standard_False;
  }

  const Standard_Real aUqReceived = uq;
  // The shift is taken off again, so the caller gets the parameters back in the period it works
  // in.
  u                               = aX(1) - aUShift;
  v                               = aX(2) - aVShift;
  aQ.Parameters(P, uq, vq);
  // The quadric gives an angle in its own base period. With 6.2 received and 0.05 computed, aD is
  // -6.15, one turn is added and uq becomes 6.333, which keeps the line continuous across the
  // seam.
  if (aQ.TypeQuadric() != GeomAbs_Plane && std::isfinite(aUqReceived) && std::isfinite(uq))
  {
    const Standard_Real aD = uq - aUqReceived;
    if (aD > THE_PI)
      uq -= THE_2PI * std::ceil((aD - THE_PI) / THE_2PI);
    else if (-aD > THE_PI)
      uq += THE_2PI * std::ceil((-aD - THE_PI) / THE_2PI);
    while (uq - aUqReceived > THE_PI)
      uq -= THE_2PI;
    while (aUqReceived - uq > THE_PI)
      uq += THE_2PI;
  }

  gp_Vec dUp, dVp, dUq, dVq;
  aS->D1(aX(1), aX(2), P, dUp, dVp);
  aQ.D1(uq, vq, P, dUq, dVq);

  // Both D1 calls above write P, so the normal is taken at theEntry.Point, which still holds the
  // point solved on the surface.
  const gp_Vec        aNq  = aQ.Normale(theEntry.Point);
  const gp_Vec        aNp  = dUp.Crossed(dVp);
  const Standard_Real aNq2 = aNq.SquareMagnitude(), aNp2 = aNp.SquareMagnitude();
  if (!(aNq2 > DBL_MIN) || !(aNp2 > DBL_MIN))
  {
    return Standard_False;
  }
  Tg = (aNq / std::sqrt(aNq2)).Crossed(aNp / std::sqrt(aNp2));
  // Both normals were made unit vectors, so this length is the sine of the angle between the
  // surfaces.
  if (!(Tg.Magnitude() >= 1e-6))
  {
    return Standard_False;
  }
  Tg.Normalize();
  theEntry.Tg = Tg;

  gp_Vec2d aTgP;
  if (!TangentInPlane(Tg, dUp, dVp, 1e-10, aTgP))
  {
    return Standard_False;
  }
  const Standard_Real aUq2 = dUq.SquareMagnitude(), aVq2 = dVq.SquareMagnitude();
  if (!(aUq2 > DBL_MIN) || !(aVq2 > DBL_MIN))
  {
    return Standard_False;
  }
  // The quadric's U and V derivatives are orthogonal, so two projections replace a 2x2 system. On
  // a cylinder of radius 2, a unit tangent along U gives 2 / 4 = 0.5 radian per unit of length.
  const gp_Vec2d aTgQ(Tg.Dot(dUq) / aUq2, Tg.Dot(dVq) / aVq2);
  Tguv1        = myQuadricFirst ? aTgQ : aTgP;
  Tguv2        = myQuadricFirst ? aTgP : aTgQ;
  theEntry.Tg1 = Tguv1;
  theEntry.Tg2 = Tguv2;
  return Standard_True;
}
