/*
 * Finds the curve in the parameter plane of a surface that follows a given space curve. Perform
 * first inverts 65 points of the curve one after another, each started from the one before, then
 * lets AdvApprox fit a B-spline to InverseFunction, which inverts any further parameter starting
 * between those samples. Both stages use one Inverter and so share its budget of surface
 * evaluations. The fit is finally measured against the space curve, and the largest distance is
 * handed back as the deviation. A failure gives a null curve and an infinite deviation.
 */
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>

#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <ElSLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Number of intervals, so there is one sample more, 65, with both ends included.
constexpr Standard_Integer THE_NB_SAMPLES = 64;

// Surface evaluations one projection may spend.  A curve that lies on its
// surface needs a few thousand; a curve far from it, or a surface on which
// the inversion keeps failing, would otherwise make the approximation search
// every segment it may cut with a grid search per point.
constexpr Standard_Integer THE_MAX_EVALUATIONS = 100000;

// Point inversion on one surface.
class Inverter
{
public:
  explicit Inverter(const Handle(Geom_Surface)& theS) : myS(theS)
  {
    theS->Bounds(myU1, myU2, myV1, myV2);
    // A period of 0.0 marks a parameter that is not periodic; newton clamps such a parameter to
    // its bounds and unwrapped leaves it alone.
    myUPeriod = theS->IsUPeriodic() ? theS->UPeriod() : 0.0;
    myVPeriod = theS->IsVPeriodic() ? theS->VPeriod() : 0.0;
  }

  // (u, v) of theP, near theNear (periodic parameters shifted there); false
  // when it does not converge.
  Standard_Boolean Invert(const gp_Pnt& theP, const gp_Pnt2d* theNear, gp_Pnt2d& theUV) const
  {
    // Once the budget is spent, later inversions fail at once, so the approximation ends quickly.
    // The test stands at the entry, so a call that has begun may still go beyond the limit.
    if (myNbEvaluations > THE_MAX_EVALUATIONS)
      return Standard_False;
    Standard_Real u = 0.0, v = 0.0;
    if (closedForm(theP, u, v))
    {
      theUV = gp_Pnt2d(u, v);
      if (theNear != nullptr)
        theUV = unwrapped(theUV, *theNear);
      return Standard_True;
    }
    // The hint is tried first because a grid search costs 625 evaluations. The first sample of a
    // curve has no hint and starts from the grid directly.
    gp_Pnt2d aStart = theNear != nullptr ? *theNear : gridStart(theP);
    if (!newton(theP, aStart, theUV) && theNear != nullptr)
    {
      aStart = gridStart(theP);
      if (!newton(theP, aStart, theUV))
        return Standard_False;
      // The grid may land in another period than the hint, so the result is shifted back next to
      // it.
      theUV = unwrapped(theUV, *theNear);
    }
    return Standard_True;
  }

  // d(u, v)/dt of the foot of the curve's point theP, found at theUV, where
  // the curve has the tangent theD: the derivative of (S - P).Su = 0 and
  // (S - P).Sv = 0 along the curve.  The terms of the second derivatives
  // weighted by the distance keep it the derivative of the inversion when
  // the curve is off the surface.
  gp_Vec2d Derivative(const gp_Pnt& theP, const gp_Pnt2d& theUV, const gp_Vec& theD) const
  {
    gp_Pnt aS;
    gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
    myS->D2(theUV.X(), theUV.Y(), aS, aSu, aSv, aSuu, aSvv, aSuv);
    ++myNbEvaluations;
    const gp_Vec        aDist(theP, aS);
    const Standard_Real a = aSu.Dot(aSu) + aDist.Dot(aSuu), b = aSu.Dot(aSv) + aDist.Dot(aSuv),
                        c = aSv.Dot(aSv) + aDist.Dot(aSvv);
    const Standard_Real aDet = a * c - b * b;
    // A singular system has no definite derivative; a zero vector is given instead of a division
    // by nearly nothing.
    if (Abs(aDet) <= gp::Resolution())
      return gp_Vec2d(0.0, 0.0);
    // Cramer's rule on the symmetric system with rows (a, b) and (b, c) and right side (r1, r2).
    const Standard_Real r1 = aSu.Dot(theD), r2 = aSv.Dot(theD);
    return gp_Vec2d((c * r1 - b * r2) / aDet, (a * r2 - b * r1) / aDet);
  }

private:
  Standard_Boolean closedForm(const gp_Pnt& theP, Standard_Real& u, Standard_Real& v) const
  {
    if (Handle(Geom_Plane) aS = Handle(Geom_Plane)::DownCast(myS))
      ElSLib::Parameters(aS->Pln(), theP, u, v);
    else if (Handle(Geom_CylindricalSurface) aS = Handle(Geom_CylindricalSurface)::DownCast(myS))
      ElSLib::Parameters(aS->Cylinder(), theP, u, v);
    else if (Handle(Geom_ConicalSurface) aS = Handle(Geom_ConicalSurface)::DownCast(myS))
      ElSLib::Parameters(aS->Cone(), theP, u, v);
    else if (Handle(Geom_SphericalSurface) aS = Handle(Geom_SphericalSurface)::DownCast(myS))
      ElSLib::Parameters(aS->Sphere(), theP, u, v);
    else if (Handle(Geom_ToroidalSurface) aS = Handle(Geom_ToroidalSurface)::DownCast(myS))
      ElSLib::Parameters(aS->Torus(), theP, u, v);
    else
      return Standard_False;
    return Standard_True;
  }

  // Adds the whole number of periods that brings each periodic parameter nearest to the hint. With
  // period 6.283, u = 0.1 and a hint of 6.2, the quotient 0.97 rounds to 1 and u becomes 6.383, so
  // a curve crossing the seam stays continuous.
  gp_Pnt2d unwrapped(const gp_Pnt2d& theUV, const gp_Pnt2d& theNear) const
  {
    Standard_Real u = theUV.X(), v = theUV.Y();
    if (myUPeriod > 0.0)
      u += myUPeriod * std::round((theNear.X() - u) / myUPeriod);
    if (myVPeriod > 0.0)
      v += myVPeriod * std::round((theNear.Y() - v) / myVPeriod);
    return gp_Pnt2d(u, v);
  }

  // Gives the grid a finite side for an infinite bound, 1000 beyond zero or beyond the other
  // bound. An infinite upper bound becomes 1000 when the lower one is -5, and 3000 when it is
  // 2000.
  static Standard_Real finite(const Standard_Real theValue, const Standard_Real theOther)
  {
    if (!Precision::IsInfinite(theValue))
      return theValue;
    return theValue < 0.0 ? std::min(theOther, 0.0) - 1.0e3 : std::max(theOther, 0.0) + 1.0e3;
  }

  // Nearest of 25 x 25 evenly spread surface points; the middle of the range is the answer when no
  // distance compares as smaller.
  gp_Pnt2d gridStart(const gp_Pnt& theP) const
  {
    const Standard_Real    u1 = finite(myU1, myU2), u2 = finite(myU2, myU1);
    const Standard_Real    v1 = finite(myV1, myV2), v2 = finite(myV2, myV1);
    const Standard_Integer aNb = 24;
    gp_Pnt2d               aBest((u1 + u2) / 2, (v1 + v2) / 2);
    Standard_Real          aBestD = Precision::Infinite();
    for (Standard_Integer i = 0; i <= aNb; ++i)
      for (Standard_Integer j = 0; j <= aNb; ++j)
      {
        const Standard_Real u = u1 + (u2 - u1) * i / aNb, v = v1 + (v2 - v1) * j / aNb;
        const Standard_Real d = myS->Value(u, v).SquareDistance(theP);
        ++myNbEvaluations;
        if (d < aBestD)
        {
          aBestD = d;
          aBest  = gp_Pnt2d(u, v);
        }
      }
    return aBest;
  }

  // Newton's method on the two conditions that the vector from theP to the surface is
  // perpendicular to both derivatives. The second derivatives enter the matrix, so it also works
  // for points off the surface.
  Standard_Boolean newton(const gp_Pnt& theP, const gp_Pnt2d& theStart, gp_Pnt2d& theUV) const
  {
    Standard_Real u = theStart.X(), v = theStart.Y();
    for (Standard_Integer k = 0; k < 40; ++k)
    {
      gp_Pnt aS;
      gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
      myS->D2(u, v, aS, aSu, aSv, aSuu, aSvv, aSuv);
      ++myNbEvaluations;
      const gp_Vec        aD(theP, aS);
      const Standard_Real f = aD.Dot(aSu), g = aD.Dot(aSv);
      const Standard_Real a = aSu.Dot(aSu) + aD.Dot(aSuu), b = aSu.Dot(aSv) + aD.Dot(aSuv),
                          c = aSv.Dot(aSv) + aD.Dot(aSvv);
      const Standard_Real aDet = a * c - b * b;
      // Written as a negation so that a NaN determinant is refused as well.
      if (!(Abs(aDet) > gp::Resolution()))
        return Standard_False;
      const Standard_Real du = (c * f - b * g) / aDet, dv = (a * g - b * f) / aDet;
      u -= du;
      v -= dv;
      // A periodic parameter may run past its bounds, which keeps it near the start; the others
      // are held inside the surface.
      if (myUPeriod <= 0.0)
        u = std::clamp(u, myU1, myU2);
      if (myVPeriod <= 0.0)
        v = std::clamp(v, myV1, myV2);
      if (!std::isfinite(u) || !std::isfinite(v))
        return Standard_False;
      if (Abs(du) + Abs(dv) <= 1.0e-14 * (1.0 + Abs(u) + Abs(v)))
        break;
    }
    theUV = gp_Pnt2d(u, v);
    return Standard_True;
  }

  Handle(Geom_Surface) myS;
  Standard_Real        myU1, myU2, myV1, myV2;
  Standard_Real        myUPeriod, myVPeriod;
  // Evaluations spent so far (the inversion is logically const).
  mutable Standard_Integer myNbEvaluations = 0;
};

// t -> (u, v) of C(t), started from the inverted samples.
class InverseFunction : public AdvApprox_EvaluatorFunction
{
public:
  // The four arguments are kept by reference, so they must outlive the approximation; in Perform
  // they are locals of the same block.
  InverseFunction(const Geom_Curve& theC, const Inverter& theInv, const std::vector<Standard_Real>& theT,
                  const std::vector<gp_Pnt2d>& theUV)
      : myC(theC), myInv(theInv), myT(theT), myUV(theUV)
  {
  }

  void Evaluate(Standard_Integer*, Standard_Real[2], Standard_Real* theParameter, Standard_Integer* theOrder,
                Standard_Real* theResult, Standard_Integer* theErrorCode) override
  {
    const Standard_Real t = *theParameter;
    // Index of the sample interval that holds t. The clamp to size - 2 puts the last parameter,
    // which upper_bound places past the end, into the last interval.
    const std::size_t   k = static_cast<std::size_t>(
      std::clamp<std::ptrdiff_t>(std::upper_bound(myT.begin(), myT.end(), t) - myT.begin() - 1, 0,
                                 static_cast<std::ptrdiff_t>(myT.size()) - 2));
    const Standard_Real s = (t - myT[k]) / (myT[k + 1] - myT[k]);
    // The start of the inversion is the straight line between the two neighbouring samples, which
    // also fixes the period of the answer.
    const gp_Pnt2d      aNear(myUV[k].XY() * (1.0 - s) + myUV[k + 1].XY() * s);
    gp_Pnt              aP;
    gp_Vec              aD;
    myC.D1(t, aP, aD);
    gp_Pnt2d aUV;
    if (!myInv.Invert(aP, &aNear, aUV))
    {
      *theErrorCode = 1;
      return;
    }
    *theErrorCode = 0;
    // The approximation asks for values and, for C1 continuity, first derivatives, so an order
    // other than 0 is answered as the first.
    if (*theOrder == 0)
    {
      theResult[0] = aUV.X();
      theResult[1] = aUV.Y();
      return;
    }
    const gp_Vec2d aV = myInv.Derivative(aP, aUV, aD);
    theResult[0]      = aV.X();
    theResult[1]      = aV.Y();
  }

private:
  const Geom_Curve&                 myC;
  const Inverter&                   myInv;
  const std::vector<Standard_Real>& myT;
  const std::vector<gp_Pnt2d>&      myUV;
};
} // namespace

Handle(Geom2d_Curve) ShapeConstruct_ProjectCurveOnSurface::Perform(const Handle(Geom_Curve)& theCurve,
                                                                   const Standard_Real       theFirst,
                                                                   const Standard_Real       theLast,
                                                                   const Handle(Geom_Surface)& theSurface,
                                                                   const Standard_Real         theTol,
                                                                   Standard_Real&              theDeviation)
{
  // Set first, so that the early returns and the exception path leave it infinite.
  theDeviation = Precision::Infinite();
  if (theCurve.IsNull() || theSurface.IsNull() || Precision::IsInfinite(theFirst) || Precision::IsInfinite(theLast)
      || !(theFirst < theLast))
    return Handle(Geom2d_Curve)();
  try
  {
    const Inverter             anInv(theSurface);
    std::vector<Standard_Real> aT(THE_NB_SAMPLES + 1);
    std::vector<gp_Pnt2d>      aUV(THE_NB_SAMPLES + 1);
    Standard_Real              aScale = 0.0;
    for (Standard_Integer i = 0; i <= THE_NB_SAMPLES; ++i)
    {
      // The last sample takes theLast itself, free of the rounding in the formula.
      aT[i] = i == THE_NB_SAMPLES ? theLast : theFirst + (theLast - theFirst) * i / THE_NB_SAMPLES;
      if (!anInv.Invert(theCurve->Value(aT[i]), i == 0 ? nullptr : &aUV[i - 1], aUV[i]))
        return Handle(Geom2d_Curve)();
      gp_Pnt aP;
      gp_Vec aSu, aSv;
      theSurface->D1(aUV[i].X(), aUV[i].Y(), aP, aSu, aSv);
      // Largest change in space per unit of u or v over the samples. It turns the space tolerance
      // into a parameter tolerance: on a cylinder of radius 10 it is 10, so 0.001 in space allows
      // 0.0001 in the plane.
      aScale = std::max({aScale, aSu.Magnitude(), aSv.Magnitude()});
    }
    if (!(aScale > gp::Resolution()))
      return Handle(Geom2d_Curve)();
    Handle(TColStd_HArray1OfReal) aNone;
    Handle(TColStd_HArray1OfReal) aTol2d = new TColStd_HArray1OfReal(1, 1, std::max(theTol, Precision::Confusion()) / aScale);
    InverseFunction               aFunc(*theCurve, anInv, aT, aUV);
    // No 1D, one 2D and no 3D component; C1 between pieces, degree at most 11 and at most 200
    // segments.
    const AdvApprox_ApproxAFunction anApprox(0, 1, 0, aNone, aTol2d, aNone, theFirst, theLast, GeomAbs_C1, 11, 200,
                                             aFunc);
    if (!anApprox.HasResult())
      return Handle(Geom2d_Curve)();
    TColgp_Array1OfPnt2d aPoles(1, anApprox.NbPoles());
    anApprox.Poles2d(1, aPoles);
    Handle(Geom2d_Curve) aPC = new Geom2d_BSplineCurve(aPoles, anApprox.Knots()->Array1(),
                                                       anApprox.Multiplicities()->Array1(), anApprox.Degree());
    Standard_Real aDev = 0.0;
    // Checks 257 points, four times as dense as the samples, so the distance is also measured
    // between the places that guided the fit.
    for (Standard_Integer i = 0; i <= 4 * THE_NB_SAMPLES; ++i)
    {
      const Standard_Real t = theFirst + (theLast - theFirst) * i / (4 * THE_NB_SAMPLES);
      const gp_Pnt2d      p = aPC->Value(t);
      aDev = std::max(aDev, theCurve->Value(t).Distance(theSurface->Value(p.X(), p.Y())));
    }
    theDeviation = aDev;
    return aPC;
  }
  catch (const Standard_Failure&)
  {
    // Failures raised by the surface, the curve or the approximation become the same null answer
    // as a refused input.
    return Handle(Geom2d_Curve)();
  }
}
